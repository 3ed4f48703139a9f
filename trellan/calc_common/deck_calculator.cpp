#include "trellan/calc_common/deck_calculator.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "trellan/core/estimate_module.h"

#include <QLineEdit>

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
    if (layout.closing_top) {
        d.closing_on_window = true;
        d.clear = {layout.clear, {layout.width - 2550, layout.closing_top, 1200, 375}};
        d.exit = {layout.exit, {layout.width - 1290, layout.closing_top, 1200, 375}};
    } else {
        d.clear = {layout.clear, {60, layout.panel_buttons_top, 615, 300}};
        d.exit = {layout.exit, {panel_width - 675, layout.panel_buttons_top, 615, 300}};
    }
    d.panel_face = layout.panel_face;
    d.cost_title = {"Label13", QStringLiteral("Cost"), {90, layout.cost_title_top, 1500, 330}, QColor(192, 0, 0)};
    d.output_title = {"Label5", QStringLiteral("Output"), {layout.panel_left, 540, 1500, 330}, QColor(255, 0, 0)};
    d.trap_message = QStringLiteral("Some important fields are blank, cannot calculate.");
    d.trap_tells_error = layout.trap_tells_error;
    d.shown_again = layout.shown_again;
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

QString shared_dimension_text(float feet) {
    return feet == 0 ? QStringLiteral(" ") : common::plain_number(feet, common::Precision::single);
}

void offer_shared_dimensions(common::ui::CalculatorFrame& window) {
    const deck_estimate& e = estimate_module::estimate();
    window.box("text1")->setText(shared_dimension_text(e.shared_length_feet));
    window.box("text2")->setText(shared_dimension_text(e.shared_width_feet));
}

} // namespace trellan
