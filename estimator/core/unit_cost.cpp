#include "estimator/core/unit_cost.h"

#include "common/numbers.h"

#include <type_traits>
#include <vector>

namespace estimator {

namespace {
// The value as its field would hold it, without storing it.
double at_precision(unit_cost field, double value) {
    if (std::holds_alternative<float house_unit_costs::*>(field)) return common::store_single(value);
    return value;
}
} // namespace

double unit_cost_value(const house_unit_costs& costs, unit_cost field) {
    return std::visit([&costs](auto member) { return double(costs.*member); }, field);
}

double store_unit_cost(house_unit_costs& costs, unit_cost field, double value) {
    const double stored = at_precision(field, value);
    std::visit(
        [&costs, stored](auto member) {
            using field_type = std::remove_reference_t<decltype(costs.*member)>;
            costs.*member = static_cast<field_type>(stored);
        },
        field);
    return stored;
}

void store_unit_cost_boxes(house_unit_costs& costs, std::initializer_list<std::pair<unit_cost, QString>> boxes) {
    std::vector<double> values;
    for (const auto& [field, text] : boxes)
        values.push_back(at_precision(field, common::leading_number(text)));
    size_t k = 0;
    for (const auto& box : boxes)
        store_unit_cost(costs, box.first, values[k++]);
}

} // namespace estimator
