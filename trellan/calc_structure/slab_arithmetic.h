#pragma once

#include "trellan/calc_common/calc_records.h"
#include "trellan/model/window_keys.h"

#include <QString>
#include <optional>

namespace trellan {

// The yards of the slab's rectangles since the last Calculate or Clear; New project and an opened estimate start
// it again from 0.
struct slab_sums {
    static constexpr const char* window_key = window_keys::slab;
    float slab_added_yards = 0;
};
using slab_records = records_with_sums<slab_sums>;

// The boxes of the concrete slab window as typed.
struct slab_entry {
    QString length;         // text1, feet
    QString width;          // text2, feet
    QString depth;          // text3, inches
    QString concrete_price; // text4, $ per cubic yard
    QString labor_price;    // text5, $ per cubic yard
};

// New texts of the output boxes.
struct slab_display {
    std::optional<QString> yards;         // text6
    std::optional<QString> concrete_cost; // text7
    std::optional<QString> labor_cost;    // text8
};

// "&Calculate": this rectangle alone, priced at the rates typed, which the table keeps; the running sum starts again
// from it. A run-time error part-way leaves the yards, costs and sum as they were.
slab_display slab_calculate(const slab_entry& in, slab_records r);
// "&Add to": one more rectangle on the running sum, priced at the table's rates whatever the rate boxes hold.
slab_display slab_add_to(const slab_entry& in, slab_records r);
void slab_clear(slab_records r);

} // namespace trellan
