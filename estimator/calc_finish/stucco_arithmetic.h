#pragma once

#include "estimator/calc_common/calc_records.h"
#include "estimator/model/window_keys.h"

#include <QString>
#include <optional>

namespace estimator {

// The stucco window's running sums; no other window touches them.
struct stucco_sums {
    static constexpr const char* window_key = window_keys::stucco;
    float stucco_yards_sum{};
    double stucco_mesh_sqft_sum{};
};
using stucco_records = records_with_sums<stucco_sums>;
inline stucco_records stucco_program_records() {
    return program_records_with<stucco_sums>();
}

// The boxes of the stucco calculator as the user left them.
struct stucco_entry {
    QString length;       // text1, feet
    QString height;       // text2, feet
    QString thickness;    // text3, inches
    QString stucco_price; // Text4, $ per cubic yard
    QString labor_price;  // Text5, $ per cubic yard
    QString mesh_price;   // text9, $ per square foot
};

// New texts of the output boxes.
struct stucco_display {
    std::optional<QString> yards = {};       // text6
    std::optional<QString> mesh_sqft = {};   // Text10
    std::optional<QString> stucco_cost = {}; // text7
    std::optional<QString> mesh_cost = {};   // Text11
    std::optional<QString> labor_cost = {};  // Text8
    const char* focus = nullptr;
};

// "&Calculate": this wall alone, priced with the three prices of the boxes (which it stores first); the sums
// start again from it.
stucco_display stucco_calculate(const stucco_entry& in, stucco_records r);
// "&Add to": one more wall added to the sums; of the boxes' prices only the wire mesh's is stored and used.
stucco_display stucco_add_to(const stucco_entry& in, stucco_records r);
void stucco_clear(stucco_records r);

} // namespace estimator
