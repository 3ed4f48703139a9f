/*
 * Prices each section of the estimate from the unit-cost table, then builds the materials, labour
 * and grand totals. recompute_estimate runs this on the estimate through change_on_copy. The
 * totals are built in blocks with add_terms: each block is summed in double and then rounded to
 * single, so the grouping and order of terms decide the stored totals to the last bit. The pricing
 * calls must come first because the totals read the cost fields they set.
 */
#include "common/item_lines.h"
#include "common/numbers.h"
#include "common/platform/change_on_copy.h"
#include "common/run_time_error.h"
#include "trellan/core/estimate_module.h"
#include "trellan/core/general_items.h"
#include "trellan/core/pricing.h"

#include <initializer_list>

namespace trellan::estimate_module {

namespace {

// A partial total already stored as single plus the terms, in order, in double; the result stored as single.
float add_terms(double start, std::initializer_list<double> terms) {
    // Widening a single start to double is exact, so rounding happens only once, at the end: a
    // start of 1.5 with terms {2.25, 3.0} gives 6.75, which is stored as 6.75.
    double sum = start;
    for (double t : terms)
        sum += t;
    return common::store_single(sum);
}

// The fourteen price calls run before any total because each total below reads the cost and labour
// fields they fill.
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

    // Both user-list totals are set here because the final sums further down add them in.
    e.materails_total = common::user_list_total(e.materails_items, e.shared_grid_row);
    e.labor_mat_total = common::user_list_total(e.labor_mat_items, e.shared_grid_row);

    // The ten user rows belong to no total.
    e.estimate1_materials_total = 0;
    e.estimate1_general_materials_total = 0;
    e.estimate1_labor_total = 0;
    e.estimate1_general_labor_total = 0;

    // m is bound to the stored field, so each block's rounded result becomes the start of the next
    // block.
    float& m = e.estimate1_materials_total;
    m = add_terms(0, {e.slab_concrete_cost, e.slab_mesh_cost});
    m = add_terms(
        m, {e.flojoist_one_wood_cost, e.flojoist_two_wood_cost, e.form_decking_wood_cost, e.stair_form_wood_cost});
    m = add_terms(m, {e.post_form_wood_cost_4x4, e.post_form_wood_cost_4x6, e.post_form_wood_cost_6x6,
                      e.railing_form_cost_2x4, e.railing_form_cost_2x6, common::amount_or_zero(e.railing_form_cost_2x8),
                      e.ver_railing_lattice_cost_2x8, e.ver_railing_lattice_cost_4x8});
    m = add_terms(m, {e.ver_railing_main_wood_2x4, e.ver_railing_main_wood_2x6, e.ver_railing_main_wood_4x4,
                      e.ver_railing_main_wood_4x6, e.ver_railing_main_wood_6x6, e.ver_railing_mid_wood_2x2,
                      e.ver_railing_mid_wood_2x4, e.ver_railing_mid_wood_4x4});
    m = add_terms(m, {e.rafter_section1_wood_cost, e.rafter_section2_wood_cost, e.roofsheet_section1_sheet_cost,
                      e.roofsheet_section2_sheet_cost, e.roofsheet_section1_other_wood_cost,
                      e.roofsheet_section2_other_wood_cost, e.roofing_tar_paper_cost});
    m = add_terms(m, {e.columns_beam_cost_2x6, e.columns_beam_cost_2x8, e.columns_beam_cost_2x10,
                      e.columns_beam_cost_4x4, e.columns_beam_cost_4x6, e.columns_beam_cost_6x6,
                      e.columns_column_cost_4x4, e.columns_column_cost_4x6, e.columns_column_cost_6x6});
    m = add_terms(m, {e.roofing_roofing_cost, e.pier_form_half_sack_cost, e.pier_form_two_thirds_sack_cost,
                      e.pier_form_yards_cost});

    // Unlike the blocks, the general items are summed wholly in double in list order and converted
    // to single once, on assignment.
    double general_materials = 0;
    double general_labour = 0;
    for (const general_item& item : general_items()) {
        general_materials += e.*item.cost;
        general_labour += e.*item.labor;
    }
    e.estimate1_general_materials_total = general_materials;
    e.estimate1_general_labor_total = general_labour;

    // l aliases the labour total just as m does the materials total.
    float& l = e.estimate1_labor_total;
    l = add_terms(0, {e.slab_labor_cost, e.flojoist_one_labor_cost, e.flojoist_two_labor_cost});
    // One-term blocks still round after each addition: slab and both joists are rounded together,
    // then decking is added and rounded, then stairs.
    l = add_terms(l, {e.form_decking_labor_cost});
    l = add_terms(l, {e.stair_form_labor_cost});
    l = add_terms(l, {e.post_form_labor_cost_4x4, e.post_form_labor_cost_4x6, e.post_form_labor_cost_6x6,
                      e.railing_form_labor_2x4, e.railing_form_labor_2x6, e.railing_form_labor_2x8});
    l = add_terms(l, {e.ver_railing_main_labor_2x4, e.ver_railing_main_labor_2x6, e.ver_railing_main_labor_4x4,
                      e.ver_railing_main_labor_4x6, e.ver_railing_main_labor_6x6, e.ver_railing_mid_labor_2x2,
                      e.ver_railing_mid_labor_2x4, e.ver_railing_mid_labor_4x4, e.ver_railing_lattice_labor_2x8,
                      e.ver_railing_lattice_labor_4x8});
    l = add_terms(l, {e.rafter_section1_labor_cost, e.rafter_section2_labor_cost, e.roofsheet_section1_labor_cost,
                      e.roofsheet_section1_other_labor_cost, e.roofsheet_section2_labor_cost,
                      e.roofsheet_section2_other_labor_cost, e.columns_beam_labor, e.roofing_labor_cost,
                      e.columns_column_labor});
    l = add_terms(l, {e.pier_form_half_sack_labor, e.pier_form_two_thirds_sack_labor, e.pier_form_yards_labor});

    // The user-list and general totals join each side only after all the section blocks, and the
    // grand total is labour plus materials rounded once.
    e.estimate1_labor_total = add_terms(e.estimate1_labor_total, {e.labor_mat_total, e.estimate1_general_labor_total});
    e.estimate1_materials_total =
        add_terms(e.estimate1_materials_total, {e.estimate1_general_materials_total, e.materails_total});
    e.estimate1_grand_total = add_terms(e.estimate1_labor_total, {e.estimate1_materials_total});
}

} // namespace

// Returns whatever change_on_copy reports for the recompute run on the estimate.
bool recompute_estimate() {
    return common::platform::change_on_copy(estimate(), [](deck_estimate& e) { recompute(e, costs()); });
}

} // namespace trellan::estimate_module
