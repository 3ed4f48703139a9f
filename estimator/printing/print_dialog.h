#pragma once

#include "common/ui/print_dialog_frame.h"
#include "estimator/model/window_keys.h"
#include "estimator/printing/printed_estimate.h"

namespace estimator {

// The print dialog: the project and customer data as they stood at load, the heading options, the blank lines at
// the top of the first page, and "&Print".
class print_dialog : public common::ui::Form<print_dialog, common::ui::print_dialog_frame> {
public:
    static constexpr const char* form_name = window_keys::print_dialog;
    print_dialog();

    // The second half of the estimate (general items, user lists, totals); it ends the document.
    void printpart2();
    // The page-break check after a counted line.
    void turn_page_if_full();
};

} // namespace estimator
