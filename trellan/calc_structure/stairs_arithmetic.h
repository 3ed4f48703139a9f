#pragma once

#include "common/refusal.h"
#include "trellan/calc_common/calc_records.h"

#include <QString>
#include <optional>

namespace trellan {

// The objectNames of the boxes the steps send the focus to, as the window's table declares them.
namespace stairs_names {
inline constexpr char height_box[] = "Text1";
} // namespace stairs_names

// The stairs window keeps no running sum.
struct stairs_sums {};
using stairs_records = records_with_sums<stairs_sums>;

// The boxes of the stairs window as typed.
struct stairs_entry {
    QString height;      // Text1, inches
    QString width;       // Text2, inches: the length of one tread board
    QString stringers;   // Text3, how many
    QString risers;      // Text4: the count Calculate showed, or the one the user put there before "A&djust"
    QString wood_price;  // Text9: the chosen stringer size's price, shown only
    QString labor_price; // Text10, $ a foot
};

enum class stringer_size { s2x10, s2x12 };

// New texts of the boxes; nothing where a box keeps its text.
struct stairs_display {
    std::optional<QString> risers;          // Text4
    std::optional<QString> riser_height;    // Text5
    std::optional<QString> tread_width;     // Text6
    std::optional<QString> stringer_length; // Text7
    std::optional<QString> run;             // Text8
    std::optional<QString> stringers;       // Text11
    std::optional<QString> treads;          // Text12
    std::optional<QString> wood_cost;       // Text13
    std::optional<QString> labor_cost;      // Text14
    std::optional<common::refusal> refused;
};

// "&Calculate" up to its riser count: the include flag is set and the width, the stringer count and the labour
// rate are stored before the height is checked; the count to show is the height in risers of about 7 inches.
// The window shows it and goes on with stairs_figures, which reads the count back from the box.
stairs_display stairs_start(const stairs_entry& in, stairs_records r);

// The stairs from the height and the riser count in its box: risers, treads, run and stringers, then their feet
// and costs with the stringer size flagged, priced as the recomputation prices them. A run-time error part-way
// leaves every stored figure as it was.
stairs_display stairs_figures(const stairs_entry& in, stringer_size size, stairs_records r);

// "A&djust": the width, stringer count and labour rate stored again, and the figures from the riser count as the
// user left it.
stairs_display stairs_adjust(const stairs_entry& in, stringer_size size, stairs_records r);

} // namespace trellan
