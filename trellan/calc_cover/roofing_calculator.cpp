/*
 * Builds the "Roofing" window from a declarative table and connects its buttons to the roofing
 * arithmetic. The layout includes an "&Add to" button, and a parallel-to-length question whose
 * answer moves the focus on to the roofing price. The price boxes are bound directly to the deck's
 * roofing unit costs. Calculate, Add to and Clear, which are defined in the class itself, pass the
 * typed entry and the program's roofing records to the arithmetic and show the result. form_load
 * counts the window's opening and offers the deck's shared dimensions to the length and width
 * boxes.
 */
#include "trellan/calc_cover/roofing_calculator.h"

#include "common/ui/ridge_question.h"
#include "trellan/model/cover_count.h"
#include "trellan/model/estimate_module.h"

#include <QLineEdit>

namespace trellan {

roofing_calculator::roofing_calculator() {
    using Costs = deck_unit_costs;
    using Entry = roofing_entry;
    using Display = roofing_display;
    // With add_to set, the layout gives the window its "&Add to" button, which is connected to the
    // add_to override.
    const deck_layout layout{.caption = QStringLiteral("Roofing"),
                             .width = 8400,
                             .height = 3690,
                             .panel_left = 4080,
                             .panel_height = 2400,
                             .panel_buttons_top = 1980,
                             .cost_title_top = 2520,
                             .add_to = true,
                             .clear_focus = roofing_names::length_box,
                             .pitch_help = twips_rect{3120, 1200, 720, 285},
                             .help_caption = QStringLiteral(" Help")};
    const box_column inputs{90, 2100, 2280, 780, 120};
    const box_column prices{90, 2100, 2280, 1020, 2880};
    const box_column outputs{60, 1800, 1920, 1200, 120};
    // Answering the question moves the focus straight on to the roofing price box, Text5.
    common::ui::ridge_question_rows parallel =
        common::ui::ridge_question(QStringLiteral("Roof parallel to length of building?"), {90, 1620, 3810, 735},
                                   [this] { move_focus(roofing_names::roofing_price_box); });
    // The two answers are one stop of the Tab order.
    parallel.no.tab_stop = false;
    // Each price box is bound to a fixed deck unit cost, unlike the roof-sheet window, where the
    // price boxes follow the sheathing kind. Enter in the first three output boxes steps on
    // through the outputs and then wraps back to the length box.
    build(deck_design(layout),
          {.inputs = {{roofing_names::length_box, QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {roofing_names::width_box, QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
                      {"text3", QStringLiteral("Overhang in inches"), inputs.row(2), &Entry::overhang},
                      {"text4", QStringLiteral("Pitch of roof "), inputs.row(3), &Entry::pitch}},
           // Calculate and an accepted "&Add to" store them; Exit does not.
           .prices = {{roofing_names::roofing_price_box, QStringLiteral("Cost per square "), prices.row(0),
                       &Entry::roofing_price, deck_price(&Costs::cost2_roofing_per_square), false},
                      {"text6", QStringLiteral("Labor per square"), prices.row(1), &Entry::labor_price,
                       deck_price(&Costs::cost2_roofing_labor_per_square), false}},
           .outputs = {{"Text7", QStringLiteral("Number of squares"), outputs.row(0), &Display::squares},
                       {"text8", QStringLiteral("Sq. ft. tar paper"), outputs.row(1), &Display::tar_paper_sqft},
                       {"text9", QStringLiteral("Roofing cost"), outputs.row(2), &Display::roofing_cost},
                       {"text10", QStringLiteral("Tar paper cost"), outputs.row(3), &Display::tar_paper_cost},
                       {"Text11", QStringLiteral("Labor cost"), outputs.row(4), &Display::labor_cost}},
           .enter_links = {{"Text7", "text8"}, {"text8", "text9"}, {"text9", roofing_names::length_box}},
           .tab_order = {roofing_names::length_box, roofing_names::width_box, "text3", "text4",
                         common::ui::ridge_question_names::yes, common::ui::ridge_question_names::no, "Command1",
                         "Command2", "Command4", "Command3"},
           .groups = {parallel.frame},
           .choices = {parallel.yes, parallel.no},
           .labels = {parallel.question},
           .refusal = &Display::refused});
}

// The opening is counted in the estimate before the shared base load runs. The offer of the deck's
// dimensions to the length and width boxes comes last.
void roofing_calculator::form_load() {
    deck_estimate& e = estimate_module::estimate();
    count_cover_window_opened(e);
    CalculatorFrame::form_load();
    offer_shared_dimensions(roofing_names::length_box, roofing_names::width_box);
}

} // namespace trellan
