#pragma once

#include "common/trade_info.h"
#include "estimator/model/house_estimate.h"

#include <array>

namespace estimator {

// One house trade; its menu position runs 1..21.
using trade_info = common::trade_info<house_estimate>;

// In the tab order of the trade buttons.
const std::array<trade_info, 21>& trades();

} // namespace estimator
