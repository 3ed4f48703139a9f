#pragma once

#include "common/fixed_text.h"
#include "common/ui/price_window.h"
#include "estimator/core/estimate_module.h"
#include "estimator/core/unit_cost.h"

namespace estimator {

// A price box of a house unit-cost window shows and stores this field of the unit-cost table.
common::ui::price_binding house_price(unit_cost field);

// A name box the same, for one of the table's fixed-length names (cut or padded when stored).
template <int N> common::ui::name_binding house_name(common::FixedText<N> house_unit_costs::*field) {
    return {[field] { return (estimate_module::costs().*field).text(); },
            [field](const QString& text) { estimate_module::costs().*field = text; }};
}

} // namespace estimator
