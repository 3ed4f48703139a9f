/*
 * Builds the trench excavation window on the shared excavation window, with three dimension boxes
 * and no slope box.
 */
#include "estimator/calc_structure/trench.h"

namespace estimator {

trench::trench() {
    using E = excavation_entry;
    const box_column inputs = dimension_column();
    // Length is in feet but width and depth are in inches, unlike the basement, whose dimensions
    // are all in feet; the caption keeps its trailing space.
    build_for(trench_trade(),
              {.caption = QStringLiteral("Trench "),
               .width = 6135,
               .height = 3240,
               .panel_left = 3120,
               .panel_height = 2040,
               .panel_buttons_top = 1620,
               .add_to = true,
               .exit_refreshes_menu = true},
              {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &E::length},
               {"text2", QStringLiteral("Width in inches"), inputs.row(1), &E::width},
               {"text3", QStringLiteral("Depth in inches"), inputs.row(2), &E::depth}},
              false);
}

} // namespace estimator
