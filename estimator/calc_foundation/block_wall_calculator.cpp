/*
 * Builds the block wall window from one table of input, price and output boxes, two grout options
 * and a red label, then hands each button to the block wall arithmetic. Every handler passes the
 * typed entry, whether "Grout" is chosen and the program's block wall records, and shows the
 * display it gets back. "&Add to" enters summing mode first; the layout names Text5 and text6 as
 * hidden and Command1 as disabled in that mode. Choosing "No grout" blanks the two grout boxes and
 * tells the arithmetic to stop pricing grout, while choosing "Grout" only moves the focus.
 */
#include "estimator/calc_foundation/block_wall_calculator.h"

namespace estimator {

block_wall_calculator::block_wall_calculator() {
    using Costs = house_unit_costs;
    using Entry = block_entry;
    using Display = block_display;
    // A tall column: the rows stand closer than in the other windows.
    const box_column inputs{90, 2475, 2580, 705, 60, 345};
    // Prices start at input row 10: rows 0 to 4 and 6 to 7 hold the dimensions, row 5 the "Rebar"
    // label, row 8 the grout options and row 9 the cost title, so adding an input row means moving
    // these rows too.
    const box_column prices{90, 2160, 2265, 1020, inputs.row_top(10), 345};
    const house_layout layout{.caption = QStringLiteral("Block wall"),
                              .width = 6015,
                              .height = 4905,
                              .panel_left = 3375,
                              .panel_height = 3840,
                              .panel_buttons_top = 3420,
                              .cost_title_top = inputs.row_top(9),
                              .add_to = true,
                              .exit_refreshes_menu = true,
                              .hidden_while_summing = {"Text5", "text6"},
                              .disabled_while_summing = {"Command1"}};
    // The output width comes from the layout's panel width less 1770, so the layout has to be
    // built before the outputs and the bars line that use it.
    const box_column outputs{60, 1650, 1710, layout.panel_width() - 1770, 120};
    // The bars line is long: its box stands under its label, across the panel.
    const box_place bars_line{{60, outputs.row_top(3) + 15, 1650, 255},
                              {60, outputs.row_top(3) + 270, layout.panel_width() - 120, 285}};
    // Both options share this top, 30 below the top of input row 8, and differ only in their left
    // edge.
    const int options_top = inputs.row_top(8) + 30;
    // The vertical rebar output takes bars_line, which spans output rows 3 and 4, so the block
    // cost resumes at row 5. Enter in the rebar price box moves to Command1 and Enter on Command1
    // moves to Command3. Each option's callback ignores the flag it is given and passes its own
    // fixed value to grout_chosen.
    build(
        house_design(layout),
        {.inputs = {{block_names::block_width_box, QStringLiteral(" Block width in inches"), inputs.row(0),
                     &Entry::block_width},
                    {block_names::block_height_box, QStringLiteral(" Block height in inches"), inputs.row(1),
                     &Entry::block_height},
                    {"Text19", QStringLiteral(" Block length inches"), inputs.row(2), &Entry::block_length},
                    {"text3", QStringLiteral(" Wall height in feet"), inputs.row(3), &Entry::wall_height},
                    {"Text4", QStringLiteral(" Wall length in feet"), inputs.row(4), &Entry::wall_length},
                    {"Text5", QStringLiteral("Number of horizontal bars"), inputs.row(6), &Entry::bars},
                    {"text6", QStringLiteral("Vertical spacing in inches"), inputs.row(7), &Entry::spacing}},
         .prices = {{block_names::rebar_price_box, QStringLiteral("Rebar per foot"), prices.row(0), &Entry::rebar_price,
                     house_price(&Costs::cost_rebar_blockwall_per_foot)},
                    {"Text8", QStringLiteral("Blocks each"), prices.row(1), &Entry::block_price,
                     house_price(&Costs::cost_block_each)},
                    {"text9", QStringLiteral("Grout per yard"), prices.row(2), &Entry::grout_price,
                     house_price(&Costs::cost_grout_block_per_yard)},
                    {"Text10", QStringLiteral("Labor per block"), prices.row(3), &Entry::labor_price,
                     house_price(&Costs::cost_block_labor_each)}},
         .outputs = {{"Text11", QStringLiteral("Number of blocks"), outputs.row(0), &Display::blocks},
                     {block_names::grout_yards_box, QStringLiteral("Grout yards"), outputs.row(1),
                      &Display::shown_yards},
                     {"Text13", QStringLiteral("Horizontal rebar"), outputs.row(2), &Display::horizontal},
                     {"text14", QStringLiteral("Vertical rebar"), bars_line, &Display::vertical},
                     {"Text15", QStringLiteral("Block cost"), outputs.row(5), &Display::block_cost},
                     {block_names::grout_cost_box, QStringLiteral("Grout cost"), outputs.row(6), &Display::grout_cost},
                     {"Text17", QStringLiteral("Rebar cost"), outputs.row(7), &Display::rebar_cost},
                     {"Text18", QStringLiteral("Labor cost"), outputs.row(8), &Display::labor_cost}},
         .enter_links = {{block_names::rebar_price_box, "Command1"}, {"Command1", "Command3"}},
         .tab_order = {block_names::block_width_box, block_names::block_height_box, "Text19", "text3", "Text4", "Text5",
                       "text6", block_names::grout, "Command1", "Command2", "Option2", block_names::rebar_price_box,
                       "Text8", "text9", "Text10", "Command4", "Command3"},
         .choices = {{block_names::grout,
                      QStringLiteral("Grout"),
                      {90, options_top, 1100, 255},
                      nullptr,
                      true,
                      true,
                      [this](bool) { grout_chosen(true); }},
                     {"Option2",
                      QStringLiteral("No grout"),
                      {1350, options_top, 1300, 255},
                      nullptr,
                      false,
                      true,
                      [this](bool) { grout_chosen(false); }}},
         .labels = {{"label_rebar",
                     QStringLiteral("Rebar"),
                     {90, inputs.row_top(5) + 15, 1500, 330},
                     nullptr,
                     QColor(192, 0, 0),
                     12,
                     false}},
         .refusal = &Display::refused});
}

// Summing mode is entered before the sums are worked out, so the boxes the layout hides and
// disables are already changed when the new totals are shown.
void block_wall_calculator::add_to() {
    enter_summing_mode();
    show(block_add_to(grouted(), entry(), block_program_records()));
}

// Does nothing with the window itself; it only passes the program's block wall records to
// block_exit.
void block_wall_calculator::exit_steps() {
    block_exit(block_program_records());
}

// Choosing grout leaves the figures alone and sends the focus to the rebar price box (text7), the
// first price box in the tab order.
void block_wall_calculator::grout_chosen(bool grout) {
    if (grout) {
        move_focus(block_names::rebar_price_box);
        return;
    }
    // The grout boxes get a single space rather than an empty text, and only after that is grout
    // dropped from the records.
    set_texts({block_names::grout_yards_box, block_names::grout_cost_box}, QStringLiteral(" "));
    block_no_grout(block_program_records());
}

} // namespace estimator
