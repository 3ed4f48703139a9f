#pragma once

#include "estimator/core/house_estimate.h"
#include "estimator/core/house_unit_costs.h"

namespace bench {

// The sample prices of data/default.cst.
estimator::house_unit_costs sample_prices();

// An estimate with every trade priced (every quantity above 0), both user lists full (100 rows each) and their
// scratch tables as a row shift leaves them.
estimator::house_estimate full_estimate();

} // namespace bench
