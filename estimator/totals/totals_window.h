#pragma once

#include "common/ui/form.h"
#include "common/ui/totals_frame.h"
#include "estimator/model/window_keys.h"

namespace estimator {

// The totals window: every priced item with its labour and cost, the totals and the cost per square foot.
class totals_window : public common::ui::Form<totals_window, common::ui::totals_frame> {
public:
    static constexpr const char* form_name = window_keys::totals;
    totals_window();

protected:
    void fill_from_estimate() override;
};

} // namespace estimator
