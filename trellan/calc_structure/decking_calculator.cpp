/*
 * Builds the "Decking" window from tables of its boxes and passes each button press to the decking
 * arithmetic. The constructor binds every input and price box to a field of decking_entry, and
 * every output box to a field of decking_display, so the frame can gather the typed text and fill
 * in results without code of its own. "&Calculate" and "&Add to" both go through show_again, which
 * shows the display and then decides whether to bring the window forward.
 */
#include "trellan/calc_structure/decking_calculator.h"

namespace trellan {

namespace {
// A label too long for one line wraps onto a second beside its box.
box_place two_lines(box_place p) {
    // The label starts 60 above its box and grows to 420 high, so its two lines stay centred on
    // the box. For example, a box at top 500 gets a label from 440 to 860.
    p.label.top = p.box.top - 60;
    p.label.height = 420;
    return p;
}
} // namespace

decking_calculator::decking_calculator() {
    using Costs = deck_unit_costs;
    using Entry = decking_entry;
    using Display = decking_display;
    const deck_layout layout{.caption = QStringLiteral("Decking"),
                             .width = 5775,
                             .height = 3015,
                             .panel_left = 2820,
                             .panel_height = 1380,
                             .cost_title_top = 1380,
                             .add_to = true,
                             .closing_top = 2520,
                             .trap_tells_error = true,
                             .panel_face = QColor(192, 192, 192)};
    // The price column matches the input column except for its fifth value, 1800 against 120.
    const box_column inputs{90, 1620, 1740, 960, 120, 420};
    const box_column prices{90, 1620, 1740, 960, 1800, 420};
    // The output boxes take their fourth value from the panel's width less 1800, so changing the
    // layout's width or panel_left carries through to them.
    const box_column outputs{60, 1620, 1740, layout.panel_width() - 1800, 120, 420};
    // Both rates are stored by Calculate and "&Add to"; Exit leaves what was typed since.
    build(deck_design(layout),
          {.inputs = {{decking_names::length_box, QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {decking_names::width_box, QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
                      {decking_names::board_width_box, QStringLiteral("Wood width in inches "),
                       two_lines(inputs.row(2)), &Entry::board_width}},
           .prices = {{"text4", QStringLiteral("Wood  per foot"), prices.row(0), &Entry::wood_price,
                       deck_price(&Costs::cost2_decking_wood_per_foot), false},
                      {"text5", QStringLiteral("Labor per Linel. ft. "), two_lines(prices.row(1)), &Entry::labor_price,
                       deck_price(&Costs::cost2_decking_labor_per_foot), false, "Label9"}},
           .outputs = {{"text6", QStringLiteral("Total wood length"), two_lines(outputs.row(0)), &Display::feet},
                       {"text7", QStringLiteral("Wood cost"), outputs.row(1), &Display::wood_cost},
                       {"Text8", QStringLiteral("Labor cost"), outputs.row(2), &Display::labor_cost}},
           .enter_links = {{"Command1", "Command3"}, {"text6", "text7"}, {"Text8", decking_names::length_box}},
           .refusal = &Display::refused});
}

void decking_calculator::form_load() {
    // The base load runs first, so the boxes exist and hold their loaded text before the length
    // and width boxes are offered the shared dimensions.
    CalculatorFrame::form_load();
    offer_shared_dimensions(decking_names::length_box, decking_names::width_box);
}

void decking_calculator::show_again(const decking_display& d) {
    show(d);
    // An empty refused means the step succeeded.
    if (!d.refused) raise();
}

} // namespace trellan
