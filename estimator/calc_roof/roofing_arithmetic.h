#pragma once

#include "common/refusal.h"
#include "estimator/calc_common/calc_records.h"
#include "estimator/model/window_keys.h"

#include <QString>
#include <optional>

namespace estimator {

// The roofing window's running result: how many roofs it holds and their squares. No other window touches them.
struct roofing_sums {
    static constexpr const char* window_key = window_keys::roofing;
    float roof_count{};
    float squares{};
};
using roofing_records = records_with_sums<roofing_sums>;
inline roofing_records roofing_program_records() {
    return program_records_with<roofing_sums>();
}

// The boxes and choices of the roofing calculator as the user left them.
struct roofing_entry {
    QString length;                 // text1, feet
    QString width;                  // text2, feet
    QString overhang;               // text3, inches
    QString pitch;                  // Text4, inches of rise per foot of run
    QString roofing_price;          // Text5, $ per square
    QString labor_price;            // text6, $ per square
    bool ridge_along_length = true; // Option1 "Yes"
};

// New texts of the output boxes.
struct roofing_display {
    std::optional<QString> squares = {};        // text7
    std::optional<QString> tar_paper_sqft = {}; // Text8
    std::optional<QString> roofing_cost = {};   // text9
    std::optional<QString> tar_paper_cost = {}; // Text10
    std::optional<QString> labor_cost = {};     // Text11
    std::optional<QString> roofs = {};          // Text12
    const char* focus = nullptr;
    std::optional<common::refusal> refused = {};
};

// "&Calculate": this roof alone; the count and the sum start again from it.
roofing_display roofing_calculate(const roofing_entry& in, roofing_records r);
// "&Add to": one more roof, up to six, added to the sum.
roofing_display roofing_add_to(const roofing_entry& in, roofing_records r);
// Clear ends the result; the texts are those of the boxes it does not blank with one space.
roofing_display roofing_clear(roofing_records r);
void roofing_exit(roofing_records r);

} // namespace estimator
