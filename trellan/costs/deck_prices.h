#pragma once

#include "common/ui/cost_bindings.h"
#include "trellan/model/estimate_module.h"
#include "trellan/model/unit_cost.h"

namespace trellan {

using deck_cost_bindings = common::ui::cost_bindings<deck_unit_costs, &estimate_module::costs>;

// A price box of a deck window shows and stores this field of the unit-cost table.
inline common::ui::price_binding deck_price(unit_cost field) {
    return deck_cost_bindings::price(field);
}

} // namespace trellan
