/*
 * Places row n: box at row_top(n), 285 high; label 45 lower, 255 high.
 */
#include "common/ui/box_column.h"

namespace common::ui {

box_place box_column::row(int n) const {
    const int t = row_top(n);
    return {{label_left, t + 45, label_width, 255}, {box_left, t, box_width, 285}};
}

} // namespace common::ui
