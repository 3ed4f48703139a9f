#pragma once

#include "common/ui/form.h"
#include "common/ui/price_window.h"
#include "estimator/model/window_keys.h"

namespace estimator {

// The sheetrock unit-cost window: sheet prices and labour of 1/2 and 5/8 inch sheetrock.
class sheetrock_costs_window : public common::ui::Form<sheetrock_costs_window, common::ui::PriceWindow> {
public:
    static constexpr const char* form_name = window_keys::sheetrock_costs;
    sheetrock_costs_window();
};

} // namespace estimator
