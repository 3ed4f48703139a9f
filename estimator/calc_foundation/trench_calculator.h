#pragma once

#include "estimator/calc_foundation/excavation_window.h"

namespace estimator {

// "Trench ": soil of a trench dug by a machine, and the machine's time, run by run.
class trench_calculator : public common::ui::Form<trench_calculator, excavation_window> {
public:
    static constexpr const char* form_name = window_keys::trench;
    trench_calculator();
};

} // namespace estimator
