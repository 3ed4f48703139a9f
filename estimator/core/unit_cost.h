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
// Stores a price at its field's precision and gives back the stored value; "Overflow" where it does not fit.
double store_unit_cost(house_unit_costs& costs, unit_cost field, double value);
// Reads every box before storing any, so a box that cannot be stored leaves the whole table as it was.
void store_unit_cost_boxes(house_unit_costs& costs, std::initializer_list<std::pair<unit_cost, QString>> boxes);

} // namespace estimator
