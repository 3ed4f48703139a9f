/*
 * Looks up window show and load actions by name in one function-local static registry; showing
 * refuses names with no installed action, loading quietly skips them.
 */
#include "common/openers.h"

namespace common {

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

void load_window(const QString& window) {
    auto it = openers().load.find(window);
    if (it != openers().load.end() && it->second) it->second();
}

} // namespace common
