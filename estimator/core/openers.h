#pragma once

#include "common/openers.h"

namespace estimator {

using common::can_show;
using common::openers;
using common::show_window;
using common::window_openers;

} // namespace estimator
