#pragma once

#include "common/dialogs/about.h"
#include "estimator/model/window_keys.h"

namespace estimator {

// The house program's about box.
class about_dialog : public common::dialogs::about_box<about_dialog> {
public:
    static constexpr const char* form_name = window_keys::about;
};

// The dialogs both programs share, as the house program shows them, over the house estimate.
void install_shared_dialogs();

} // namespace estimator
