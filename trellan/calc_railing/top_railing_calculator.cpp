/*
 * Builds the Top railing window from a layout table and ties its controls to the arithmetic.
 * Calculate reads the entry boxes, blanks the eight result boxes, then shows the display that
 * top_railing_calculate returns. Three groups of option buttons pick the top, middle and bottom
 * rail sizes, which choices() turns into a top_railing_choices. Their click handlers point the
 * wood box at a framing price and move the focus. The middle options show or hide the middle-rail
 * number box, and Enter from the length box passes that box by while it is hidden.
 */
#include "trellan/calc_railing/top_railing_calculator.h"

#include "common/numbers.h"
#include "trellan/calc_railing/railing_drawing.h"
#include "trellan/model/estimate_module.h"

#include <QLineEdit>

namespace trellan {

namespace {
using Costs = deck_unit_costs;

// The eight output boxes. They are blanked together before each result is shown, so any box the
// display leaves unset ends empty instead of keeping an old figure.
const std::vector<const char*> result_boxes = {top_railing_names::feet_2x4_box,   top_railing_names::feet_2x6_box,
                                               top_railing_names::feet_2x8_box,   top_railing_names::cost_2x4_box,
                                               top_railing_names::cost_2x6_box,   top_railing_names::cost_2x8_box,
                                               top_railing_names::wood_total_box, top_railing_names::labor_total_box};

// A red section heading of the window.
common::ui::frame_label heading(const char* name, const QString& caption, common::ui::twips_rect place) {
    // Section headings are pure red, 12 point and on one line.
    return {.name = name, .caption = caption, .place = place, .color = QColor(255, 0, 0), .points = 12, .wrap = false};
}
} // namespace

top_railing_calculator::top_railing_calculator() {
    using Entry = top_railing_entry;
    using Display = top_railing_display;
    const deck_layout layout{.caption = QStringLiteral("Top railing"),
                             .width = 6525,
                             .height = 4185,
                             .panel_left = 3240,
                             .panel_height = 2970,
                             .panel_buttons_top = 2580,
                             .cost_title_top = 3150,
                             .panel = "Picture2",
                             .clear = "Command3",
                             .exit = "Command4"};
    common::ui::calculator_design design = deck_design(layout);
    // Clear sends the focus back to the length box.
    design.clear_focus = top_railing_names::length_box;
    const box_column outputs{60, 1740, 1860, 1245, 90, 300};
    // Shared by both sized middle options, because choosing None hides the number box.
    const auto show_middle_number = [this] { control(top_railing_names::middle_rails_box)->setVisible(true); };
    // Controls are named by objectName. The middle-rail number box sits in the Picture5 group with
    // the middle options. The wood box takes its value from wood_shown_ through deck_price, so it
    // follows the last size clicked. The options with both flags set are 2x6 top, 2x4 middle and
    // 2x4 bottom, the same sizes top_railing_choices defaults to. Only those three options are in
    // the tab order. Bottom None has no handler, and bottom 2x6 leaves the focus where it is.
    build(
        std::move(design),
        {.inputs = {{top_railing_names::length_box,
                     QStringLiteral("Length"),
                     {{90, 465, 1200, 255}, {1320, 420, 900, 285}},
                     &Entry::length},
                    {.name = top_railing_names::middle_rails_box,
                     .label = QStringLiteral("Number"),
                     .place = {{1080, 60, 780, 255}, {1920, 30, 900, 285}},
                     .field = &Entry::middle_rails,
                     .kept = true,
                     .within = "Picture5"}},
         // Neither price box is stored on Exit: Calculate stores the labour rate, and nothing reads the wood box.
         .prices = {{top_railing_names::wood_price_box,
                     QStringLiteral("Wood"),
                     {{90, 3525, 600, 255}, {720, 3480, 900, 285}},
                     &Entry::wood_price,
                     deck_price([this] { return wood_shown_; }),
                     false},
                    {"Text2",
                     QStringLiteral("Labor"),
                     {{1740, 3525, 600, 255}, {2340, 3480, 810, 285}},
                     &Entry::labor_price,
                     deck_price(&Costs::costform_railing_labor_per_foot),
                     false}},
         .outputs =
             {{top_railing_names::feet_2x4_box, QStringLiteral("Total feet 2x4"), outputs.row(0), &Display::feet_2x4},
              {top_railing_names::feet_2x6_box, QStringLiteral("Total feet 2x6"), outputs.row(1), &Display::feet_2x6},
              {top_railing_names::feet_2x8_box, QStringLiteral("Total feet 2x8"), outputs.row(2), &Display::feet_2x8},
              {top_railing_names::cost_2x4_box, QStringLiteral("2x4 cost"), outputs.row(3), &Display::cost_2x4},
              {top_railing_names::cost_2x6_box, QStringLiteral("2x6 cost"), outputs.row(4), &Display::cost_2x6},
              {top_railing_names::cost_2x8_box, QStringLiteral("2x8 cost"), outputs.row(5), &Display::cost_2x8},
              {top_railing_names::wood_total_box, QStringLiteral("Total cost"), outputs.row(6), &Display::wood_total},
              {top_railing_names::labor_total_box, QStringLiteral("Labor cost"), outputs.row(7),
               &Display::labor_total}},
         // With no middle rails their number is hidden, and Enter passes it by.
         .enter_links = {{.from = top_railing_names::length_box,
                          .choose =
                              [this] {
                                  // This is checked when Enter is pressed in the length box, so it
                                  // always reflects the current middle choice; while the number
                                  // box is hidden, the focus goes straight to Calculate.
                                  return control(top_railing_names::middle_rails_box)->isHidden()
                                             ? common::ui::calculator_names::calculate
                                             : top_railing_names::middle_rails_box;
                              }},
                         {.from = top_railing_names::wood_price_box},
                         {.from = "Text2"}},
         .tab_order = {top_railing_names::length_box, "Option2", top_railing_names::middle_rails_box, "Option5",
                       "Option8", common::ui::calculator_names::calculate, "Command3", "Command4"},
         .groups = {{top_railing_names::drawing_picture, {3240, 60, 1860, 420}},
                    {"Picture5", {90, 1440, 3060, 630}},
                    {"Picture6", {90, 2460, 3060, 630}}},
         .choices =
             {{top_railing_names::top_2x4,
               QStringLiteral("2x4"),
               {720, 780, 660, 255},
               nullptr,
               false,
               false,
               [this](bool) { show_framing_price(&Costs::costform_framing_2x4_wood_per_foot); }},
              {"Option2",
               QStringLiteral("2x6"),
               {1440, 780, 660, 255},
               nullptr,
               true,
               true,
               [this](bool) { show_framing_price(&Costs::costform_framing_2x6_wood_per_foot); }},
              {top_railing_names::top_2x8,
               QStringLiteral("2x8"),
               {2160, 780, 660, 255},
               nullptr,
               false,
               false,
               [this](bool) { show_framing_price(&Costs::costform_framing_2x8_wood_per_foot); }},
              {top_railing_names::no_middle_rail,
               QStringLiteral("None"),
               {60, 45, 900, 255},
               "Picture5",
               false,
               false,
               [this](bool) { control(top_railing_names::middle_rails_box)->setVisible(false); }},
              {"Option5",
               QStringLiteral("2x4"),
               {720, 330, 660, 255},
               "Picture5",
               true,
               true,
               [this, show_middle_number](bool) {
                   // The box is shown before move_focus, so the focus has a visible control to
                   // land on.
                   show_middle_number();
                   show_framing_price(&Costs::costform_framing_2x4_wood_per_foot);
                   move_focus(top_railing_names::middle_rails_box);
               }},
              {top_railing_names::middle_2x6,
               QStringLiteral("2x6"),
               {1440, 330, 660, 255},
               "Picture5",
               false,
               false,
               [this, show_middle_number](bool) {
                   // Same steps as the 2x4 middle option, but with the 2x6 framing price.
                   show_middle_number();
                   show_framing_price(&Costs::costform_framing_2x6_wood_per_foot);
                   move_focus(top_railing_names::middle_rails_box);
               }},
              {top_railing_names::no_bottom_rail, QStringLiteral("None"), {60, 45, 900, 255}, "Picture6", false, false},
              {"Option8",
               QStringLiteral("2x4"),
               {720, 330, 660, 255},
               "Picture6",
               true,
               true,
               [this](bool) {
                   // The bottom 2x4 choice is the last entry before Calculate, so the focus moves
                   // on to it.
                   show_framing_price(&Costs::costform_framing_2x4_wood_per_foot);
                   move_focus(common::ui::calculator_names::calculate);
               }},
              {top_railing_names::bottom_2x6,
               QStringLiteral("2x6"),
               {1440, 330, 660, 255},
               "Picture6",
               false,
               false,
               [this](bool) { show_framing_price(&Costs::costform_framing_2x6_wood_per_foot); }}},
         .labels = {heading("label_top_rail", QStringLiteral("Top rail"), {90, 60, 1500, 330}),
                    heading("label_middle_rail", QStringLiteral("Middle rail"), {90, 1110, 1500, 330}),
                    heading("label_bottom_rail", QStringLiteral("Bottom rail "), {90, 2130, 1500, 330}),
                    {"label_top_size", QStringLiteral("Size"), {90, 795, 600, 255}},
                    {"label_middle_size", QStringLiteral("Size"), {60, 345, 600, 255}, "Picture5"},
                    {"label_bottom_number", QStringLiteral("Number"), {1080, 60, 780, 255}, "Picture6"},
                    {"label_bottom_size", QStringLiteral("Size"), {60, 345, 600, 255}, "Picture6"}}});
    // The drawing is created as a child of the Picture4 group, so the group owns it. It is sized
    // once to the group's contents rect as the window is built.
    QWidget* picture = control(top_railing_names::drawing_picture);
    (new railing_drawing(picture))->setGeometry(picture->contentsRect());
}

// The base form load runs first; only then is the length box passed to offer_railing_length.
void top_railing_calculator::form_load() {
    CalculatorFrame::form_load();
    offer_railing_length(top_railing_names::length_box);
}

// The order matters. The read stores the length and rate that the calculation then uses. The
// result boxes are blanked before show, so nothing stale survives. The middle count is read even
// while its box is hidden.
void top_railing_calculator::calculate() {
    const top_railing_records r = program_records_with<top_railing_sums>();
    const double middle_rails = top_railing_read(entry(), r);
    set_texts(result_boxes, QStringLiteral(" "));
    show(top_railing_calculate(choices(), middle_rails, r));
}

// Each group falls back to its default size when neither of its other options is chosen. A window
// with no choices therefore reads as a 2x6 top with 2x4 middle and bottom rails, and the top can
// never be none.
top_railing_choices top_railing_calculator::choices() const {
    top_railing_choices k;
    k.top = chosen(top_railing_names::top_2x4)   ? rail_size::size_2x4
            : chosen(top_railing_names::top_2x8) ? rail_size::size_2x8
                                                 : rail_size::size_2x6;
    k.middle = chosen(top_railing_names::no_middle_rail) ? rail_size::none
               : chosen(top_railing_names::middle_2x6)   ? rail_size::size_2x6
                                                         : rail_size::size_2x4;
    k.bottom = chosen(top_railing_names::no_bottom_rail) ? rail_size::none
               : chosen(top_railing_names::bottom_2x6)   ? rail_size::size_2x6
                                                         : rail_size::size_2x4;
    return k;
}

// Remembers the price so the wood box's deck_price lambda returns it, then refills that box
// plainly from it.
void top_railing_calculator::show_framing_price(float deck_unit_costs::*price) {
    wood_shown_ = price;
    refill_price(top_railing_names::wood_price_box, price_shown::plain);
}

} // namespace trellan
