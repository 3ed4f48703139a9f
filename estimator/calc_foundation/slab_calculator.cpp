/*
 * Lays out the concrete-slab window: three dimension inputs, three price boxes seeded from the
 * slab concrete, labour and wire-mesh cost fields, and five result boxes. The layout sets add_to,
 * so the window offers summing. Unlike grout and rebar, it does not set exit_refreshes_menu.
 */
#include "estimator/calc_foundation/slab_calculator.h"

namespace estimator {

slab_calculator::slab_calculator() {
    using Costs = house_unit_costs;
    using Entry = slab_entry;
    using Display = slab_display;
    const house_layout layout{.caption = QStringLiteral("Concrete slab"),
                              .width = 5895,
                              .height = 3660,
                              .panel_left = 3240,
                              .panel_height = 2400,
                              .panel_buttons_top = 1980,
                              .cost_title_top = 1260,
                              .add_to = true};
    const box_column inputs{90, 2010, 2415, 705, 120};
    // Prices take rows 4 to 6 of their column, which leaves row 3 empty under the depth box.
    const box_column prices{90, 2010, 2100, 1020, 180};
    // Depends on layout.panel_width(), so it must follow layout.
    const box_column outputs{45, 1620, 1680, layout.panel_width() - 1725, 120};
    // Results fill output rows 0 to 4, with mesh lines between the concrete lines. Enter on text6
    // goes to Command1, and text7 leads through Text8 back to the length box for the next
    // rectangle.
    build(house_design(layout),
          {.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {"text2", QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
                      {"text3", QStringLiteral("Depth in inches"), inputs.row(2), &Entry::depth}},
           .prices = {{"Text4", QStringLiteral("Concrete per yard"), prices.row(4), &Entry::concrete_price,
                       house_price(&Costs::cost_concrete_slab_per_yard)},
                      {"Text5", QStringLiteral("Labor per yard"), prices.row(5), &Entry::labor_price,
                       house_price(&Costs::cost_concrete_slab_labor_per_yard)},
                      {"text9", QStringLiteral("Wire mesh per sq. ft."), prices.row(6), &Entry::mesh_price,
                       house_price(&Costs::cost_wire_mesh_slab_per_sqft)}},
           .outputs = {{"text6", QStringLiteral("Concrete yards"), outputs.row(0), &Display::yards},
                       {"Text10", QStringLiteral("Wire mesh sq. ft."), outputs.row(1), &Display::mesh_sqft},
                       {"text7", QStringLiteral("Concrete cost"), outputs.row(2), &Display::concrete_cost},
                       {"Text11", QStringLiteral("Wire mesh cost"), outputs.row(3), &Display::mesh_cost},
                       {"Text8", QStringLiteral("Labor cost"), outputs.row(4), &Display::labor_cost}},
           // Some results pass Enter on, though Tab never reaches them.
           .enter_links = {{"text6", "Command1"}, {"text7", "Text8"}, {"Text8", "text1"}}});
}

} // namespace estimator
