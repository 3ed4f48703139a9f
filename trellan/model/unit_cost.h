#pragma once

#include "common/unit_cost.h"
#include "trellan/model/deck_unit_costs.h"

namespace trellan {

// One price of the deck unit-cost table; the functions take a bare field too.
using unit_cost = common::unit_cost<deck_unit_costs>;

inline double unit_cost_value(const deck_unit_costs& costs, unit_cost field) {
    return common::unit_cost_value(costs, field);
}
inline double unit_cost_at_precision(unit_cost field, double value) {
    return common::unit_cost_at_precision(field, value);
}
inline double store_unit_cost(deck_unit_costs& costs, unit_cost field, double value) {
    return common::store_unit_cost(costs, field, value);
}

} // namespace trellan
