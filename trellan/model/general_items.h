#pragma once

#include "trellan/model/deck_estimate.h"

#include <span>

namespace trellan {

// A fixed-list item of the "Materials" list, and how the totals' clipboard text and the printed estimate list it.
struct general_item {
    const char* list_name;  // also the name the item dialog shows
    int tabs;               // tab characters between the name and the cost in the list line
    const char* unit_label; // the item dialog's word beside the quantity
    float deck_estimate::*cost;
    float deck_estimate::*labor;
    float deck_estimate::*qty;
    const char* clipboard_label;
    int clipboard_tabs_before_quantity, clipboard_tabs_before_labour;
    const char* printed_label;
    const char* printed_unit; // after the quantity
};

// The items in list order, which is also their record and file order: a new item is one more row of this table,
// and its fields in the record and in the estimate file's layout.
std::span<const general_item> general_items();

// The item of an item code (its list entry + 1), or nullptr for any other code.
const general_item* general_item_for_code(double code);

// The "Materials" list's entry of the item of this list name (-1: none), and the entry that erases the items.
int general_item_entry(const char* list_name);
int erase_materials_entry();

// "Erase all materials": every item's cost and labour, and of the quantities only the facia wood's.
void erase_general_items(deck_estimate& e);

} // namespace trellan
