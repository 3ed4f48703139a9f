#pragma once

#include "common/ui/calculator_frame.h"

namespace common::ui {

// A column of labelled boxes, one row every `step` twips from `top` on.
struct box_column {
    int label_left = 0;
    int label_width = 0;
    int box_left = 0;
    int box_width = 0;
    int top = 0;
    int step = 360; // a tall window packs its rows closer
    box_place row(int n) const;
    int row_top(int n) const { return top + step * n; }
};

} // namespace common::ui
