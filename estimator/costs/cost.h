#pragma once

#include "common/ui/form.h"
#include "common/ui/price_window.h"

namespace estimator {

// The house unit-cost window: the main block of prices, material and labour side by side.
class cost : public common::ui::Form<cost, common::ui::PriceWindow> {
public:
    static constexpr const char* form_name = "cost";
    cost();

protected:
    void form_load() override;

private:
    void print_click();
};

} // namespace estimator
