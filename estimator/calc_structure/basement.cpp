/*
 * Builds the basement excavation window on the shared excavation window, with its own caption and
 * sizes and four dimension boxes, each bound to a field of the excavation entry.
 */
#include "estimator/calc_structure/basement.h"

namespace estimator {

basement::basement() {
    using E = excavation_entry;
    const box_column inputs = dimension_column();
    // Unlike the trench, which passes false last and measures width and depth in inches, this
    // window takes all three dimensions in feet and adds a fourth box for the slope of the land.
    build_for(basement_trade(),
              {.caption = QStringLiteral("Basement excavation"),
               .width = 6030,
               .height = 3495,
               .panel_left = 3120,
               .panel_height = 2040,
               .panel_buttons_top = 1620,
               .add_to = true,
               .exit_refreshes_menu = true},
              {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &E::length},
               {"text2", QStringLiteral("Width in feet"), inputs.row(1), &E::width},
               {"text3", QStringLiteral("Depth in feet"), inputs.row(2), &E::depth},
               {"Text4", QStringLiteral("Slope to land in %"), inputs.row(3), &E::slope}},
              true);
}

} // namespace estimator
