#pragma once

#include "common/dialogs/user_list_form.h"
#include "trellan/model/window_keys.h"

namespace trellan {

const common::dialogs::user_list_design& materials_deck_design();
const common::dialogs::user_list_design& labor_mat_design();

// The user-defined materials and labour lists of the deck program.
using materials_list_window = common::dialogs::user_list_form<window_keys::materials_list, &materials_deck_design>;
using labor_list_window = common::dialogs::user_list_form<window_keys::labor_list, &labor_mat_design>;

} // namespace trellan
