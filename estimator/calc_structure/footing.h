#pragma once

#include "estimator/calc_structure/foundation_window.h"

namespace estimator {

// "Footings": concrete and rebar of the footing, run by run.
class footing : public common::ui::Form<footing, foundation_window> {
public:
    static constexpr const char* form_name = "footing";
    footing();
};

} // namespace estimator
