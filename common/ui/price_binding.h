#pragma once

#include "common/numbers.h"

#include <functional>

namespace common::ui {

// What a price box stands for: the unit cost it shows and stores back, at that cost's precision.
struct price_binding {
    std::function<double()> value;
    // The value as the unit cost would hold it; raises the run-time error where it does not fit.
    std::function<double(double)> fit;
    // Raises, changing nothing, where the number does not fit.
    std::function<void(double)> store;
    // The precision the unit cost is held at, which its plain digits show.
    std::function<common::Precision()> precision = [] { return common::Precision::single; };
};

} // namespace common::ui
