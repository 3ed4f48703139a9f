/*
 * Builds the Rafters window from one table of inputs, prices, outputs, options and focus order,
 * which is passed to build. typed adds the ridge and section options to the box texts and hands
 * the result to rafter_calculate. Choosing a section retitles the window and blanks its input and
 * output boxes, while the estimate keeps both sections' figures.
 */
#include "estimator/calc_roof/rafter_calculator.h"

#include "common/ui/ridge_question.h"

#include <QLineEdit>

namespace estimator {

rafter_calculator::rafter_calculator() {
    using Costs = house_unit_costs;
    using Entry = rafter_entry;
    using Display = rafter_display;
    // Positions and sizes are in twips; the outputs column below is sized from this panel's width.
    const house_layout layout{.caption = QStringLiteral("Rafters"),
                              .width = 7740,
                              .height = 4470,
                              .panel_left = 4080,
                              .panel_height = 2460,
                              .panel_buttons_top = 2040,
                              .cost_title_top = 3300,
                              .exit_refreshes_menu = true,
                              .pitch_help = twips_rect{3120, 1680, 720, 285},
                              .blue_exit = true};
    const box_column inputs{90, 2100, 2280, 780, 600};
    const box_column prices{90, 2100, 2280, 1020, 3690};
    // Outputs take the panel width less 1980, so they follow the layout's panel size.
    const box_column outputs{60, 1800, 1920, layout.panel_width() - 1980, 120};
    common::ui::calculator_design design = house_design(layout);
    // Picture1 holds the section choice here.
    design.panel.name = "Picture2";
    // Answering the ridge question sends the focus to the wood price box.
    const common::ui::ridge_question_rows ridge =
        common::ui::ridge_question(QStringLiteral("Ridge parallel to length of building?"), {90, 2460, 3810, 735},
                                   [this] { move_focus(rafter_names::wood_price_box); });
    // The flag is ignored: choose_section reads the checked option itself through section().
    const auto section_chosen = [this](bool) { choose_section(); };
    // Enter in the count box moves to the rafter length box and from there back to the length box.
    // Section one starts checked, and its title shows in a red read-only box.
    build(
        std::move(design),
        {.inputs = {{rafter_names::length_box, QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                    {rafter_names::width_box, QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
                    {rafter_names::overhang_box, QStringLiteral("Overhang in inches"), inputs.row(2), &Entry::overhang},
                    {rafter_names::pitch_box, QStringLiteral("Pitch of roof "), inputs.row(3), &Entry::pitch},
                    {rafter_names::spacing_box, QStringLiteral("Spacing in inches"), inputs.row(4), &Entry::spacing}},
         .prices = {{rafter_names::wood_price_box, QStringLiteral("Wood per foot"), prices.row(0), &Entry::wood_price,
                     house_price(&Costs::cost_wood_rafter_per_foot), false},
                    {"text7", QStringLiteral("Labor per foot"), prices.row(1), &Entry::labor_price,
                     house_price(&Costs::cost_wood_rafter_labor_per_foot), false}},
         .outputs =
             {{rafter_names::count_box, QStringLiteral("Number of rafters"), outputs.row(0), &Display::count},
              {rafter_names::rafter_length_box, QStringLiteral("Rafter length "), outputs.row(1), &Display::length},
              {rafter_names::wood_feet_box, QStringLiteral("Total wood feet"), outputs.row(2), &Display::wood_feet},
              {rafter_names::wood_cost_box, QStringLiteral("Rafter cost"), outputs.row(3), &Display::wood_cost},
              {rafter_names::labor_cost_box, QStringLiteral("Labor cost"), outputs.row(4), &Display::labor_cost}},
         .enter_links = {{rafter_names::count_box, rafter_names::rafter_length_box},
                         {rafter_names::rafter_length_box, rafter_names::length_box}},
         .tab_order = {rafter_names::length_box, rafter_names::width_box, rafter_names::overhang_box,
                       rafter_names::pitch_box, rafter_names::spacing_box, common::ui::ridge_question_names::yes,
                       common::ui::ridge_question_names::no, rafter_names::section_one, rafter_names::section_two,
                       "Command1", "Command4", "Command3"},
         .groups = {ridge.frame, {"Picture1", {4080, 3480, 3570, 840}}},
         .choices = {ridge.yes,
                     ridge.no,
                     {rafter_names::section_one,
                      rafter_section_title(1),
                      {120, 90, 2700, 285},
                      "Picture1",
                      true,
                      true,
                      section_chosen},
                     {rafter_names::section_two,
                      rafter_section_title(2),
                      {120, 450, 2700, 285},
                      "Picture1",
                      false,
                      true,
                      section_chosen}},
         .labels = {ridge.question},
         // The selected section's name as a title; nothing reads it.
         .texts = {{.name = rafter_names::section_title_box,
                    .place = {90, 90, 3810, 375},
                    .text = rafter_section_title(1),
                    .title_color = QColor(255, 0, 0),
                    .read_only = true}},
         .refusal = &Display::refused,
         .focus = &Display::focus});
}

// entry() gives the box texts; the two options are read here, and section is 2 only when Option4
// is checked.
rafter_entry rafter_calculator::typed() const {
    rafter_entry e = entry();
    e.ridge_along_length = chosen(common::ui::ridge_question_names::yes);
    e.section = section();
    return e;
}

// A new section starts with empty boxes; its stored figures and the other section's stay.
void rafter_calculator::choose_section() {
    // section() reads Option4, so the title is right whichever option fired.
    box(rafter_names::section_title_box)->setText(rafter_section_title(section()));
    // The price boxes are not in this list, so typed prices stay.
    for (const char* name :
         {rafter_names::length_box, rafter_names::width_box, rafter_names::overhang_box, rafter_names::pitch_box,
          rafter_names::spacing_box, rafter_names::count_box, rafter_names::rafter_length_box,
          rafter_names::wood_feet_box, rafter_names::wood_cost_box, rafter_names::labor_cost_box})
        box(name)->setText(QStringLiteral(" "));
    // Focus returns to the first input for the new section.
    move_focus(rafter_names::length_box);
}

} // namespace estimator
