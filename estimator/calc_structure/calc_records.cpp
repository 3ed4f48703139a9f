/*
 * Keeps one set of structure running sums for the whole program and bundles it with the estimate
 * and the unit costs.
 */
#include "estimator/calc_structure/calc_records.h"

#include "estimator/core/estimate1.h"

namespace estimator {

structure_sums& running_sums() {
    static structure_sums sums;
    return sums;
}

calc_records program_records() {
    return {ESTIMATE1::estimate(), ESTIMATE1::costs(), running_sums()};
}

} // namespace estimator
