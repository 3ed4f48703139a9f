#pragma once

#include "common/dialogs/general_item_frame.h"
#include "common/ui/form.h"
#include "estimator/model/window_keys.h"

namespace estimator {

// The general-item dialog: cost, labour and quantity of one of the 50 fixed-list items (item codes 3..52); a
// lump-sum item shows no quantity row.
class general_item_dialog : public common::ui::Form<general_item_dialog, common::dialogs::general_item_frame> {
public:
    static constexpr const char* form_name = window_keys::general_item_dialog;
    general_item_dialog();

    // Shows the item the "Materials" list chose last.
    static void show_chosen_item();
};

} // namespace estimator
