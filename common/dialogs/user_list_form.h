#pragma once

#include "common/dialogs/user_list_window.h"

namespace common::dialogs {

// A program's user-list window: the name it is registered and known by, and the design it is built from.
template <const char* const& Name, const user_list_design& (*Design)()>
class user_list_form : public ui::Form<user_list_form<Name, Design>, user_list_window> {
public:
    static constexpr const char* form_name = Name;
    user_list_form() { this->build(Design()); }
};

} // namespace common::dialogs
