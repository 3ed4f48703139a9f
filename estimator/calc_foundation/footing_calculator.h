#pragma once

#include "estimator/calc_foundation/foundation_window.h"

namespace estimator {

// "Footings": concrete and rebar of the footing, run by run.
class footing_calculator : public common::ui::Form<footing_calculator, foundation_window> {
public:
    static constexpr const char* form_name = window_keys::footing;
    footing_calculator();
};

} // namespace estimator
