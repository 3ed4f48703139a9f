#pragma once

#include "estimator/model/estimate_module.h"
#include "tests/support/calculator_controls.h"
#include "tests/support/house_program.h"

#include <variant>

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
// A unit cost as a calculator names it (a field of the table, or one of a choice of fields): its value, and
// storing one.
template <class Field> test_support::table_price price_of(const Field& field) {
    if constexpr (requires { field.index(); })
        return std::visit([](auto member) { return test_support::house_price(member); }, field);
    else
        return test_support::house_price(field);
}
template <class Field> double price_value(const Field& field) {
    return price_of(field).value();
}
template <class Field> void store_price(const Field& field, double value) {
    price_of(field).store(value);
}

inline float single(double v) {
    return static_cast<float>(v);
}

} // namespace calc_test
