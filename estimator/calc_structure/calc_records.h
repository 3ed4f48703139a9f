#pragma once

#include "estimator/core/house_estimate.h"
#include "estimator/core/house_unit_costs.h"

namespace estimator {

// The running sums of the structure calculators' "&Add to", one set per calculator and touched by no other
// window. They live as long as the program: no file carries them and New Project leaves them alone.
struct structure_sums {
    float footing_added_yards{};
    float footing_added_horizontal_feet{};
    float stemwall_added_yards{};
    float stemwall_added_horizontal_feet{};
    float slab_added_yards{};
    float slab_added_mesh_sqft{};
};

structure_sums& running_sums();

// What a calculator's arithmetic reads and writes.
struct calc_records {
    house_estimate& estimate;
    house_unit_costs& costs;
    structure_sums& sums;
};

// The program's one estimate, table and sums.
calc_records program_records();

} // namespace estimator
