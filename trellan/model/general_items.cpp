/*
 * Holds the fixed table of the Materials list's sixteen general items and the lookups over it.
 * Each row pairs an item's list name, tab count and dialog unit word with pointers to its cost,
 * labour and quantity fields in deck_estimate, plus the labels and tab counts that the clipboard
 * text and the printed estimate use. Callers reach the rows through general_items(), so the
 * table's row order is the order every caller sees. Erasing writes through the same member
 * pointers.
 */
#include "trellan/model/general_items.h"

#include "common/materials_list.h"

#include <iterator>
#include <string_view>

namespace trellan {

namespace {
using E = deck_estimate;
// One row an item, in list order.
constexpr general_item items[] = {
    {"Joist hangers", 2, "Total number", &E::form1_joist_hangers_cost, &E::form1_joist_hangers_labor,
     &E::form1_joist_hangers_qty, "Joist hangers  ", 3, 4, "Joist hangers  ", ""},
    {"Metal post brackets", 1, "Total number", &E::form1_metal_post_brackets_cost, &E::form1_metal_post_brackets_labor,
     &E::form1_metal_post_brackets_qty, "Metal post brackets  ", 3, 3, "Metal post brackets  ", ""},
    {"Nails", 3, "Total Lbs.", &E::form1_nails_cost, &E::form1_nails_labor, &E::form1_nails_qty, "Nails", 4, 4, "Nails",
     " lbs."},
    {"Screws", 3, "Total Lbs.", &E::form1_screws_cost, &E::form1_screws_labor, &E::form1_screws_qty, "Screws", 4, 4,
     "Screws", " lbs."},
    {"Bolts", 3, "Total number", &E::form1_bolts_cost, &E::form1_bolts_labor, &E::form1_bolts_qty, "Bolts", 4, 4,
     "Bolts", ""},
    {"Misc. hardware", 2, "Total number", &E::form1_misc_hardware_cost, &E::form1_misc_hardware_labor,
     &E::form1_misc_hardware_qty, "Misc. hardware", 3, 4, "Misc. hardware", ""},
    {"Paint", 3, "Total gallons", &E::form1_paint_cost, &E::form1_paint_labor, &E::form1_paint_qty, "Paint", 4, 4,
     "Paint", " gallons"},
    {"Stain", 3, "Total gallons", &E::form1_stain_cost, &E::form1_stain_labor, &E::form1_stain_qty, "Stain", 4, 4,
     "Stain", " gallons"},
    {"Deck sealer", 2, "Total gallons", &E::form1_deck_sealer_cost, &E::form1_deck_sealer_labor,
     &E::form1_deck_sealer_qty, "Deck sealer", 3, 4, "Deck sealer", " gallons"},
    {"Labor (digging)", 2, "Total hours", &E::form1_labor_digging_cost, &E::form1_labor_digging_labor,
     &E::form1_labor_digging_qty, "Labor (digging)", 3, 4, "Labor (digging)", ""},
    {"Labor (misc.)", 2, "Total hours", &E::form1_labor_misc_cost, &E::form1_labor_misc_labor, &E::form1_labor_misc_qty,
     "Labor (misc.)", 3, 4, "Labor (misc)", ""},
    {"Labor (layout)", 2, "Total hours", &E::form1_labor_layout_cost, &E::form1_labor_layout_labor,
     &E::form1_labor_layout_qty, "Labor (layout)", 3, 4, "Labor (layout)", ""},
    {"Store bought piers", 2, "Total number", &E::form1_store_bought_piers_cost, &E::form1_store_bought_piers_labor,
     &E::form1_store_bought_piers_qty, "Store bought piers", 2, 4, "Store bought piers", " piers"},
    {"Blueprints", 2, "Total hours", &E::form1_blueprints_cost, &E::form1_blueprints_labor, &E::form1_blueprints_qty,
     "Blueprints", 3, 4, "Blueprints", ""},
    {"Building permit", 2, "Permit number", &E::form1_building_permit_cost, &E::form1_building_permit_labor,
     &E::form1_building_permit_qty, "Building permit", 3, 4, "Building permit", ""},
    {"Facia wood", 2, "Total feet", &E::form1_facia_wood_cost, &E::form1_facia_wood_labor, &E::form1_facia_wood_qty,
     "Facia wood", 3, 4, "Facia wood", " feet"},
};
} // namespace

// The span covers the whole array, so its length follows the table and there is no separate count
// to keep in step.
std::span<const general_item> general_items() {
    return items;
}

// Hands this table's span to common::item_for_code, which maps the code onto a row.
const general_item* general_item_for_code(double code) {
    return common::item_for_code(general_items(), code);
}

// A linear scan that compares characters, not pointers, so any string with the same text matches.
// list_name must point to a NUL-terminated string. Example: "Nails" is row 2, so the result is
// common::first_item_entry + 2.
int general_item_entry(const char* list_name) {
    for (size_t i = 0; i < std::size(items); ++i)
        if (std::string_view(items[i].list_name) == list_name) return common::first_item_entry + int(i);
    // No row's list name matched exactly; a name that differs only in case or in trailing spaces
    // also ends up here.
    return -1;
}

// The shared helper works out the erase entry from this table's span.
int erase_materials_entry() {
    return common::erase_items_entry(general_items());
}

void erase_general_items(deck_estimate& e) {
    for (const general_item& item : general_items()) {
        // Each row's member pointers name the fields to zero, so a new row is erased with no
        // change to this loop.
        e.*item.cost = 0;
        e.*item.labor = 0;
    }
    // Only this quantity is cleared, by name rather than through the table; the other fifteen
    // quantities keep their values.
    e.form1_facia_wood_qty = 0;
}

} // namespace trellan
