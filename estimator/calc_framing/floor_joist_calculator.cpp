/*
 * Runs the "Floor joist" window, which covers two floor areas picked by a part option and offers
 * R11, R19 or no insulation. build() declares all the controls. Calculate turns the options into
 * joist_choices and passes them with the typed entry to joist_calculate. The insulation price box
 * follows shows_r19_, which only the R11 and R19 options set through rate_chosen; "None" only
 * blanks the insulation outputs. Switching part blanks every input and output box.
 */
#include "estimator/calc_framing/floor_joist_calculator.h"

#include "estimator/calc_framing/part_title.h"

#include <QLineEdit>

namespace estimator {

namespace {
using Costs = house_unit_costs;
}

// As in the ceiling window, every control the callbacks or orders name must be declared here, by
// objectName.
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
    // The output column's width is the panel width less 1770, so it widens with the panel.
    const box_column outputs{60, 1650, 1710, layout.panel_width() - 1770, 120};
    // The part group sits below the panel: 900 + 2760 + 90 = 3750 here.
    const int part_top = 900 + layout.panel_height + 90;
    // The insulation price is read through shown_rate each time the box is filled, so it tracks
    // the last R11 or R19 choice.
    build(house_design(layout),
          {.inputs = {{flojoist_names::length_box, QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {flojoist_names::width_box, QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
                      {flojoist_names::spacing_box, QStringLiteral("Joist spacing in inches"), inputs.row(2),
                       &Entry::spacing}},
           .prices = {{"Text4", QStringLiteral("Wood per foot"), prices.row(0), &Entry::wood_price,
                       house_price(&Costs::cost_wood_floor_joist_per_foot), false},
                      {"Text5", QStringLiteral("Labor per foot"), prices.row(1), &Entry::labor_price,
                       house_price(&Costs::cost_wood_floor_joist_labor_per_foot), false},
                      {flojoist_names::insulation_price_box, QStringLiteral("Insulation per sq. ft."), prices.row(2),
                       &Entry::insulation_price, house_price([this] { return shown_rate(); }), false}},
           .outputs =
               {{flojoist_names::joists_box, QStringLiteral("Number of joists"), outputs.row(0), &Display::joists},
                {flojoist_names::total_feet_box, QStringLiteral("Total feet "), outputs.row(1), &Display::total_feet},
                {flojoist_names::insulation_sqft_box, QStringLiteral("Insulation sq. ft."), outputs.row(2),
                 &Display::insulation_sqft},
                {flojoist_names::wood_cost_box, QStringLiteral("Wood cost"), outputs.row(3), &Display::wood_cost},
                {flojoist_names::labor_cost_box, QStringLiteral("Labor cost"), outputs.row(4), &Display::labor_cost},
                {flojoist_names::insulation_cost_box, QStringLiteral("Insulation cost"), outputs.row(5),
                 &Display::insulation_cost}},
           .enter_links = {{"Command1", "Command3"},
                           {flojoist_names::parallel_yes, "Option3"},
                           {"Option3", "Text4"},
                           {flojoist_names::joists_box, flojoist_names::total_feet_box},
                           {flojoist_names::total_feet_box, flojoist_names::wood_cost_box},
                           {flojoist_names::wood_cost_box, flojoist_names::labor_cost_box},
                           {flojoist_names::labor_cost_box, flojoist_names::length_box}},
           .tab_order = {flojoist_names::length_box,
                         flojoist_names::width_box,
                         flojoist_names::spacing_box,
                         flojoist_names::parallel_yes,
                         "Option3",
                         "Command1",
                         "Text4",
                         "Text5",
                         "Option2",
                         flojoist_names::part_title_box,
                         flojoist_names::insulation_r19,
                         flojoist_names::insulation_price_box,
                         flojoist_names::no_insulation,
                         "Option6",
                         flojoist_names::part_two,
                         flojoist_names::insulation_cost_box,
                         flojoist_names::insulation_sqft_box,
                         flojoist_names::labor_cost_box,
                         "Command4",
                         flojoist_names::joists_box,
                         "Command3",
                         flojoist_names::wood_cost_box,
                         flojoist_names::total_feet_box},
           .groups = {{"Picture1", {90, 2100, 3045, 570}}, {"Picture2", {3300, part_top, 2820, 540}, false}},
           .choices = {{flojoist_names::parallel_yes, QStringLiteral("Yes"), {2250, 1560, 800, 255}, nullptr, true},
                       {"Option2", QStringLiteral("No"), {2250, 1830, 800, 255}, nullptr, false, false},
                       {"Option3",
                        QStringLiteral("R11"),
                        {60, 270, 800, 255},
                        "Picture1",
                        true,
                        true,
                        [this](bool) { rate_chosen(false); }},
                       {flojoist_names::insulation_r19,
                        QStringLiteral("R19"),
                        {950, 270, 800, 255},
                        "Picture1",
                        false,
                        false,
                        [this](bool) { rate_chosen(true); }},
                       {flojoist_names::no_insulation,
                        QStringLiteral("None"),
                        {1850, 270, 900, 255},
                        "Picture1",
                        false,
                        false,
                        [this](bool) {
                            // "None" blanks the insulation outputs but leaves the rate box and
                            // shows_r19_ alone, so the last rate stays shown.
                            set_texts({flojoist_names::insulation_sqft_box, flojoist_names::insulation_cost_box},
                                      QStringLiteral(" "));
                        }},
                       {"Option6",
                        QStringLiteral("Floor joist one"),
                        {0, 0, 2400, 255},
                        "Picture2",
                        true,
                        true,
                        [this](bool) { part_chosen(); }},
                       {flojoist_names::part_two,
                        QStringLiteral("Floor joist two"),
                        {0, 270, 2400, 255},
                        "Picture2",
                        false,
                        true,
                        [this](bool) { part_chosen(); }}},
           .labels = {{"label_Option1", QStringLiteral("Are joists parallel  to the length?"), {90, 1560, 2100, 480}},
                      {"Label4", QStringLiteral("Insulation"), {60, 30, 960, 255}, "Picture1", QColor(255, 0, 0)}},
           .texts = {part_title(flojoist_names::part_title_box, QStringLiteral("Floor joist one"), 90, 60, 3000)},
           .refusal = &Display::refused});
}

// Gathers the part, the parallel option and the insulation choice, then calculates this part from
// the typed entry.
void floor_joist_calculator::calculate() {
    joist_choices k;
    k.part = part();
    k.parallel = chosen(flojoist_names::parallel_yes);
    // std::nullopt stands for no insulation; otherwise 1 is R19 and 0 is R11.
    k.insulation = chosen(flojoist_names::no_insulation)
                       ? std::nullopt
                       : std::optional<int>(chosen(flojoist_names::insulation_r19) ? 1 : 0);
    // The shown rate is passed even when "None" is chosen; it is the R11 or R19 rate last picked.
    k.insulation_price = shown_rate();
    show(joist_calculate(flojoist_trade(), k, entry(), joist_program_records(), user()));
}

// shows_r19_ starts false, so before any choice the box stands for the R11 rate.
unit_cost floor_joist_calculator::shown_rate() const {
    return shows_r19_ ? &Costs::insulat_cost_r19_per_sqft : &Costs::insulat_cost_r11_per_sqft;
}

// Records which rate the box stands for, then refills the box through shown_rate so that the box
// matches.
void floor_joist_calculator::rate_chosen(bool r19) {
    shows_r19_ = r19;
    refill_price(flojoist_names::insulation_price_box);
}

// Runs for each toggle of either part option; the title follows part() at that moment.
void floor_joist_calculator::part_chosen() {
    box(flojoist_names::part_title_box)
        ->setText(part() ? QStringLiteral("Floor joist two") : QStringLiteral("Floor joist one"));
    // Unlike the ceiling window, the insulation outputs are blanked on every part switch, in both
    // directions.
    set_texts({flojoist_names::length_box, flojoist_names::width_box, flojoist_names::spacing_box,
               flojoist_names::joists_box, flojoist_names::total_feet_box, flojoist_names::wood_cost_box,
               flojoist_names::labor_cost_box, flojoist_names::insulation_sqft_box,
               flojoist_names::insulation_cost_box},
              QStringLiteral(" "));
    // Focus returns to the length box for the new part.
    move_focus(flojoist_names::length_box);
}

} // namespace estimator
