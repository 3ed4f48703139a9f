#include "trellan/windows.h"

#include "common/openers.h"
#include "trellan/core/model_hooks.h"
#include "trellan/costs/unit_costs_window.h"

namespace trellan {

// The deck's other windows are registered here as they are built; until then the main window's buttons and menu
// items that name them do nothing.
void install_windows() {
    common::openers() = {};
    common::register_window<unit_costs_window>();
    hooks().estimate_replaced = [] { common::refresh_window(QStringLiteral("project_name")); };
}

} // namespace trellan
