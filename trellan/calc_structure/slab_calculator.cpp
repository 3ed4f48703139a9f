/*
 * Lays out the Concrete slab window: three dimension boxes, two per-yard rate boxes and three
 * result boxes. The layout asks for an add-to button alongside Calculate. The arithmetic itself
 * runs in the inline overrides that call slab_calculate, slab_add_to and slab_clear with the
 * program's records.
 */
#include "trellan/calc_structure/slab_calculator.h"

namespace trellan {

slab_calculator::slab_calculator() {
    using Costs = deck_unit_costs;
    using Entry = slab_entry;
    using Display = slab_display;
    // add_to and shown_again are layout flags passed to deck_design along with the sizes.
    const deck_layout layout{.caption = QStringLiteral("Concrete slab"),
                             .width = 5535,
                             .height = 3120,
                             .panel_left = 2850,
                             .panel_height = 1920,
                             .panel_buttons_top = 1500,
                             .cost_title_top = 1560,
                             .add_to = true,
                             .shown_again = true};
    const box_column inputs{90, 1890, 2010, 750, 240, 420};
    const box_column prices{90, 1890, 2010, 750, 2040, 420};
    // The result column's width is the panel's width less 1650, so the boxes scale with
    // panel_width().
    const box_column outputs{60, 1470, 1590, layout.panel_width() - 1650, 180, 420};
    build(deck_design(layout),
          {.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {"text2", QStringLiteral("Width in feet"), inputs.row(1), &Entry::width, nullptr, false, true},
                      {"text3", QStringLiteral("Depth in inches"), inputs.row(2), &Entry::depth}},
           .prices = {{"text4", QStringLiteral("Concrete per yard"), prices.row(0), &Entry::concrete_price,
                       deck_price(&Costs::cost2_concrete_per_yard)},
                      {"text5", QStringLiteral("Labor cost per yard"), prices.row(1), &Entry::labor_price,
                       deck_price(&Costs::cost2_concrete_labor_per_yard)}},
           .outputs = {{"text6", QStringLiteral(" Concrete yards"), outputs.row(0), &Display::yards},
                       {"text7", QStringLiteral(" Concrete cost"), outputs.row(1), &Display::concrete_cost},
                       {"text8", QStringLiteral(" Labor cost"), outputs.row(2), &Display::labor_cost}},
           // Enter in the labour rate stays there; some results pass it on, though Tab never reaches them.
           .enter_links = {{"text5", nullptr}, {"text6", "Command1"}, {"text7", "text8"}, {"text8", "text1"}}});
}

} // namespace trellan
