#pragma once

#include "common/numbers.h"

#include <type_traits>
#include <variant>

namespace common {

// One price of a program's unit-cost table, at the precision the table holds it.
template <class Costs> using unit_cost = std::variant<float Costs::*, double Costs::*>;

template <class Costs> double unit_cost_value(const Costs& costs, unit_cost<Costs> field) {
    return std::visit([&costs](auto member) { return double(costs.*member); }, field);
}

// The value as its field would hold it, without storing it; "Overflow" where it does not fit.
template <class Costs> double unit_cost_at_precision(unit_cost<Costs> field, double value) {
    if (std::holds_alternative<float Costs::*>(field)) return store_single(value);
    return value;
}

// Stores a price at its field's precision and gives back the stored value; "Overflow" where it does not fit.
template <class Costs> double store_unit_cost(Costs& costs, unit_cost<Costs> field, double value) {
    const double stored = unit_cost_at_precision(field, value);
    std::visit(
        [&costs, stored](auto member) {
            using field_type = std::remove_reference_t<decltype(costs.*member)>;
            costs.*member = static_cast<field_type>(stored);
        },
        field);
    return stored;
}

} // namespace common
