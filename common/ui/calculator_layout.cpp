/*
 * Turns a layout's few numbers and names into a full calculator_design. It puts the computing
 * buttons at the top right, the output panel under the "Output" title, and Clear and Exit either
 * inside the panel or on the window. The program's shared settings fill in whatever the layout
 * leaves open.
 */
#include "common/ui/calculator_layout.h"

namespace common::ui {

calculator_design layout_design(const calculator_layout& layout, const calculator_program& program) {
    calculator_design d;
    d.caption = layout.caption;
    d.client_width = layout.width;
    d.client_height = layout.height;
    // Calculate ends 90 twips from the right edge; for width 9000 it runs from 7710 to 8910, and
    // Add to from 6450 to 7650.
    d.calculate = {layout.calculate, {layout.width - 1290, 120, 1200, 375}};
    // Without add_to the control keeps a null name, which the table's default Tab order skips.
    if (layout.add_to) d.add_to = {layout.add_to_name, {layout.width - 2550, 120, 1200, 375}};
    const int panel_width = layout.panel_width();
    d.panel = {layout.panel, {layout.panel_left, 900, panel_width, layout.panel_height}};
    if (layout.closing_top) {
        d.closing_on_window = true;
        d.clear = {layout.clear, {layout.width - 2550, layout.closing_top, 1200, 375}};
        d.exit = {layout.exit, {layout.width - 1290, layout.closing_top, 1200, 375}};
    } else {
        d.clear = {layout.clear, {60, layout.panel_buttons_top, 615, 300}};
        // Panel-relative: Exit ends 60 twips inside the panel's right edge, mirroring Clear's left
        // 60.
        d.exit = {layout.exit, {panel_width - 675, layout.panel_buttons_top, 615, 300}};
    }
    d.panel_face = layout.panel_face;
    d.cost_title = {"Label13", QStringLiteral("Cost"), {90, layout.cost_title_top, 1500, 330}, QColor(192, 0, 0)};
    d.output_title = {"Label5", QStringLiteral("Output"), {layout.panel_left, 540, 1500, 330}, QColor(255, 0, 0)};
    d.trap_message = QStringLiteral("Some important fields are blank, cannot calculate.");
    d.trap_tells_error = layout.trap_tells_error;
    d.shown_again = layout.shown_again;
    // The layout's focus overrides the program's; both null leaves the focus where it is.
    d.clear_focus = layout.clear_focus ? layout.clear_focus : program.clear_focus;
    d.hidden_while_summing = layout.hidden_while_summing;
    d.disabled_while_summing = layout.disabled_while_summing;
    if (layout.pitch_help) {
        d.help = {calculator_names::help, *layout.pitch_help};
        d.help_text = {QStringLiteral("Enter a whole number. 5 for a 5/12 pitch."),
                       QStringLiteral("Roof pitch example"), common::platform::Icon::exclamation};
        d.help_caption = layout.help_caption;
    }
    if (layout.blue_exit) d.exit_face = QColor(0, 0, 255);
    // Otherwise after_exit stays an empty function.
    if (layout.exit_refreshes_menu) d.after_exit = program.refresh_menu;
    return d;
}

} // namespace common::ui
