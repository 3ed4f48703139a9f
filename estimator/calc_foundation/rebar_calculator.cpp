/*
 * Lays out the rebar window: five inputs, two price boxes seeded from the "other" rebar cost
 * fields, and four result boxes. The layout does not set add_to, so this window never sums. Every
 * output row is passed true, and an explicit tab order places Command1, the prices, the results
 * and Command4 in a fixed sequence after the inputs.
 */
#include "estimator/calc_foundation/rebar_calculator.h"

namespace estimator {

rebar_calculator::rebar_calculator() {
    using Costs = house_unit_costs;
    using Entry = rebar_entry;
    using Display = rebar_display;
    const house_layout layout{.caption = QStringLiteral("Rebar"),
                              .width = 6300,
                              .height = 3345,
                              .panel_left = 3375,
                              .panel_height = 2325,
                              .panel_buttons_top = 1980,
                              .cost_title_top = 1950,
                              .exit_refreshes_menu = true};
    const box_column inputs{90, 2475, 2580, 705, 120};
    // Prices sit at rows 6 and 7 of their own column, which leaves row 5 free below the last
    // input.
    const box_column prices{90, 2160, 2265, 1020, 150};
    // Depends on layout.panel_width(), so it must follow layout.
    const box_column outputs{60, 1545, 1620, layout.panel_width() - 1680, 120};
    // The bars line is long: its box stands under its label, across the panel.
    const box_place bars_line{{60, outputs.row_top(1) + 15, 1545, 255},
                              {60, outputs.row_top(1) + 270, layout.panel_width() - 120, 285}};
    // Unlike the other calculators, the results here keep their tab stops.
    build(house_design(layout),
          {.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {"text2", QStringLiteral("Height in inches"), inputs.row(1), &Entry::height},
                      {"text3", QStringLiteral("Number of horizontal bars"), inputs.row(2), &Entry::bars},
                      {"Text4", QStringLiteral("Vertical spacing in inches"), inputs.row(3), &Entry::spacing},
                      {"Text5", QStringLiteral("Vertical overlap in inches"), inputs.row(4), &Entry::overlap}},
           .prices = {{"text6", QStringLiteral("Rebar per foot"), prices.row(6), &Entry::rebar_price,
                       house_price(&Costs::cost_rebar_other_per_foot)},
                      {"text7", QStringLiteral("Labor per foot"), prices.row(7), &Entry::labor_price,
                       house_price(&Costs::cost_rebar_other_labor_per_foot)}},
           .outputs = {{"Text8", QStringLiteral("Horizontal rebar"), outputs.row(0), &Display::horizontal, true},
                       {"text9", QStringLiteral("Vertical rebar"), bars_line, &Display::vertical, true},
                       {"Text11", QStringLiteral("Rebar cost"), outputs.row(3), &Display::rebar_cost, true},
                       {"Text12", QStringLiteral("Labor cost"), outputs.row(4), &Display::labor_cost, true}},
           .enter_links = {{"Text8", "text9"}, {"text9", "text1"}},
           .tab_order = {"text1", "text2", "text3", "Text4", "Text5", "Command1", "text6", "text7", "Text12",
                         "Command4", "Text8", "Command3", "Text11", "text9"}});
}

} // namespace estimator
