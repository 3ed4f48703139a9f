#pragma once

#include "estimator/calc_structure/excavation_window.h"

namespace estimator {

// "Basement excavation": soil of a basement pit, less the slope of the land, and the machine's time, pit by pit.
class basement : public common::ui::Form<basement, excavation_window> {
public:
    static constexpr const char* form_name = "basement";
    basement();
};

} // namespace estimator
