#pragma once

#include "trellan/core/deck_estimate.h"

#include <array>

namespace trellan {

// A fixed-list item of the "Materials" list.
struct general_item {
    const char* list_name;
    int tabs; // tab characters between the name and the cost in the list line
    float deck_estimate::*cost;
    float deck_estimate::*labor;
    float deck_estimate::*qty;
};

// The 16 items in list order, which is also their record and file order: entry n of the list (2..17) is item
// n - 2, item code n + 1.
const std::array<general_item, 16>& general_items();

} // namespace trellan
