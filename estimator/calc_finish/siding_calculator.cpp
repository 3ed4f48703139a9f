#include "estimator/calc_finish/siding_calculator.h"

#include "common/patterns.h"
#include "estimator/model/estimate_module.h"

#include <QLabel>
#include <QLineEdit>

namespace estimator {

namespace {
const std::vector<const char*> board_controls = {"text3", "Label3"};
} // namespace

siding_calculator::siding_calculator() {
    using Costs = house_unit_costs;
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
    const siding_captions first = siding_kind_captions(siding_kind::sheets_4x8);
    const auto kind_chosen = [this](bool) { choose_kind(); };
    build(house_design(layout),
          {.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {"text2", QStringLiteral("Height in feet"), inputs.row(1), &Entry::height},
                      {"text3", QStringLiteral("Wood width"), width_row, &Entry::wood_width, "Label3"}},
           .prices = {{"Text4", first.material, prices.row(0), &Entry::material_price,
                       house_price(&Costs::cost_siding_4x8_per_sheet), false, "Label4"},
                      {"Text5", first.labor, prices.row(1), &Entry::labor_price,
                       house_price(&Costs::cost_siding_4x8_labor_per_sqft), false, "Label9"}},
           .outputs = {{"text6", first.quantity, outputs.row(0), &Display::quantity, false, "Label14"},
                       {"text7", QStringLiteral("Wood cost"), outputs.row(1), &Display::material_cost},
                       {"Text8", QStringLiteral("Labor cost"), outputs.row(2), &Display::labor_cost}},
           .enter_links = {{"text2", "Command1"}, {"text6", "text7"}, {"Text8", "text1"}},
           .tab_order = {"text1", "text2", "Option1", "Option3", "Option2", "text3", "Command1", "Command2", "Command4",
                         "Command3"},
           .choices = {{"Option1", QStringLiteral("4X8"), {240, 900, 780, 285}, nullptr, true, true, kind_chosen},
                       {"Option3", QStringLiteral("4X9"), {1080, 900, 780, 285}, nullptr, false, true, kind_chosen},
                       {"Option2", QStringLiteral("Other"), {1920, 900, 960, 285}, nullptr, false, true, kind_chosen}},
           .refusal = &Display::refused,
           .focus = &Display::focus});
    show_controls(board_controls, false);
}

siding_kind siding_calculator::kind() const {
    if (chosen("Option3")) return siding_kind::sheets_4x9;
    if (chosen("Option2")) return siding_kind::boards;
    return siding_kind::sheets_4x8;
}

siding_entry siding_calculator::typed() const {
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
    const auto [material, labor] = siding_price_fields(k);
    const QString pattern = QStringLiteral("#,###,###.00");
    box("Text4")->setText(common::format_pattern(unit_cost_value(estimate_module::costs(), material), pattern));
    box("Text5")->setText(common::format_pattern(unit_cost_value(estimate_module::costs(), labor), pattern));
    for (const char* name : {"text6", "text7", "Text8"})
        box(name)->setText(QStringLiteral(" "));
    const siding_captions captions = siding_kind_captions(k);
    label("Label4")->setText(captions.material);
    label("Label9")->setText(captions.labor);
    label("Label14")->setText(captions.quantity);
    control(boards ? "text3" : "Command1")->setFocus(Qt::OtherFocusReason);
}

} // namespace estimator
