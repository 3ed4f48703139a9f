#pragma once

#include "common/ui/calculator_table.h"
#include "estimator/core/unit_cost.h"
#include "estimator/costs/house_prices.h"

#include <optional>

namespace estimator {

using common::ui::box_place;
using common::ui::twips_rect;

// A column of labelled boxes, one row every `step` twips from `top` on.
struct box_column {
    int label_left = 0;
    int label_width = 0;
    int box_left = 0;
    int box_width = 0;
    int top = 0;
    int step = 360; // a tall window packs its rows closer
    box_place row(int n) const;
    int row_top(int n) const { return top + step * n; }
};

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
common::ui::price_binding house_price(std::function<unit_cost()> field);

template <class Entry, class Display> using house_calculator = common::ui::TableCalculator<Entry, Display>;

} // namespace estimator
