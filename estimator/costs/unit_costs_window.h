#pragma once

#include "common/ui/form.h"
#include "common/ui/price_window.h"
#include "estimator/model/window_keys.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace cost_window_names {
inline constexpr char plumbing_button[] = "but_pluming";
inline constexpr char electrical_button[] = "but_electrical";
inline constexpr char sheetrock_button[] = "Command3";
inline constexpr char insulation_button[] = "Command4";
inline constexpr char print_button[] = "print";
} // namespace cost_window_names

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
