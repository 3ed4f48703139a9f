/*
 * Builds the "Foundation posts" window. It has three size options that each refill the wood price
 * box, and a press of "Calculate" passes the chosen size and the typed boxes to posts_calculate.
 * The design starts from the shared deck layout and is then made resizable. The wood price box's
 * value comes from post_wood_price for whichever size size() reports, so the box and the pricing
 * read the same field.
 */
#include "trellan/calc_structure/foundation_posts_calculator.h"

#include <QScopeGuard>

namespace trellan {

namespace {
using Costs = deck_unit_costs;
} // namespace

foundation_posts_calculator::foundation_posts_calculator() {
    using Entry = posts_entry;
    using Display = posts_display;
    const deck_layout layout{.caption = QStringLiteral(" Foundation posts"),
                             .width = 5850,
                             .height = 3660,
                             .panel_left = 3120,
                             .panel_height = 2700,
                             .panel_buttons_top = 2340,
                             .cost_title_top = 2100,
                             .panel = "Picture3",
                             .clear = "Command2",
                             .exit = "exit"};
    common::ui::calculator_design design = deck_design(layout);
    // This window alone is resizable on top of the shared deck design.
    design.sizable = true;
    // The long labels wrap onto a second line beside their boxes.
    const auto two_lines = [](box_place p) {
        // The label is lifted 60 and made 390 high, so two lines of text fit beside the box.
        p.label.top -= 60;
        p.label.height = 390;
        return p;
    };
    const box_column inputs{90, 2100, 2280, 720, 180, 420};
    const box_column prices{90, 1140, 1320, 900, 2460};
    const box_column outputs{60, 1560, 1680, 900, 120, 420};
    // Only 4x4 starts checked and takes the tab stop. Clicking any size refills the wood price box
    // from the newly chosen size.
    const auto size_row = [this](const char* name, const char* caption, int left, post_size s) {
        return common::ui::choice_row{.name = name,
                                      .caption = QString::fromLatin1(caption),
                                      .place = {left, 180, 780, 255},
                                      .group = "Picture2",
                                      .checked = s == post_size::s4x4,
                                      .tab_stop = s == post_size::s4x4,
                                      .clicked = [this] { refill_price(posts_names::wood_price_box); }};
    };
    // Only the last price box links Enter onward, to the first size option.
    build(std::move(design),
          {.inputs = {{"Text1", QStringLiteral("Number of posts"), inputs.row(0), &Entry::count},
                      {"Text2", QStringLiteral("Height of posts in inches"), two_lines(inputs.row(1)), &Entry::height}},
           // Both price boxes only show the table's prices: Calculate prices with the table's.
           .prices = {{posts_names::wood_price_box, QStringLiteral("Wood cost"), prices.row(0), &Entry::wood_price,
                       deck_price([this] { return post_wood_price(size()); }), false},
                      {"Text4", QStringLiteral("Labor cost"), prices.row(1), &Entry::labor_price,
                       deck_price(&Costs::costform_post_labor_per_foot), false}},
           .outputs = {{"Text5", QStringLiteral("Number of pieces"), two_lines(outputs.row(0)), &Display::pieces},
                       {"Text6", QStringLiteral("Post length "), outputs.row(1), &Display::length},
                       {"Text7", QStringLiteral("Total wood length"), two_lines(outputs.row(2)), &Display::total_feet},
                       {"Text8", QStringLiteral("Cost of wood"), outputs.row(3), &Display::wood_cost},
                       {"Text9", QStringLiteral("Labor cost"), outputs.row(4), &Display::labor_cost}},
           .enter_links = {{"Text4", "Option1"}},
           .groups = {{"Picture2", {90, 1380, 2910, 600}}},
           .choices = {size_row("Option1", "4x4", 120, post_size::s4x4),
                       size_row(posts_names::size_4x6, "4x6", 1080, post_size::s4x6),
                       size_row(posts_names::size_6x6, "6x6", 2040, post_size::s6x6)},
           .labels = {
               {"Label1", QStringLiteral("Wood size"), {90, 1020, 1500, 330}, nullptr, QColor(255, 0, 0), 12, false}}});
}

void foundation_posts_calculator::calculate() {
    // Brought forward even when the trap ends the step.
    const auto again = qScopeGuard([this] { raise(); });
    // show runs before the guard fires, so the window comes forward after its boxes are filled.
    show(posts_calculate(size(), entry(), program_records_with<post_sums>()));
}

post_size foundation_posts_calculator::size() const {
    // 4x4 is the fallback, so Option1 itself is never read; the size counts as 4x4 whenever
    // neither other size is checked.
    if (chosen(posts_names::size_4x6)) return post_size::s4x6;
    if (chosen(posts_names::size_6x6)) return post_size::s6x6;
    return post_size::s4x4;
}

} // namespace trellan
