#pragma once

#include "estimator/calc_foundation/foundation_window.h"

namespace estimator {

// "Stem wall": concrete and rebar of the stem wall on the footing, run by run.
class stemwall_calculator : public common::ui::Form<stemwall_calculator, foundation_window> {
public:
    static constexpr const char* form_name = window_keys::stemwall;
    stemwall_calculator();
};

} // namespace estimator
