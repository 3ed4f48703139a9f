#pragma once

#include "estimator/model/house_estimate.h"
#include "estimator/model/house_unit_costs.h"
#include "tests/support/program_description.h"

#include <QList>

namespace test_support {

// The house program as the shared checks see it.
const program_description& house_program();

// A unit cost of the house's table, and a number of its estimate, as the shared checks take them.
table_price house_price(float estimator::house_unit_costs::*field);
table_price house_price(double estimator::house_unit_costs::*field);
record_number house_number(float estimator::house_estimate::*field);
record_number house_number(double estimator::house_estimate::*field);
record_number house_number(int16_t estimator::house_estimate::*field);

template <class... Field> QList<table_price> house_prices(Field... fields) {
    return {house_price(fields)...};
}
template <class... Field> QList<record_number> house_numbers(Field... fields) {
    return {house_number(fields)...};
}

} // namespace test_support
