#pragma once

#include "common/ui/form.h"
#include "common/ui/price_window.h"
#include "trellan/model/window_keys.h"

namespace trellan {

// The first page of the deck unit costs: railing, lattice, foundation-post, framing and stair prices.
class unit_costs_window : public common::ui::Form<unit_costs_window, common::ui::PriceWindow> {
public:
    static constexpr const char* form_name = window_keys::unit_costs;
    unit_costs_window();

    // Where the second page sends the user back to.
    void focus_first_box();

protected:
    void form_load() override;
};

} // namespace trellan
