/*
 * Builds the concrete slab window and passes its buttons to the slab arithmetic. The constructor
 * lays out three dimension inputs, three price boxes tied to the slab concrete, labour and
 * wire-mesh unit costs, and five result boxes. Calculate and Add to both read the six input boxes
 * and show all five figures returned. Clear and Exit pass through to slab_clear and slab_exit with
 * the program's records.
 */
#include "estimator/calc_structure/slab.h"

#include <QLineEdit>
#include <QPushButton>

namespace estimator {

slab::slab() {
    using C = house_unit_costs;
    constexpr int width = 5895, height = 3660;
    // false: unlike the rebar window, closing this window leaves the main menu's check marks
    // alone.
    common::ui::calculator_design d = house_design(QStringLiteral("Concrete slab"), width, height, false);
    const box_column inputs{90, 2010, 2415, 705, 120};
    const box_column prices{90, 2010, 2100, 1020, 180};
    const int panel_left = 3240;
    const int panel_width = width - panel_left - 90;
    d.calculate.place = {width - 1290, 120, 1200, 375};
    d.add_to = {"Command2", {width - 2550, 120, 1200, 375}};
    d.output_title.place = {panel_left, 540, 1500, 330};
    d.panel.place = {panel_left, 900, panel_width, 2400};
    // The three inputs fill rows 0 to 2, so the Cost title goes on row 3 at 120 + 3*360 + 60 =
    // 1260, and the prices start at row 4, at 180 + 4*360 = 1620.
    d.cost_title.place = {90, inputs.row_top(3) + 60, 1500, 330};
    d.clear.place = {60, 1980, 615, 300};
    d.exit.place = {panel_width - 675, 1980, 615, 300};
    build_frame(std::move(d));

    text1 = add_input("text1", QStringLiteral("Length in feet"), inputs.row(0));
    text2 = add_input("text2", QStringLiteral("Width in feet"), inputs.row(1));
    text3 = add_input("text3", QStringLiteral("Depth in inches"), inputs.row(2));
    Text4 = add_unit_cost("Text4", QStringLiteral("Concrete per yard"), prices.row(4), &C::cost_concrete_slab_per_yard);
    Text5 =
        add_unit_cost("Text5", QStringLiteral("Labor per yard"), prices.row(5), &C::cost_concrete_slab_labor_per_yard);
    // The wire-mesh price takes row 6, right after the labour price, although its box is named
    // text9.
    text9 = add_unit_cost("text9", QStringLiteral("Wire mesh per sq. ft."), prices.row(6),
                          &C::cost_wire_mesh_slab_per_sqft);

    const box_column outputs{45, 1620, 1680, panel_width - 1725, 120};
    text6 = add_output("text6", QStringLiteral("Concrete yards"), outputs.row(0));
    Text10 = add_output("Text10", QStringLiteral("Wire mesh sq. ft."), outputs.row(1));
    text7 = add_output("text7", QStringLiteral("Concrete cost"), outputs.row(2));
    Text11 = add_output("Text11", QStringLiteral("Wire mesh cost"), outputs.row(3));
    Text8 = add_output("Text8", QStringLiteral("Labor cost"), outputs.row(4));

    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
    Command4 = button("Command4");

    set_enter_chain({{"text1", "text2"},
                     {"text2", "text3"},
                     {"text3", "Command1"},
                     {"Text4", "Text5"},
                     {"Text5", "text9"},
                     {"text9", "Command1"},
                     {"text6", "Command1"},
                     {"text7", "Text8"},
                     {"Text8", "text1"}});
    set_tab_order(
        {"text1", "text2", "text3", "Command1", "Command2", "Text4", "Text5", "text9", "Command4", "Command3"});
}

slab_entry slab::entry() const {
    return {text1->text(), text2->text(), text3->text(), Text4->text(), Text5->text(), text9->text()};
}

// The texts are set directly rather than through show_result, so each field of slab_display
// replaces its box's text on every call.
void slab::show_results(const slab_display& d) {
    text6->setText(d.yards);
    text7->setText(d.concrete_cost);
    Text8->setText(d.labor_cost);
    Text10->setText(d.mesh_sqft);
    Text11->setText(d.mesh_cost);
}

void slab::calculate() {
    show_results(slab_calculate(entry(), program_records()));
}

// Unlike the foundation window, Add to here does not call enter_summing_mode first.
void slab::add_to() {
    show_results(slab_add_to(entry(), program_records()));
}

void slab::on_clear() {
    slab_clear(program_records());
}

void slab::exit_stores() {
    slab_exit(entry(), program_records());
}

} // namespace estimator
