/*
 * Describes the insulation window as data: one build call takes the window design and an item list
 * whose price and name entries carry house unit-cost bindings. Layout, filling and storing are
 * left to the shared builder. Only activation is overridden, to move focus to R11 and push edited
 * names into the table.
 */
#include "estimator/costs/insulation_costs_window.h"

#include "estimator/costs/house_prices.h"

#include <QLineEdit>

namespace estimator {

using namespace common::ui;
using Costs = house_unit_costs;
using item = price_item;

insulation_costs_window::insulation_costs_window() {
    // enter_chain visits the custom name before its price, while tab_order puts the name box last.
    // The leading reading lets a blank box store 0.
    build(
        {.caption = QStringLiteral("Insulation cost"),
         .client_width = 4215,
         .client_height = 2625,
         .grey = true,
         .reading = price_reading::leading,
         .buttons = {{"Command2", "&Exit", {1500, 2070, 1215, 435}}},
         .exit = "Command2",
         .refuse_focus = insulation_names::custom_name_box,
         .tab_order = {insulation_names::r11_box, "text3", "Text4", "Command2", insulation_names::custom_name_box},
         .enter_chain = {insulation_names::r11_box, "text3", insulation_names::custom_name_box, "Text4", "Command2"}},
        {item::label(
             "Note: Insulation does not have a separate labor cost. Add the labor cost together with the insulation "
             "cost per square foot.",
             {120, 120, 1920, 1800}, item::regular),
         item::label("Cost per sq. ft.", {2400, 120, 1695, 255}, item::centred),
         item::label("R11", {2400, 525, 480, 255}),
         item::price(insulation_names::r11_box, {2940, 480, 1155, 315}, house_price(&Costs::insulat_cost_r11_per_sqft)),
         item::label("R19", {2400, 915, 480, 255}),
         item::price("text3", {2940, 870, 1155, 315}, house_price(&Costs::insulat_cost_r19_per_sqft)),
         item::label("Input custom size", {2400, 1290, 1695, 255}),
         item::name(insulation_names::custom_name_box, "R", {2400, 1560, 600, 315},
                    house_name(&Costs::insulat_cost_custom_name)),
         item::price("Text4", {3060, 1560, 1035, 315}, house_price(&Costs::insulat_cost_custom_per_sqft))});
}

void insulation_costs_window::form_activate() {
    // Focus always starts on the R11 price, whichever box had it when the window was left.
    move_focus_on_activation(box(insulation_names::r11_box));
    // The prices come back from the table as every price window's do (show_record_now); the name goes the other way.
    store_edited_names();
}

} // namespace estimator
