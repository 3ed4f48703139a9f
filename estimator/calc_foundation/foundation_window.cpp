/*
 * Builds the window shared by the footing and the stem wall from a foundation_trade, and sends its
 * buttons to the foundation arithmetic. build_for keeps the trade in trade_, and every handler
 * later dereferences it, so build_for must run before any button can be pressed. Each handler
 * passes the trade's own records(), so the footing and the stem wall each add into their own
 * running sums even though they share this code. The layout is the same for both trades; only the
 * caption, the size, the price fields and the Enter link differ.
 */
#include "estimator/calc_foundation/foundation_window.h"

namespace estimator {

void foundation_window::build_for(const foundation_trade& trade, const QString& caption, int width, int height,
                                  bool enter_on_calculate_moves_to_exit) {
    using Entry = foundation_entry;
    using Display = foundation_display;
    // Set before anything else: calculate, add_to, on_clear and exit_steps all dereference trade_
    // without a check.
    trade_ = &trade;
    // The price boxes are wider than the inputs (a price may show as 1,234.50); both end at one edge.
    const box_column inputs{90, 2475, 2580, 705, 120};
    const box_column prices{90, 2160, 2265, 1020, 180};
    // The cost title is placed from input row 7, the empty row between the last rebar input (row
    // 6) and the first price (row 8). The Calculate button and the three rebar boxes are named in
    // hidden_while_summing.
    const house_layout layout{.caption = caption,
                              .width = width,
                              .height = height,
                              .panel_left = 3375,
                              .panel_height = 3120,
                              .panel_buttons_top = 2700,
                              .cost_title_top = inputs.row_top(7) + 60,
                              .add_to = true,
                              .hidden_while_summing = {"Command1", "Text4", "Text5", "text6"}};
    // Depends on layout.panel_width(), so it can only be built after layout.
    const box_column outputs{60, 1545, 1620, layout.panel_width() - 1680, 120};
    // The bars line is long: its box stands under its label, across the panel.
    const box_place bars_line{{60, outputs.row_top(2) + 15, 1545, 255},
                              {60, outputs.row_top(2) + 270, layout.panel_width() - 120, 285}};
    // The trade's Exit flag is passed unchanged to all three price rows, so the footing and the
    // stem wall can treat their price boxes differently.
    const bool stored = trade.exit_stores_prices_and_zeroes_sums;
    // Row 3 of the inputs is left free for the red "Rebar" label. The bars line fills output rows
    // 2 and 3, so the costs begin at row 4.
    table boxes{.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                           {"text2", QStringLiteral("Width in inches"), inputs.row(1), &Entry::width},
                           {"text3", QStringLiteral("Depth in inches"), inputs.row(2), &Entry::depth},
                           {"Text4", QStringLiteral("Number of horizontal bars"), inputs.row(4), &Entry::bars},
                           {"Text5", QStringLiteral("Vertical spacing in inches"), inputs.row(5), &Entry::spacing},
                           {"text6", QStringLiteral("Vertical overlap in inches"), inputs.row(6), &Entry::overlap}},
                .prices = {{"text7", QStringLiteral("Rebar per foot"), prices.row(8), &Entry::rebar_price,
                            house_price(trade.rebar_price), stored},
                           {"Text8", QStringLiteral("Concrete per yard"), prices.row(9), &Entry::concrete_price,
                            house_price(trade.concrete_price), stored},
                           {"text9", QStringLiteral("Labor per yard"), prices.row(10), &Entry::labor_price,
                            house_price(trade.labor_price), stored}},
                .outputs = {{"Text10", QStringLiteral("Concrete yards"), outputs.row(0), &Display::yards},
                            {"Text11", QStringLiteral("Horizontal rebar"), outputs.row(1), &Display::horizontal},
                            {"Text12", QStringLiteral("Vertical rebar"), bars_line, &Display::vertical},
                            {"Text13", QStringLiteral("Concrete cost"), outputs.row(4), &Display::concrete_cost},
                            {"text14", QStringLiteral("Rebar cost"), outputs.row(5), &Display::rebar_cost},
                            {"Text15", QStringLiteral("Labor cost"), outputs.row(6), &Display::labor_cost}},
                .labels = {{"label_rebar",
                            QStringLiteral("Rebar"),
                            {90, inputs.row_top(3) + 15, 1500, 330},
                            nullptr,
                            QColor(192, 0, 0),
                            12,
                            false}}};
    // Only the trade that asks for it gets Enter on Command1 passed on to Command3.
    if (enter_on_calculate_moves_to_exit) boxes.enter_links.push_back({"Command1", "Command3"});
    build(house_design(layout), std::move(boxes));
}

// Summing mode is entered before the sums are updated and shown, so the boxes it hides are already
// hidden when the new totals appear.
void foundation_window::add_to() {
    enter_summing_mode();
    show(foundation_add_to(*trade_, entry(), trade_->records()));
}

// Only the trade's own step runs here. According to the header, the prices were already stored
// before this is called.
void foundation_window::exit_steps() {
    foundation_exit(*trade_, trade_->records());
}

} // namespace estimator
