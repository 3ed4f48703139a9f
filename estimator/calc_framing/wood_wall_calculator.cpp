/*
 * Builds the Wood wall window from tables and resets it when the lumber size changes. The
 * constructor lays out six input boxes, three price boxes and eight output boxes, each bound to a
 * woodwall_entry or woodwall_display member. It also places the insulation options, the size
 * options and the labels. Calculate hands the chosen size, the insulation choice and the typed
 * entry to woodwall_calculate and shows the display it returns. The price boxes take their unit
 * costs from the size-dependent accessors, so after size_chosen blanks the boxes it refills the
 * prices for the new size.
 */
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
    // Row index 6 is the row after the six inputs (0 to 5), so the insulation label and options
    // sit 60 below it.
    const int insulation_top = inputs.row_top(6) + 60;
    // The price boxes follow the chosen size; Calculate stores them, Exit leaves them.
    const auto price_of = [this](unit_cost (*field)(wall_size)) {
        // The lookup is deferred: each time the box needs its unit cost, field is called with the
        // size chosen at that moment, not the size chosen at construction.
        return house_price([this, field] { return field(size()); });
    };
    // Both size options share this handler, which ignores the checked state it is passed.
    const auto size_handler = [this](bool) { size_chosen(); };
    const QColor red(255, 0, 0);
    // Each output and the refusal are matched to woodwall_display members, and each input and
    // price box to woodwall_entry members. The size label's top is 900 + panel_height + 90 = 4470,
    // the same top as the size options' group, so changing panel_height moves only the label.
    build(
        house_design(layout),
        {.inputs = {{woodwall_names::length_box, QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                    {woodwall_names::height_box, QStringLiteral("Height in feet"), inputs.row(1), &Entry::height},
                    {woodwall_names::spacing_box, QStringLiteral("Stud spacing in inches "), inputs.row(2),
                     &Entry::spacing},
                    {woodwall_names::plates_box, QStringLiteral("Number of plates"), inputs.row(3), &Entry::plates},
                    {woodwall_names::windows_box, QStringLiteral("Number of windows"), inputs.row(4), &Entry::windows},
                    {woodwall_names::doors_box, QStringLiteral("Number of doors"), inputs.row(5), &Entry::doors}},
         .prices = {{woodwall_names::wood_price_box, QStringLiteral("Wood per foot"), prices.row(0), &Entry::wood_price,
                     price_of(woodwall_wood_price), false},
                    {woodwall_names::labor_price_box, QStringLiteral("Labor per foot"), prices.row(1),
                     &Entry::labor_price, price_of(woodwall_labor_price), false},
                    {woodwall_names::insulation_price_box, QStringLiteral("Insulation per sq. ft."), prices.row(2),
                     &Entry::insulation_price, price_of(woodwall_insulation_price), false}},
         .outputs = {{woodwall_names::studs_box, QStringLiteral(" Number of studs"), outputs.row(0), &Display::studs},
                     {woodwall_names::stud_length_box, QStringLiteral(" Stud length"), outputs.row(1),
                      &Display::stud_length},
                     {woodwall_names::plate_length_box, QStringLiteral(" Total plate length"), outputs.row(2),
                      &Display::plate_length},
                     {woodwall_names::wood_length_box, QStringLiteral(" Total wood length "), outputs.row(3),
                      &Display::wood_length},
                     {woodwall_names::insulation_sqft_box, QStringLiteral(" Insulation sq. ft."), outputs.row(4),
                      &Display::insulation_sqft},
                     {woodwall_names::wood_cost_box, QStringLiteral(" Wood cost"), outputs.row(5), &Display::wood_cost},
                     {woodwall_names::labor_cost_box, QStringLiteral(" Labor cost"), outputs.row(6),
                      &Display::labor_cost},
                     {woodwall_names::insulation_cost_box, QStringLiteral(" Insulation cost"), outputs.row(7),
                      &Display::insulation_cost}},
         .enter_links = {{woodwall_names::insulation_yes, woodwall_names::wood_price_box}},
         .tab_order = {woodwall_names::length_box,
                       woodwall_names::height_box,
                       woodwall_names::spacing_box,
                       woodwall_names::plates_box,
                       woodwall_names::windows_box,
                       woodwall_names::doors_box,
                       woodwall_names::insulation_yes,
                       "Option2",
                       "Command1",
                       woodwall_names::wood_price_box,
                       woodwall_names::labor_price_box,
                       woodwall_names::insulation_price_box,
                       "Option3",
                       woodwall_names::two_by_six,
                       woodwall_names::insulation_cost_box,
                       woodwall_names::insulation_sqft_box,
                       woodwall_names::stud_length_box,
                       woodwall_names::wood_length_box,
                       woodwall_names::plate_length_box,
                       woodwall_names::wood_cost_box,
                       "Command4",
                       "Command3",
                       woodwall_names::labor_cost_box,
                       woodwall_names::studs_box},
         .groups = {{"Picture1", {90, 4470, 3045, 420}, false}},
         .choices =
             {{woodwall_names::insulation_yes, QStringLiteral("Yes"), {1350, insulation_top, 700, 255}, nullptr, true},
              {"Option2", QStringLiteral("No"), {2150, insulation_top, 700, 255}},
              {"Option3", QStringLiteral("2x4"), {0, 90, 900, 255}, "Picture1", true, true, size_handler},
              {woodwall_names::two_by_six,
               QStringLiteral("2x6"),
               {1000, 90, 900, 255},
               "Picture1",
               false,
               true,
               size_handler}},
         .labels = {{"Label20", QStringLiteral(" Insulation"), {90, insulation_top, 1200, 255}, nullptr, red},
                    {"Label23", QStringLiteral("Wood size"), {90, 4110, 1500, 330}, nullptr, red, 12, false},
                    {woodwall_names::wall_size_label,
                     QStringLiteral("2x4 Walls"),
                     {layout.panel_left, 900 + layout.panel_height + 90, 2000, 330},
                     nullptr,
                     red,
                     12,
                     false}},
         .refusal = &Display::refused});
}

// The figures on screen belong to the other size, so the inputs and results are blanked with a
// single space.
void wood_wall_calculator::size_chosen() {
    const bool six = size() == wall_size::two_by_six;
    label(woodwall_names::wall_size_label)->setText(six ? QStringLiteral("2x6 Walls") : QStringLiteral("2x4 Walls"));
    set_texts({woodwall_names::length_box, woodwall_names::height_box, woodwall_names::spacing_box,
               woodwall_names::plates_box, woodwall_names::windows_box, woodwall_names::doors_box,
               woodwall_names::studs_box, woodwall_names::stud_length_box, woodwall_names::plate_length_box,
               woodwall_names::wood_length_box, woodwall_names::wood_cost_box, woodwall_names::labor_cost_box},
              QStringLiteral(" "));
    // The insulation boxes are blanked only on a switch to 2x6; a switch to 2x4 leaves them as
    // they were.
    if (six) set_texts({woodwall_names::insulation_sqft_box, woodwall_names::insulation_cost_box}, QStringLiteral(" "));
    // Each price box is refilled, so it now shows the unit cost that price_of reads for the new
    // size.
    for (const char* name :
         {woodwall_names::wood_price_box, woodwall_names::labor_price_box, woodwall_names::insulation_price_box})
        refill_price(name);
    // The focus returns to the length box, the first control in the tab order.
    move_focus(woodwall_names::length_box);
}

} // namespace estimator
