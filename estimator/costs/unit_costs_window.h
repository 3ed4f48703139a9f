#pragma once

#include "common/ui/form.h"
#include "common/ui/price_window.h"
#include "estimator/model/window_keys.h"

namespace estimator {

// The house unit-cost window: the main block of prices, material and labour side by side.
class unit_costs_window : public common::ui::Form<unit_costs_window, common::ui::PriceWindow> {
public:
    static constexpr const char* form_name = window_keys::unit_costs;
    unit_costs_window();

protected:
    void form_load() override;

private:
    void print_click();
};

} // namespace estimator
