#pragma once

#include "estimator/calc_common/calc_records.h"
#include "estimator/calc_structure/block_calc.h"
#include "estimator/calc_structure/excavation_calc.h"
#include "estimator/calc_structure/flosheet_calc.h"
#include "estimator/calc_structure/foundation_calc.h"
#include "estimator/calc_structure/grout_calc.h"
#include "estimator/calc_structure/slab_calc.h"
#include "tests/estimator/calc_common/calc_helpers.h"

namespace calc_test {

// A window's own running sums.
template <class Sums> Sums& sums() {
    return estimator::program_records_with<Sums>().sums;
}

} // namespace calc_test
