#pragma once

#include "common/refusal.h"
#include "estimator/calc_common/calc_records.h"
#include "estimator/model/window_keys.h"

#include <QString>
#include <optional>

namespace estimator {

// The objectNames of the boxes the steps send the focus to, as the window's table declares them.
namespace block_names {
inline constexpr char block_width_box[] = "text1";
inline constexpr char block_height_box[] = "text2";
} // namespace block_names

// The block wall window's running sums of "&Add to", its grout among them (the grout window sums its own).
struct block_sums {
    static constexpr const char* window_key = window_keys::block_wall;
    float added_count{};
    float added_horizontal_feet{};
    float added_grout_yards{};
    bool operator==(const block_sums&) const = default;
};
using block_records = records_with_sums<block_sums>;
inline block_records block_program_records() {
    return program_records_with<block_sums>();
}

// The boxes of the block wall calculator as typed.
struct block_entry {
    QString block_width;  // text1, inches
    QString block_height; // text2, inches
    QString block_length; // Text19, inches
    QString wall_height;  // text3, feet
    QString wall_length;  // Text4, feet
    QString bars;         // Text5, horizontal bars along the wall
    QString spacing;      // text6, inches between vertical bars
    QString rebar_price;  // text7, $ a foot
    QString block_price;  // Text8, $ a block
    QString grout_price;  // text9, $ a cubic yard
    QString labor_price;  // Text10, $ a block
};

// New texts of the output boxes; nothing where a box keeps its text.
struct block_display {
    std::optional<QString> blocks;      // Text11
    std::optional<QString> shown_yards; // Text12
    std::optional<QString> horizontal;  // Text13
    std::optional<QString> vertical;    // text14
    std::optional<QString> block_cost;  // Text15
    std::optional<QString> grout_cost;  // Text16
    std::optional<QString> rebar_cost;  // Text17
    std::optional<QString> labor_cost;  // Text18
    std::optional<common::refusal> refused;
};

// The grout a block of that width holds, as a factor of the wall's length; nothing for a width not made.
std::optional<double> grout_factor(double block_width);
// Cubic yards of grout in a wall of blocks with that factor.
double grout_yards_of(double wall_height_feet, double factor, double wall_length_feet);

// "&Calculate": this piece alone, and the running sums start again from it. `grouted`: "Grout" is chosen.
block_display block_calculate(bool grouted, const block_entry& in, block_records r);
// "&Add to": one more piece added to the running sums; the stored figures become the sums.
block_display block_add_to(bool grouted, const block_entry& in, block_records r);
// "No grout" chosen: no grout is priced from here on.
void block_no_grout(block_records r);
void block_clear(block_records r);
// "&Exit"'s own step after its prices were stored.
void block_exit(block_records r);

} // namespace estimator
