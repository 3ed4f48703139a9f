#pragma once

#include "common/ui/price_window.h"
#include "trellan/model/unit_cost.h"

#include <vector>

namespace trellan {

// The unit-cost pages stand in columns of sections: a red heading of one or more lines over rows of a label
// with its box to the right.
struct price_row {
    const char* label;
    const char* box; // "Text<n>": the pages store their boxes in the order of n
    unit_cost field;
};

struct price_section {
    std::vector<const char*> heading; // one label a line; none: the rows follow the section above
    std::vector<price_row> rows;
};

struct price_column {
    int left = 0; // twips
    int label_width = 0;
    int box_width = 0;
    std::vector<price_section> sections;
};

// The labels and boxes of the columns, column by column and top to bottom.
std::vector<common::ui::price_item> price_column_items(const std::vector<price_column>& columns);

} // namespace trellan
