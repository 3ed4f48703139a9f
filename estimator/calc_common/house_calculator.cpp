/*
 * Builds the calculator design for a house layout, with Clear leaving focus on "text1" and Exit
 * refreshing the main window's check marks when it is loaded.
 */
#include "estimator/calc_common/house_calculator.h"

#include "estimator/main_window/main_window.h"

namespace estimator {

common::ui::calculator_design house_design(const house_layout& layout) {
    return common::ui::layout_design(layout, {.clear_focus = "text1", .refresh_menu = [] {
                                                  if (auto* m = main_window::if_loaded()) m->check_check();
                                              }});
}

} // namespace estimator
