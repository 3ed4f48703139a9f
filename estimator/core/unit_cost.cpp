/*
 * Reads and writes one unit-cost field through a variant of member pointers, rounding to single
 * precision only when the field is a float.
 */
#include "estimator/core/unit_cost.h"

#include "common/numbers.h"

#include <type_traits>
#include <vector>

namespace estimator {

double unit_cost_at_precision(unit_cost field, double value) {
    if (std::holds_alternative<float house_unit_costs::*>(field)) return common::store_single(value);
    return value;
}

double unit_cost_value(const house_unit_costs& costs, unit_cost field) {
    return std::visit([&costs](auto member) { return double(costs.*member); }, field);
}

double store_unit_cost(house_unit_costs& costs, unit_cost field, double value) {
    const double stored = unit_cost_at_precision(field, value);
    std::visit(
        [&costs, stored](auto member) {
            using field_type = std::remove_reference_t<decltype(costs.*member)>;
            // The cast narrows only float fields, whose value is already rounded; returning that
            // value gives callers exactly what the table now holds.
            costs.*member = static_cast<field_type>(stored);
        },
        field);
    return stored;
}

} // namespace estimator
