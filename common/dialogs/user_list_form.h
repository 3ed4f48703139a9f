#pragma once

#include "common/dialogs/user_list_window.h"
#include "common/openers.h"
#include "common/platform/system.h"

namespace common::dialogs {

// A program's user-list window: the name it is registered and known by, and the design it is built from.
template <const char* const& Name, const user_list_design& (*Design)()>
class user_list_form : public ui::Form<user_list_form<Name, Design>, user_list_window> {
public:
    static constexpr const char* form_name = Name;
    user_list_form() { this->build(Design()); }
};

// Installs a list window under its form name. One already open runs no load handler, so its opener takes the
// hourglass back itself.
template <class Form> void register_user_list() {
    openers().show[QString::fromLatin1(Form::form_name)] = [] {
        Form::show_it();
        platform::default_pointer();
    };
}

} // namespace common::dialogs
