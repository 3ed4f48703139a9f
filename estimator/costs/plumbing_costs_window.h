#pragma once

#include "common/ui/form.h"
#include "common/ui/price_window.h"
#include "estimator/model/window_keys.h"

namespace estimator {

// The plumbing unit-cost window: fixtures each and pipe per foot, material and labour.
class plumbing_costs_window : public common::ui::Form<plumbing_costs_window, common::ui::PriceWindow> {
public:
    static constexpr const char* form_name = window_keys::plumbing_costs;
    plumbing_costs_window();
};

} // namespace estimator
