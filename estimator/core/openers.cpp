/*
 * Keeps one shared set of general item dialog openers, and refreshes that dialog's window by its
 * key.
 */
#include "estimator/core/openers.h"
#include "estimator/core/window_keys.h"

namespace estimator {

general_item_openers& general_item_dialog_openers() {
    static general_item_openers o;
    return o;
}

void refresh_general_item() {
    common::refresh_window(window_keys::general_item_dialog);
}

} // namespace estimator
