/*
 * Builds the roofing window: its layout, four dimension boxes, two price boxes tied to the roofing
 * unit costs, six output boxes and the ridge-direction question. It then gathers what the user
 * typed and chose into a roofing_entry. The class's overrides pass that entry, with the program's
 * records, to the roofing arithmetic and show the display it returns.
 */
#include "estimator/calc_roof/roofing_calculator.h"

#include "common/ui/ridge_question.h"

#include <QLineEdit>

namespace estimator {

roofing_calculator::roofing_calculator() {
    using Costs = house_unit_costs;
    using Entry = roofing_entry;
    using Display = roofing_display;
    const house_layout layout{.caption = QStringLiteral("Roofing"),
                              .width = 7740,
                              .height = 3810,
                              .panel_left = 4080,
                              .panel_height = 2820,
                              .panel_buttons_top = 2400,
                              .cost_title_top = 2520,
                              .add_to = true,
                              .exit_refreshes_menu = true,
                              .pitch_help = common::ui::twips_rect{3120, 1200, 720, 285},
                              .blue_exit = true};
    const box_column inputs{90, 2100, 2280, 780, 120};
    const box_column prices{90, 2100, 2280, 1020, 2910};
    const box_column outputs{60, 1800, 1920, layout.panel_width() - 1980, 120};
    // The roof count's label is long: its box stands in the last column.
    const int count_box_left = layout.panel_width() - 60 - 480;
    // Both stand on the output column's sixth row. The label sits 45 lower than the box and is 255
    // high against the box's 285.
    const box_place count_row = {{60, outputs.row_top(5) + 45, count_box_left - 120, 255},
                                 {count_box_left, outputs.row_top(5), 480, 285}};
    // The question's callback moves focus to Text5, the roofing price box, skipping past the pitch
    // and option buttons.
    const common::ui::ridge_question_rows ridge =
        common::ui::ridge_question(QStringLiteral("Roof parallel to length of building?"), {90, 1620, 3810, 735},
                                   [this] { move_focus(roofing_names::roofing_price_box); });
    // Each price box is tied to the same unit-cost field that store_prices writes on Calculate and
    // Add to. The Enter links chain text7 to Text8, Text8 to text9 and text9 back to text1. The
    // tab order puts the ridge Yes and No between the pitch and the command buttons.
    build(house_design(layout),
          {.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {"text2", QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
                      {"text3", QStringLiteral("Overhang in inches"), inputs.row(2), &Entry::overhang},
                      {"Text4", QStringLiteral("Pitch of roof "), inputs.row(3), &Entry::pitch}},
           .prices = {{roofing_names::roofing_price_box, QStringLiteral("Roofing per square "), prices.row(0),
                       &Entry::roofing_price, house_price(&Costs::cost_roofing_per_square), false},
                      {"text6", QStringLiteral("Labor per square"), prices.row(1), &Entry::labor_price,
                       house_price(&Costs::cost_roofing_labor_per_square), false}},
           .outputs = {{"text7", QStringLiteral("Number of squares"), outputs.row(0), &Display::squares},
                       {"Text8", QStringLiteral("Tar paper sq. ft."), outputs.row(1), &Display::tar_paper_sqft},
                       {"text9", QStringLiteral("Roofing cost"), outputs.row(2), &Display::roofing_cost},
                       {"Text10", QStringLiteral("Tar paper cost"), outputs.row(3), &Display::tar_paper_cost},
                       {"Text11", QStringLiteral("Labor cost"), outputs.row(4), &Display::labor_cost},
                       {roofing_names::roofs_box, QStringLiteral("Number of roofs calculated"), count_row,
                        &Display::roofs}},
           .enter_links = {{"text7", "Text8"}, {"Text8", "text9"}, {"text9", "text1"}},
           .tab_order = {"text1", "text2", "text3", "Text4", common::ui::ridge_question_names::yes,
                         common::ui::ridge_question_names::no, "Command1", "Command2", "Command4", "Command3"},
           .groups = {ridge.frame},
           .choices = {ridge.yes, ridge.no},
           .labels = {ridge.question},
           .refusal = &Display::refused,
           .focus = &Display::focus});
    // The count box shows 0 until the first Calculate or Add to fills it with the roof count.
    box(roofing_names::roofs_box)->setText(QStringLiteral("0"));
}

// entry() brings only the box texts; the ridge choice is read from the Yes button here, replacing
// the struct's default of true. Choosing No gives a roof whose ridge runs along the width.
roofing_entry roofing_calculator::typed() const {
    roofing_entry e = entry();
    e.ridge_along_length = chosen(common::ui::ridge_question_names::yes);
    return e;
}

} // namespace estimator
