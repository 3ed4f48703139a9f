#include "estimator/windows.h"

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
    window_openers& o = openers();
    o.load_general_item_dialog = [] { general_item_dialog::get(); };
    o.show_general_item = [](double code) { general_item_dialog::get().show_item(code); };
    o.refresh_general_item = [] {
        if (general_item_dialog* dialog = general_item_dialog::if_loaded()) dialog->refresh();
    };
    o.show["cost"] = [] { unit_costs_window::show_it(); };
    o.show["electcost"] = [] { electrical_costs_window::show_it(); };
    o.show["plumcost"] = [] { plumbing_costs_window::show_it(); };
    o.show["rockcost"] = [] { sheetrock_costs_window::show_it(); };
    o.show["footing"] = [] { footing_calculator::show_it(); };
    o.show["stemwall"] = [] { stemwall_calculator::show_it(); };
    o.show["rebar"] = [] { rebar_calculator::show_it(); };
    o.show["slab"] = [] { slab_calculator::show_it(); };
    o.show["rafter"] = [] { rafter_calculator::show_it(); };
    o.show["roofsheet"] = [] { roof_sheet_calculator::show_it(); };
    o.show["roofing"] = [] { roofing_calculator::show_it(); };
    o.show["flosheet"] = [] { floor_sheet_calculator::show_it(); };
    o.show["block"] = [] { block_wall_calculator::show_it(); };
    o.show["grout"] = [] { grout_calculator::show_it(); };
    o.show["trench"] = [] { trench_calculator::show_it(); };
    o.show["basement"] = [] { basement_calculator::show_it(); };
    o.show["flojoist"] = [] { floor_joist_calculator::show_it(); };
    o.show["ceiling"] = [] { ceiling_joist_calculator::show_it(); };
    o.show["woodwall"] = [] { wood_wall_calculator::show_it(); };
    o.show["siding"] = [] { siding_calculator::show_it(); };
    o.show["Stucco"] = [] { stucco_calculator::show_it(); };
    o.show["Paint"] = [] { paint_calculator::show_it(); };
    o.show["shetrock"] = [] { sheetrock_calculator::show_it(); };
    o.show["elect"] = [] { electrical_calculator::show_it(); };
    o.show["pluming"] = [] { plumbing_calculator::show_it(); };
    install_shared_dialogs(o);
    // A list window already open runs no load handler, so the opener's hourglass is taken back here too.
    o.show["Materails"] = [] {
        materials_list_window::show_it();
        common::platform::default_pointer();
    };
    o.show["labor_mat"] = [] {
        labor_list_window::show_it();
        common::platform::default_pointer();
    };
    o.show["total1"] = [] { totals_window::show_it(); };
    o.show["Form3"] = [] { print_dialog::show_it(); };
    o.show["print_cost"] = [] { cost_print_dialog::show_it(); };
    hooks().estimate_replaced = [] {
        if (openers().refresh_project_data) openers().refresh_project_data();
        refresh_general_item();
    };
}

} // namespace estimator
