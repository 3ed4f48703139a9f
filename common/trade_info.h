#pragma once

#include <cstdint>

namespace common {

// One trade of a program: its button on the main window, its Functions item and its calculator.
template <class Estimate> struct trade_info {
    const char* window;
    const char* button;
    const char* button_caption;
    const char* menu_item;
    const char* menu_caption;
    int menu_position; // from 1 at the top of the Functions menu
    std::int16_t Estimate::*flag;
};

} // namespace common
