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
#include "estimator/costs/cost.h"
#include "estimator/costs/electcost.h"
#include "estimator/costs/form1.h"
#include "estimator/costs/plumcost.h"
#include "estimator/costs/rockcost.h"
#include "estimator/lists/user_lists.h"
#include "estimator/printing/form3.h"
#include "estimator/printing/print_cost.h"
#include "estimator/shared_dialogs.h"
#include "estimator/totals/total1.h"

namespace estimator {

void install_windows() {
    window_openers& o = openers();
    o.load_general_item_dialog = [] { form1::get(); };
    o.show_general_item = [](double code) { form1::get().show_item(code); };
    o.refresh_general_item = [] {
        if (form1* dialog = form1::if_loaded()) dialog->refresh();
    };
    o.show["cost"] = [] { cost::show_it(); };
    o.show["electcost"] = [] { electcost::show_it(); };
    o.show["plumcost"] = [] { plumcost::show_it(); };
    o.show["rockcost"] = [] { rockcost::show_it(); };
    o.show["footing"] = [] { footing::show_it(); };
    o.show["stemwall"] = [] { stemwall::show_it(); };
    o.show["rebar"] = [] { rebar::show_it(); };
    o.show["slab"] = [] { slab::show_it(); };
    o.show["rafter"] = [] { rafter::show_it(); };
    o.show["roofsheet"] = [] { roofsheet::show_it(); };
    o.show["roofing"] = [] { roofing::show_it(); };
    o.show["flosheet"] = [] { flosheet::show_it(); };
    o.show["block"] = [] { block::show_it(); };
    o.show["grout"] = [] { grout::show_it(); };
    o.show["trench"] = [] { trench::show_it(); };
    o.show["basement"] = [] { basement::show_it(); };
    o.show["flojoist"] = [] { flojoist::show_it(); };
    o.show["ceiling"] = [] { ceiling::show_it(); };
    o.show["woodwall"] = [] { woodwall::show_it(); };
    o.show["siding"] = [] { siding::show_it(); };
    o.show["Stucco"] = [] { Stucco::show_it(); };
    o.show["Paint"] = [] { Paint::show_it(); };
    o.show["shetrock"] = [] { shetrock::show_it(); };
    o.show["elect"] = [] { elect::show_it(); };
    o.show["pluming"] = [] { pluming::show_it(); };
    install_shared_dialogs(o);
    // A list window already open runs no load handler, so the opener's hourglass is taken back here too.
    o.show["Materails"] = [] {
        Materails::show_it();
        common::platform::default_pointer();
    };
    o.show["labor_mat"] = [] {
        labor_mat::show_it();
        common::platform::default_pointer();
    };
    o.show["total1"] = [] { total1::show_it(); };
    o.show["Form3"] = [] { Form3::show_it(); };
    o.show["print_cost"] = [] { print_cost::show_it(); };
    hooks().estimate_replaced = [] {
        if (openers().refresh_project_data) openers().refresh_project_data();
        refresh_general_item();
    };
}

} // namespace estimator
