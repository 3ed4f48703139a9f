/*
 * Rebuilds every total of the open house estimate from the unit costs. Each trade is priced first,
 * then the catalogue's material and labour sums, the fixed general items and the user lists are
 * added, and the labour, materials and grand totals are folded in last. Sums are kept in double
 * and rounded to single precision at set points, so the order of additions and the places of the
 * stores decide the last cents. recompute_estimate applies all of this to the current estimate
 * through change_on_copy.
 */
#include "common/item_lines.h"
#include "common/numbers.h"
#include "common/platform/change_on_copy.h"
#include "common/run_time_error.h"
#include "estimator/model/estimate_module.h"
#include "estimator/model/general_items.h"
#include "estimator/model/house_catalogue.h"
#include "estimator/model/pricing.h"

#include <initializer_list>

namespace estimator::estimate_module {

using common::store_single;

namespace {

// Adds the terms, in order, to a partial sum already stored as single, and stores the result as single.
float add_terms(float start, std::initializer_list<double> terms) {
    double sum = start;
    for (double t : terms)
        sum += t;
    // The sum is rounded to single only once, after every term is added; the terms themselves are
    // not rounded one by one.
    return store_single(sum);
}

// A double cell counts as it is. A string must read as a strict number, or type_mismatch is
// raised. Any other content counts as 0.
double user_amount(const common::Variant& v) {
    if (const double* d = std::get_if<double>(&v)) return *d;
    if (const QString* s = std::get_if<QString>(&v)) {
        if (auto n = common::strict_number(*s)) return *n;
        common::raise(common::errors::type_mismatch);
    }
    return 0;
}

// Fixed-list items in record order, summed with the partial sum stored after the 11th, 23rd, 35th and 50th.
float general_items_sum(const house_estimate& e, float house_estimate::*general_item::*which,
                        common::Variant user_row::*row_amount) {
    // Slots are indexed by record_position minus one, so the item at position 1 sits in slot 0
    // whatever its place in general_items().
    std::array<const general_item*, 50> by_record{};
    for (const general_item& item : general_items())
        by_record[size_t(item.record_position - 1)] = &item;
    float stored = 0;
    double sum = 0;
    for (int i = 0; i < 50; ++i) {
        sum += e.*(by_record[size_t(i)]->*which);
        if (i == 10 || i == 22 || i == 34 || i == 49) {
            // Later items add onto the rounded value, so each block starts from what was stored:
            // items 12 to 23 add onto the single-precision sum of items 1 to 11.
            stored = store_single(sum);
            sum = stored;
        }
    }
    // User rows come after all 50 fixed items and are rounded only once, in the final store.
    for (const user_row& row : e.user_rows)
        sum += user_amount(row.*row_amount);
    return store_single(sum);
}

void recompute(house_estimate& e, const house_unit_costs& c) {
    zero_totals(e);

    price_footing(e, c);
    price_stemwall(e, c);
    price_slab(e, c);
    price_stucco(e, c);
    price_block(e, c);
    price_grout(e, c);
    price_rebar(e, c);
    price_ceiling_wood(e, c);
    price_woodwall(e, c);
    price_ceiling_insulation(e, c);
    price_flojoist_insulation(e, c);
    price_flojoist_wood(e, c);
    price_flosheet(e, c);
    price_siding(e, c);
    price_sheetrock(e, c);
    price_paint(e, c);
    price_roofsheet(e, c);
    price_roofing(e, c);
    price_rafter(e, c);
    price_basement(e, c);
    price_trench(e, c);
    price_elect(e, c);
    price_plumbing(e, c);

    const house_catalogue& items = catalogue();
    const float m = common::catalogue::add_up(e, items.material_sums);
    e.estimate1_materials_total = common::catalogue::add_flagged(m, e, items.wired_materials);

    e.estimate1_general_materials_total = general_items_sum(e, &general_item::cost, &user_row::cost);
    e.estimate1_general_labor_total = general_items_sum(e, &general_item::labor, &user_row::labor);

    // This value is provisional: it is reassigned below, once labor_mat_total and the general
    // labour total are added to it.
    e.estimate1_labor_total = common::catalogue::add_up(e, items.labour_sums);

    for (const common::user_list_fields<house_estimate>& list : items.user_lists)
        e.*list.total = common::user_list_total(e.*list.rows, e.shared_grid_row);

    // Labour and materials are folded before the grand total, because the grand total reads both
    // new values.
    e.estimate1_labor_total =
        add_terms(0, {e.labor_mat_total, e.estimate1_labor_total, e.estimate1_general_labor_total});
    e.estimate1_materials_total =
        add_terms(0, {e.estimate1_general_materials_total, e.estimate1_materials_total, e.materials_total});
    e.estimate1_grand_total = add_terms(0, {e.estimate1_labor_total, e.estimate1_materials_total});
}

} // namespace

// Runs recompute with the unit costs from costs() through change_on_copy. tell_failure and the
// result pass through unchanged.
bool recompute_estimate(bool tell_failure) {
    return common::platform::change_on_copy(
        estimate(), [](house_estimate& e) { recompute(e, costs()); }, tell_failure);
}

} // namespace estimator::estimate_module
