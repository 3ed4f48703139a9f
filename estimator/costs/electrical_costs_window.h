#pragma once

#include "common/ui/form.h"
#include "common/ui/price_window.h"
#include "estimator/model/window_keys.h"

namespace estimator {

// The electrical unit-cost window: devices, wire by gauge, panels and appliance connections.
class electrical_costs_window : public common::ui::Form<electrical_costs_window, common::ui::PriceWindow> {
public:
    static constexpr const char* form_name = window_keys::electrical_costs;
    electrical_costs_window();
};

} // namespace estimator
