#pragma once

#include "common/ui/box_column.h"
#include "common/ui/calculator_layout.h"
#include "common/ui/calculator_table.h"
#include "estimator/costs/house_prices.h"
#include "estimator/model/unit_cost.h"

#include <functional>
#include <utility>

namespace estimator {

using common::ui::box_column;
using common::ui::box_place;
using common::ui::twips_rect;

// The house calculators' frames: the layout's numbers, Clear's focus on text1, Exit refreshing the check marks
// where the layout asks.
using house_layout = common::ui::calculator_layout;
common::ui::calculator_design house_design(const house_layout& layout);

// A price box whose unit cost follows the window's mode: `field` names the one it stands for now.
inline common::ui::price_binding house_price(std::function<unit_cost()> field) {
    return house_cost_bindings::price(std::move(field));
}

template <class Entry, class Display> using house_calculator = common::ui::TableCalculator<Entry, Display>;

} // namespace estimator
