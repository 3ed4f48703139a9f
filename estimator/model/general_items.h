#pragma once

#include "estimator/model/house_estimate.h"

#include <array>

namespace estimator {

// A fixed-list item of the "Materials" list.
struct general_item {
    const char* list_name;
    int tabs;               // tab characters between the name and the cost in the list line
    const char* unit_label; // the dialog's unit word; nullptr for a lump-sum item (no quantity row)
    int record_position;    // 1..50, the item's place in the estimate file
    const char* dialog_name;
    float house_estimate::*cost;
    float house_estimate::*labor;
    float house_estimate::*qty;
};

// The 50 items in list order: entry n of the list (2..51) is item n - 2, item code n + 1.
const std::array<general_item, 50>& general_items();

// The item of an item code 3..52, or nullptr for any other code.
const general_item* general_item_for_code(double code);

} // namespace estimator
