#pragma once

#include "common/ui/form.h"
#include "common/ui/price_window.h"
#include "trellan/model/window_keys.h"

namespace trellan {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace costform_names {
inline constexpr char first_box[] = "Text1";
inline constexpr char next_page_button[] = "Command1";
inline constexpr char worksheet_button[] = "Command3";
} // namespace costform_names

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
