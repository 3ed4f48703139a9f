/*
 * Builds the Sheetrock window and passes its buttons and choices on to the sheetrock arithmetic,
 * which works on the program's records. The surface lives in the stored sums, not in the widgets.
 * choose_surface writes it, and ceiling(), the Enter link of the height box and "&Add to" read it
 * back, so the new surface must be stored before any of them runs. Thickness and size are read
 * from the option buttons each time they are needed, both by typed() and by the price lambdas, so
 * the price boxes follow the current choices whenever refill_price runs. Walls and ceiling have
 * separate "&Calculate" buttons in one spot, and exactly one of them is visible at a time.
 */
#include "estimator/calc_finish/sheetrock_calculator.h"

#include "common/openers.h"
#include "estimator/model/estimate_module.h"
#include "estimator/model/window_keys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace estimator {

sheetrock_calculator::sheetrock_calculator() {
    using Entry = sheetrock_entry;
    using Display = sheetrock_display;
    using namespace common::ui;
    // The add_to flag asks house_design for an "&Add to" button among the defaults; Command5 is
    // the name it then gets.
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
    // house_design turns the layout into the default control design; the lines below override some
    // names and places before build receives it.
    calculator_design design = house_design(layout);
    // The output box is Picture2 here: Picture1 holds the surface. "&Add to" is Command5, "Co&st" Command8, and
    // the ceiling's own "&Calculate" stands where the walls' one does.
    design.panel.name = "Picture2";
    design.add_to.name = "Command5";
    // Placed at a fixed offset from the window's right edge, with the same size as the ceiling's
    // Calculate.
    design.cost = {"Command8", {layout.width - 3810, 120, 1200, 375}};
    // Takes the walls button's left and top, so the two Calculate buttons overlap and
    // choose_surface only has to swap their visibility.
    const twips_rect calculate_place = {design.calculate.place.left, design.calculate.place.top, 1200, 375};
    // The checked state is ignored, so any change of size refills the price boxes.
    const auto size_chosen = [this](bool) { choose_size(); };

    const box_column inputs{90, 1500, 1680, 900, 600};
    const box_column prices{90, 2100, 2280, 1020, 3180};
    const box_column outputs{60, 1440, 1560, layout.panel_width() - 1620, 120};
    // The price entries' lambdas run at refill time and read thickness() and size() then, so each
    // box shows the unit cost for the choices checked at that moment.
    build(std::move(design),
          {.inputs = {{sheetrock_names::length_box, QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {sheetrock_names::height_box, QStringLiteral("Height in feet"), inputs.row(1), &Entry::height,
                       sheetrock_names::height_label}},
           .prices = {{sheetrock_names::sheet_price_box, QStringLiteral("Sheetrock per sheet"), prices.row(0),
                       &Entry::sheet_price,
                       house_price([this] { return unit_cost(sheetrock_sheet_price(thickness(), size())); }), false},
                      {sheetrock_names::labor_rate_box, QStringLiteral("Labor per square foot"), prices.row(1),
                       &Entry::labor_rate, house_price([this] { return unit_cost(sheetrock_labor_rate(thickness())); }),
                       false}},
           .outputs = {{sheetrock_names::sheets_box, QStringLiteral("Sheets"), outputs.row(0), &Display::sheets},
                       {sheetrock_names::cost_box, QStringLiteral("Total cost"), outputs.row(1), &Display::cost},
                       {sheetrock_names::labor_box, QStringLiteral("Labor"), outputs.row(2), &Display::labor}},
           .enter_links = {{sheetrock_names::height_box, nullptr,
                            [this] {
                                // Decided when Enter is pressed: on the ceiling it goes to
                                // Command2, otherwise to the walls' Calculate.
                                return ceiling() ? sheetrock_names::ceiling_calculate_button
                                                 : common::ui::calculator_names::calculate;
                            }},
                           {"Option1", "Option3"},
                           {sheetrock_names::five_eighths, sheetrock_names::labor_rate_box},
                           {sheetrock_names::labor_rate_box, sheetrock_names::length_box},
                           {sheetrock_names::sheets_box, sheetrock_names::cost_box},
                           {sheetrock_names::cost_box, sheetrock_names::labor_box},
                           {sheetrock_names::labor_box, sheetrock_names::length_box}},
           .tab_order = {sheetrock_names::length_box, sheetrock_names::height_box, "Option1",
                         sheetrock_names::five_eighths, "Option3", sheetrock_names::size_4x10,
                         sheetrock_names::size_4x12, "Option6", "Option7", common::ui::calculator_names::calculate,
                         sheetrock_names::ceiling_calculate_button, "Command5", "Command8",
                         common::ui::calculator_names::clear, common::ui::calculator_names::exit},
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
                       {sheetrock_names::five_eighths,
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
                       {.name = sheetrock_names::size_4x10,
                        .caption = QStringLiteral("4x10"),
                        .place = {1740, 2040, 900, 285},
                        .changed = size_chosen,
                        .set = "size"},
                       {.name = sheetrock_names::size_4x12,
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
           .labels = {{sheetrock_names::surface_label,
                       QStringLiteral("Walls"),
                       {90, 120, 1500, 330},
                       nullptr,
                       QColor(255, 0, 0),
                       12,
                       false}},
           // The ceiling's own "&Calculate" stands where the walls' one does.
           .buttons = {{sheetrock_names::ceiling_calculate_button, QStringLiteral("&Calculate"), calculate_place,
                        [this] { ceiling_calculate(); }}},
           .focus = &Display::focus});
    // Hidden at start, since form_load stores walls as the surface and the Walls option starts
    // checked.
    show_controls({sheetrock_names::ceiling_calculate_button}, false);
}

sheetrock_thickness sheetrock_calculator::thickness() const {
    // Anything other than 5/8 counts as 1/2, including no button checked.
    return chosen(sheetrock_names::five_eighths) ? sheetrock_thickness::five_eighths : sheetrock_thickness::half;
}

// Checks 4x10, then 4x12; with neither checked, the result is 4x8.
sheetrock_size sheetrock_calculator::size() const {
    if (chosen(sheetrock_names::size_4x10)) return sheetrock_size::s4x10;
    if (chosen(sheetrock_names::size_4x12)) return sheetrock_size::s4x12;
    return sheetrock_size::s4x8;
}

sheetrock_entry sheetrock_calculator::typed() const {
    // entry() supplies the four texts; thickness and size come from the buttons and replace the
    // defaults sheetrock_entry starts with.
    sheetrock_entry e = entry();
    e.thickness = thickness();
    e.size = size();
    return e;
}

void sheetrock_calculator::show_ceiling_titles() {
    // The labels change before any arithmetic runs, so a ceiling Calculate shows ceiling titles
    // even if its figures then cannot be read.
    label(sheetrock_names::surface_label)->setText(QStringLiteral("Ceiling"));
    label(sheetrock_names::height_label)->setText(QStringLiteral("Width in feet  "));
    sheetrock_include(sheetrock_program_records());
    // Focus returns to the length box for the next piece.
    move_focus(sheetrock_names::length_box);
}

// One step of the frame, as the walls one: the titles first, then the figures under the error trap.
void sheetrock_calculator::ceiling_calculate() {
    // Both steps share one trap, and show receives a display only if sheetrock_calculate returns.
    run_trapped([this] {
        show_ceiling_titles();
        // Passes true for the ceiling directly; this button is visible only while the stored
        // surface is the ceiling.
        show(sheetrock_calculate(typed(), true, sheetrock_program_records()));
    });
}

void sheetrock_calculator::add_to() {
    // Titles change only on the ceiling; sheetrock_add_to reads the surface from the sums itself,
    // so both follow the same stored value.
    if (ceiling()) show_ceiling_titles();
    show(sheetrock_add_to(typed(), sheetrock_program_records()));
}

void sheetrock_calculator::on_cost() {
    // The unit-cost table opens as a window of its own, through its key.
    common::show_window(window_keys::sheetrock_costs);
}

// The labour rate of the new thickness as plain digits, and the price of a sheet of the chosen size in it.
void sheetrock_calculator::choose_thickness(sheetrock_thickness t) {
    // The mode is stored first; the two refills then read thickness and size from the buttons
    // through the lambdas given to build.
    sheetrock_choose_thickness(t, sheetrock_program_records());
    refill_price(sheetrock_names::labor_rate_box, price_shown::plain);
    refill_price(sheetrock_names::sheet_price_box);
    // Focus moves on to the size buttons.
    move_focus(sheetrock_names::size_4x12);
}

void sheetrock_calculator::choose_size() {
    // The sheet price depends on both thickness and size, and the labor rate only on thickness;
    // both boxes are refilled.
    refill_price(sheetrock_names::sheet_price_box);
    refill_price(sheetrock_names::labor_rate_box);
}

// A new surface starts with empty boxes and its own "&Calculate"; the prices, the estimate and the sums stay.
void sheetrock_calculator::choose_surface(bool on_ceiling) {
    // Stored before anything else, so ceiling() and the Enter link already answer for the new
    // surface.
    sheetrock_choose_surface(on_ceiling, sheetrock_program_records());
    for (const char* name : {sheetrock_names::length_box, sheetrock_names::height_box, sheetrock_names::sheets_box,
                             sheetrock_names::cost_box, sheetrock_names::labor_box})
        box(name)->setText(QStringLiteral(" "));
    // The two Calculate buttons get opposite visibility, so exactly one shows.
    button(common::ui::calculator_names::calculate)->setVisible(!on_ceiling);
    button(sheetrock_names::ceiling_calculate_button)->setVisible(on_ceiling);
    label(sheetrock_names::surface_label)->setText(on_ceiling ? QStringLiteral("Ceiling") : QStringLiteral("Walls"));
    // On the ceiling the height box holds the ceiling's width, and its label says so.
    label(sheetrock_names::height_label)
        ->setText(on_ceiling ? QStringLiteral("Width in feet") : QStringLiteral("Height in feet"));
    move_focus(sheetrock_names::length_box);
}

} // namespace estimator
