#pragma once

#include "estimator/calc_structure/calc_records.h"
#include "tests/estimator/calc_common/calc_helpers.h"

namespace calc_test {

inline estimator::structure_sums& sums() {
    return estimator::running_sums();
}

} // namespace calc_test
