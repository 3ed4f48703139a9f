#pragma once

#include "estimator/calc_common/calc_records.h"

namespace estimator {

// The running sums of the structure calculators' "&Add to", one set per calculator.
struct structure_sums {
    float footing_added_yards{};
    float footing_added_horizontal_feet{};
    float stemwall_added_yards{};
    float stemwall_added_horizontal_feet{};
    float slab_added_yards{};
    float slab_added_mesh_sqft{};
    // Each window sums alone, though its neighbours measure grout, sheets or soil too.
    float flosheet_added_sheets{};
    float flosheet_added_linear_feet{};
    float block_added_count{};
    float block_added_horizontal_feet{};
    float block_added_grout_yards{};
    float grout_added_yards{};
    float trench_added_yards{};
    float basement_added_yards{};
    bool operator==(const structure_sums&) const = default;
};

using calc_records = records_with_sums<structure_sums>;

inline calc_records program_records() {
    return program_records_with<structure_sums>();
}
inline structure_sums& running_sums() {
    return program_records().sums;
}

} // namespace estimator
