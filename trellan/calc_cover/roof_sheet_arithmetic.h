#pragma once

#include "common/refusal.h"
#include "common/step_messages.h"
#include "trellan/calc_common/calc_records.h"
#include "trellan/model/unit_cost.h"

#include <QString>
#include <optional>
#include <utility>

namespace trellan {

// The objectNames of the boxes the steps send the focus to, as the window's table declares them.
namespace roofsheet_names {
inline constexpr char pitch_box[] = "text4";
inline constexpr char wood_width_box[] = "text5";
} // namespace roofsheet_names

// The roof-sheathing window keeps no running sum; its section lives as long as the window.
struct roofsheet_sums {};
using roofsheet_records = records_with_sums<roofsheet_sums>;

// The boxes of the roof-sheathing window as typed.
struct roofsheet_entry {
    QString length;         // text1, feet
    QString width;          // text2, feet
    QString overhang;       // text3, inches
    QString pitch;          // text4, inches of rise per foot of run
    QString wood_width;     // text5, inches of one board
    QString material_price; // text6: $ per sheet, or per linear foot of board
    QString labor_price;    // text7: $ per square foot of sheets, or per linear foot of board
};

// What the window's options say.
struct roofsheet_choices {
    int section = 1;      // Option5 one, Option6 two
    bool parallel = true; // Option1 "Yes"
    bool boards = false;  // Option4 "Other"; Option3 "4X8 sheets" otherwise
};

// New texts of the output boxes, and where the focus goes afterwards (nowhere: it stays).
struct roofsheet_display {
    std::optional<QString> quantity = {};      // Text11: sheets or linear feet
    std::optional<QString> material_cost = {}; // Text12
    std::optional<QString> labor_cost = {};    // Text13
    const char* focus = nullptr;
    std::optional<common::refusal> refused = {};
};

// The unit costs that text6 and text7 stand for with a sheathing kind.
std::pair<unit_cost, unit_cost> roofsheet_price_fields(bool boards);

// "&Calculate" for the chosen section and kind: the typed prices are stored first and price it. The first
// section warns of a pitch outside 1 to 12 and goes on; boards need a width. The typed feet stay the deck's
// dimensions whatever happens, and a run-time error part-way leaves the section's figures as they were.
roofsheet_display roofsheet_calculate(const roofsheet_choices& k, const roofsheet_entry& in, roofsheet_records r,
                                      common::step_messages& user);
// Clear takes the first section's sheet cost out of the estimate; the texts are those of the boxes it does not
// blank with one space.
roofsheet_display roofsheet_clear(roofsheet_records r);
QString roofsheet_section_title(int section);

} // namespace trellan
