#pragma once

#include "estimator/core/estimate1.h"

namespace estimator {

// What a calculator's arithmetic reads and writes: the estimate, the unit-cost table and the running sums of
// its own group, which no other window touches. The sums live as long as the program: no file carries them and
// New Project leaves them alone.
template <class Sums> struct records_with_sums {
    house_estimate& estimate;
    house_unit_costs& costs;
    Sums& sums;
};

// The program's one estimate and table, with the group's one set of sums.
template <class Sums> records_with_sums<Sums> program_records_with() {
    static Sums sums{};
    return {ESTIMATE1::estimate(), ESTIMATE1::costs(), sums};
}

} // namespace estimator
