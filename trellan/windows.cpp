#include "trellan/windows.h"

#include "common/openers.h"
#include "trellan/core/model_hooks.h"
#include "trellan/costs/general_item_dialog.h"
#include "trellan/costs/unit_costs_window.h"

namespace trellan {

// The deck's other windows are registered here as they are built; until then the main window's buttons and menu
// items that name them do nothing.
void install_windows() {
    common::openers() = {};
    common::register_window<unit_costs_window>();
    // The item dialog shows the item the "Materials" list chose; its load reads that choice.
    common::openers().show[QString::fromLatin1(general_item_dialog::form_name)] = [] {
        general_item_dialog::show_chosen_item();
    };
    common::register_refresher<general_item_dialog>();
    hooks().estimate_replaced = [] {
        common::refresh_window(QStringLiteral("project_name"));
        common::refresh_window(QString::fromLatin1(general_item_dialog::form_name));
    };
}

} // namespace trellan
