#pragma once

#include "common/ui/form.h"
#include "common/ui/price_window.h"

namespace estimator {

// The electrical unit-cost window: devices, wire by gauge, panels and appliance connections.
class electcost : public common::ui::Form<electcost, common::ui::PriceWindow> {
public:
    static constexpr const char* form_name = "electcost";
    electcost();
};

} // namespace estimator
