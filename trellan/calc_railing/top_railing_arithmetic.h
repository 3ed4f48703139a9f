#pragma once

#include "trellan/calc_common/calc_records.h"

#include <QString>
#include <optional>

namespace trellan {

// The top railing window keeps no running sum.
struct top_railing_sums {};
using top_railing_records = records_with_sums<top_railing_sums>;

// The boxes of the top railing window as typed.
struct top_railing_entry {
    QString length;       // Text1, feet: every rail runs the whole railing
    QString middle_rails; // Text11, how many middle rails
    QString wood_price;   // Text12, shown only
    QString labor_price;  // Text2, the railing labour rate, $ a foot; Calculate stores it
};

// New texts of the output boxes; nothing where a box keeps its text.
struct top_railing_display {
    std::optional<QString> feet_2x4;    // Text3
    std::optional<QString> feet_2x6;    // Text4
    std::optional<QString> feet_2x8;    // Text5
    std::optional<QString> cost_2x4;    // Text6
    std::optional<QString> cost_2x6;    // Text7
    std::optional<QString> cost_2x8;    // Text8
    std::optional<QString> wood_total;  // Text9
    std::optional<QString> labor_total; // Text10
};

enum class rail_size { none, size_2x4, size_2x6, size_2x8 };

// The size of each row of rails; the top rail is never none, and only the top rail comes in 2x8.
struct top_railing_choices {
    rail_size top = rail_size::size_2x6;
    rail_size middle = rail_size::size_2x4;
    rail_size bottom = rail_size::size_2x4;
};

// The first steps of "&Calculate": the include flag, the railing length the slab and vertical railing windows
// share, and the labour rate the unit-cost table keeps; gives the number of middle rails, read even while there
// are none.
double top_railing_read(const top_railing_entry& in, top_railing_records r);

// The rest of "&Calculate": each size's feet, wood and labour from the length just stored, every size worked out
// afresh; a box whose size has no feet or cost is left blank. A run-time error part-way leaves every size as it
// was.
top_railing_display top_railing_calculate(const top_railing_choices& k, double middle_rails, top_railing_records r);

// Clear: the railing no longer counts in the estimate; the length, the rate and the include flag stay.
void top_railing_clear(top_railing_records r);

} // namespace trellan
