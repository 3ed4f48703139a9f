/*
 * Declares the "Basement excavation" window: its layout and four boxes for length, width, depth
 * and land slope in percent. These are handed, with the basement trade, to the shared excavation
 * window, which does the work.
 */
#include "estimator/calc_foundation/basement_calculator.h"

namespace estimator {

basement_calculator::basement_calculator() {
    using Entry = excavation_entry;
    // All four rows share the standard dimension column.
    const box_column inputs = dimension_column();
    build_for(basement_trade(),
              {.caption = QStringLiteral("Basement excavation"),
               .width = 6030,
               .height = 3495,
               .panel_left = 3120,
               .panel_height = 2040,
               .panel_buttons_top = 1620,
               .add_to = true,
               .exit_refreshes_menu = true},
              {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
               {"text2", QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
               {"text3", QStringLiteral("Depth in feet"), inputs.row(2), &Entry::depth},
               {"Text4", QStringLiteral("Slope to land in %"), inputs.row(3), &Entry::slope}},
              true);
}

} // namespace estimator
