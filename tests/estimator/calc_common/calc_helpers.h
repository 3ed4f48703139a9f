#pragma once

#include "estimator/core/estimate_module.h"
#include "tests/support/calculator_controls.h"
#include "tests/support/house_program.h"

namespace calc_test {

// Opens a house calculator the way the main window does.
inline CalculatorFrame& open(const QString& window, here where = here::current()) {
    return open_calculator(test_support::house_program(), window, where);
}

inline estimator::house_estimate& record() {
    return estimator::estimate_module::estimate();
}
inline estimator::house_unit_costs& table() {
    return estimator::estimate_module::costs();
}
inline float single(double v) {
    return static_cast<float>(v);
}

} // namespace calc_test
