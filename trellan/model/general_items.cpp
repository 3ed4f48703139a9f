#include "trellan/model/general_items.h"

#include "common/materials_list.h"

namespace trellan {

const std::array<general_item, 16>& general_items() {
    using Estimate = deck_estimate;
    static const std::array<general_item, 16> items = {{
        {"Joist hangers", 2, "Total number", &Estimate::form1_joist_hangers_cost, &Estimate::form1_joist_hangers_labor,
         &Estimate::form1_joist_hangers_qty},
        {"Metal post brackets", 1, "Total number", &Estimate::form1_metal_post_brackets_cost,
         &Estimate::form1_metal_post_brackets_labor, &Estimate::form1_metal_post_brackets_qty},
        {"Nails", 3, "Total Lbs.", &Estimate::form1_nails_cost, &Estimate::form1_nails_labor,
         &Estimate::form1_nails_qty},
        {"Screws", 3, "Total Lbs.", &Estimate::form1_screws_cost, &Estimate::form1_screws_labor,
         &Estimate::form1_screws_qty},
        {"Bolts", 3, "Total number", &Estimate::form1_bolts_cost, &Estimate::form1_bolts_labor,
         &Estimate::form1_bolts_qty},
        {"Misc. hardware", 2, "Total number", &Estimate::form1_misc_hardware_cost, &Estimate::form1_misc_hardware_labor,
         &Estimate::form1_misc_hardware_qty},
        {"Paint", 3, "Total gallons", &Estimate::form1_paint_cost, &Estimate::form1_paint_labor,
         &Estimate::form1_paint_qty},
        {"Stain", 3, "Total gallons", &Estimate::form1_stain_cost, &Estimate::form1_stain_labor,
         &Estimate::form1_stain_qty},
        {"Deck sealer", 2, "Total gallons", &Estimate::form1_deck_sealer_cost, &Estimate::form1_deck_sealer_labor,
         &Estimate::form1_deck_sealer_qty},
        {"Labor (digging)", 2, "Total hours", &Estimate::form1_labor_digging_cost, &Estimate::form1_labor_digging_labor,
         &Estimate::form1_labor_digging_qty},
        {"Labor (misc.)", 2, "Total hours", &Estimate::form1_labor_misc_cost, &Estimate::form1_labor_misc_labor,
         &Estimate::form1_labor_misc_qty},
        {"Labor (layout)", 2, "Total hours", &Estimate::form1_labor_layout_cost, &Estimate::form1_labor_layout_labor,
         &Estimate::form1_labor_layout_qty},
        {"Store bought piers", 2, "Total number", &Estimate::form1_store_bought_piers_cost,
         &Estimate::form1_store_bought_piers_labor, &Estimate::form1_store_bought_piers_qty},
        {"Blueprints", 2, "Total hours", &Estimate::form1_blueprints_cost, &Estimate::form1_blueprints_labor,
         &Estimate::form1_blueprints_qty},
        {"Building permit", 2, "Permit number", &Estimate::form1_building_permit_cost,
         &Estimate::form1_building_permit_labor, &Estimate::form1_building_permit_qty},
        {"Facia wood", 2, "Total feet", &Estimate::form1_facia_wood_cost, &Estimate::form1_facia_wood_labor,
         &Estimate::form1_facia_wood_qty},
    }};
    return items;
}

const general_item* general_item_for_code(double code) {
    return common::item_for_code(general_items(), code);
}

void erase_general_items(deck_estimate& e) {
    for (const general_item& item : general_items()) {
        e.*item.cost = 0;
        e.*item.labor = 0;
    }
    e.form1_facia_wood_qty = 0;
}

} // namespace trellan
