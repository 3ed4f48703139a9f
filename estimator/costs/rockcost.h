#pragma once

#include "common/ui/form.h"
#include "common/ui/price_window.h"

namespace estimator {

// The sheetrock unit-cost window: sheet prices and labour of 1/2 and 5/8 inch sheetrock.
class rockcost : public common::ui::Form<rockcost, common::ui::PriceWindow> {
public:
    static constexpr const char* form_name = "rockcost";
    rockcost();
};

} // namespace estimator
