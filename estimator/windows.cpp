#include "estimator/windows.h"

#include "common/dialogs/project_dialog.h"
#include "common/platform/system.h"
#include "estimator/calc_finish/elect.h"
#include "estimator/calc_finish/paint.h"
#include "estimator/calc_finish/pluming.h"
#include "estimator/calc_finish/rafter.h"
#include "estimator/calc_finish/roofing.h"
#include "estimator/calc_finish/roofsheet.h"
#include "estimator/calc_finish/shetrock.h"
#include "estimator/calc_finish/siding.h"
#include "estimator/calc_finish/stucco.h"
#include "estimator/calc_structure/basement.h"
#include "estimator/calc_structure/block.h"
#include "estimator/calc_structure/ceiling.h"
#include "estimator/calc_structure/flojoist.h"
#include "estimator/calc_structure/flosheet.h"
#include "estimator/calc_structure/footing.h"
#include "estimator/calc_structure/grout.h"
#include "estimator/calc_structure/rebar.h"
#include "estimator/calc_structure/slab.h"
#include "estimator/calc_structure/stemwall.h"
#include "estimator/calc_structure/trench.h"
#include "estimator/calc_structure/woodwall.h"
#include "estimator/core/model_hooks.h"
#include "estimator/core/openers.h"
#include "estimator/costs/electrical_costs_window.h"
#include "estimator/costs/general_item_dialog.h"
#include "estimator/costs/plumbing_costs_window.h"
#include "estimator/costs/sheetrock_costs_window.h"
#include "estimator/costs/unit_costs_window.h"
#include "estimator/lists/user_lists.h"
#include "estimator/printing/cost_print_dialog.h"
#include "estimator/printing/print_dialog.h"
#include "estimator/shared_dialogs.h"
#include "estimator/totals/totals_window.h"

namespace estimator {

void install_windows() {
    // Only this program's windows: a test run may have installed the other program's before.
    common::openers() = {};
    using common::register_refresher;
    using common::register_window;
    // The general-item dialog is loaded with the main window and shows the item the "Materials" list chose.
    common::register_loader<general_item_dialog>();
    openers().show[QString::fromLatin1(general_item_dialog::form_name)] = [] {
        general_item_dialog::show_chosen_item();
    };
    register_refresher<general_item_dialog>();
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
    // A list window already open runs no load handler, so the opener's hourglass is taken back here too.
    openers().show[QString::fromLatin1(materials_list_window::form_name)] = [] {
        materials_list_window::show_it();
        common::platform::default_pointer();
    };
    openers().show[QString::fromLatin1(labor_list_window::form_name)] = [] {
        labor_list_window::show_it();
        common::platform::default_pointer();
    };
    register_window<totals_window>();
    register_window<print_dialog>();
    register_window<cost_print_dialog>();
    hooks().estimate_replaced = [] {
        common::refresh_window(QString::fromLatin1(common::dialogs::project_dialog::form_name));
        common::refresh_window(QString::fromLatin1(general_item_dialog::form_name));
    };
}

} // namespace estimator
