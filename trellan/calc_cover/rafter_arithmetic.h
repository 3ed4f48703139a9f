#pragma once

#include "common/refusal.h"
#include "trellan/calc_common/calc_records.h"

#include <QString>
#include <optional>

namespace trellan {

// The objectNames of the boxes the steps send the focus to, as the window's table declares them.
namespace rafter_names {
inline constexpr char spacing_box[] = "Text5";
} // namespace rafter_names

// The rafter window keeps no running sum; its section lives as long as the window.
struct rafter_sums {};
using rafter_records = records_with_sums<rafter_sums>;

// The boxes of the rafter window as typed.
struct rafter_entry {
    QString length;      // text1, feet
    QString width;       // text2, feet
    QString overhang;    // text3, inches
    QString pitch;       // text4, inches of rise per foot of run
    QString spacing;     // Text5, inches
    QString wood_price;  // text6, shown only
    QString labor_price; // Text7, shown only
};

// What the window's options say.
struct rafter_choices {
    int section = 1;      // Option12 one, Option13 two
    bool parallel = true; // Option1 "Yes": the roof runs along the length
    bool hip = true;      // Option11 "Hip roof"; Option10 "Flat roof"
    int size = 1;         // an entry of the lumber price list, 2x4 to 4x6
};

// New texts of the output boxes; nothing where a box keeps its text.
struct rafter_display {
    std::optional<QString> count = {};      // text8
    std::optional<QString> length = {};     // text9, feet
    std::optional<QString> wood_feet = {};  // text10
    std::optional<QString> wood_cost = {};  // Text11
    std::optional<QString> labor_cost = {}; // Text12
    std::optional<common::refusal> refused = {};
};

// "&Calculate" for the chosen section, priced from the unit-cost table. The first section takes a spacing of 12,
// 16 or 24 inches only; the second any but 0. The typed feet stay the deck's dimensions whatever happens, and a
// run-time error part-way leaves the section's figures as they were.
rafter_display rafter_calculate(const rafter_choices& k, const rafter_entry& in, rafter_records r);
// What Clear leaves in the boxes it does not blank with one space.
rafter_display rafter_clear_display();
// The title over the boxes as a section is chosen.
QString rafter_section_title(int section);

} // namespace trellan
