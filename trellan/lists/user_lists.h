#pragma once

#include "common/dialogs/user_list_window.h"

namespace trellan {

// The user-defined materials list of the deck program.
class materials_list_window : public common::ui::Form<materials_list_window, common::dialogs::user_list_window> {
public:
    static constexpr const char* form_name = "Materails_deck";
    materials_list_window();
};

// The user-defined labour list of the deck program.
class labor_list_window : public common::ui::Form<labor_list_window, common::dialogs::user_list_window> {
public:
    static constexpr const char* form_name = "labor_mat";
    labor_list_window();
};

const common::dialogs::user_list_design& materails_deck_design();
const common::dialogs::user_list_design& labor_mat_design();

} // namespace trellan
