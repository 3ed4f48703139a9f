/*
 * Builds the Roof sheet window, whose boxes serve two material modes: 4X8 sheets and boards
 * ("Other"). Both modes' labels are declared at once, with the board labels laid over the sheet
 * labels, and choose_material shows one set and hides the other. The two price boxes are bound
 * through price_of_mode, which asks roofsheet_price_fields for the checked mode's unit cost each
 * time it is used. As a result, the same box stores sheet or board prices. typed reports that mode
 * and the ridge answer to the arithmetic.
 */
#include "estimator/calc_roof/roof_sheet_calculator.h"

#include "common/patterns.h"
#include "common/ui/ridge_question.h"
#include "estimator/model/estimate_module.h"

#include <QLineEdit>

namespace estimator {

namespace {
// Shown in board mode only; the sheet mode's own labels are the ones shown at load.
const std::vector<const char*> board_controls = {roofsheet_names::wood_width_box,    roofsheet_names::wood_width_label,
                                                 roofsheet_names::linear_feet_label, roofsheet_names::wood_cost_label,
                                                 roofsheet_names::wood_price_label,  roofsheet_names::wood_labor_label};
// Hidden in board mode and shown again in sheet mode.
const std::vector<const char*> sheet_labels = {roofsheet_names::sheet_price_label, roofsheet_names::sheets_label,
                                               roofsheet_names::sheet_labor_label};
} // namespace

roof_sheet_calculator::roof_sheet_calculator() {
    using Entry = roofsheet_entry;
    using Display = roofsheet_display;
    const house_layout layout{.caption = QStringLiteral("Roof sheet"),
                              .width = 7740,
                              .height = 4410,
                              .panel_left = 4080,
                              .panel_height = 2220,
                              .panel_buttons_top = 1800,
                              .cost_title_top = 3240,
                              .add_to = true,
                              .exit_refreshes_menu = true,
                              .pitch_help = common::ui::twips_rect{3120, 1200, 720, 285},
                              .blue_exit = true};
    // The wood width row is placed by hand below the material options (top 2460) rather than in
    // the inputs column.
    const box_column inputs{90, 2100, 2280, 780, 120};
    const box_column prices{90, 2100, 2280, 1020, 3630};
    const box_column outputs{60, 1800, 1920, layout.panel_width() - 1980, 120};
    const box_place width_row = {{90, 2865, 2100, 255}, {2280, 2820, 780, 285}};
    // The roof count's label is long: its box stands in the last column.
    const int count_box_left = layout.panel_width() - 60 - 480;
    // The label starts 45 lower than the box and ends 60 before it, since its width is the box's
    // left minus 120 from a left of 60.
    const box_place count_row = {{60, outputs.row_top(3) + 45, count_box_left - 120, 255},
                                 {count_box_left, outputs.row_top(3), 480, 285}};
    // Unlike the rafter window, the ridge options get no focus callback here.
    const common::ui::ridge_question_rows ridge =
        common::ui::ridge_question(QStringLiteral("Roof parallel to length of building?"), {90, 1620, 3810, 735});
    // Both material options run choose_material, which reads the checked option itself rather than
    // the flag.
    const auto material_chosen = [this](bool) { choose_material(); };
    // The board mode's labels lie over the sheet mode's, in their places.
    const auto board_label = [](const char* name, const QString& caption, const box_place& place, const char* within) {
        // Only place.label is used; the box half of the row belongs to the shared box underneath.
        return common::ui::frame_label{
            .name = name, .caption = caption, .place = place.label, .within = within, .wrap = false, .opaque = true};
    };
    // The price boxes name sheet_price_label and sheet_labor_label as their labels, the ones
    // choose_material hides in board mode. Enter on the pitch box or the ridge Yes option jumps to
    // Calculate, and Enter on the sheets option goes to the material price box.
    build(
        house_design(layout),
        {.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                    {"text2", QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
                    {"text3", QStringLiteral("Overhang in inches"), inputs.row(2), &Entry::overhang},
                    {roofsheet_names::pitch_box, QStringLiteral("Pitch of roof "), inputs.row(3), &Entry::pitch},
                    {roofsheet_names::wood_width_box, QStringLiteral("Width of wood"), width_row, &Entry::wood_width,
                     roofsheet_names::wood_width_label}},
         .prices = {{roofsheet_names::material_price_box, QStringLiteral("Per sheet cost"), prices.row(0),
                     &Entry::material_price, price_of_mode(false), true, roofsheet_names::sheet_price_label},
                    {roofsheet_names::labor_price_box, QStringLiteral("Labor per sq. ft."), prices.row(1),
                     &Entry::labor_price, price_of_mode(true), true, roofsheet_names::sheet_labor_label}},
         .outputs = {{"Text8", QStringLiteral("Number of sheets"), outputs.row(0), &Display::quantity, false,
                      roofsheet_names::sheets_label},
                     {"text9", QStringLiteral("Sheet cost"), outputs.row(1), &Display::material_cost, false, "Label7"},
                     {"Text10", QStringLiteral("Labor cost"), outputs.row(2), &Display::labor_cost, false, "Label16"},
                     {roofsheet_names::roofs_box, QStringLiteral("Number of roofs calculated"), count_row,
                      &Display::roofs, false, "Label19"}},
         .enter_links = {{roofsheet_names::pitch_box, common::ui::calculator_names::calculate},
                         {common::ui::ridge_question_names::yes, common::ui::calculator_names::calculate},
                         {roofsheet_names::sheets, roofsheet_names::material_price_box},
                         {"Text8", "text9"},
                         {"text9", "text1"}},
         .tab_order = {"text1", "text2", "text3", roofsheet_names::pitch_box, common::ui::ridge_question_names::yes,
                       common::ui::ridge_question_names::no, roofsheet_names::sheets, roofsheet_names::other_material,
                       roofsheet_names::wood_width_box, common::ui::calculator_names::calculate,
                       common::ui::calculator_names::add_to, common::ui::calculator_names::clear,
                       common::ui::calculator_names::exit},
         .groups = {ridge.frame},
         // A set of their own: standing on the window, they would otherwise take turns with the ridge options.
         .choices = {ridge.yes,
                     ridge.no,
                     {.name = roofsheet_names::sheets,
                      .caption = QStringLiteral("4X8 sheets"),
                      .place = {240, 2460, 1500, 285},
                      .checked = true,
                      .changed = material_chosen,
                      .set = "material"},
                     {.name = roofsheet_names::other_material,
                      .caption = QStringLiteral("Other"),
                      .place = {1860, 2460, 1200, 285},
                      .changed = material_chosen,
                      .set = "material"}},
         .labels = {ridge.question,
                    board_label(roofsheet_names::linear_feet_label, QStringLiteral("Total linear feet"), outputs.row(0),
                                layout.panel),
                    board_label(roofsheet_names::wood_cost_label, QStringLiteral("Wood cost"), outputs.row(1),
                                layout.panel),
                    board_label(roofsheet_names::wood_price_label, QStringLiteral("Wood per linear ft."), prices.row(0),
                                nullptr),
                    board_label(roofsheet_names::wood_labor_label, QStringLiteral("Labor per linear ft."),
                                prices.row(1), nullptr)},
         .refusal = &Display::refused,
         .focus = &Display::focus});
    // The window opens in sheet mode with the sheets option checked, so the board controls start
    // hidden.
    show_controls(board_controls, false);
    // The count shows 0 until Calculate, which sets it to 1.
    box(roofsheet_names::roofs_box)->setText(QStringLiteral("0"));
}

// boards is true when Other is checked.
roofsheet_entry roof_sheet_calculator::typed() const {
    roofsheet_entry e = entry();
    e.ridge_along_length = chosen(common::ui::ridge_question_names::yes);
    e.boards = boards();
    return e;
}

// The lambda picks the unit cost when the binding is used, not at construction. For example, the
// labor box in board mode resolves to cost_roof_sheeting_other_labor_per_foot.
common::ui::price_binding roof_sheet_calculator::price_of_mode(bool labor) const {
    return house_price([this, labor] {
        const auto fields = roofsheet_price_fields(boards());
        return labor ? fields.second : fields.first;
    });
}

// The boxes and labels of the chosen material, and its prices in the price boxes; a price typed and not yet
// stored gives way. The results and the sums stay.
void roof_sheet_calculator::choose_material() {
    // Read once, so both show_controls calls and the focus agree.
    const bool on_boards = boards();
    show_controls(board_controls, on_boards);
    show_controls(sheet_labels, !on_boards);
    // Runs after the controls switch, when price_of_mode already resolves to the new mode's unit
    // costs.
    refill_price(roofsheet_names::material_price_box);
    refill_price(roofsheet_names::labor_price_box);
    // Board mode refuses a zero wood width, so the focus goes to that box; sheet mode needs no
    // width and goes straight to Calculate.
    move_focus(on_boards ? roofsheet_names::wood_width_box : common::ui::calculator_names::calculate);
}

} // namespace estimator
