#pragma once

#include "common/refusal.h"
#include "trellan/calc_common/calc_records.h"
#include "trellan/model/window_keys.h"

#include <QString>
#include <optional>

namespace trellan {

// The objectNames of the boxes the steps send the focus to, as the window's table declares them.
namespace decking_names {
inline constexpr char board_width_box[] = "text3";
} // namespace decking_names

// The linear feet of boards of every area since the last "&Calculate".
struct decking_sums {
    static constexpr const char* window_key = window_keys::decking;
    float added_feet{};
};
using decking_records = records_with_sums<decking_sums>;

// The boxes of the decking window as typed.
struct decking_entry {
    QString length;      // text1, feet
    QString width;       // text2, feet
    QString board_width; // text3, inches
    QString wood_price;  // text4, $ per linear foot of board
    QString labor_price; // text5, $ per linear foot of board
};

// New texts of the output boxes; nothing where a box keeps its text.
struct decking_display {
    std::optional<QString> feet;       // text6
    std::optional<QString> wood_cost;  // text7
    std::optional<QString> labor_cost; // Text8
    std::optional<common::refusal> refused;
};

// "&Calculate": the area's boards alone, and the running sum starts again from them. The dimensions, the board
// width and both rates are stored and the trade marked before the board width is checked.
decking_display decking_calculate(const decking_entry& in, decking_records r);
// "&Add to": one more area, and the whole sum priced at the rates in the boxes now.
decking_display decking_add_to(const decking_entry& in, decking_records r);

} // namespace trellan
