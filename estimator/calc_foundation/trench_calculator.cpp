/*
 * Builds the "Trench " excavation window from its trade, its layout with an "&Add to" button, and
 * three dimension boxes, each bound to a field of the excavation entry.
 */
#include "estimator/calc_foundation/trench_calculator.h"

namespace estimator {

trench_calculator::trench_calculator() {
    using Entry = excavation_entry;
    const box_column inputs = dimension_column();
    // Length is typed in feet, but width and depth in inches; rows 0 to 2 of the dimension column
    // place the three boxes.
    build_for(trench_trade(),
              {.caption = QStringLiteral("Trench "),
               .width = 6135,
               .height = 3240,
               .panel_left = 3120,
               .panel_height = 2040,
               .panel_buttons_top = 1620,
               .add_to = true,
               .exit_refreshes_menu = true},
              {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
               {"text2", QStringLiteral("Width in inches"), inputs.row(1), &Entry::width},
               {"text3", QStringLiteral("Depth in inches"), inputs.row(2), &Entry::depth}},
              false);
}

} // namespace estimator
