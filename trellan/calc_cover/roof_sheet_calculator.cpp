/*
 * Builds the "Roof sheet" window from a declarative table and connects it to the roof-sheathing
 * arithmetic. The constructor lays out the inputs, the price boxes, the outputs, the Enter and Tab
 * order, two option groups and a set of board captions that sit over the sheet captions. calculate
 * gathers the section, the parallel answer and the sheathing kind, then shows what
 * roofsheet_calculate returns. Changing the kind swaps which controls and captions are visible and
 * refills both price boxes through bindings that read the kind each time. Changing the section
 * retitles the window and blanks its boxes.
 */
#include "trellan/calc_cover/roof_sheet_calculator.h"

#include "common/numbers.h"
#include "common/ui/ridge_question.h"
#include "trellan/model/cover_count.h"
#include "trellan/model/estimate_module.h"

#include <QLabel>
#include <QLineEdit>

namespace trellan {

namespace {
// Shown for boards only; the sheets' own labels lie under the board captions.
const std::vector<const char*> board_controls = {roofsheet_names::wood_width_box,    roofsheet_names::wood_width_label,
                                                 roofsheet_names::wood_price_label,  roofsheet_names::wood_labor_label,
                                                 roofsheet_names::linear_feet_label, roofsheet_names::wood_cost_label};
// These captions are visible only while sheets are chosen; choose_kind hides them for boards and
// shows board_controls in their place.
const std::vector<const char*> sheet_labels = {roofsheet_names::sheet_price_label, roofsheet_names::sheet_labor_label,
                                               roofsheet_names::sheets_label, roofsheet_names::sheet_cost_label};
} // namespace

// The window opens with section one, a parallel roof and sheets chosen, which the option table and
// the show_controls call at the end set up together.
roof_sheet_calculator::roof_sheet_calculator() {
    using Entry = roofsheet_entry;
    using Display = roofsheet_display;
    const deck_layout layout{.caption = QStringLiteral("Roof sheet"),
                             .width = 8400,
                             .height = 5460,
                             .panel_left = 4080,
                             .panel_height = 1680,
                             .panel_buttons_top = 1260,
                             .cost_title_top = 4290,
                             .panel = "Picture2",
                             .calculate = "Command6",
                             .clear_focus = roofsheet_names::length_box,
                             .pitch_help = twips_rect{3120, 2280, 720, 285}};
    const box_column inputs{90, 2100, 2280, 780, 1200};
    const box_column prices{90, 2100, 2280, 1020, 4650};
    const box_column outputs{60, 1800, 1920, 1200, 120};
    // The first place is the caption and the second is the box. board_label reads only the caption
    // place.
    const box_place width_row = {{90, 3945, 2100, 255}, {2280, 3900, 780, 285}};
    // Each group of options is one stop of the Tab order, at the option chosen as the window opens.
    common::ui::ridge_question_rows parallel =
        common::ui::ridge_question(QStringLiteral("Roof parallel to length of building?"), {90, 2700, 3810, 735});
    // Only Yes is a Tab stop, so the pair of answers takes one stop in the Tab order.
    parallel.no.tab_stop = false;
    // Both handlers ignore the checked state they are passed; choose_section and choose_kind read
    // the options again for themselves.
    const auto section_chosen = [this](bool) { choose_section(); };
    const auto kind_chosen = [this](bool) { choose_kind(); };
    // The board captions lie over the sheets' captions, in their places.
    const auto board_label = [](const char* name, const QString& caption, const box_place& place, const char* within) {
        return common::ui::frame_label{
            .name = name, .caption = caption, .place = place.label, .within = within, .wrap = false, .opaque = true};
    };
    // Each price box binds through price_of_kind, so the same two boxes read and store the sheet
    // prices or the board prices, depending on the kind chosen when they are used. Enter in the
    // pitch box goes straight to Command6, the layout's calculate button.
    build(deck_design(layout),
          {.inputs = {{roofsheet_names::length_box, QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {roofsheet_names::width_box, QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
                      {roofsheet_names::overhang_box, QStringLiteral("Overhang "), inputs.row(2), &Entry::overhang},
                      {roofsheet_names::pitch_box, QStringLiteral("Pitch of roof "), inputs.row(3), &Entry::pitch},
                      {roofsheet_names::wood_width_box, QStringLiteral("Width of wood"), width_row, &Entry::wood_width,
                       roofsheet_names::wood_width_label}},
           .prices = {{roofsheet_names::material_price_box, QStringLiteral("Per sheet cost   "), prices.row(0),
                       &Entry::material_price, price_of_kind(false), true, roofsheet_names::sheet_price_label},
                      {roofsheet_names::labor_price_box, QStringLiteral("Labor per sq. ft."), prices.row(1),
                       &Entry::labor_price, price_of_kind(true), true, roofsheet_names::sheet_labor_label}},
           .outputs = {{roofsheet_names::sheets_box, QStringLiteral("Number of sheets"), outputs.row(0),
                        &Display::quantity, false, roofsheet_names::sheets_label},
                       {roofsheet_names::sheet_cost_box, QStringLiteral("Sheet cost"), outputs.row(1),
                        &Display::material_cost, false, roofsheet_names::sheet_cost_label},
                       {roofsheet_names::labor_cost_box, QStringLiteral("Labor cost"), outputs.row(2),
                        &Display::labor_cost}},
           .enter_links = {{roofsheet_names::pitch_box, "Command6"},
                           {roofsheet_names::wood_width_box, roofsheet_names::material_price_box},
                           {common::ui::ridge_question_names::yes, "Option3"},
                           {"Option3", roofsheet_names::material_price_box}},
           .tab_order = {roofsheet_names::length_box, roofsheet_names::width_box, roofsheet_names::overhang_box,
                         roofsheet_names::pitch_box, "Option5", roofsheet_names::section_two,
                         common::ui::ridge_question_names::yes, common::ui::ridge_question_names::no, "Option3",
                         roofsheet_names::other_material, roofsheet_names::wood_width_box, "Command6", "Command4",
                         "Command3"},
           .groups = {{"Picture1", {90, 480, 3810, 600}}, parallel.frame},
           // A set of their own: standing on the window, they would otherwise take turns with the others.
           .choices =
               {{"Option5", roofsheet_section_title(1), {60, 30, 3000, 255}, "Picture1", true, true, section_chosen},
                {roofsheet_names::section_two,
                 roofsheet_section_title(2),
                 {60, 300, 3000, 255},
                 "Picture1",
                 false,
                 false,
                 section_chosen},
                parallel.yes,
                parallel.no,
                {.name = "Option3",
                 .caption = QStringLiteral("4X8 sheets"),
                 .place = {240, 3540, 1500, 285},
                 .checked = true,
                 .changed = kind_chosen,
                 .set = "kind"},
                {.name = roofsheet_names::other_material,
                 .caption = QStringLiteral("Other"),
                 .place = {1860, 3540, 1200, 285},
                 .tab_stop = false,
                 .changed = kind_chosen,
                 .set = "kind"}},
           .labels = {parallel.question,
                      {.name = roofsheet_names::section_title_label,
                       .caption = QStringLiteral("Roof section one  "),
                       .place = {90, 60, 3810, 375},
                       .color = QColor(255, 0, 0),
                       .points = 12},
                      board_label(roofsheet_names::linear_feet_label, QStringLiteral("Total linear feet  "),
                                  outputs.row(0), layout.panel),
                      board_label(roofsheet_names::wood_cost_label, QStringLiteral("Wood cost"), outputs.row(1),
                                  layout.panel),
                      board_label(roofsheet_names::wood_price_label, QStringLiteral("Wood per linear ft."),
                                  prices.row(0), nullptr),
                      board_label(roofsheet_names::wood_labor_label, QStringLiteral("Labor per linear ft."),
                                  prices.row(1), nullptr)},
           .refusal = &Display::refused,
           .focus = &Display::focus});
    // This must follow build, since the controls exist only from then on. They start hidden
    // because Option3 (sheets) opens checked.
    show_controls(board_controls, false);
}

// The opening is counted in the estimate before the shared base load runs. The offer of the deck's
// dimensions to the length and width boxes comes last.
void roof_sheet_calculator::form_load() {
    deck_estimate& e = estimate_module::estimate();
    count_cover_window_opened(e);
    CalculatorFrame::form_load();
    offer_shared_dimensions(roofsheet_names::length_box, roofsheet_names::width_box);
}

// The parallel answer is read from the Yes option alone.
void roof_sheet_calculator::calculate() {
    const roofsheet_choices k{
        .section = section(), .parallel = chosen(common::ui::ridge_question_names::yes), .boards = boards()};
    show(roofsheet_calculate(k, entry(), program_records_with<roofsheet_sums>(), user()));
}

// The lambda calls boards() each time it runs, not when it is bound, so one binding follows any
// later change of kind. labor picks the second field of the pair.
common::ui::price_binding roof_sheet_calculator::price_of_kind(bool labor) const {
    return deck_price([this, labor] {
        const auto fields = roofsheet_price_fields(boards());
        return labor ? fields.second : fields.first;
    });
}

// A new section starts with empty boxes; the figures stored for either section stay.
void roof_sheet_calculator::choose_section() {
    // section() reads Option6, so the title and the section that the next calculation writes
    // agree.
    label(roofsheet_names::section_title_label)->setText(roofsheet_section_title(section()));
    // The output boxes are blanked along with the inputs, so no figures from the other section
    // stay on view.
    set_texts({roofsheet_names::length_box, roofsheet_names::width_box, roofsheet_names::overhang_box,
               roofsheet_names::pitch_box, roofsheet_names::wood_width_box, roofsheet_names::sheets_box,
               roofsheet_names::sheet_cost_box, roofsheet_names::labor_cost_box},
              QStringLiteral(" "));
    // The length and width boxes are handled through keep_offered_boxes after the blanking.
    keep_offered_boxes();
    // The focus goes back to the length box, the first stop in the Tab order.
    move_focus(roofsheet_names::length_box);
}

// The board width and captions show for boards only, and the price boxes the kind's prices as the table holds
// them; a price typed and not yet stored gives way.
void roof_sheet_calculator::choose_kind() {
    const bool on_boards = boards();
    show_controls(board_controls, on_boards);
    show_controls(sheet_labels, !on_boards);
    // Both price boxes are filled again from the fields that roofsheet_price_fields now gives for
    // the kind just chosen.
    refill_price(roofsheet_names::material_price_box, price_shown::plain);
    refill_price(roofsheet_names::labor_price_box, price_shown::plain);
    // Boards need a width before they can be calculated, so the focus goes there; for sheets it
    // goes to the sheet price.
    move_focus(on_boards ? roofsheet_names::wood_width_box : roofsheet_names::material_price_box);
}

} // namespace trellan
