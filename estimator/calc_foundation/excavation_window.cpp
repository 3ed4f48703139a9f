/*
 * Lays out either excavation window from its trade and its own dimension rows, and clears its
 * running sum. build_for keeps a pointer to the trade, and calculate, add_to and clear all go
 * through that pointer, so it has to be called before any of them. The bucket, cycle, cost title
 * and price rows are placed after however many dimension rows the caller gives.
 */
#include "estimator/calc_foundation/excavation_window.h"

namespace estimator {

void excavation_window::build_for(const excavation_trade& trade, const house_layout& layout,
                                  std::vector<table::input> dimensions, bool enter_on_calculate_moves_to_exit) {
    using Entry = excavation_entry;
    using Display = excavation_display;
    trade_ = &trade;
    // With 3 dimension rows, the bucket takes row 3, the cycle row 4, the cost title row 5, and
    // the prices begin at row 6.
    const int rows = int(dimensions.size());
    const box_column inputs = dimension_column();
    const box_column prices{90, 1700, 1860, 1020, inputs.row_top(rows + 3)};
    const box_column outputs{60, 1545, 1620, layout.panel_width() - 1680, 120};
    table boxes{
        .inputs = std::move(dimensions),
        .prices = {{"text7", QStringLiteral("Tractor per hour"), prices.row(0), &Entry::machine_price,
                    house_price(trade.machine_price), false},
                   {"Text8", QStringLiteral("Labor per hour"), prices.row(1), &Entry::labor_price,
                    house_price(trade.labor_price), false}},
        .outputs = {{excavation_names::yards_box, QStringLiteral("Total soil yards"), outputs.row(0), &Display::yards},
                    {"Text10", QStringLiteral("Excavation time"), outputs.row(1), &Display::hours},
                    {excavation_names::machine_cost_box, QStringLiteral("Excavation cost"), outputs.row(2),
                     &Display::machine_cost},
                    {"Text12", QStringLiteral("Labor cost"), outputs.row(3), &Display::labor_cost}},
        // The soil box passes Enter on, though Tab never reaches it.
        .enter_links = {{excavation_names::yards_box, "text1"}},
        .refusal = &Display::refused};
    boxes.inputs.push_back(
        {excavation_names::bucket_box, QStringLiteral("Bucket size in cu. ft."), inputs.row(rows), &Entry::bucket});
    boxes.inputs.push_back({"text6", QStringLiteral("Cycle time in seconds"), inputs.row(rows + 1), &Entry::cycle});
    // Only the windows that ask for it get Enter on Command1 sent on to Command3.
    if (enter_on_calculate_moves_to_exit) boxes.enter_links.push_back({"Command1", "Command3"});
    // Works on a copy, so the caller's layout keeps its own cost title top.
    house_layout with_cost_title = layout;
    with_cost_title.cost_title_top = inputs.row_top(rows + 2);
    build(house_design(with_cost_title), std::move(boxes));
}

// Besides resetting the sum, two spaces are written into the soil yards and machine cost boxes;
// the hours and labour boxes keep their text.
void excavation_window::on_clear() {
    excavation_clear(trade_->records());
    set_texts({excavation_names::yards_box, excavation_names::machine_cost_box}, QStringLiteral("  "));
}

} // namespace estimator
