#include "estimator/calc_framing/floor_joist_calculator.h"

#include "estimator/calc_framing/part_title.h"

#include <QLineEdit>

namespace estimator {

namespace {
using Costs = house_unit_costs;
}

floor_joist_calculator::floor_joist_calculator() {
    using Entry = joist_entry;
    using Display = joist_display;
    const house_layout layout{.caption = QStringLiteral("Floor joist"),
                              .width = 6210,
                              .height = 4350,
                              .panel_left = 3300,
                              .panel_height = 2760,
                              .panel_buttons_top = 2340,
                              .cost_title_top = 2700,
                              .exit_refreshes_menu = true,
                              .panel = "Picture3"};
    const box_column inputs{90, 2300, 2430, 705, 480};
    const box_column prices{90, 2100, 2115, 1020, 3060};
    const box_column outputs{60, 1650, 1710, layout.panel_width() - 1770, 120};
    const int part_top = 900 + layout.panel_height + 90;
    build(house_design(layout),
          {.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {"text2", QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
                      {"text3", QStringLiteral("Joist spacing in inches"), inputs.row(2), &Entry::spacing}},
           .prices = {{"Text4", QStringLiteral("Wood per foot"), prices.row(0), &Entry::wood_price,
                       house_price(&Costs::cost_wood_floor_joist_per_foot), false},
                      {"Text5", QStringLiteral("Labor per foot"), prices.row(1), &Entry::labor_price,
                       house_price(&Costs::cost_wood_floor_joist_labor_per_foot), false},
                      {"Text11", QStringLiteral("Insulation per sq. ft."), prices.row(2), &Entry::insulation_price,
                       house_price([this] { return shown_rate(); }), false}},
           .outputs = {{"text6", QStringLiteral("Number of joists"), outputs.row(0), &Display::joists},
                       {"text7", QStringLiteral("Total feet "), outputs.row(1), &Display::total_feet},
                       {"Text12", QStringLiteral("Insulation sq. ft."), outputs.row(2), &Display::insulation_sqft},
                       {"Text8", QStringLiteral("Wood cost"), outputs.row(3), &Display::wood_cost},
                       {"text9", QStringLiteral("Labor cost"), outputs.row(4), &Display::labor_cost},
                       {"Text13", QStringLiteral("Insulation cost"), outputs.row(5), &Display::insulation_cost}},
           .enter_links = {{"Command1", "Command3"},
                           {"Option1", "Option3"},
                           {"Option3", "Text4"},
                           {"text6", "text7"},
                           {"text7", "Text8"},
                           {"Text8", "text9"},
                           {"text9", "text1"}},
           .tab_order = {"text1",   "text2",  "text3",    "Option1", "Option3",  "Command1", "Text4",   "Text5",
                         "Option2", "Text10", "Option4",  "Text11",  "Option5",  "Option6",  "Option7", "Text13",
                         "Text12",  "text9",  "Command4", "text6",   "Command3", "Text8",    "text7"},
           .groups = {{"Picture1", {90, 2100, 3045, 570}}, {"Picture2", {3300, part_top, 2820, 540}, false}},
           .choices = {{"Option1", QStringLiteral("Yes"), {2250, 1560, 800, 255}, nullptr, true},
                       {"Option2", QStringLiteral("No"), {2250, 1830, 800, 255}, nullptr, false, false},
                       {"Option3",
                        QStringLiteral("R11"),
                        {60, 270, 800, 255},
                        "Picture1",
                        true,
                        true,
                        [this](bool) { rate_chosen(false); }},
                       {"Option4",
                        QStringLiteral("R19"),
                        {950, 270, 800, 255},
                        "Picture1",
                        false,
                        false,
                        [this](bool) { rate_chosen(true); }},
                       {"Option5",
                        QStringLiteral("None"),
                        {1850, 270, 900, 255},
                        "Picture1",
                        false,
                        false,
                        [this](bool) {
                            set_texts({"Text12", "Text13"}, QStringLiteral(" "));
                        }},
                       {"Option6",
                        QStringLiteral("Floor joist one"),
                        {0, 0, 2400, 255},
                        "Picture2",
                        true,
                        true,
                        [this](bool) { part_chosen(); }},
                       {"Option7",
                        QStringLiteral("Floor joist two"),
                        {0, 270, 2400, 255},
                        "Picture2",
                        false,
                        true,
                        [this](bool) { part_chosen(); }}},
           .labels = {{"label_Option1", QStringLiteral("Are joists parallel  to the length?"), {90, 1560, 2100, 480}},
                      {"Label4", QStringLiteral("Insulation"), {60, 30, 960, 255}, "Picture1", QColor(255, 0, 0)}},
           .texts = {part_title("Text10", QStringLiteral("Floor joist one"), 90, 60, 3000)},
           .refusal = &Display::refused});
}

void floor_joist_calculator::calculate() {
    joist_choices k;
    k.part = part();
    k.parallel = chosen("Option1");
    k.insulation = chosen("Option5") ? std::nullopt : std::optional<int>(chosen("Option4") ? 1 : 0);
    k.insulation_price = shown_rate();
    show(joist_calculate(flojoist_trade(), k, entry(), joist_program_records(), user()));
}

unit_cost floor_joist_calculator::shown_rate() const {
    return shows_r19_ ? &Costs::insulat_cost_r19_per_sqft : &Costs::insulat_cost_r11_per_sqft;
}

void floor_joist_calculator::rate_chosen(bool r19) {
    shows_r19_ = r19;
    refill_price("Text11");
}

void floor_joist_calculator::part_chosen() {
    box("Text10")->setText(part() ? QStringLiteral("Floor joist two") : QStringLiteral("Floor joist one"));
    set_texts({"text1", "text2", "text3", "text6", "text7", "Text8", "text9", "Text12", "Text13"}, QStringLiteral(" "));
    control("text1")->setFocus(Qt::OtherFocusReason);
}

} // namespace estimator
