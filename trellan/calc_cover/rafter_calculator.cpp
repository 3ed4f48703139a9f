/*
 * Builds the Rafters window and connects it to the rafter arithmetic. The constructor lays out
 * five input boxes, two price boxes, five output boxes and the option groups for section, roof
 * direction, roof shape and lumber size in one table handed to build. Calculate gathers the chosen
 * options and typed texts, then shows what rafter_calculate returns. Clear and leaving the window
 * both forget the roof count. Choosing a section blanks the boxes and hands the offered length and
 * width over to the user, and the wood price box follows the chosen size through size().
 */
#include "trellan/calc_cover/rafter_calculator.h"

#include "common/numbers.h"
#include "common/ui/ridge_question.h"
#include "trellan/calc_cover/roofing_sums.h"
#include "trellan/model/cover_count.h"
#include "trellan/model/estimate_module.h"

#include <QLineEdit>

namespace trellan {

namespace {
using Costs = deck_unit_costs;

// The size options, 2x4 to 4x6, in the order of the lumber price list.
constexpr const char* size_options[] = {"Option3", "Option4", "Option5", "Option6", "Option7", "Option8", "Option9"};
} // namespace

rafter_calculator::rafter_calculator() {
    using Entry = rafter_entry;
    using Display = rafter_display;
    // Sizes and places are in twips; Clear sends the focus back to the length box.
    const deck_layout layout{.caption = QStringLiteral("Rafters"),
                             .width = 8400,
                             .height = 5460,
                             .panel_left = 4080,
                             .panel_height = 2400,
                             .panel_buttons_top = 1980,
                             .cost_title_top = 4260,
                             .panel = "Picture4",
                             .clear_focus = rafter_names::length_box,
                             .pitch_help = twips_rect{3120, 2280, 720, 285},
                             .help_caption = QStringLiteral(" Help")};
    const box_column inputs{90, 2100, 2280, 780, 1200};
    const box_column prices{90, 2100, 2280, 1020, 4620};
    const box_column outputs{60, 1800, 1920, 1200, 120};
    // The options' bool argument is ignored: either section option simply re-reads which section
    // is chosen now.
    const auto section_chosen = [this](bool) { choose_section(); };
    // Each group of options is one stop of the Tab order, at the option chosen as the window opens.
    common::ui::ridge_question_rows parallel =
        common::ui::ridge_question(QStringLiteral(" Roof parallel to length of building?"), {90, 3060, 3810, 735},
                                   [this] { move_focus(rafter_names::wood_price_box); });
    // Only the yes row is a Tab stop, so the yes/no pair counts as one stop; the question's
    // callback sends the focus on to the wood price box.
    parallel.no.tab_stop = false;
    // Section one and hip roof start chosen and are their groups' Tab stops; section two and flat
    // roof are neither.
    std::vector<common::ui::choice_row> choices = {
        {"Option12", QStringLiteral("Rafter section one"), {60, 30, 3000, 255}, "Picture3", true, true, section_chosen},
        {rafter_names::section_two,
         QStringLiteral("Rafter section two"),
         {60, 300, 3000, 255},
         "Picture3",
         false,
         false,
         section_chosen},
        parallel.yes,
        parallel.no,
        {"Option10", QStringLiteral("Flat roof"), {60, 30, 1500, 255}, "Picture2", false, false},
        {rafter_names::hip_roof, QStringLiteral("Hip roof"), {1920, 30, 1500, 255}, "Picture2", true}};
    // The seven size options sit four to a row at 1020-twip steps, with the second row 300 twips
    // lower. The 2x6 at index 1 starts chosen and is the group's Tab stop, and picking any size
    // refreshes the wood price box.
    for (size_t n = 0; n < std::size(size_options); ++n)
        choices.push_back({size_options[n],
                           QString::fromLatin1(lumber_sizes[n].caption),
                           {60 + int(n % 4) * 1020, n < 4 ? 60 : 360, 960, 255},
                           "Picture1",
                           n == 1,
                           n == 1,
                           [this](bool) {
                               // The price as the table holds it, without a pattern.
                               refill_price(rafter_names::wood_price_box, price_shown::plain);
                           }});
    // The wood price binding calls size() each time it is refilled, so it shows the price of
    // whichever size is chosen. Both price boxes only show their prices, since rafter_calculate
    // prices from the table and not from their text.
    build(
        deck_design(layout),
        {.inputs = {{rafter_names::length_box, QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                    {rafter_names::width_box, QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
                    {rafter_names::overhang_box, QStringLiteral("Overhang in inches"), inputs.row(2), &Entry::overhang},
                    {rafter_names::pitch_box, QStringLiteral("Pitch of roof "), inputs.row(3), &Entry::pitch},
                    {rafter_names::spacing_box, QStringLiteral("Spacing in inches"), inputs.row(4), &Entry::spacing}},
         // Both only show their prices: Calculate prices from the table.
         .prices = {{rafter_names::wood_price_box, QStringLiteral("Wood per foot"), prices.row(0), &Entry::wood_price,
                     deck_price([this] { return unit_cost(lumber_sizes[size_t(size())].price); }), false},
                    {"Text7", QStringLiteral("Labor per foot"), prices.row(1), &Entry::labor_price,
                     deck_price(&Costs::costform_framing_labor_per_foot), false}},
         .outputs = {{rafter_names::count_box, QStringLiteral("Number of rafters"), outputs.row(0), &Display::count},
                     {rafter_names::rafter_length_box, QStringLiteral("Rafter length in ft."), outputs.row(1),
                      &Display::length},
                     {rafter_names::wood_feet_box, QStringLiteral("Total wood ft."), outputs.row(2),
                      &Display::wood_feet},
                     {rafter_names::wood_cost_box, QStringLiteral("Rafter cost"), outputs.row(3), &Display::wood_cost},
                     {rafter_names::labor_cost_box, QStringLiteral("Labor cost"), outputs.row(4),
                      &Display::labor_cost}},
         .enter_links = {{rafter_names::count_box, rafter_names::rafter_length_box},
                         {rafter_names::rafter_length_box, rafter_names::length_box}},
         .tab_order = {rafter_names::length_box,
                       rafter_names::width_box,
                       rafter_names::overhang_box,
                       rafter_names::pitch_box,
                       rafter_names::spacing_box,
                       "Option12",
                       rafter_names::section_two,
                       common::ui::ridge_question_names::yes,
                       common::ui::ridge_question_names::no,
                       "Option10",
                       rafter_names::hip_roof,
                       "Option3",
                       "Option4",
                       "Option5",
                       "Option6",
                       "Option7",
                       "Option8",
                       "Option9",
                       "Command1",
                       "Command4",
                       "Command3"},
         .groups = {{"Picture3", {90, 480, 3810, 600}},
                    parallel.frame,
                    {"Picture2", {90, 3870, 3810, 330}},
                    {"Picture1", {4080, 3630, 4230, 690}}},
         .choices = std::move(choices),
         .labels = {parallel.question, {"Label14", QStringLiteral(" Wood Size"), {4080, 3360, 2000, 255}}},
         .texts = {{.name = rafter_names::section_title_box,
                    .place = {90, 60, 3810, 375},
                    .text = QStringLiteral("Rafter section one"),
                    .title_color = QColor(255, 0, 0),
                    .tab_stop = false}},
         .refusal = &Display::refused});
}

// The cover window is counted as opened before the frame's own load runs.
void rafter_calculator::form_load() {
    deck_estimate& e = estimate_module::estimate();
    count_cover_window_opened(e);
    CalculatorFrame::form_load();
    // Offered after the frame's load, the length and width boxes take the deck record's shared
    // figures and follow the record until the user takes them over.
    offer_shared_dimensions(rafter_names::length_box, rafter_names::width_box);
}

// The options are read at the moment of the click.
void rafter_calculator::calculate() {
    const rafter_choices k{.section = section(),
                           .parallel = chosen(common::ui::ridge_question_names::yes),
                           .hip = chosen(rafter_names::hip_roof),
                           .size = size()};
    // The program's own estimate and unit-cost table are passed, so the figures land in the shared
    // record.
    show(rafter_calculate(k, entry(), program_records_with<rafter_sums>()));
}

// Two blanks go into the rafter length and cost boxes, and the roof count is forgotten.
void rafter_calculator::on_clear() {
    show(rafter_clear_display());
    forget_roof_count();
}

// Leaving the window forgets the roof count too, as Clear does.
void rafter_calculator::exit_steps() {
    forget_roof_count();
}

// Returns the index of the first chosen size option, which is also its index in the lumber price
// list.
int rafter_calculator::size() const {
    for (int n = 0; n < int(std::size(size_options)); ++n)
        if (chosen(size_options[n])) return n;
    // With no size chosen, this falls back to 1, the 2x6 the window opens with.
    return 1;
}

// A new section starts with empty boxes; the figures stored for either section stay.
void rafter_calculator::choose_section() {
    // The title is set first, so it names the section just chosen.
    box(rafter_names::section_title_box)->setText(rafter_section_title(section()));
    // Inputs and outputs are blanked with one space, while the two price boxes keep their text;
    // the stored figures of both sections stay in the record.
    set_texts({rafter_names::length_box, rafter_names::width_box, rafter_names::overhang_box, rafter_names::pitch_box,
               rafter_names::spacing_box, rafter_names::count_box, rafter_names::rafter_length_box,
               rafter_names::wood_feet_box, rafter_names::wood_cost_box, rafter_names::labor_cost_box},
              QStringLiteral(" "));
    // Without this, showing the record again would refill the blanked length and width with the
    // deck's figures.
    keep_offered_boxes();
    move_focus(rafter_names::length_box);
}

} // namespace trellan
