#pragma once

#include "common/ui/box_column.h"
#include "common/ui/calculator_table.h"
#include "estimator/core/unit_cost.h"
#include "estimator/costs/house_prices.h"

#include <functional>
#include <optional>
#include <utility>

namespace estimator {

using common::ui::box_column;
using common::ui::box_place;
using common::ui::twips_rect;

// The few numbers in which the house calculators' frames differ (twips); the rest of the frame follows from them.
struct house_layout {
    QString caption;
    int width = 0; // client area
    int height = 0;
    int panel_left = 0; // the output panel runs from here to the right margin
    int panel_height = 0;
    int panel_buttons_top = 0; // Clear and Exit, inside the panel
    int cost_title_top = 0;
    bool add_to = false; // "&Add to" stands left of "&Calculate"
    // Exit refreshes the main window's check marks.
    bool exit_refreshes_menu = false;
    std::vector<const char*> hidden_while_summing = {};
    std::vector<const char*> disabled_while_summing = {};
    const char* panel = "Picture1"; // the output panel's name
    // The roof, finish and services windows:
    std::optional<twips_rect> pitch_help = {}; // "&Help" with the roof pitch example, beside the pitch box
    bool blue_exit = false;                    // "&Exit" with a blue face
    int panel_width() const { return width - panel_left - 90; }
};

// The calculator frame as the house program has it: the red "Cost" and "Output" titles, the error message,
// Clear's focus on text1, the buttons in their places.
common::ui::calculator_design house_design(const house_layout& layout);

// A price box whose unit cost follows the window's mode: `field` names the one it stands for now.
inline common::ui::price_binding house_price(std::function<unit_cost()> field) {
    return house_cost_bindings::price(std::move(field));
}

template <class Entry, class Display> using house_calculator = common::ui::TableCalculator<Entry, Display>;

} // namespace estimator
