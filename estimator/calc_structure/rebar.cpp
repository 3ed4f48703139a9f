/*
 * Builds the stand-alone rebar window and passes its buttons to the rebar arithmetic. The
 * constructor places five inputs, two price boxes tied to the house unit costs for rebar and its
 * labour, and four result boxes, then wires Enter and Tab. Calculate reads the seven boxes and
 * shows the four figures returned. Clear and Exit pass through to rebar_clear and rebar_exit with
 * the program's records. The window has no Add to button.
 */
#include "estimator/calc_structure/rebar.h"

#include <QLineEdit>
#include <QPushButton>

namespace estimator {

rebar::rebar() {
    using C = house_unit_costs;
    constexpr int width = 6300, height = 3345;
    // true: closing this window refreshes the main menu's check marks whenever that menu is
    // loaded.
    common::ui::calculator_design d = house_design(QStringLiteral("Rebar"), width, height, true);
    const box_column inputs{90, 2475, 2580, 705, 120};
    const box_column prices{90, 2160, 2265, 1020, 150};
    const int panel_left = 3375;
    const int panel_width = width - panel_left - 90;
    d.calculate.place = {width - 1290, 120, 1200, 375};
    d.output_title.place = {panel_left, 540, 1500, 330};
    d.panel.place = {panel_left, 900, panel_width, 2325};
    // The five inputs fill rows 0 to 4, so the Cost title sits on row 5, at 120 + 5*360 + 30 =
    // 1950.
    d.cost_title.place = {90, inputs.row_top(5) + 30, 1500, 330};
    d.clear.place = {60, 1980, 615, 300};
    d.exit.place = {panel_width - 675, 1980, 615, 300};
    build_frame(std::move(d));

    text1 = add_input("text1", QStringLiteral("Length in feet"), inputs.row(0));
    text2 = add_input("text2", QStringLiteral("Height in inches"), inputs.row(1));
    text3 = add_input("text3", QStringLiteral("Number of horizontal bars"), inputs.row(2));
    Text4 = add_input("Text4", QStringLiteral("Vertical spacing in inches"), inputs.row(3));
    Text5 = add_input("Text5", QStringLiteral("Vertical overlap in inches"), inputs.row(4));
    text6 = add_unit_cost("text6", QStringLiteral("Rebar per foot"), prices.row(6), &C::cost_rebar_other_per_foot);
    text7 =
        add_unit_cost("text7", QStringLiteral("Labor per foot"), prices.row(7), &C::cost_rebar_other_labor_per_foot);

    // Unlike the other calculators, the results here keep their tab stops.
    const box_column outputs{60, 1545, 1620, panel_width - 1680, 120};
    Text8 = add_output("Text8", QStringLiteral("Horizontal rebar"), outputs.row(0), true);
    text9 = add_output(
        "text9", QStringLiteral("Vertical rebar"),
        {{60, outputs.row_top(1) + 15, 1545, 255}, {60, outputs.row_top(1) + 270, panel_width - 120, 285}}, true);
    Text11 = add_output("Text11", QStringLiteral("Rebar cost"), outputs.row(3), true);
    Text12 = add_output("Text12", QStringLiteral("Labor cost"), outputs.row(4), true);

    Command1 = button("Command1");
    Command3 = button("Command3");
    Command4 = button("Command4");

    // Enter moves from Text8 to text9 and from text9 back to text1, so the result boxes lead back
    // to the first input.
    set_enter_chain({{"text1", "text2"},
                     {"text2", "text3"},
                     {"text3", "Text4"},
                     {"Text4", "Text5"},
                     {"Text5", "Command1"},
                     {"text6", "text7"},
                     {"text7", "Command1"},
                     {"Text8", "text9"},
                     {"text9", "text1"}});
    // Outputs and buttons are interleaved here, so Tab reaches Text12 before Clear and Text8
    // between Clear and Exit.
    set_tab_order({"text1", "text2", "text3", "Text4", "Text5", "Command1", "text6", "text7", "Text12", "Command4",
                   "Text8", "Command3", "Text11", "text9"});
}

rebar_entry rebar::entry() const {
    // The seven texts fill rebar_entry by position and must keep the order of its fields.
    return {text1->text(), text2->text(), text3->text(), Text4->text(), Text5->text(), text6->text(), text7->text()};
}

void rebar::calculate() {
    const rebar_display d = rebar_calculate(entry(), program_records());
    show_result(text9, d.vertical);
    show_result(Text8, d.horizontal);
    show_result(Text11, d.rebar_cost);
    show_result(Text12, d.labor_cost);
}

void rebar::on_clear() {
    rebar_clear(program_records());
}

void rebar::exit_stores() {
    rebar_exit(entry(), program_records());
}

} // namespace estimator
