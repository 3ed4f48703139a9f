#pragma once

#include "estimator/calc_common/calc_records.h"
#include "estimator/model/window_keys.h"

#include <QString>
#include <optional>

namespace estimator {

// The slab window's running sums of "&Add to": its yards and its mesh. No other window touches them.
struct slab_sums {
    static constexpr const char* window_key = window_keys::slab;
    float added_yards{};
    float added_mesh_sqft{};
};
using slab_records = records_with_sums<slab_sums>;
inline slab_records slab_program_records() {
    return program_records_with<slab_sums>();
}

// The boxes of the slab calculator as typed.
struct slab_entry {
    QString length;         // text1, feet
    QString width;          // text2, feet
    QString depth;          // text3, inches
    QString concrete_price; // Text4, $ per cubic yard
    QString labor_price;    // Text5, $ per cubic yard
    QString mesh_price;     // text9, $ per square foot
};

// New texts of the output boxes.
struct slab_display {
    std::optional<QString> yards;         // text6
    std::optional<QString> mesh_sqft;     // Text10
    std::optional<QString> concrete_cost; // text7
    std::optional<QString> mesh_cost;     // Text11
    std::optional<QString> labor_cost;    // Text8
};

// "&Calculate": this rectangle alone, and the running sums start again from it.
slab_display slab_calculate(const slab_entry& in, slab_records r);
// "&Add to": one more rectangle; the concrete and labour prices are the table's, whatever their boxes hold.
slab_display slab_add_to(const slab_entry& in, slab_records r);
void slab_clear(slab_records r);

} // namespace estimator
