/*
 * Builds the plumbing cost window from a table of ten fixture and pipe rows. Each row pairs a
 * material price with a labour price in the house unit-cost table. plumbing_table turns the rows
 * into label and price items with explicit positions and storing order. The constructor hands them
 * to the shared builder with a sizable frame and one Exit button.
 */
#include "estimator/costs/plumbing_costs_window.h"

#include "estimator/costs/house_prices.h"

namespace estimator {

using namespace common::ui;
using Costs = house_unit_costs;
using item = price_item;

namespace {

// One line of the window: its label, then the objectName and float field of the cost box, then the
// same for the labour box.
struct plumbing_row {
    const char* label;
    const char* cost_name;
    float Costs::*cost_field;
    const char* labor_name;
    float Costs::*labor_field;
};

// Rows appear top to bottom in this order, and the objectNames are used exactly as given, mixed
// capitalisation included.
const plumbing_row plumbing_rows[] = {
    {"Kitchen sink + hardware", "text1", &Costs::plumcost_kitchen_sink_each, "Text11",
     &Costs::plumcost_kitchen_sink_labor_each},
    {"Bathroom sink + hardware", "text2", &Costs::plumcost_bathroom_sink_each, "Text12",
     &Costs::plumcost_bathroom_sink_labor_each},
    {"Shower stall + hardware", "text3", &Costs::plumcost_shower_stall_each, "Text13",
     &Costs::plumcost_shower_stall_labor_each},
    {"Bathtub + hardware", "Text4", &Costs::plumcost_bathtub_each, "text14", &Costs::plumcost_bathtub_labor_each},
    {"Toilet + hardware", "Text5", &Costs::plumcost_toilet_each, "Text15", &Costs::plumcost_toilet_labor_each},
    {"1.5\" abs per ft.", "text6", &Costs::plumcost_abs_1_5in_per_foot, "Text16",
     &Costs::plumcost_abs_1_5in_labor_per_foot},
    {"2\" abs per ft.", "text7", &Costs::plumcost_abs_2in_per_foot, "Text17", &Costs::plumcost_abs_2in_labor_per_foot},
    {"3\" abs per ft.", "Text8", &Costs::plumcost_abs_3in_per_foot, "Text18", &Costs::plumcost_abs_3in_labor_per_foot},
    {"4\" abs per ft.", "text9", &Costs::plumcost_abs_4in_per_foot, "Text19", &Costs::plumcost_abs_4in_labor_per_foot},
    {"0.5\" copper per ft.", "Text10", &Costs::plumcost_copper_0_5in_per_foot, "Text20",
     &Costs::plumcost_copper_0_5in_labor_per_foot},
};

// Tab and Enter go row by row; the whole Cost column is stored before the Labor column.
std::vector<price_item> plumbing_table() {
    // Values are in twips. Row i sits at 480 + i*390, so the last row (i = 9) is at 3990 and its
    // boxes end at 4305, above the Exit button at 4500.
    constexpr int cost_left = 2760, labor_left = 3900, box_width = 1080, row_pitch = 390;
    std::vector<price_item> items = {
        item::label("Cost", {cost_left, 120, box_width, 285}, item::centred | item::red_title),
        item::label("Labor ", {labor_left, 120, box_width, 285}, item::centred | item::red_title)};
    constexpr int rows_count = int(std::size(plumbing_rows));
    for (int i = 0; i < rows_count; ++i) {
        const plumbing_row& row = plumbing_rows[i];
        const int top = 480 + i * row_pitch;
        // Labels sit 45 lower so their 255-high text lines up inside the 315-high box.
        items.push_back(item::label(row.label, {120, top + 45, 2580, 255}));
        // The last argument is the storing position: cost boxes take 1..10 and labour boxes
        // 11..20. For example, the shower stall (i = 2) stores its cost third and its labour
        // thirteenth.
        items.push_back(
            item::price(row.cost_name, {cost_left, top, box_width, 315}, house_price(row.cost_field), 1 + i));
        items.push_back(item::price(row.labor_name, {labor_left, top, box_width, 315}, house_price(row.labor_field),
                                    1 + rows_count + i));
    }
    return items;
}

} // namespace

plumbing_costs_window::plumbing_costs_window() {
    // No reading is given here, so this window uses the builder's default. chain_end places Exit
    // after the last box in the chain.
    build({.caption = QStringLiteral("Plumbing cost"),
           .client_width = 5115,
           .client_height = 5055,
           .border = price_window_design::sizable_min_max,
           .grey = true,
           .buttons = {{"Command1", "&Exit", {1950, 4500, 1215, 435}}},
           .refuse_focus = "text1",
           .chain_end = "Command1"},
          plumbing_table());
}

} // namespace estimator
