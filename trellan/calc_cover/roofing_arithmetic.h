#pragma once

#include "common/refusal.h"
#include "trellan/calc_cover/roofing_sums.h"

#include <QString>
#include <optional>

namespace trellan {

// The boxes of the roofing window as typed.
struct roofing_entry {
    QString length;        // text1, feet
    QString width;         // text2, feet
    QString overhang;      // text3, inches
    QString pitch;         // text4, inches of rise per foot of run
    QString roofing_price; // Text5, $ per square
    QString labor_price;   // text6, $ per square
};

// New texts of the output boxes.
struct roofing_display {
    std::optional<QString> squares = {};        // Text7
    std::optional<QString> tar_paper_sqft = {}; // text8
    std::optional<QString> roofing_cost = {};   // text9
    std::optional<QString> tar_paper_cost = {}; // text10
    std::optional<QString> labor_cost = {};     // Text11
    std::optional<common::refusal> refused = {};
};

// "&Calculate": this roof alone, priced with the typed prices, which it stores; the count and the sum start
// again from it.
roofing_display roofing_calculate(const roofing_entry& in, bool parallel, roofing_records r);
// "&Add to": one more roof added to the sum, two in all; a third is refused and stays counted. The typed feet
// stay the deck's dimensions whatever happens, and a run-time error part-way leaves the results and the count as
// they were.
roofing_display roofing_add_to(const roofing_entry& in, bool parallel, roofing_records r);
// Clear and Exit start the count and the sum again; the texts are those of the boxes Clear does not blank with
// one space.
roofing_display roofing_clear(roofing_records r);

} // namespace trellan
