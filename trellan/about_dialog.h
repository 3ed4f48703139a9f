#pragma once

#include "common/dialogs/about.h"
#include "trellan/model/window_keys.h"

namespace trellan {

// The deck program's about box.
class about_dialog : public common::dialogs::about_box<about_dialog> {
public:
    static constexpr const char* form_name = window_keys::about;
};

} // namespace trellan
