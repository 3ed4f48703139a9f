#pragma once

#include "common/ui/cost_print_frame.h"
#include "estimator/model/window_keys.h"

namespace estimator {

// Prints the house unit-cost table as a worksheet, blank or with the current costs.
class cost_print_dialog : public common::ui::Form<cost_print_dialog, common::ui::cost_print_frame> {
public:
    static constexpr const char* form_name = window_keys::cost_worksheet;
    cost_print_dialog();
};

} // namespace estimator
