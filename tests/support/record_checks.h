#pragma once

#include "estimator/core/house_estimate.h"
#include "estimator/core/house_unit_costs.h"

#include <QStringList>

namespace test_support {

// Where the estimate or the table holds an infinity or a not-a-number: every number the files carry, walked
// through the file layouts, and the numbers the estimate file leaves out (the totals and the amounts the
// recomputation rebuilds). Empty when every number is finite.
QStringList non_finite_numbers(const estimator::house_estimate& e, const estimator::house_unit_costs& c);

// The first difference between two records, named by file line or field; empty when they are equal field for
// field.
QString first_difference(const estimator::house_estimate& a, const estimator::house_estimate& b);
QString first_difference(const estimator::house_unit_costs& a, const estimator::house_unit_costs& b);

// True when a text shows an infinity or a not-a-number the way the program's number texts would.
bool shows_non_finite(const QString& text);

} // namespace test_support
