#pragma once

#include "common/ui/print_dialog_frame.h"
#include "trellan/model/window_keys.h"
#include "trellan/printing/printed_estimate.h"

namespace trellan {

// The deck's print dialog: the project and customer data as they stood at load, the heading options, the blank
// lines at the top of the first page, and "&Print", which prints the whole estimate and closes the dialog.
class print_dialog : public common::ui::Form<print_dialog, common::ui::print_dialog_frame> {
public:
    static constexpr const char* form_name = window_keys::print_dialog;
    print_dialog();

    // The page-break check after a counted line: a new page once more than 50 lines were counted on this one.
    void turn_page_if_full();
};

} // namespace trellan
