#include "estimator/calc_framing/wood_wall_calculator.h"

#include <QLabel>

namespace estimator {

wood_wall_calculator::wood_wall_calculator() {
    using Entry = woodwall_entry;
    using Display = woodwall_display;
    const house_layout layout{.caption = QStringLiteral("Wood wall"),
                              .width = 6060,
                              .height = 5025,
                              .panel_left = 3240,
                              .panel_height = 3480,
                              .panel_buttons_top = 3060,
                              .cost_title_top = 2640,
                              .exit_refreshes_menu = true,
                              .panel = "Picture2"};
    const box_column inputs{90, 2300, 2430, 705, 120};
    const box_column prices{90, 2100, 2115, 1020, 3000};
    const box_column outputs{60, 1920, 1980, layout.panel_width() - 2040, 120};
    const int insulation_top = inputs.row_top(6) + 60;
    // The price boxes follow the chosen size; Calculate stores them, Exit leaves them.
    const auto price_of = [this](unit_cost (*field)(wall_size)) {
        return house_price([this, field] { return field(size()); });
    };
    const auto size_handler = [this](bool) { size_chosen(); };
    const QColor red(255, 0, 0);
    build(house_design(layout),
          {.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {"text2", QStringLiteral("Height in feet"), inputs.row(1), &Entry::height},
                      {"text3", QStringLiteral("Stud spacing in inches "), inputs.row(2), &Entry::spacing},
                      {"Text4", QStringLiteral("Number of plates"), inputs.row(3), &Entry::plates},
                      {"Text5", QStringLiteral("Number of windows"), inputs.row(4), &Entry::windows},
                      {"text6", QStringLiteral("Number of doors"), inputs.row(5), &Entry::doors}},
           .prices = {{"text7", QStringLiteral("Wood per foot"), prices.row(0), &Entry::wood_price,
                       price_of(woodwall_wood_price), false},
                      {"Text8", QStringLiteral("Labor per foot"), prices.row(1), &Entry::labor_price,
                       price_of(woodwall_labor_price), false},
                      {"Text15", QStringLiteral("Insulation per sq. ft."), prices.row(2), &Entry::insulation_price,
                       price_of(woodwall_insulation_price), false}},
           .outputs = {{"text9", QStringLiteral(" Number of studs"), outputs.row(0), &Display::studs},
                       {"Text10", QStringLiteral(" Stud length"), outputs.row(1), &Display::stud_length},
                       {"Text11", QStringLiteral(" Total plate length"), outputs.row(2), &Display::plate_length},
                       {"Text12", QStringLiteral(" Total wood length "), outputs.row(3), &Display::wood_length},
                       {"Text17", QStringLiteral(" Insulation sq. ft."), outputs.row(4), &Display::insulation_sqft},
                       {"Text13", QStringLiteral(" Wood cost"), outputs.row(5), &Display::wood_cost},
                       {"text14", QStringLiteral(" Labor cost"), outputs.row(6), &Display::labor_cost},
                       {"Text18", QStringLiteral(" Insulation cost"), outputs.row(7), &Display::insulation_cost}},
           .enter_links = {{"Option1", "text7"}},
           .tab_order = {"text1",    "text2",  "text3",  "Text4",  "Text5",    "text6",    "Option1", "Option2",
                         "Command1", "text7",  "Text8",  "Text15", "Option3",  "Option4",  "Text18",  "Text17",
                         "Text10",   "Text12", "Text11", "Text13", "Command4", "Command3", "text14",  "text9"},
           .groups = {{"Picture1", {90, 4470, 3045, 420}, false}},
           .choices = {{"Option1", QStringLiteral("Yes"), {1350, insulation_top, 700, 255}, nullptr, true},
                       {"Option2", QStringLiteral("No"), {2150, insulation_top, 700, 255}},
                       {"Option3", QStringLiteral("2x4"), {0, 90, 900, 255}, "Picture1", true, true, size_handler},
                       {"Option4", QStringLiteral("2x6"), {1000, 90, 900, 255}, "Picture1", false, true, size_handler}},
           .labels = {{"Label20", QStringLiteral(" Insulation"), {90, insulation_top, 1200, 255}, nullptr, red},
                      {"Label23", QStringLiteral("Wood size"), {90, 4110, 1500, 330}, nullptr, red, 12, false},
                      {"Label21",
                       QStringLiteral("2x4 Walls"),
                       {layout.panel_left, 900 + layout.panel_height + 90, 2000, 330},
                       nullptr,
                       red,
                       12,
                       false}},
           .refusal = &Display::refused});
}

void wood_wall_calculator::size_chosen() {
    const bool six = size() == wall_size::two_by_six;
    label("Label21")->setText(six ? QStringLiteral("2x6 Walls") : QStringLiteral("2x4 Walls"));
    set_texts({"text1", "text2", "text3", "Text4", "Text5", "text6", "text9", "Text10", "Text11", "Text12", "Text13",
               "text14"},
              QStringLiteral(" "));
    if (six) set_texts({"Text17", "Text18"}, QStringLiteral(" "));
    for (const char* name : {"text7", "Text8", "Text15"})
        refill_price(name);
    control("text1")->setFocus(Qt::OtherFocusReason);
}

} // namespace estimator
