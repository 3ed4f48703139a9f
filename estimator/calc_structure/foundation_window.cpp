/*
 * Lays out the window that the footing and stem-wall calculators share, and passes its buttons to
 * the foundation arithmetic for the trade given at build time. Each button reads all nine boxes
 * through entry, hands them with the program's records to a foundation function, and shows the
 * display that comes back. build must run before any button, because every handler dereferences
 * the stored trade.
 */
#include "estimator/calc_structure/foundation_window.h"

#include <QLineEdit>
#include <QPushButton>

namespace estimator {

void foundation_window::build(const foundation_trade& trade, const QString& caption, int width, int height,
                              bool enter_on_calculate_moves_to_exit) {
    // Only a pointer is kept, so the trade object must outlive the window.
    trade_ = &trade;
    common::ui::calculator_design d = house_design(caption, width, height, false);
    // The price boxes are wider than the inputs (a price may show as 1,234.50); both end at one edge.
    const box_column inputs{90, 2475, 2580, 705, 120};
    const box_column prices{90, 2160, 2265, 1020, 180};
    const int panel_left = 3375;
    // The panel runs from its left edge to 90 twips short of the window's right edge; for the
    // footing's width of 6675 that is 6675 - 3375 - 90 = 3210.
    const int panel_width = width - panel_left - 90;
    // Calculate and Add to are placed from the right edge, so they stay in the corner whatever
    // width each trade passes.
    d.calculate.place = {width - 1290, 120, 1200, 375};
    d.add_to = {"Command2", {width - 2550, 120, 1200, 375}};
    d.output_title.place = {panel_left, 540, 1500, 330};
    d.panel.place = {panel_left, 900, panel_width, 3120};
    // inputs.row_top(7) is 120 + 7*360 = 2640, so the Cost title sits at 2700, above the price
    // rows that begin at 180 + 8*360 = 3060.
    d.cost_title.place = {90, inputs.row_top(7) + 60, 1500, 330};
    d.clear.place = {60, 2700, 615, 300};
    d.exit.place = {panel_width - 675, 2700, 615, 300};
    d.hidden_while_summing = {"Command1", "Text4", "Text5", "text6"};
    build_frame(std::move(d));

    text1 = add_input("text1", QStringLiteral("Length in feet"), inputs.row(0));
    text2 = add_input("text2", QStringLiteral("Width in inches"), inputs.row(1));
    text3 = add_input("text3", QStringLiteral("Depth in inches"), inputs.row(2));
    // Row 3 holds only the red Rebar heading, which is why the rebar inputs start at row 4.
    add_title("label_rebar", QStringLiteral("Rebar"), {90, inputs.row_top(3) + 15, 1500, 330}, QColor(192, 0, 0));
    Text4 = add_input("Text4", QStringLiteral("Number of horizontal bars"), inputs.row(4));
    Text5 = add_input("Text5", QStringLiteral("Vertical spacing in inches"), inputs.row(5));
    text6 = add_input("text6", QStringLiteral("Vertical overlap in inches"), inputs.row(6));
    // The price boxes are tied to the trade's own unit costs, so footing and stem wall each show
    // and edit their own concrete, rebar and labour prices.
    text7 = add_unit_cost("text7", QStringLiteral("Rebar per foot"), prices.row(8), trade.rebar_price);
    Text8 = add_unit_cost("Text8", QStringLiteral("Concrete per yard"), prices.row(9), trade.concrete_price);
    text9 = add_unit_cost("text9", QStringLiteral("Labor per yard"), prices.row(10), trade.labor_price);

    const box_column outputs{60, 1545, 1620, panel_width - 1680, 120};
    Text10 = add_output("Text10", QStringLiteral("Concrete yards"), outputs.row(0));
    Text11 = add_output("Text11", QStringLiteral("Horizontal rebar"), outputs.row(1));
    // The bars line is long: its box stands under its label, across the panel.
    Text12 =
        add_output("Text12", QStringLiteral("Vertical rebar"),
                   {{60, outputs.row_top(2) + 15, 1545, 255}, {60, outputs.row_top(2) + 270, panel_width - 120, 285}});
    Text13 = add_output("Text13", QStringLiteral("Concrete cost"), outputs.row(4));
    text14 = add_output("text14", QStringLiteral("Rebar cost"), outputs.row(5));
    Text15 = add_output("Text15", QStringLiteral("Labor cost"), outputs.row(6));

    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
    Command4 = button("Command4");

    std::vector<common::ui::enter_link> chain = {{"text1", "text2"}, {"text2", "text3"}, {"text3", "Text4"},
                                                 {"Text4", "Text5"}, {"Text5", "text6"}, {"text6", "Command1"},
                                                 {"text7", "Text8"}, {"Text8", "text9"}, {"text9", "Command1"}};
    // Enter on Calculate moves to Exit only when the flag is set; otherwise Calculate has no Enter
    // link.
    if (enter_on_calculate_moves_to_exit) chain.push_back({"Command1", "Command3"});
    set_enter_chain(chain);
    set_tab_order({"text1", "text2", "text3", "Text4", "Text5", "text6", "Command1", "Command2", "text7", "Text8",
                   "text9", "Command4", "Command3"});
}

// The nine texts fill foundation_entry by position, so their order must match the order of its
// fields.
foundation_entry foundation_window::entry() const {
    return {text1->text(), text2->text(), text3->text(), Text4->text(), Text5->text(),
            text6->text(), text7->text(), Text8->text(), text9->text()};
}

// Each call writes its own box, so the order of the six calls does not change the result.
void foundation_window::show_results(const foundation_display& d) {
    show_result(Text12, d.vertical);
    show_result(Text11, d.horizontal);
    show_result(text14, d.rebar_cost);
    show_result(Text13, d.concrete_cost);
    show_result(Text10, d.yards);
    show_result(Text15, d.labor_cost);
}

void foundation_window::calculate() {
    show_results(foundation_calculate(*trade_, entry(), program_records()));
}

void foundation_window::add_to() {
    // Summing mode is entered before the figures are worked out and shown.
    enter_summing_mode();
    show_results(foundation_add_to(*trade_, entry(), program_records()));
}

void foundation_window::on_clear() {
    foundation_clear(*trade_, program_records());
}

// Called from exit_steps, which shows a RunTimeError thrown here and keeps the window open.
void foundation_window::exit_stores() {
    foundation_exit(*trade_, entry(), program_records());
}

} // namespace estimator
