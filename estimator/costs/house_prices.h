#pragma once

#include "common/ui/cost_bindings.h"
#include "estimator/model/estimate_module.h"
#include "estimator/model/unit_cost.h"

namespace estimator {

using house_cost_bindings = common::ui::cost_bindings<house_unit_costs, &estimate_module::costs>;

// A price box of a house unit-cost window shows and stores this field of the unit-cost table.
inline common::ui::price_binding house_price(unit_cost field) {
    return house_cost_bindings::price(field);
}

// A name box the same, for one of the table's fixed-length names (cut or padded when stored).
template <int N> common::ui::name_binding house_name(common::FixedText<N> house_unit_costs::*field) {
    return house_cost_bindings::name(field);
}

} // namespace estimator
