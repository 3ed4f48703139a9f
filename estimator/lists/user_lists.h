#pragma once

#include "common/dialogs/user_list_window.h"

namespace estimator {

// The user-defined materials list of the house program.
class Materails : public common::ui::Form<Materails, common::dialogs::user_list_window> {
public:
    static constexpr const char* form_name = "Materails";
    Materails();
};

// The user-defined labour list of the house program.
class labor_mat : public common::ui::Form<labor_mat, common::dialogs::user_list_window> {
public:
    static constexpr const char* form_name = "labor_mat";
    labor_mat();
};

const common::dialogs::user_list_design& materails_design();
const common::dialogs::user_list_design& labor_mat_design();

} // namespace estimator
