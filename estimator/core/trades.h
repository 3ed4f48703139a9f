#pragma once

#include "estimator/core/house_estimate.h"

#include <array>

namespace estimator {

// One house trade: its button on the main window, its Functions item and its calculator.
struct trade_info {
    const char* window;
    const char* button;
    const char* button_caption;
    const char* menu_item;
    const char* menu_caption;
    int menu_position; // 1..21 from the top of the Functions menu
    int16_t house_estimate::*flag;
};

// In the tab order of the trade buttons.
const std::array<trade_info, 21>& trades();

} // namespace estimator
