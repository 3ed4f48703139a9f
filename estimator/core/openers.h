#pragma once

#include "common/openers.h"

#include <functional>

namespace estimator {

using common::can_show;
using common::openers;
using common::show_window;
using common::window_openers;

// How the main window reaches the general-item dialog, which lives in a folder that builds on the core; the
// program installs them at start.
struct general_item_openers {
    std::function<void()> load; // loads it hidden, with the main window
    std::function<void(double item_code)> show_item;
};

general_item_openers& general_item_dialog_openers();

// Lets an open general-item dialog show the general items as they now are.
void refresh_general_item();

} // namespace estimator
