#pragma once

#include "common/dialogs/user_list_form.h"
#include "estimator/model/window_keys.h"

namespace estimator {

const common::dialogs::user_list_design& materials_design();
const common::dialogs::user_list_design& labor_mat_design();

// The user-defined materials and labour lists of the house program.
using materials_list_window = common::dialogs::user_list_form<window_keys::materials_list, &materials_design>;
using labor_list_window = common::dialogs::user_list_form<window_keys::labor_list, &labor_mat_design>;

} // namespace estimator
