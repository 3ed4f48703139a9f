/*
 * Builds the Piers window from a layout and a table of boxes, prices and option buttons, and
 * connects it to the pier arithmetic. Calculate reads the checked option and hands the typed boxes
 * and the program's records to piers_calculate. Clicking an option blanks the results, drops the
 * other options' money from the estimate and refills both price boxes. Clear resets the pier
 * figures in the global estimate.
 */
#include "trellan/calc_structure/piers_calculator.h"

#include "trellan/model/estimate_module.h"

namespace trellan {

piers_calculator::piers_calculator() {
    using Entry = piers_entry;
    using Display = piers_display;
    const deck_layout layout{.caption = QStringLiteral("Piers"),
                             .width = 7950,
                             .height = 3345,
                             .panel_left = 5160,
                             .panel_height = 2040,
                             .panel_buttons_top = 1620,
                             .cost_title_top = 1740};
    common::ui::calculator_design design = deck_design(layout);
    // The trailing space is part of the caption.
    design.calculate_caption = QStringLiteral("&Calculate ");
    design.clear_focus = piers_names::diameter_box;
    // The labels stand over the "Round Piers" panel, the boxes beside it.
    const box_column inputs{210, 2040, 2460, 900, 510};
    const box_column prices{90, 1140, 1320, 1080, 2100};
    const box_column outputs{60, 1440, 1560, 1020, 120};
    // Only the half-sacks row starts checked and is a tab stop. Each row's click passes its own
    // option to option_clicked.
    const auto option_row = [this](const char* name, const char* caption, int top, pier_option o) {
        return common::ui::choice_row{.name = name,
                                      .caption = QString::fromLatin1(caption),
                                      .place = {3480, top, 1620, 255},
                                      .checked = o == pier_option::half_sacks,
                                      .tab_stop = o == pier_option::half_sacks,
                                      .clicked = [this, o] { option_clicked(o); }};
    };
    // The price rows compute their unit cost through lambdas that call option(), so the price
    // boxes follow whichever button is checked when they are refilled.
    build(
        std::move(design),
        {.inputs = {{piers_names::diameter_box, QStringLiteral(" Diameter in inches"), inputs.row(0), &Entry::diameter},
                    {"Text2", QStringLiteral(" Depth in inches"), inputs.row(1), &Entry::depth},
                    {"Text3", QStringLiteral(" Pier number"), inputs.row(2), &Entry::count}},
         // Both price boxes only show the option's prices: Calculate prices with the table's.
         .prices = {{piers_names::concrete_price_box, QStringLiteral("Concrete"), prices.row(0), &Entry::concrete_price,
                     deck_price([this] { return pier_concrete_price(option()); }), false},
                    {piers_names::labor_price_box, QStringLiteral("Labor"), prices.row(1), &Entry::labor_price,
                     deck_price([this] { return pier_labor_price(option()); }), false}},
         .outputs = {{piers_names::sacks_box, QStringLiteral("Concrete sacks"), outputs.row(0), &Display::sacks},
                     {piers_names::yards_box, QStringLiteral("Concrete yards"), outputs.row(1), &Display::yards},
                     {piers_names::cost_box, QStringLiteral("Concrete cost"), outputs.row(2), &Display::cost},
                     {piers_names::labor_cost_box, QStringLiteral("Concrete labor"), outputs.row(3),
                      &Display::labor_cost}},
         // Enter in a price box moves nothing.
         .enter_links = {{piers_names::concrete_price_box, nullptr}, {piers_names::labor_price_box, nullptr}},
         .groups = {{"Picture4", {90, 90, 2280, 1530}}, {"Picture5", {1740, 60, 450, 330}, true, {}, "Picture4"}},
         .choices = {option_row("Option1", "1/2 cu. sacks", 540, pier_option::half_sacks),
                     option_row(piers_names::two_thirds_sacks, "2/3 cu. sacks", 900, pier_option::two_thirds_sacks),
                     option_row(piers_names::yards, "Cubic yards", 1260, pier_option::yards)},
         .labels = {{"Label1",
                     QStringLiteral("Round Piers"),
                     {60, 30, 1620, 330},
                     "Picture4",
                     QColor(255, 0, 0),
                     12,
                     false}}});
}

void piers_calculator::calculate() {
    // The option is read from the buttons at the moment of the click, not from any stored state.
    show(piers_calculate(option(), entry(), program_records_with<pier_sums>()));
}

void piers_calculator::on_clear() {
    // Works on the program-wide estimate, so the pier count and include flag stay for the next
    // Calculate.
    piers_clear(estimate_module::estimate());
}

// When neither Option2 nor Option3 is checked, the window counts in half sacks.
pier_option piers_calculator::option() const {
    if (chosen(piers_names::two_thirds_sacks)) return pier_option::two_thirds_sacks;
    if (chosen(piers_names::yards)) return pier_option::yards;
    return pier_option::half_sacks;
}

void piers_calculator::option_clicked(pier_option picked) {
    // A single space, not an empty string, is written to the four result boxes.
    set_texts({piers_names::sacks_box, piers_names::yards_box, piers_names::cost_box, piers_names::labor_cost_box},
              QStringLiteral(" "));
    // Only cost and labour of the other options are dropped; the quantities stay.
    piers_option_chosen(picked, estimate_module::estimate());
    // Both price boxes are refilled through the deck_price lambdas, which ask option() again.
    refill_price(piers_names::concrete_price_box);
    refill_price(piers_names::labor_price_box);
    // Only the half-sacks click moves the focus on to Calculate.
    if (picked == pier_option::half_sacks) move_focus(common::ui::calculator_names::calculate);
}

} // namespace trellan
