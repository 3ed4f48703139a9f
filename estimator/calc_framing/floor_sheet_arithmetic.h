#pragma once

#include "common/refusal.h"
#include "estimator/calc_common/calc_records.h"
#include "estimator/model/unit_cost.h"
#include "estimator/model/window_keys.h"

#include <QString>
#include <optional>

namespace estimator {

// The floor sheathing window's running sums of "&Add to", one per material. No other window touches them.
struct flosheet_sums {
    static constexpr const char* window_key = window_keys::floor_sheathing;
    float added_sheets{};
    float added_linear_feet{};
    // The sheets and the boards are two items of the totals, each deleted alone.
    static std::vector<common::sums_part<flosheet_sums>> parts() {
        return {{sums_parts::sheets, {&flosheet_sums::added_sheets}},
                {sums_parts::boards, {&flosheet_sums::added_linear_feet}}};
    }
};
using flosheet_records = records_with_sums<flosheet_sums>;
inline flosheet_records flosheet_program_records() {
    return program_records_with<flosheet_sums>();
}

// 4X8 sheets, priced by the sheet with labour by the square foot, or boards of a width, by the linear foot.
enum class flosheet_mode { sheets, boards };

// The boxes of the floor sheathing calculator as typed.
struct flosheet_entry {
    QString length;         // text1, feet
    QString width;          // text2, feet
    QString board_width;    // text3, inches (boards)
    QString material_price; // Text4: $ a sheet, or $ a foot of board
    QString labor_price;    // Text5: $ a square foot of sheets, or $ a foot of board
};

// New texts of the output boxes; nothing where a box keeps its text.
struct flosheet_display {
    std::optional<QString> quantity;   // text6: sheets or linear feet
    std::optional<QString> wood_cost;  // text7
    std::optional<QString> labor_cost; // Text8
    std::optional<common::refusal> refused;
};

// The unit costs the two price boxes stand for in a mode.
unit_cost flosheet_material_price(flosheet_mode mode);
unit_cost flosheet_labor_price(flosheet_mode mode);

// "&Calculate": this floor alone, and the mode's running sum starts again from it.
flosheet_display flosheet_calculate(flosheet_mode mode, const flosheet_entry& in, flosheet_records r);
// "&Add to": one more floor added to the mode's running sum; the stored figures become the sum.
flosheet_display flosheet_add_to(flosheet_mode mode, const flosheet_entry& in, flosheet_records r);
void flosheet_clear(flosheet_records r);

} // namespace estimator
