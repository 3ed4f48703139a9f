#include "trellan/calc_common/deck_calculator.h"

#include "common/patterns.h"

namespace trellan {

common::ui::calculator_design deck_design(const deck_layout& layout) {
    common::ui::calculator_design d;
    d.caption = layout.caption;
    d.client_width = layout.width;
    d.client_height = layout.height;
    d.calculate = {layout.calculate, {layout.width - 1290, 120, 1200, 375}};
    if (layout.add_to) d.add_to = {layout.add_to_name, {layout.width - 2550, 120, 1200, 375}};
    const int panel_width = layout.panel_width();
    d.panel = {layout.panel, {layout.panel_left, 900, panel_width, layout.panel_height}};
    d.clear = {layout.clear, {60, layout.panel_buttons_top, 615, 300}};
    d.exit = {layout.exit, {panel_width - 675, layout.panel_buttons_top, 615, 300}};
    d.cost_title = {"Label13", QStringLiteral("Cost"), {90, layout.cost_title_top, 1500, 330}, QColor(192, 0, 0)};
    d.output_title = {"Label5", QStringLiteral("Output"), {layout.panel_left, 540, 1500, 330}, QColor(255, 0, 0)};
    d.trap_message = QStringLiteral("Some important fields are blank, cannot calculate.");
    d.clear_focus = layout.clear_focus;
    if (layout.pitch_help) {
        d.help = {"Command5", *layout.pitch_help};
        d.help_text = {QStringLiteral("Enter a whole number. 5 for a 5/12 pitch."),
                       QStringLiteral("Roof pitch example"), common::platform::Icon::exclamation};
        d.help_caption = layout.help_caption;
    }
    return d;
}

QString size_price_text(double price) {
    return common::format_pattern(price, QStringLiteral("#,###,###.##"));
}

} // namespace trellan
