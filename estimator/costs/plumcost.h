#pragma once

#include "common/ui/form.h"
#include "common/ui/price_window.h"

namespace estimator {

// The plumbing unit-cost window: fixtures each and pipe per foot, material and labour.
class plumcost : public common::ui::Form<plumcost, common::ui::PriceWindow> {
public:
    static constexpr const char* form_name = "plumcost";
    plumcost();
};

} // namespace estimator
