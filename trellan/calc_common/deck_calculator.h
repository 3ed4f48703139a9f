#pragma once

#include "common/ui/box_column.h"
#include "common/ui/calculator_table.h"
#include "trellan/core/unit_cost.h"
#include "trellan/costs/deck_prices.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace trellan {

using common::ui::box_column;
using common::ui::box_place;
using common::ui::twips_rect;

// The few numbers and names in which the deck calculators' frames differ (twips); the rest follows from them.
struct deck_layout {
    QString caption;
    int width = 0; // client area
    int height = 0;
    int panel_left = 0; // the output panel runs from here to the right margin
    int panel_height = 0;
    int panel_buttons_top = 0; // Clear and Exit, inside the panel
    int cost_title_top = 0;
    bool add_to = false; // "&Add to" stands left of "&Calculate"
    // Calculate and "&Add to" end by showing the window again.
    bool shown_again = false;
    const char* panel = "Picture1";
    const char* calculate = "Command1";
    const char* add_to_name = "Command2";
    const char* clear = "Command4";
    const char* exit = "Command3";
    // Clear and Exit stand on the window from this top, under "&Add to" and "&Calculate"; 0: in the panel.
    int closing_top = 0;
    // The error trap tells the run-time error's own text.
    bool trap_tells_error = false;
    QColor panel_face = {}; // invalid: the window's own
    // The cover's windows: where Clear puts the focus, and a help button beside the pitch box with the pitch
    // example under this caption.
    const char* clear_focus = nullptr;
    std::optional<twips_rect> pitch_help = {};
    QString help_caption = {};
    int panel_width() const { return width - panel_left - 90; }
};

// The calculator frame as the deck program has it: the red "Cost" and "Output" titles, the error message, the
// buttons in their places; Clear leaves the focus where it is.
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

// A size option clicked shows the size's price so, with no trailing zeros.
QString size_price_text(double price);

// The boxes' texts of a shared dimension at load: the plain number, or one blank for 0.
QString shared_dimension_text(float feet);
// The deck's length and width offered in text1 and text2, as the windows that share them load.
void offer_shared_dimensions(common::ui::CalculatorFrame& window);

template <class Entry, class Display> using deck_calculator = common::ui::TableCalculator<Entry, Display>;

} // namespace trellan
