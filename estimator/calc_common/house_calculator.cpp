#include "estimator/calc_common/house_calculator.h"

#include "estimator/core/main_window.h"

namespace estimator {

common::ui::calculator_design house_design(const house_layout& layout) {
    common::ui::calculator_design d;
    d.caption = layout.caption;
    d.client_width = layout.width;
    d.client_height = layout.height;
    d.calculate = {"Command1", {layout.width - 1290, 120, 1200, 375}};
    if (layout.add_to) d.add_to = {"Command2", {layout.width - 2550, 120, 1200, 375}};
    const int panel_width = layout.panel_width();
    d.panel = {layout.panel, {layout.panel_left, 900, panel_width, layout.panel_height}};
    d.clear = {"Command4", {60, layout.panel_buttons_top, 615, 300}};
    d.exit = {"Command3", {panel_width - 675, layout.panel_buttons_top, 615, 300}};
    d.cost_title = {"Label13", QStringLiteral("Cost"), {90, layout.cost_title_top, 1500, 330}, QColor(192, 0, 0)};
    d.output_title = {"Label5", QStringLiteral("Output"), {layout.panel_left, 540, 1500, 330}, QColor(255, 0, 0)};
    d.trap_message = QStringLiteral("Some important fields are blank, cannot calculate.");
    d.clear_focus = "text1";
    d.hidden_while_summing = layout.hidden_while_summing;
    d.disabled_while_summing = layout.disabled_while_summing;
    if (layout.pitch_help) {
        d.help = {"Command5", *layout.pitch_help};
        d.help_text = {QStringLiteral("Enter a whole number. 5 for a 5/12 pitch."),
                       QStringLiteral("Roof pitch example"), common::platform::Icon::exclamation};
    }
    if (layout.blue_exit) d.exit_face = QColor(0, 0, 255);
    if (layout.exit_refreshes_menu)
        d.after_exit = [] {
            if (auto* m = main_window::if_loaded()) m->check_check();
        };
    return d;
}

} // namespace estimator
