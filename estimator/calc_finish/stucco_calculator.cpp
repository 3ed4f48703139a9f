/*
 * Lays out the "Stucco" window: three wall inputs, three price boxes each bound to one fixed unit
 * cost, and five outputs. Calculate, Add to and Clear are handed to the stucco arithmetic.
 */
#include "estimator/calc_finish/stucco_calculator.h"

namespace estimator {

// All the window's wiring happens here; the class adds only the three button handlers declared in
// its header.
stucco_calculator::stucco_calculator() {
    using Costs = house_unit_costs;
    using Entry = stucco_entry;
    using Display = stucco_display;
    // The add_to flag gives the window its Add to button, which the header overrides.
    const house_layout layout{.caption = QStringLiteral("Stucco"),
                              .width = 5895,
                              .height = 3660,
                              .panel_left = 3000,
                              .panel_height = 2640,
                              .panel_buttons_top = 2220,
                              .cost_title_top = 1440,
                              .add_to = true,
                              .exit_refreshes_menu = true,
                              .blue_exit = true};
    const box_column inputs{90, 1950, 2100, 780, 120};
    const box_column prices{90, 2100, 2250, 660, 1860};
    // The output column's width is taken from this layout's panel_width(), so a change to the
    // layout moves it too.
    const box_column outputs{60, 1740, 1860, layout.panel_width() - 1920, 120};
    // Exit stores the three prices, all of them or, where one does not fit, none.
    build(house_design(layout),
          {.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {"text2", QStringLiteral("Height in feet"), inputs.row(1), &Entry::height},
                      {"text3", QStringLiteral("Thickness in inches"), inputs.row(2), &Entry::thickness}},
           .prices = {{"Text4", QStringLiteral("Stucco per yard"), prices.row(0), &Entry::stucco_price,
                       house_price(&Costs::cost_stucco_per_yard)},
                      {"Text5", QStringLiteral("Labor per yard"), prices.row(1), &Entry::labor_price,
                       house_price(&Costs::cost_stucco_labor_per_yard)},
                      {"text9", QStringLiteral("Wire mesh per sq. ft."), prices.row(2), &Entry::mesh_price,
                       house_price(&Costs::cost_wire_mesh_stucco_per_sqft)}},
           .outputs = {{"text6", QStringLiteral("Stucco yards"), outputs.row(0), &Display::yards},
                       {"Text10", QStringLiteral("Wire mesh sq. ft."), outputs.row(1), &Display::mesh_sqft},
                       {"text7", QStringLiteral("Stucco cost"), outputs.row(2), &Display::stucco_cost},
                       {"Text11", QStringLiteral("Wire mesh cost"), outputs.row(3), &Display::mesh_cost},
                       {"Text8", QStringLiteral("Labor cost"), outputs.row(4), &Display::labor_cost}},
           .enter_links = {{"text6", "Command1"}, {"text7", "Text8"}, {"Text8", "text1"}},
           .focus = &Display::focus});
}

} // namespace estimator
