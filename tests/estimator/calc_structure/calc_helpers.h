/*
 * Includes the arithmetic headers for the foundation and framing calculators and the common test
 * helpers. It then adds sums<Sums>(), which returns the sums member of the records that
 * program_records_with<Sums>() gives back.
 */
#pragma once

#include "estimator/calc_common/calc_records.h"
#include "estimator/calc_foundation/block_wall_arithmetic.h"
#include "estimator/calc_foundation/excavation_arithmetic.h"
#include "estimator/calc_foundation/foundation_arithmetic.h"
#include "estimator/calc_foundation/grout_arithmetic.h"
#include "estimator/calc_foundation/slab_arithmetic.h"
#include "estimator/calc_framing/floor_sheet_arithmetic.h"
#include "tests/estimator/calc_common/calc_helpers.h"

namespace calc_test {

// A window's own running sums.
template <class Sums> Sums& sums() {
    return estimator::program_records_with<Sums>().sums;
}

} // namespace calc_test
