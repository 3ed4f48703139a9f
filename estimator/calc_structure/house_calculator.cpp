/*
 * Supplies the layout pieces shared by the house program's calculators: the geometry of a labelled
 * row, a calculator design carrying the shared names, titles and error message, helpers that add
 * boxes from a box_row, and Exit's step that stores the window's figures or reports a failure
 * instead of closing.
 */
#include "estimator/calc_structure/house_calculator.h"

#include "common/platform/messages.h"
#include "common/run_time_error.h"
#include "estimator/core/estimate1.h"
#include "estimator/core/menu1.h"

namespace estimator {

box_row box_column::row(int n) const {
    const int t = row_top(n);
    // The label sits 45 twips below the box's top and is 30 twips shorter, so its text lines up
    // with the box; row 2 of a column whose top is 120 gives a box at 840 and a label at 885.
    return {{label_left, t + 45, label_width, 255}, {box_left, t, box_width, 285}};
}

common::ui::calculator_design house_calculator::house_design(const QString& caption, int width, int height,
                                                             bool exit_refreshes_menu) {
    common::ui::calculator_design d;
    d.caption = caption;
    d.client_width = width;
    d.client_height = height;
    d.calculate.name = "Command1";
    d.exit.name = "Command3";
    d.clear.name = "Command4";
    d.panel.name = "Picture1";
    d.cost_title = {"Label13", QStringLiteral("Cost"), {}, QColor(192, 0, 0)};
    d.output_title = {"Label5", QStringLiteral("Output"), {}, QColor(255, 0, 0)};
    d.trap_message = QStringLiteral("Some important fields are blank, cannot calculate.");
    d.clear_focus = "text1";
    // The lambda refreshes the check marks only if the menu window is loaded at that moment.
    if (exit_refreshes_menu)
        d.after_exit = [] {
            if (auto* m = menu1::if_loaded()) m->check_check();
        };
    return d;
}

QLineEdit* house_calculator::add_unit_cost(const char* name, const QString& label, const box_row& place,
                                           unit_cost field) {
    // The lambda reads the unit cost each time it is called, not once when the box is made, so
    // later changes to the costs show up.
    return add_price(name, label, place.label, place.box,
                     [field] { return unit_cost_value(ESTIMATE1::costs(), field); });
}

QLineEdit* house_calculator::add_input(const char* name, const QString& label, const box_row& place) {
    return CalculatorFrame::add_input(name, label, place.label, place.box);
}

QLineEdit* house_calculator::add_output(const char* name, const QString& label, const box_row& place, bool tab_stop) {
    return CalculatorFrame::add_output(name, label, place.label, place.box, tab_stop);
}

bool house_calculator::exit_steps() {
    try {
        exit_stores();
    } catch (const common::RunTimeError& error) {
        common::platform::message(error.description(), common::platform::Buttons::ok, common::platform::Icon::critical);
        return false;
    }
    return true;
}

} // namespace estimator
