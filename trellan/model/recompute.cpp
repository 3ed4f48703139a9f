/*
 * Reprices every trade of the deck estimate from its stored quantities and the unit costs, then
 * rebuilds the totals that read those costs: each user list's total, the materials and labour sums
 * the catalogue names, the general items' two totals and the grand total. recompute_estimate
 * passes this recompute, the stored estimate and tell_failure to change_on_copy and returns its
 * result.
 */
#include "common/item_lines.h"
#include "common/numbers.h"
#include "common/platform/change_on_copy.h"
#include "common/run_time_error.h"
#include "trellan/model/deck_catalogue.h"
#include "trellan/model/estimate_module.h"
#include "trellan/model/general_items.h"
#include "trellan/model/pricing.h"

#include <initializer_list>

namespace trellan::estimate_module {

namespace {

// A partial total already stored as single plus the terms, in order, in double; the result stored as single.
float add_terms(double start, std::initializer_list<double> terms) {
    // Summing in double and storing once rounds to single only once; for example, 100.25 plus 10.5
    // and 0.125 gives 110.875 before the one store.
    double sum = start;
    for (double t : terms)
        sum += t;
    return common::store_single(sum);
}

void recompute(deck_estimate& e, const deck_unit_costs& c) {
    price_flojoist_one(e, c);
    price_flojoist_two(e, c);
    price_slab(e, c);
    price_decking(e, c);
    price_roofsheet(e, c);
    price_roofing(e, c);
    price_ver_railing(e, c);
    price_posts(e, c);
    price_top_railing(e, c);
    price_piers(e, c);
    price_rafter_section1(e, c);
    price_rafter_section2(e, c);
    price_stairs(e, c);
    price_columns(e, c);

    // Each user list's total comes from its rows together with the shared grid row.
    const deck_catalogue& items = catalogue();
    for (const common::user_list_fields<deck_estimate>& list : items.user_lists)
        e.*list.total = common::user_list_total(e.*list.rows, e.shared_grid_row);

    // The ten user rows belong to no total.
    e.estimate1_materials_total = common::catalogue::add_up(e, items.material_sums);

    double general_materials = 0;
    double general_labour = 0;
    for (const general_item& item : general_items()) {
        general_materials += e.*item.cost;
        general_labour += e.*item.labor;
    }
    e.estimate1_general_materials_total = general_materials;
    e.estimate1_general_labor_total = general_labour;

    // Labour here is the catalogue's sums alone. The next line adds the labour-materials total and
    // the general labour stored above, so the general loop must run first.
    e.estimate1_labor_total = common::catalogue::add_up(e, items.labour_sums);

    e.estimate1_labor_total = add_terms(e.estimate1_labor_total, {e.labor_mat_total, e.estimate1_general_labor_total});
    e.estimate1_materials_total =
        add_terms(e.estimate1_materials_total, {e.estimate1_general_materials_total, e.materials_total});
    // Reads both totals after their own add_terms, so the grand total takes in the general items
    // and both extra totals.
    e.estimate1_grand_total = add_terms(e.estimate1_labor_total, {e.estimate1_materials_total});
}

} // namespace

bool recompute_estimate(bool tell_failure) {
    return common::platform::change_on_copy(
        estimate(), [](deck_estimate& e) { recompute(e, costs()); }, tell_failure);
}

} // namespace trellan::estimate_module
