/*
 * Registers the house program's windows in the common opener table and defines the program's
 * start: its title, the installer and the main window to show first. Installing clears the table,
 * then registers the general-item dialog's loader and show action, the cost windows, the
 * calculators, the shared dialogs, the two user lists, the totals window and the two print
 * dialogs. After that it ties record watching to the estimate module and sets what happens when
 * the estimate is replaced. house_start builds its record on the first call and returns that same
 * record on every later call.
 */
#include "estimator/windows.h"

#include "common/calc_records.h"
#include "common/openers.h"
#include "common/ui/form.h"
#include "estimator/calc_finish/paint_calculator.h"
#include "estimator/calc_finish/sheetrock_calculator.h"
#include "estimator/calc_finish/siding_calculator.h"
#include "estimator/calc_finish/stucco_calculator.h"
#include "estimator/calc_foundation/basement_calculator.h"
#include "estimator/calc_foundation/block_wall_calculator.h"
#include "estimator/calc_foundation/footing_calculator.h"
#include "estimator/calc_foundation/grout_calculator.h"
#include "estimator/calc_foundation/rebar_calculator.h"
#include "estimator/calc_foundation/slab_calculator.h"
#include "estimator/calc_foundation/stemwall_calculator.h"
#include "estimator/calc_foundation/trench_calculator.h"
#include "estimator/calc_framing/ceiling_joist_calculator.h"
#include "estimator/calc_framing/floor_joist_calculator.h"
#include "estimator/calc_framing/floor_sheet_calculator.h"
#include "estimator/calc_framing/wood_wall_calculator.h"
#include "estimator/calc_roof/rafter_calculator.h"
#include "estimator/calc_roof/roof_sheet_calculator.h"
#include "estimator/calc_roof/roofing_calculator.h"
#include "estimator/calc_services/electrical_calculator.h"
#include "estimator/calc_services/plumbing_calculator.h"
#include "estimator/costs/electrical_costs_window.h"
#include "estimator/costs/general_item_dialog.h"
#include "estimator/costs/plumbing_costs_window.h"
#include "estimator/costs/sheetrock_costs_window.h"
#include "estimator/costs/unit_costs_window.h"
#include "estimator/lists/user_lists.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/estimate_module.h"
#include "estimator/model/model_hooks.h"
#include "estimator/printing/cost_print_dialog.h"
#include "estimator/printing/print_dialog.h"
#include "estimator/shared_dialogs.h"
#include "estimator/totals/totals_window.h"

namespace estimator {

void install_windows() {
    // Only this program's windows: a test run may have installed the other program's before.
    common::openers() = {};
    using common::register_window;
    // The general-item dialog is loaded with the main window and shows the item the "Materials" list chose.
    common::register_loader<general_item_dialog>();
    // Showing this dialog by name calls show_chosen_item instead of a plain register_window
    // opener, so the dialog opens on the item the list chose.
    common::openers().show[QString::fromLatin1(general_item_dialog::form_name)] = [] {
        general_item_dialog::show_chosen_item();
    };
    register_window<unit_costs_window>();
    register_window<electrical_costs_window>();
    register_window<plumbing_costs_window>();
    register_window<sheetrock_costs_window>();
    register_window<footing_calculator>();
    register_window<stemwall_calculator>();
    register_window<rebar_calculator>();
    register_window<slab_calculator>();
    register_window<rafter_calculator>();
    register_window<roof_sheet_calculator>();
    register_window<roofing_calculator>();
    register_window<floor_sheet_calculator>();
    register_window<block_wall_calculator>();
    register_window<grout_calculator>();
    register_window<trench_calculator>();
    register_window<basement_calculator>();
    register_window<floor_joist_calculator>();
    register_window<ceiling_joist_calculator>();
    register_window<wood_wall_calculator>();
    register_window<siding_calculator>();
    register_window<stucco_calculator>();
    register_window<paint_calculator>();
    register_window<sheetrock_calculator>();
    register_window<electrical_calculator>();
    register_window<plumbing_calculator>();
    install_shared_dialogs();
    common::dialogs::register_user_list<materials_list_window>();
    common::dialogs::register_user_list<labor_list_window>();
    register_window<totals_window>();
    register_window<print_dialog>();
    register_window<cost_print_dialog>();
    // Forms watch the program's records through the estimate module's watcher.
    common::ui::FormBase::watch_program_records(estimate_module::watch_records);
    // Set after every window is registered. The running sums are zeroed before the forms hear that
    // the estimate was replaced.
    hooks().estimate_replaced = [] {
        // A new or opened estimate starts the calculators' running sums afresh: a piece added to it is its own.
        common::zero_all_running_sums();
        common::ui::FormBase::estimate_replaced();
    };
}

const common::platform::program_start& house_start() {
    // ESTIMATE is the program's title, install_windows is its installer, and the lambda shows the
    // main window.
    static const common::platform::program_start start{QStringLiteral("ESTIMATE"), install_windows,
                                                       [] { main_window::show_it(); }};
    return start;
}

} // namespace estimator
