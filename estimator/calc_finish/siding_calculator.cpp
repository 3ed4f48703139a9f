/*
 * Builds the "Wall siding" window from tables of boxes, prices, outputs, radio choices and tab
 * order. It hands each button's work to the siding arithmetic, with the boxes as typed plus the
 * kind read from the radio buttons. The two price boxes are bound through lambdas that ask kind()
 * when called, so the same boxes load and store whichever kind's unit costs are chosen. Picking a
 * radio button runs choose_kind, which swaps captions and prices, blanks the outputs and shows the
 * board width controls only for boards.
 */
#include "estimator/calc_finish/siding_calculator.h"

#include "common/patterns.h"
#include "estimator/model/estimate_module.h"

#include <QLabel>
#include <QLineEdit>

namespace estimator {

namespace {
// The width box and its label, hidden together at construction and shown only while boards are
// chosen.
const std::vector<const char*> board_controls = {siding_names::board_width_box, siding_names::board_width_label};
} // namespace

siding_calculator::siding_calculator() {
    using Entry = siding_entry;
    using Display = siding_display;
    const house_layout layout{.caption = QStringLiteral("Wall siding"),
                              .width = 6225,
                              .height = 3060,
                              .panel_left = 3300,
                              .panel_height = 2040,
                              .panel_buttons_top = 1620,
                              .cost_title_top = 1680,
                              .add_to = true,
                              .exit_refreshes_menu = true,
                              .blue_exit = true};
    const box_column inputs{90, 1500, 1680, 900, 120};
    const box_column prices{90, 1800, 1980, 1020, 2040};
    const box_column outputs{60, 1740, 1860, layout.panel_width() - 1920, 120};
    const box_place width_row = {{90, 1305, 1500, 255}, {1680, 1260, 900, 285}};
    // Captions start as 4X8's, matching kind(), which falls back to 4X8 when neither other option
    // is chosen.
    const siding_captions first = siding_kind_captions(siding_kind::sheets_4x8);
    // The toggle's state is ignored: choose_kind reads the current kind itself, so it behaves the
    // same whichever option fired.
    const auto kind_chosen = [this](bool) { choose_kind(); };
    build(house_design(layout),
          {.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {"text2", QStringLiteral("Height in feet"), inputs.row(1), &Entry::height},
                      {siding_names::board_width_box, QStringLiteral("Wood width"), width_row, &Entry::wood_width,
                       siding_names::board_width_label}},
           .prices = {{siding_names::material_price_box, first.material, prices.row(0), &Entry::material_price,
                       house_price([this] { return siding_price_fields(kind()).first; }), false,
                       siding_names::material_price_label},
                      {siding_names::labor_price_box, first.labor, prices.row(1), &Entry::labor_price,
                       house_price([this] { return siding_price_fields(kind()).second; }), false,
                       siding_names::labor_price_label}},
           .outputs = {{siding_names::quantity_box, first.quantity, outputs.row(0), &Display::quantity, false,
                        siding_names::quantity_label},
                       {siding_names::wood_cost_box, QStringLiteral("Wood cost"), outputs.row(1),
                        &Display::material_cost},
                       {siding_names::labor_cost_box, QStringLiteral("Labor cost"), outputs.row(2),
                        &Display::labor_cost}},
           .enter_links = {{"text2", common::ui::calculator_names::calculate},
                           {siding_names::quantity_box, siding_names::wood_cost_box},
                           {siding_names::labor_cost_box, "text1"}},
           .tab_order = {"text1", "text2", "Option1", siding_names::sheets_4x9, siding_names::boards,
                         siding_names::board_width_box, common::ui::calculator_names::calculate,
                         common::ui::calculator_names::add_to, common::ui::calculator_names::clear,
                         common::ui::calculator_names::exit},
           .choices = {{"Option1", QStringLiteral("4X8"), {240, 900, 780, 285}, nullptr, true, true, kind_chosen},
                       {siding_names::sheets_4x9,
                        QStringLiteral("4X9"),
                        {1080, 900, 780, 285},
                        nullptr,
                        false,
                        true,
                        kind_chosen},
                       {siding_names::boards,
                        QStringLiteral("Other"),
                        {1920, 900, 960, 285},
                        nullptr,
                        false,
                        true,
                        kind_chosen}},
           .refusal = &Display::refused,
           .focus = &Display::focus});
    // Hidden after build, because the window opens on a sheet kind that needs no width.
    show_controls(board_controls, false);
}

siding_kind siding_calculator::kind() const {
    // Option1 is never asked: 4X8 is whatever remains when 4X9 and Other are both unchecked.
    if (chosen(siding_names::sheets_4x9)) return siding_kind::sheets_4x9;
    if (chosen(siding_names::boards)) return siding_kind::boards;
    return siding_kind::sheets_4x8;
}

siding_entry siding_calculator::typed() const {
    // The kind is set afterwards because no box in the entry table carries it.
    siding_entry e = entry();
    e.kind = kind();
    return e;
}

// The chosen kind's boxes, prices and captions; a price typed and not yet stored gives way. The estimate and the
// sums stay, and so do the lengths typed.
void siding_calculator::choose_kind() {
    const siding_kind k = kind();
    const bool boards = k == siding_kind::boards;
    show_controls(board_controls, boards);
    // Refilled from the newly chosen kind's cost fields, so a price typed for the previous kind is
    // dropped.
    refill_price(siding_names::material_price_box);
    refill_price(siding_names::labor_price_box);
    // A single space blanks the outputs, since they described the previous kind.
    for (const char* name : {siding_names::quantity_box, siding_names::wood_cost_box, siding_names::labor_cost_box})
        box(name)->setText(QStringLiteral(" "));
    const siding_captions captions = siding_kind_captions(k);
    label(siding_names::material_price_label)->setText(captions.material);
    label(siding_names::labor_price_label)->setText(captions.labor);
    label(siding_names::quantity_label)->setText(captions.quantity);
    // Boards need a width before anything can be calculated, so the focus goes there; sheet kinds
    // go straight to Calculate.
    move_focus(boards ? siding_names::board_width_box : common::ui::calculator_names::calculate);
}

} // namespace estimator
