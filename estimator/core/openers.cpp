#include "estimator/core/openers.h"

namespace estimator {

window_openers& openers() {
    static window_openers o;
    return o;
}

bool can_show(const QString& window) {
    auto it = openers().show.find(window);
    return it != openers().show.end() && it->second;
}

bool show_window(const QString& window) {
    if (!can_show(window)) return false;
    openers().show[window]();
    return true;
}

void refresh_general_item() {
    if (openers().refresh_general_item) openers().refresh_general_item();
}

} // namespace estimator
