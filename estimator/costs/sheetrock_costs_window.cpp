/*
 * Describes the sheetrock window as data: two sections, each with three sheet prices and a labour
 * price. sheetrock_table turns them into titles, labels and price items bound to the house
 * unit-cost table. The constructor gives the shared builder a sizable frame, one Exit button and
 * these items.
 */
#include "estimator/costs/sheetrock_costs_window.h"

#include "estimator/costs/house_prices.h"

namespace estimator {

using namespace common::ui;
using Costs = house_unit_costs;
using item = price_item;

namespace {

// One row: its label, the box objectName and the double field of the cost table it shows.
struct sheetrock_box {
    const char* label;
    const char* name;
    double Costs::*field;
};

struct section_def {
    const char* title;
    int left;
    sheetrock_box boxes[4];
};

const section_def sections[] = {
    {"1/2 Sheetrock",
     120,
     {{"4x8", "text1", &Costs::rockcost_half_4x8_per_sheet},
      {"4x10", "text2", &Costs::rockcost_half_4x10_per_sheet},
      {"4x12", "text3", &Costs::rockcost_half_4x12_per_sheet},
      {"Labor per sq. ft.", "Text4", &Costs::rockcost_half_labor_per_sqft}}},
    {"5/8 Sheetrock",
     2865,
     {{"4x8", "Text5", &Costs::rockcost_five_eighths_4x8_per_sheet},
      {"4x10", "text6", &Costs::rockcost_five_eighths_4x10_per_sheet},
      {"4x12", "text7", &Costs::rockcost_five_eighths_4x12_per_sheet},
      {"Labor per sq. ft.", "Text8", &Costs::rockcost_five_eighths_labor_per_sqft}}},
};

// Storing, Tab and Enter all follow the table.
std::vector<price_item> sheetrock_table() {
    // Items are pushed section by section, each label before its box. No storing position is
    // passed, so list order decides storing, Tab and Enter.
    std::vector<price_item> items;
    for (const section_def& section : sections) {
        items.push_back(item::label(section.title, {section.left, 120, 2520, 360},
                                    item::boxed | item::centred | item::middle | item::red_title));
        // Both sections restart at 600 with a 360 pitch, giving rows at 600, 960, 1320 and 1680.
        int top = 600;
        for (const sheetrock_box& box : section.boxes) {
            items.push_back(item::label(box.label, {section.left, top + 45, 1560, 255}));
            items.push_back(item::price(box.name, {section.left + 1620, top, 900, 315}, house_price(box.field)));
            top += 360;
        }
    }
    return items;
}

} // namespace

sheetrock_costs_window::sheetrock_costs_window() {
    // "text1" is the 1/2 sheet 4x8 box, the first one in the table.
    build({.caption = QStringLiteral("Sheetrock cost"),
           .client_width = 5505,
           .client_height = 2820,
           .border = price_window_design::sizable,
           .grey = true,
           .buttons = {{"Command1", "&Exit", {2145, 2220, 1215, 435}}},
           .refuse_focus = "text1",
           .chain_end = "Command1"},
          sheetrock_table());
}

} // namespace estimator
