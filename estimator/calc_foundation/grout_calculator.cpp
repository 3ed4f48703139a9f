/*
 * Lays out the grout window: four inputs for the block and the wall, two price boxes seeded from
 * the grout cost fields, and three result boxes. The block width and height boxes take their names
 * from grout_names, which are the same names the arithmetic's refusals use to send the focus back.
 * The display's refused field is passed to build so the window can report a refusal.
 */
#include "estimator/calc_foundation/grout_calculator.h"

namespace estimator {

grout_calculator::grout_calculator() {
    using Costs = house_unit_costs;
    using Entry = grout_entry;
    using Display = grout_display;
    const house_layout layout{.caption = QStringLiteral("Grout"),
                              .width = 6060,
                              .height = 2955,
                              .panel_left = 3375,
                              .panel_height = 1680,
                              .panel_buttons_top = 1260,
                              .cost_title_top = 1560,
                              .add_to = true,
                              .exit_refreshes_menu = true};
    // The inputs and the prices are set in separate columns, and the prices use only rows 0 and 1
    // of theirs.
    const box_column inputs{90, 2100, 2580, 705, 120};
    const box_column prices{90, 2100, 2265, 1020, 1920};
    const box_column outputs{60, 1545, 1620, layout.panel_width() - 1680, 120};
    // Enter on a result moves to the next result, and Enter on the last one returns to the block
    // width so the next piece can be typed. Enter on Command1 moves to Command3.
    build(house_design(layout),
          {.inputs = {{grout_names::block_width_box, QStringLiteral("Block width in inches"), inputs.row(0),
                       &Entry::block_width},
                      {grout_names::block_height_box, QStringLiteral("Block height in inches"), inputs.row(1),
                       &Entry::block_height},
                      {"text3", QStringLiteral("Wall height in feet"), inputs.row(2), &Entry::wall_height},
                      {"Text4", QStringLiteral("Wall length in feet"), inputs.row(3), &Entry::wall_length}},
           .prices = {{"Text5", QStringLiteral("Grout per yard"), prices.row(0), &Entry::grout_price,
                       house_price(&Costs::cost_grout_per_yard)},
                      {"text6", QStringLiteral("Labor per yard"), prices.row(1), &Entry::labor_price,
                       house_price(&Costs::cost_grout_labor_per_yard)}},
           .outputs = {{"text7", QStringLiteral("Grout yards"), outputs.row(0), &Display::yards},
                       {"Text8", QStringLiteral("Grout cost"), outputs.row(1), &Display::grout_cost},
                       {"text9", QStringLiteral("Labor cost"), outputs.row(2), &Display::labor_cost}},
           // Some results pass Enter on, though Tab never reaches them.
           .enter_links = {{"Command1", "Command3"},
                           {"text7", "Text8"},
                           {"Text8", "text9"},
                           {"text9", grout_names::block_width_box}},
           .refusal = &Display::refused});
}

} // namespace estimator
