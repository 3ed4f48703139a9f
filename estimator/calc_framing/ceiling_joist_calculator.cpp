/*
 * Runs the "Ceiling joist" window, which covers two ceiling areas picked by a part option. The
 * constructor declares every box, option, group and label in one build() call. Calculate gathers
 * the options and typed entry, hands them to joist_calculate with the program records, and shows
 * the returned display. The custom insulation name box is wrapped in a filled_box, which tells a
 * name the user typed from one the window filled, so that Calculate stores only typed names.
 * Insulation and part options reset the price, name and output boxes through insulation_chosen and
 * part_chosen.
 */
#include "estimator/calc_framing/ceiling_joist_calculator.h"

#include "estimator/calc_framing/part_title.h"
#include "estimator/model/estimate_module.h"

#include <QLineEdit>

namespace estimator {

namespace {
using Costs = house_unit_costs;
}

// Every control named in tab_order, enter_links or the callbacks must be declared in this one
// build() call, because the later lookups find controls by these objectNames.
ceiling_joist_calculator::ceiling_joist_calculator() {
    using Entry = joist_entry;
    using Display = joist_display;
    const house_layout layout{.caption = QStringLiteral("Ceiling joist"),
                              .width = 6180,
                              .height = 4785,
                              .panel_left = 3300,
                              .panel_height = 2760,
                              .panel_buttons_top = 2340,
                              .cost_title_top = 2700,
                              .exit_refreshes_menu = true,
                              .panel = "Picture3"};
    const box_column inputs{90, 2300, 2430, 705, 480};
    const box_column prices{90, 2100, 2115, 1020, 3060};
    // The output column's width follows the panel: panel width less 1770, so a wider panel widens
    // the output boxes.
    const box_column outputs{60, 1650, 1710, layout.panel_width() - 1770, 120};
    // The part group sits below the panel: 900 plus the panel height plus a gap of 90, here 900 +
    // 2760 + 90 = 3750.
    const int part_top = 900 + layout.panel_height + 90;
    // Calculate stores these prices; Exit leaves them.
    build(house_design(layout),
          {.inputs = {{ceiling_names::length_box, QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {ceiling_names::width_box, QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
                      {ceiling_names::spacing_box, QStringLiteral("Joist spacing in inches"), inputs.row(2),
                       &Entry::spacing}},
           .prices = {{ceiling_names::wood_price_box, QStringLiteral("Wood per foot"), prices.row(0),
                       &Entry::wood_price, house_price(&Costs::cost_wood_ceiling_joist_per_foot), false},
                      {"Text5", QStringLiteral("Labor per foot"), prices.row(1), &Entry::labor_price,
                       house_price(&Costs::cost_wood_ceiling_joist_labor_per_foot), false},
                      {ceiling_names::insulation_price_box, QStringLiteral("Insulation per sq. ft."), prices.row(2),
                       &Entry::insulation_price, house_price([this] { return shown_rate(); }), false}},
           .outputs =
               {{ceiling_names::joists_box, QStringLiteral("Number of joists"), outputs.row(0), &Display::joists},
                {ceiling_names::total_feet_box, QStringLiteral("Total  feet "), outputs.row(1), &Display::total_feet},
                {ceiling_names::insulation_sqft_box, QStringLiteral("Insulation sq. ft."), outputs.row(2),
                 &Display::insulation_sqft},
                {ceiling_names::wood_cost_box, QStringLiteral("Wood cost"), outputs.row(3), &Display::wood_cost},
                {ceiling_names::labor_cost_box, QStringLiteral("Labor cost"), outputs.row(4), &Display::labor_cost},
                {ceiling_names::insulation_cost_box, QStringLiteral("Insulation cost"), outputs.row(5),
                 &Display::insulation_cost}},
           .enter_links = {{"Command1", "Command3"},
                           {ceiling_names::parallel_yes, "Option3"},
                           {"Option2", ceiling_names::wood_price_box},
                           {"Option3", ceiling_names::wood_price_box},
                           {ceiling_names::joists_box, ceiling_names::total_feet_box},
                           {ceiling_names::total_feet_box, ceiling_names::wood_cost_box},
                           {ceiling_names::wood_cost_box, ceiling_names::labor_cost_box},
                           {ceiling_names::labor_cost_box, ceiling_names::length_box}},
           .tab_order = {ceiling_names::length_box,
                         ceiling_names::width_box,
                         ceiling_names::spacing_box,
                         ceiling_names::parallel_yes,
                         "Option3",
                         "Command1",
                         ceiling_names::wood_price_box,
                         "Text5",
                         "Option2",
                         ceiling_names::part_title_box,
                         ceiling_names::custom_insulation,
                         ceiling_names::custom_name_box,
                         ceiling_names::insulation_price_box,
                         "Option5",
                         ceiling_names::part_two,
                         ceiling_names::insulation_cost_box,
                         ceiling_names::insulation_sqft_box,
                         ceiling_names::labor_cost_box,
                         "Command4",
                         ceiling_names::joists_box,
                         "Command3",
                         ceiling_names::wood_cost_box,
                         ceiling_names::total_feet_box},
           .groups = {{"Picture1", {90, 2100, 3045, 570}}, {"Picture2", {3300, part_top, 2820, 540}, false}},
           .choices = {{ceiling_names::parallel_yes, QStringLiteral("Yes"), {2250, 1560, 800, 255}, nullptr, true},
                       {"Option2", QStringLiteral("No"), {2250, 1830, 800, 255}},
                       {"Option3",
                        QStringLiteral("R19"),
                        {60, 270, 800, 255},
                        "Picture1",
                        true,
                        true,
                        [this](bool) { insulation_chosen(); }},
                       {ceiling_names::custom_insulation,
                        QStringLiteral("Other"),
                        {950, 270, 850, 255},
                        "Picture1",
                        false,
                        true,
                        [this](bool) { insulation_chosen(); }},
                       {"Option5",
                        QStringLiteral("Ceiling joist one"),
                        {0, 0, 2400, 255},
                        "Picture2",
                        true,
                        true,
                        [this](bool) { part_chosen(); }},
                       {ceiling_names::part_two,
                        QStringLiteral("Ceiling joist two"),
                        {0, 270, 2400, 255},
                        "Picture2",
                        false,
                        true,
                        [this](bool) { part_chosen(); }}},
           .labels = {{"label_Option1", QStringLiteral("Are joists parallel to the length?"), {90, 1560, 2100, 480}},
                      {"Label4", QStringLiteral(" Insulation"), {30, 30, 1200, 255}, "Picture1", QColor(255, 0, 0)}},
           // The custom insulation's name: Calculate stores it where the user edited it.
           .texts = {part_title(ceiling_names::part_title_box, QStringLiteral("Ceiling joist one"), 90, 60, 3000),
                     {.name = ceiling_names::custom_name_box,
                      .place = {1850, 240, 700, 285},
                      .within = "Picture1",
                      .tab_stop = false}},
           .refusal = &Display::refused});
    // Wrapped after build(), because the name box only exists once build() has made it; the caret
    // goes to the end of a filled name.
    custom_name_ = common::ui::filled_box(box(ceiling_names::custom_name_box), common::ui::filled_box::caret::at_end);
}

// Calculate gathers the part, the parallel option, the insulation choice and its rate, then the
// typed boxes, and passes them all to joist_calculate.
void ceiling_joist_calculator::calculate() {
    joist_choices k;
    k.part = part();
    k.parallel = chosen(ceiling_names::parallel_yes);
    // Insulation 1 means the custom ("Other") kind, 0 means R19.
    k.insulation = custom() ? 1 : 0;
    // The rate passed is the same unit cost that the insulation price box was filled from, so the
    // stored price and the shown box agree.
    k.insulation_price = shown_rate();
    joist_entry in = entry();
    // A name the user typed for the custom insulation is kept; one the window put there is not stored again.
    if (custom() && custom_name_.edited()) in.custom_name = custom_name_.box()->text();
    // A refused entry comes back in Display::refused, which build() named as the refusal field.
    show(joist_calculate(ceiling_trade(), k, in, joist_program_records(), user()));
    // Runs after every Calculate, whether or not a name was stored, so the filled_box's record of
    // what is stored follows this Calculate.
    custom_name_.mark_stored();
}

// The insulation price box stands for the custom rate while "Other" is chosen, and for the R19
// rate otherwise.
unit_cost ceiling_joist_calculator::shown_rate() const {
    return custom() ? unit_cost(&Costs::insulat_cost_custom_per_sqft) : unit_cost(&Costs::insulat_cost_r19_per_sqft);
}

// Both insulation options call this and ignore the bool, so it can run more than once for a single
// switch and must give the same result each time.
void ceiling_joist_calculator::insulation_chosen() {
    // Refilled through shown_rate, so the box now shows the rate of the option that is checked.
    refill_price(ceiling_names::insulation_price_box);
    // The name box is shown only with "Other"; R19 needs no name.
    custom_name_.box()->setVisible(custom());
    if (!custom()) return;
    // fill() marks the text as the window's own, so a Calculate made without editing it does not
    // store it back.
    custom_name_.fill(estimate_module::costs().insulat_cost_custom_name.text());
    // Focus skips the name and goes to the wood price.
    move_focus(ceiling_names::wood_price_box);
}

// The base shows the record first; the name box is then brought in line with the cost table as it
// is now.
void ceiling_joist_calculator::show_record_now() {
    common::ui::CalculatorFrame::show_record_now();
    // A name the user typed waits for Calculate to store it; otherwise the box shows the table's. The table pads
    // a name with blanks: one it holds as the box shows it stays as shown.
    const auto unpadded = [](QString text) {
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text;
    };
    const QString now = estimate_module::costs().insulat_cost_custom_name.text();
    // Only with "Other" chosen, and only when the names differ beyond padding, is the box
    // refilled. A typed name that differs is also replaced, which is why the header says that only
    // an untouched name tracks the table.
    if (custom() && unpadded(custom_name_.box()->text()) != unpadded(now)) custom_name_.refill(now);
}

// Runs for each toggle of either part option; the part title and the boxes follow part() at that
// moment.
void ceiling_joist_calculator::part_chosen() {
    const bool two = part() == 1;
    box(ceiling_names::part_title_box)
        ->setText(two ? QStringLiteral("Ceiling joist two") : QStringLiteral("Ceiling joist one"));
    // Each input and each joist output is blanked with a single space, whichever part is chosen.
    set_texts({ceiling_names::length_box, ceiling_names::width_box, ceiling_names::spacing_box,
               ceiling_names::joists_box, ceiling_names::total_feet_box, ceiling_names::wood_cost_box,
               ceiling_names::labor_cost_box},
              QStringLiteral(" "));
    if (two) {
        // Blanked by the window, not typed: Calculate leaves the table's name.
        custom_name_.fill(QStringLiteral(" "));
        // The insulation outputs are blanked only on moving to part two; moving back to part one
        // keeps them.
        set_texts({ceiling_names::insulation_sqft_box, ceiling_names::insulation_cost_box}, QStringLiteral(" "));
    }
    // Focus returns to the length box so the new part can be typed from the top.
    move_focus(ceiling_names::length_box);
}

} // namespace estimator
