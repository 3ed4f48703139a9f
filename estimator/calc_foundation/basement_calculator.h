#pragma once

#include "estimator/calc_foundation/excavation_window.h"

namespace estimator {

// "Basement excavation": soil of a basement pit, less the slope of the land, and the machine's time, pit by pit.
class basement_calculator : public common::ui::Form<basement_calculator, excavation_window> {
public:
    static constexpr const char* form_name = window_keys::basement;
    basement_calculator();
};

} // namespace estimator
