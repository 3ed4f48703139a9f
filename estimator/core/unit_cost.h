#pragma once

#include "estimator/core/house_unit_costs.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <variant>

namespace estimator {

// One price of the unit-cost table, at the precision the table holds it.
using unit_cost = std::variant<float house_unit_costs::*, double house_unit_costs::*>;

double unit_cost_value(const house_unit_costs& costs, unit_cost field);
// The value as its field would hold it, without storing it; "Overflow" where it does not fit.
double unit_cost_at_precision(unit_cost field, double value);
// Stores a price at its field's precision and gives back the stored value; "Overflow" where it does not fit.
double store_unit_cost(house_unit_costs& costs, unit_cost field, double value);

} // namespace estimator
