#pragma once

#include "common/trade_info.h"
#include "trellan/model/deck_estimate.h"

#include <array>

namespace trellan {

// One deck trade; its menu position runs 1..12.
using trade_info = common::trade_info<deck_estimate>;

// In the tab order of the trade buttons.
const std::array<trade_info, 12>& trades();

} // namespace trellan
