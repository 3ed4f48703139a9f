#pragma once

#include "common/unit_cost.h"
#include "estimator/model/house_unit_costs.h"

namespace estimator {

// One price of the house unit-cost table; the functions take a bare field too.
using unit_cost = common::unit_cost<house_unit_costs>;

inline double unit_cost_value(const house_unit_costs& costs, unit_cost field) {
    return common::unit_cost_value(costs, field);
}
inline double unit_cost_at_precision(unit_cost field, double value) {
    return common::unit_cost_at_precision(field, value);
}
inline double store_unit_cost(house_unit_costs& costs, unit_cost field, double value) {
    return common::store_unit_cost(costs, field, value);
}

} // namespace estimator
