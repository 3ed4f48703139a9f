#include "estimator/calc_finish/sheetrock_calculator.h"

#include "common/numbers.h"
#include "common/openers.h"
#include "common/patterns.h"
#include "estimator/model/estimate_module.h"
#include "estimator/model/window_keys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace estimator {

namespace {
QString price_text(double value) {
    return common::format_pattern(value, QStringLiteral("#,###,###.00"));
}
} // namespace

sheetrock_calculator::sheetrock_calculator() {
    using Costs = house_unit_costs;
    using Entry = sheetrock_entry;
    using Display = sheetrock_display;
    using namespace common::ui;
    const house_layout layout{.caption = QStringLiteral("Sheetrock"),
                              .width = 7740,
                              .height = 3960,
                              .panel_left = 4080,
                              .panel_height = 2160,
                              .panel_buttons_top = 1740,
                              .cost_title_top = 2760,
                              .add_to = true,
                              .exit_refreshes_menu = true,
                              .blue_exit = true};
    calculator_design design = house_design(layout);
    // The output box is Picture2 here: Picture1 holds the surface. "&Add to" is Command5, "Co&st" Command8, and
    // the ceiling's own "&Calculate" stands where the walls' one does.
    design.panel.name = "Picture2";
    design.add_to.name = "Command5";
    design.cost = {"Command8", {layout.width - 3810, 120, 1200, 375}};
    const twips_rect calculate_place = {design.calculate.place.left, design.calculate.place.top, 1200, 375};
    const auto size_chosen = [this](bool) { choose_size(); };

    const box_column inputs{90, 1500, 1680, 900, 600};
    const box_column prices{90, 2100, 2280, 1020, 3180};
    const box_column outputs{60, 1440, 1560, layout.panel_width() - 1620, 120};
    build(std::move(design),
          {.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {"text2", QStringLiteral("Height in feet"), inputs.row(1), &Entry::height, "Label3"}},
           .prices = {{"text3", QStringLiteral("Sheetrock per sheet"), prices.row(0), &Entry::sheet_price,
                       house_price(&Costs::rockcost_half_4x8_per_sheet), false},
                      {"Text4", QStringLiteral("Labor per square foot"), prices.row(1), &Entry::labor_rate,
                       house_price(&Costs::rockcost_half_labor_per_sqft), false}},
           .outputs = {{"Text5", QStringLiteral("Sheets"), outputs.row(0), &Display::sheets},
                       {"text6", QStringLiteral("Total cost"), outputs.row(1), &Display::cost},
                       {"text7", QStringLiteral("Labor"), outputs.row(2), &Display::labor}},
           .enter_links = {{"text2", nullptr, [this] { return ceiling() ? "Command2" : "Command1"; }},
                           {"Option1", "Option3"},
                           {"Option2", "Text4"},
                           {"Text4", "text1"},
                           {"Text5", "text6"},
                           {"text6", "text7"},
                           {"text7", "text1"}},
           .tab_order = {"text1", "text2", "Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7",
                         "Command1", "Command2", "Command5", "Command8", "Command4", "Command3"},
           .groups = {{.name = "Frame1", .place = {90, 1440, 1320, 1200}, .caption = QStringLiteral("Thickness")},
                      {.name = "Frame2",
                       .place = {1500, 1440, 1800, 1200},
                       .caption = QStringLiteral("Sheetrock length")},
                      {"Picture1", {1740, 90, 2040, 420}}},
           // The size buttons stand over their frame but belong to the window; a set of their own keeps them from
           // taking turns with the buttons of the thickness and surface frames.
           .choices = {{"Option1",
                        QStringLiteral("1/2"),
                        {240, 360, 900, 285},
                        "Frame1",
                        true,
                        true,
                        [this](bool) { choose_thickness(sheetrock_thickness::half); }},
                       {"Option2",
                        QStringLiteral("5/8"),
                        {240, 720, 900, 285},
                        "Frame1",
                        false,
                        true,
                        [this](bool) { choose_thickness(sheetrock_thickness::five_eighths); }},
                       {.name = "Option3",
                        .caption = QStringLiteral("4x8"),
                        .place = {1740, 1740, 900, 285},
                        .checked = true,
                        .changed = size_chosen,
                        .set = "size"},
                       {.name = "Option4",
                        .caption = QStringLiteral("4x10"),
                        .place = {1740, 2040, 900, 285},
                        .changed = size_chosen,
                        .set = "size"},
                       {.name = "Option5",
                        .caption = QStringLiteral("4x12"),
                        .place = {1740, 2340, 900, 285},
                        .changed = size_chosen,
                        .set = "size"},
                       // Choosing one surface leaves the other.
                       {"Option6",
                        QStringLiteral("Walls"),
                        {90, 60, 900, 285},
                        "Picture1",
                        true,
                        true,
                        [this](bool) { choose_surface(false); }},
                       {"Option7",
                        QStringLiteral("Ceiling"),
                        {1020, 60, 960, 285},
                        "Picture1",
                        false,
                        true,
                        [this](bool) { choose_surface(true); }}},
           .labels = {{"Label2", QStringLiteral("Walls"), {90, 120, 1500, 330}, nullptr, QColor(255, 0, 0), 12, false}},
           // The ceiling's own "&Calculate" stands where the walls' one does.
           .buttons = {{"Command2", QStringLiteral("&Calculate"), calculate_place, [this] { ceiling_calculate(); }}},
           .focus = &Display::focus});
    show_controls({"Command2"}, false);
}

