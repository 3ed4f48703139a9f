#pragma once

#include "common/ui/form.h"
#include "common/ui/price_window.h"

namespace estimator {

// The insulation unit-cost window: R11, R19 and one custom insulation, labour included in the price.
class Insulat_cost : public common::ui::Form<Insulat_cost, common::ui::PriceWindow> {
public:
    static constexpr const char* form_name = "Insulat_cost";
    Insulat_cost();

protected:
    void form_activate() override;
};

} // namespace estimator
