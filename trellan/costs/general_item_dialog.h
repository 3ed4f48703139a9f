#pragma once

#include "common/dialogs/general_item_frame.h"
#include "common/ui/form.h"
#include "trellan/model/window_keys.h"

namespace trellan {

// The item dialog: cost, labour and quantity of one of the 16 fixed-list items (item codes 3..18). The list's
// click loads it, with the chosen item, only when it is first needed.
class general_item_dialog : public common::ui::Form<general_item_dialog, common::dialogs::general_item_frame> {
public:
    static constexpr const char* form_name = window_keys::general_item_dialog;
    general_item_dialog();

    // Shows the item the "Materials" list chose last; a code that names no item shows nothing.
    static void show_chosen_item();
};

} // namespace trellan
