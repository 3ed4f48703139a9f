#pragma once

#include "trellan/model/deck_estimate.h"

#include <array>

namespace trellan {

// A fixed-list item of the "Materials" list.
struct general_item {
    const char* list_name;  // also the name the item dialog shows
    int tabs;               // tab characters between the name and the cost in the list line
    const char* unit_label; // the item dialog's word beside the quantity
    float deck_estimate::*cost;
    float deck_estimate::*labor;
    float deck_estimate::*qty;
};

// The 16 items in list order, which is also their record and file order: entry n of the list (2..17) is item
// n - 2, item code n + 1.
const std::array<general_item, 16>& general_items();

// The item of an item code 3..18, or nullptr for any other code.
const general_item* general_item_for_code(double code);

// "Erase all materials": every item's cost and labour, and of the quantities only the facia wood's.
void erase_general_items(deck_estimate& e);

} // namespace trellan
