#pragma once

#include "common/ui/form.h"
#include "common/ui/price_window.h"
#include "estimator/model/window_keys.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace insulation_names {
inline constexpr char custom_name_box[] = "text1";
inline constexpr char r11_box[] = "text2";
} // namespace insulation_names

// The insulation unit-cost window: R11, R19 and one custom insulation, labour included in the price.
class insulation_costs_window : public common::ui::Form<insulation_costs_window, common::ui::PriceWindow> {
public:
    static constexpr const char* form_name = window_keys::insulation_costs;
    insulation_costs_window();

protected:
    void form_activate() override;
};

} // namespace estimator
