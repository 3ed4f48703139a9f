#pragma once

#include "common/ui/form.h"
#include "common/ui/price_window.h"
#include "trellan/model/window_keys.h"

namespace trellan {

// The second page of the deck unit costs: decking, concrete, pier, roof-sheet and roofing prices. Only the first
// page opens it.
class unit_costs_page_two : public common::ui::Form<unit_costs_page_two, common::ui::PriceWindow> {
public:
    static constexpr const char* form_name = window_keys::unit_costs_page_two;
    unit_costs_page_two();
};

} // namespace trellan
