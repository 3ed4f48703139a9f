/*
 * Each binding captures its field and uses it to read, convert to precision and store that entry
 * of the estimate's unit-cost table.
 */
#include "estimator/costs/house_prices.h"

namespace estimator {

common::ui::price_binding house_price(unit_cost field) {
    return {[field] { return unit_cost_value(estimate_module::costs(), field); },
            [field](double value) { return unit_cost_at_precision(field, value); },
            [field](double value) { store_unit_cost(estimate_module::costs(), field, value); }};
}

} // namespace estimator
