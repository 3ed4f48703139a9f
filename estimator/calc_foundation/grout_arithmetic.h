#pragma once

#include "common/refusal.h"
#include "estimator/calc_common/calc_records.h"
#include "estimator/model/window_keys.h"

#include <QString>
#include <optional>

namespace estimator {

// The objectNames of the boxes the steps send the focus to, as the window's table declares them.
namespace grout_names {
inline constexpr char block_width_box[] = "text1";
inline constexpr char block_height_box[] = "text2";
} // namespace grout_names

// The grout window's running sum of "&Add to". No other window touches it.
struct grout_sums {
    static constexpr const char* window_key = window_keys::grout;
    float added_yards{};
};
using grout_records = records_with_sums<grout_sums>;
inline grout_records grout_program_records() {
    return program_records_with<grout_sums>();
}

// The boxes of the grout calculator as typed.
struct grout_entry {
    QString block_width;  // text1, inches
    QString block_height; // text2, inches
    QString wall_height;  // text3, feet
    QString wall_length;  // Text4, feet
    QString grout_price;  // Text5, $ a cubic yard
    QString labor_price;  // text6, $ a cubic yard
};

// New texts of the output boxes; nothing where a box keeps its text.
struct grout_display {
    std::optional<QString> yards;      // text7
    std::optional<QString> grout_cost; // Text8
    std::optional<QString> labor_cost; // text9
    std::optional<common::refusal> refused;
};

// "&Calculate": this piece alone, and the running sum starts again from it.
grout_display grout_calculate(const grout_entry& in, grout_records r);
// "&Add to": one more piece, priced with the typed prices, which stay unstored.
grout_display grout_add_to(const grout_entry& in, grout_records r);
void grout_clear(grout_records r);

} // namespace estimator
