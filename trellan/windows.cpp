/*
 * Builds the deck program's start record and fills the shared opener table that the main window's
 * buttons and menu items look up by form name. install_windows first empties that table, then adds
 * the shared dialogs, the two user lists and each window in turn. The item dialog gets a
 * hand-written opener instead of the generic one. Last, it links estimate changes to the forms: it
 * hands FormBase the estimate module's record watcher and sets the estimate_replaced hook.
 * deck_start keeps one program_start, whose install step is install_windows and whose show step
 * opens the main window.
 */
#include "trellan/windows.h"

#include "common/calc_records.h"
#include "common/openers.h"
#include "common/ui/form.h"
#include "trellan/calc_cover/rafter_calculator.h"
#include "trellan/calc_cover/roof_sheet_calculator.h"
#include "trellan/calc_cover/roofing_calculator.h"
#include "trellan/calc_railing/top_railing_calculator.h"
#include "trellan/calc_railing/vertical_railing_calculator.h"
#include "trellan/calc_structure/columns_calculator.h"
#include "trellan/calc_structure/decking_calculator.h"
#include "trellan/calc_structure/floor_joist_calculator.h"
#include "trellan/calc_structure/foundation_posts_calculator.h"
#include "trellan/calc_structure/piers_calculator.h"
#include "trellan/calc_structure/slab_calculator.h"
#include "trellan/calc_structure/stairs_calculator.h"
#include "trellan/costs/general_item_dialog.h"
#include "trellan/costs/unit_costs_window.h"
#include "trellan/lists/user_lists.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_module.h"
#include "trellan/model/model_hooks.h"
#include "trellan/model/window_keys.h"
#include "trellan/printing/cost_print_dialog.h"
#include "trellan/printing/print_dialog.h"
#include "trellan/shared_dialogs.h"
#include "trellan/totals/totals_window.h"

namespace trellan {

// The deck's other windows are registered here as they are built; until then the main window's buttons and menu
// items that name them do nothing.
void install_windows() {
    // Emptying the table first means a repeated call starts from nothing, so entries from an
    // earlier install do not linger beside the new ones.
    common::openers() = {};
    install_shared_dialogs();
    common::dialogs::register_user_list<materials_list_window>();
    common::dialogs::register_user_list<labor_list_window>();
    common::register_window<unit_costs_window>();
    common::register_window<floor_joist_calculator>();
    common::register_window<columns_calculator>();
    common::register_window<decking_calculator>();
    common::register_window<slab_calculator>();
    common::register_window<piers_calculator>();
    common::register_window<foundation_posts_calculator>();
    common::register_window<top_railing_calculator>();
    common::register_window<vertical_railing_calculator>();
    common::register_window<stairs_calculator>();
    common::register_window<rafter_calculator>();
    common::register_window<roof_sheet_calculator>();
    common::register_window<roofing_calculator>();
    // The item dialog shows the item the "Materials" list chose; its load reads that choice.
    common::openers().show[QString::fromLatin1(general_item_dialog::form_name)] = [] {
        general_item_dialog::show_chosen_item();
    };
    common::register_window<totals_window>();
    common::register_window<print_dialog>();
    common::register_window<cost_print_dialog>();
    common::ui::FormBase::watch_program_records(estimate_module::watch_records);
    hooks().estimate_replaced = [] {
        // A new or opened estimate starts the calculators' running sums afresh.
        common::zero_all_running_sums();
        // Running sums are zeroed before the forms hear of the new estimate, so any form that
        // reloads here sees zero sums, not the old estimate's.
        common::ui::FormBase::estimate_replaced();
    };
}

const common::platform::program_start& deck_start() {
    // A function-local static, built once on the first call and shared by every caller after that;
    // the lambda waits to show the main window until the start runs it.
    static const common::platform::program_start start{QStringLiteral("Vorlim Deck"), install_windows,
                                                       [] { main_window::show_it(); }};
    return start;
}

} // namespace trellan
