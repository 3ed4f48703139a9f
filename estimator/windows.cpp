#include "estimator/windows.h"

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
#include "estimator/core/openers.h"
#include "estimator/costs/cost.h"
#include "estimator/costs/electcost.h"
#include "estimator/costs/form1.h"
#include "estimator/costs/plumcost.h"
#include "estimator/costs/rockcost.h"
#include "estimator/shared_dialogs.h"

namespace estimator {

void install_windows() {
    window_openers& o = openers();
    o.load_general_item_dialog = [] { form1::get(); };
    o.show_general_item = [](double code) { form1::get().show_item(code); };
    o.show["cost"] = [] { cost::show_it(); };
    o.show["electcost"] = [] { electcost::show_it(); };
    o.show["plumcost"] = [] { plumcost::show_it(); };
    o.show["rockcost"] = [] { rockcost::show_it(); };
    o.show["footing"] = [] { footing::show_it(); };
    o.show["stemwall"] = [] { stemwall::show_it(); };
    o.show["rebar"] = [] { rebar::show_it(); };
    o.show["slab"] = [] { slab::show_it(); };
    o.show["flosheet"] = [] { flosheet::show_it(); };
    o.show["block"] = [] { block::show_it(); };
    o.show["grout"] = [] { grout::show_it(); };
    o.show["trench"] = [] { trench::show_it(); };
    o.show["basement"] = [] { basement::show_it(); };
    o.show["flojoist"] = [] { flojoist::show_it(); };
    o.show["ceiling"] = [] { ceiling::show_it(); };
    o.show["woodwall"] = [] { woodwall::show_it(); };
    install_shared_dialogs(o);
}

} // namespace estimator
