#pragma once

#include "common/refusal.h"
#include "estimator/calc_common/calc_records.h"

#include <QString>
#include <optional>

namespace estimator {

// The objectNames of the boxes the steps send the focus to, as the window's table declares them.
namespace rafter_names {
inline constexpr char spacing_box[] = "Text5";
} // namespace rafter_names

// The rafter window keeps no running sums; its section lives as long as the window.
struct rafter_sums {};
using rafter_records = records_with_sums<rafter_sums>;
inline rafter_records rafter_program_records() {
    return program_records_with<rafter_sums>();
}

// The boxes and choices of the rafter calculator as the user left them.
struct rafter_entry {
    QString length;                 // text1, feet
    QString width;                  // text2, feet
    QString overhang;               // text3, inches
    QString pitch;                  // Text4, inches of rise per foot of run
    QString spacing;                // Text5, inches: 12, 16 or 24
    QString wood_price;             // text6, $ per foot
    QString labor_price;            // text7, $ per foot
    bool ridge_along_length = true; // Option1 "Yes"
    int section = 1;                // Option3 one, Option4 two
};

// New texts of the output boxes, and where the focus goes afterwards (nowhere: it stays).
struct rafter_display {
    std::optional<QString> count = {};      // Text8
    std::optional<QString> length = {};     // text9
    std::optional<QString> wood_feet = {};  // Text10
    std::optional<QString> wood_cost = {};  // Text11
    std::optional<QString> labor_cost = {}; // Text12
    const char* focus = nullptr;
    std::optional<common::refusal> refused = {};
};

// "&Calculate": the selected section's rafters, priced with the prices in the boxes (which it stores first).
rafter_display rafter_calculate(const rafter_entry& in, rafter_records r);
// What Clear leaves in the boxes it does not blank with one space.
rafter_display rafter_clear_display();
QString rafter_section_title(int section);

} // namespace estimator
