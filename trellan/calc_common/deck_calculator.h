#pragma once

#include "common/ui/box_column.h"
#include "common/ui/calculator_layout.h"
#include "common/ui/calculator_table.h"
#include "trellan/costs/deck_prices.h"
#include "trellan/model/unit_cost.h"

#include <QString>
#include <array>
#include <functional>
#include <utility>

namespace trellan {

using common::ui::box_column;
using common::ui::box_place;
using common::ui::twips_rect;

// The deck calculators' frames: the layout's numbers; Clear leaves the focus where it is unless the layout says.
using deck_layout = common::ui::calculator_layout;
common::ui::calculator_design deck_design(const deck_layout& layout);

// A price box whose unit cost follows the window's mode: `field` names the one it stands for now.
inline common::ui::price_binding deck_price(std::function<unit_cost()> field) {
    return deck_cost_bindings::price(std::move(field));
}

// An entry of the lumber price list: the size option's caption and its framing price.
struct lumber_size {
    const char* caption;
    float deck_unit_costs::*price;
};

// The lumber price list, always in this order; the joists and rafters offer its first seven sizes.
inline constexpr std::array<lumber_size, 8> lumber_sizes = {{
    {"2x4", &deck_unit_costs::costform_framing_2x4_wood_per_foot},
    {"2x6", &deck_unit_costs::costform_framing_2x6_wood_per_foot},
    {"2x8", &deck_unit_costs::costform_framing_2x8_wood_per_foot},
    {"2x10", &deck_unit_costs::costform_framing_2x10_wood_per_foot},
    {"2x12", &deck_unit_costs::costform_framing_2x12_wood_per_foot},
    {"4x4", &deck_unit_costs::costform_framing_4x4_wood_per_foot},
    {"4x6", &deck_unit_costs::costform_framing_4x6_wood_per_foot},
    {"6x6", &deck_unit_costs::costform_framing_6x6_wood_per_foot},
}};

// The boxes' texts of a shared dimension at load: the plain number, or one blank for 0.
QString shared_dimension_text(float feet);
// The deck's length and width offered in the window's boxes of them, as the windows that share them load.
void offer_shared_dimensions(common::ui::CalculatorFrame& window, const char* length_box, const char* width_box);
// The railing's length offered in the window's box of it, as the railing windows load.
void offer_railing_length(common::ui::CalculatorFrame& window, const char* length_box);

template <class Entry, class Display> using deck_calculator = common::ui::TableCalculator<Entry, Display>;

} // namespace trellan
