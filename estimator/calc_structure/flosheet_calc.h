#pragma once

#include "common/refusal.h"
#include "estimator/calc_structure/calc_records.h"
#include "estimator/core/unit_cost.h"

#include <QString>
#include <optional>

namespace estimator {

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
flosheet_display flosheet_calculate(flosheet_mode mode, const flosheet_entry& in, calc_records r);
// "&Add to": one more floor added to the mode's running sum; the stored figures become the sum.
flosheet_display flosheet_add_to(flosheet_mode mode, const flosheet_entry& in, calc_records r);
void flosheet_clear(calc_records r);

} // namespace estimator
