#pragma once

#include "common/refusal.h"
#include "common/step_messages.h"
#include "trellan/calc_common/calc_records.h"

#include <QString>
#include <optional>

namespace trellan {

// The objectNames of the boxes the steps send the focus to, as the window's table declares them.
namespace ver_railing_names {
inline constexpr char piece_spacing_box[] = "Text4";
inline constexpr char piece_length_box[] = "Text5";
} // namespace ver_railing_names

// The vertical railing window keeps no running sum.
struct ver_railing_sums {};
using ver_railing_records = records_with_sums<ver_railing_sums>;

// The boxes of the vertical railing window as typed.
struct ver_railing_entry {
    QString length;        // Text1, railing feet
    QString post_spacing;  // Text2, inches from one main post to the next
    QString post_length;   // Text3, inches
    QString piece_spacing; // Text4, inches between mid-pieces
    QString piece_length;  // Text5, inches; with lattice the height of the opening it fills
    QString wood_price;    // Text13, shown only
    QString labor_price;   // Text6, the railing labour rate, $ a foot; Calculate stores it
};

// New texts of the output boxes; nothing where a box keeps its text.
struct ver_railing_display {
    std::optional<QString> main_count;  // Text7
    std::optional<QString> main_feet;   // Text8
    std::optional<QString> middle;      // Text9: mid-pieces, or lattice sheets
    std::optional<QString> middle_feet; // Text10
    std::optional<QString> wood_total;  // Text11
    std::optional<QString> labor_total; // Text12
    // A lattice Calculate: the sheet whose price Text13 shows from then on, in whole dollars, and the labour rate
    // Text6 shows again.
    float deck_unit_costs::*sheet_price = nullptr;
    std::optional<common::refusal> refused;
};

// The main-post sizes 2x4, 2x6, 4x4, 4x6, 6x6; the mid-piece sizes 2x2, 2x4, 4x4; the lattice sheets 2x8, 4x8.
struct ver_railing_choices {
    int post = 2;
    bool lattice = false; // otherwise wood rails
    int piece = 0;
    int sheet = 0;
};

// "&Calculate": the main posts of the chosen size, then the mid-pieces or the lattice; each size keeps its own
// figures, and a size not chosen keeps what it held. A missing mid-piece spacing or length is refused after the
// main posts were stored; a run-time error part-way leaves every size as it was.
ver_railing_display ver_railing_calculate(const ver_railing_choices& k, const ver_railing_entry& in,
                                          ver_railing_records r, common::step_messages& user);

// A size option clicked shows that size's railing price, without grouping or trailing zeros.
float deck_unit_costs::*ver_railing_post_price(int post);
float deck_unit_costs::*ver_railing_piece_price(int piece);

} // namespace trellan