sheetrock_thickness sheetrock_calculator::thickness() const {
    return chosen("Option2") ? sheetrock_thickness::five_eighths : sheetrock_thickness::half;
}

sheetrock_size sheetrock_calculator::size() const {
    if (chosen("Option4")) return sheetrock_size::s4x10;
    if (chosen("Option5")) return sheetrock_size::s4x12;
    return sheetrock_size::s4x8;
}

sheetrock_entry sheetrock_calculator::typed() const {
    sheetrock_entry e = entry();
    e.thickness = thickness();
    e.size = size();
    return e;
}

void sheetrock_calculator::show_ceiling_titles() {
    label("Label2")->setText(QStringLiteral("Ceiling"));
    label("Label3")->setText(QStringLiteral("Width in feet  "));
    sheetrock_include(sheetrock_program_records());
    box("text1")->setFocus(Qt::OtherFocusReason);
}

void sheetrock_calculator::ceiling_calculate() {
    show_ceiling_titles();
    run_trapped([this] { show(sheetrock_calculate(typed(), true, sheetrock_program_records())); });
}

void sheetrock_calculator::add_to() {
    if (ceiling()) show_ceiling_titles();
    show(sheetrock_add_to(typed(), sheetrock_program_records()));
}

void sheetrock_calculator::on_cost() {
    common::show_window(window_keys::sheetrock_costs);
}

// The labour rate of the new thickness as plain digits, and the price of a sheet of the chosen size in it.
void sheetrock_calculator::choose_thickness(sheetrock_thickness t) {
    sheetrock_choose_thickness(t, sheetrock_program_records());
    const house_unit_costs& c = estimate_module::costs();
    box("Text4")->setText(common::plain_number(sheetrock_labor_rate(c, t)));
    box("text3")->setText(price_text(sheetrock_sheet_price(c, t, size())));
    control("Option5")->setFocus(Qt::OtherFocusReason);
}

void sheetrock_calculator::choose_size() {
    const house_unit_costs& c = estimate_module::costs();
    box("text3")->setText(price_text(sheetrock_sheet_price(c, thickness(), size())));
    box("Text4")->setText(price_text(sheetrock_labor_rate(c, thickness())));
}

// A new surface starts with empty boxes and its own "&Calculate"; the prices, the estimate and the sums stay.
void sheetrock_calculator::choose_surface(bool on_ceiling) {
    sheetrock_choose_surface(on_ceiling, sheetrock_program_records());
    for (const char* name : {"text1", "text2", "Text5", "text6", "text7"})
        box(name)->setText(QStringLiteral(" "));
    button("Command1")->setVisible(!on_ceiling);
    button("Command2")->setVisible(on_ceiling);
    label("Label2")->setText(on_ceiling ? QStringLiteral("Ceiling") : QStringLiteral("Walls"));
    label("Label3")->setText(on_ceiling ? QStringLiteral("Width in feet") : QStringLiteral("Height in feet"));
    box("text1")->setFocus(Qt::OtherFocusReason);
}

} // namespace estimator
