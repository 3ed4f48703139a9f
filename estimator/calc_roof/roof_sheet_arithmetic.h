#pragma once

#include "common/refusal.h"
#include "common/step_messages.h"
#include "estimator/calc_common/calc_records.h"
#include "estimator/model/unit_cost.h"
#include "estimator/model/window_keys.h"

#include <QString>
#include <optional>
#include <utility>

namespace estimator {

// The objectNames of the boxes the steps send the focus to, as the window's table declares them.
namespace roofsheet_names {
inline constexpr char pitch_box[] = "Text4";
inline constexpr char wood_width_box[] = "Text5";
} // namespace roofsheet_names

// The roof-sheathing window's running result: how many roofs it holds and, for each material, the quantity of
// the roofs summed so far. No other window touches them.
struct roofsheet_sums {
    static constexpr const char* window_key = window_keys::roof_sheathing;
    float roof_count{};
    float sheets{};     // 4X8 sheets of the roofs summed in sheet mode
    float board_feet{}; // linear feet of the roofs summed in board mode
    // The sheets and the boards are two items of the totals, each deleted alone; the roofs are counted afresh with
    // either, as a roof's pieces go with the item they were added to.
    static std::vector<common::sums_part<roofsheet_sums>> parts() {
        return {{sums_parts::sheets, {&roofsheet_sums::sheets, &roofsheet_sums::roof_count}},
                {sums_parts::boards, {&roofsheet_sums::board_feet, &roofsheet_sums::roof_count}}};
    }
};
using roofsheet_records = records_with_sums<roofsheet_sums>;
inline roofsheet_records roofsheet_program_records() {
    return program_records_with<roofsheet_sums>();
}

// The boxes and choices of the roof-sheathing calculator as the user left them.
struct roofsheet_entry {
    QString length;                 // text1, feet
    QString width;                  // text2, feet
    QString overhang;               // text3, inches
    QString pitch;                  // Text4, inches of rise per foot of run
    QString wood_width;             // Text5, inches (boards)
    QString material_price;         // text6: $ per sheet, or per linear foot of board
    QString labor_price;            // text7: $ per square foot of sheathing, or per linear foot of board
    bool ridge_along_length = true; // Option1 "Yes"
    bool boards = false;            // Option4 "Other"; Option3 "4X8 sheets" otherwise
};

// New texts of the output boxes, and where the focus goes afterwards (nowhere: it stays).
struct roofsheet_display {
    std::optional<QString> quantity = {};      // Text8: sheets or linear feet
    std::optional<QString> material_cost = {}; // text9
    std::optional<QString> labor_cost = {};    // Text10
    std::optional<QString> roofs = {};         // Text11
    const char* focus = nullptr;
    std::optional<common::refusal> refused = {};
};

// The unit costs that text6 and text7 stand for in a mode.
std::pair<unit_cost, unit_cost> roofsheet_price_fields(bool boards);

// A fresh window has computed no boards yet.
void roofsheet_load(roofsheet_records r);
// "&Calculate": this roof alone; the count and the mode's sum start again from it.
roofsheet_display roofsheet_calculate(const roofsheet_entry& in, roofsheet_records r, common::step_messages& user);
// "&Add to": one more roof, up to six, added to the mode's sum with its own quantity.
roofsheet_display roofsheet_add_to(const roofsheet_entry& in, roofsheet_records r);
// Clear ends the result; the texts are those of the boxes it does not blank with one space.
roofsheet_display roofsheet_clear(roofsheet_records r);
// Exit's steps after its price boxes were stored.
void roofsheet_exit(roofsheet_records r);

} // namespace estimator
