/*
 * Recomputes every total of the shared estimate. Each trade is priced from the unit-cost table,
 * then the trade amounts, the general items with user rows, and the user lists are summed into
 * materials and labor totals, and those two into a grand total. Sums are carried in double and
 * stored as single at fixed points, so the grouping of terms decides where rounding happens.
 * recompute_estimate is the entry point.
 */
#include "common/item_lines.h"
#include "common/numbers.h"
#include "common/platform/change_on_copy.h"
#include "common/run_time_error.h"
#include "estimator/core/estimate_module.h"
#include "estimator/core/general_items.h"
#include "estimator/core/pricing.h"

#include <initializer_list>

namespace estimator::estimate_module {

using common::store_single;

namespace {

// Adds the terms, in order, to a partial sum already stored as single, and stores the result as single.
float add_terms(float start, std::initializer_list<double> terms) {
    // The start value and every term are widened to double and summed at that precision, so each
    // call rounds to single only once. How recompute splits its terms into calls therefore sets
    // the rounding points, and regrouping them can change totals in the last digits.
    double sum = start;
    for (double t : terms)
        sum += t;
    return store_single(sum);
}

// A double is taken as it is. A string counts only if strict_number returns a number for it, for
// example "12.5" gives 12.5; any other string raises type_mismatch. Any other content counts as 0.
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
    // Each item goes into slot record_position − 1, so positions run from 1 to 50; an item at
    // position 12 lands in slot 11. Summing by slot then follows record order, whatever order
    // general_items() lists the items in.
    std::array<const general_item*, 50> by_record{};
    for (const general_item& item : general_items())
        by_record[size_t(item.record_position - 1)] = &item;
    float stored = 0;
    double sum = 0;
    for (int i = 0; i < 50; ++i) {
        // The which argument picks a member pointer field of general_item (cost or labor), and
        // that pointer in turn picks the estimate field to add.
        sum += e.*(by_record[size_t(i)]->*which);
        // After rounding, the running sum restarts from the stored single value, so each later
        // item is added to a rounded partial sum.
        if (i == 10 || i == 22 || i == 34 || i == 49) {
            stored = store_single(sum);
            sum = stored;
        }
    }
    // User rows come after the 50 fixed items and are added in double with no rounding in between.
    // A row holding text that is not a number stops the sum through the raise in user_amount.
    for (const user_row& row : e.user_rows)
        sum += user_amount(row.*row_amount);
    return store_single(sum);
}

// Every pricing call runs before the sums, because the sums read the fields that the pricing calls
// write.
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
    price_shetrock(e, c);
    price_paint(e, c);
    price_roofsheet(e, c);
    price_roofing(e, c);
    price_rafter(e, c);
    price_basement(e, c);
    price_trench(e, c);
    price_elect(e, c);
    price_pluming(e, c);

    float m = 0;
    m = add_terms(m, {e.footing_concrete_cost, e.footing_rebar_cost, e.stemwall_rebar_cost, e.stemwall_concrete_cost,
                      e.slab_concrete_cost, e.slab_mesh_cost, e.block_block_cost, e.grout_grout_cost,
                      e.block_rebar_cost, e.stucco_mesh_cost});
    m = add_terms(m, {e.ceiling_one_wood_cost, e.ceiling_two_wood_cost, e.woodwall_2x4_wood_cost,
                      e.woodwall_2x6_wood_cost, e.woodwall_2x4_insulation_cost, e.woodwall_2x6_insulation_cost,
                      e.rebar_rebar_cost, e.block_grout_cost});
    m = add_terms(m, {e.flojoist_one_wood_cost, e.flojoist_two_wood_cost, e.flosheet_sheet_wood_cost,
                      e.flosheet_other_wood_cost, e.siding_4x8_wood_cost, e.siding_4x9_wood_cost});
    m = add_terms(m, {e.siding_other_wood_cost, e.shetrock_walls_half_4x8_cost, e.shetrock_walls_half_4x10_cost,
                      e.shetrock_walls_half_4x12_cost, e.shetrock_walls_five_eighths_4x8_cost,
                      e.shetrock_walls_five_eighths_4x10_cost, e.shetrock_walls_five_eighths_4x12_cost});
    m = add_terms(m, {e.shetrock_ceiling_half_4x8_cost, e.shetrock_ceiling_half_4x10_cost,
                      e.shetrock_ceiling_half_4x12_cost, e.shetrock_ceiling_five_eighths_4x8_cost,
                      e.shetrock_ceiling_five_eighths_4x10_cost, e.shetrock_ceiling_five_eighths_4x12_cost});
    m = add_terms(
        m, {e.roofsheet_sheet_cost, e.roofsheet_other_wood_cost, e.roofing_roofing_cost, e.roofing_tar_paper_cost});
    m = add_terms(m, {e.rafter_section1_wood_cost, e.rafter_section2_wood_cost, e.basement_excavation_cost,
                      e.trench_excavation_cost});
    m = add_terms(m, {e.elect_material_14, e.elect_material_12, e.elect_material_10, e.elect_material_8,
                      e.elect_material_6, e.elect_devices_cost, e.elect_panel_wire_material});
    m = add_terms(m, {e.elect_panel_100_cost, e.elect_panel_125_cost, e.elect_panel_150_cost, e.elect_panel_200_cost,
                      e.elect_panel_400_cost, e.elect_panel_other_cost});
    m = add_terms(m, {e.pluming_cost, e.ceiling_one_r19_cost, e.ceiling_one_other_insulation_cost,
                      e.ceiling_two_r19_cost, e.ceiling_two_other_insulation_cost, e.flojoist_one_r11_cost,
                      e.flojoist_one_r19_cost, e.flojoist_two_r11_cost, e.flojoist_two_r19_cost});
    m = add_terms(m, {e.paint_exterior_paint_cost, e.paint_interior_paint_cost, e.stucco_stucco_cost});
    // An appliance circuit counts only when its flag is exactly 1.
    if (e.elect_stove_wired == 1) m = add_terms(m, {e.elect_stove_cost});
    if (e.elect_dryer_wired == 1) m = add_terms(m, {e.elect_dryer_cost});
    if (e.elect_water_heater_wired == 1) m = add_terms(m, {e.elect_water_heater_cost});
    // So far this holds trade materials only; the general items and the user materials list are
    // added after the labor is summed.
    e.estimate1_materials_total = m;

    // One helper serves both totals, picking general_item::cost or general_item::labor and the
    // matching user_row amount through member pointers.
    e.estimate1_general_materials_total = general_items_sum(e, &general_item::cost, &user_row::cost);
    e.estimate1_general_labor_total = general_items_sum(e, &general_item::labor, &user_row::labor);

    float l = 0;
    l = add_terms(l, {e.stemwall_labor_cost, e.footing_labor_cost, e.slab_labor_cost, e.block_labor_cost,
                      e.grout_labor_cost, e.ceiling_one_labor_cost, e.ceiling_two_labor_cost, e.woodwall_2x4_labor_cost,
                      e.woodwall_2x6_labor_cost, e.flojoist_one_labor_cost, e.flojoist_two_labor_cost});
    l = add_terms(l, {e.flosheet_other_labor_cost, e.flosheet_sheet_labor_cost, e.siding_4x8_labor_cost,
                      e.siding_4x9_labor_cost, e.siding_other_labor_cost, e.rebar_labor_cost, e.stucco_labor_cost,
                      e.paint_interior_labor_cost, e.paint_exterior_labor_cost});
    l = add_terms(l, {e.shetrock_walls_half_4x8_labor, e.shetrock_walls_half_4x10_labor,
                      e.shetrock_walls_half_4x12_labor, e.shetrock_walls_five_eighths_4x8_labor,
                      e.shetrock_walls_five_eighths_4x10_labor, e.shetrock_walls_five_eighths_4x12_labor});
    l = add_terms(l, {e.shetrock_ceiling_half_4x8_labor, e.shetrock_ceiling_half_4x10_labor,
                      e.shetrock_ceiling_half_4x12_labor, e.shetrock_ceiling_five_eighths_4x8_labor,
                      e.shetrock_ceiling_five_eighths_4x10_labor, e.shetrock_ceiling_five_eighths_4x12_labor});
    l = add_terms(l, {e.roofsheet_labor_cost, e.roofsheet_other_labor_cost, e.roofing_labor_cost,
                      e.rafter_section1_labor_cost, e.rafter_section2_labor_cost, e.basement_labor_cost,
                      e.trench_labor_cost});
    l = add_terms(l, {e.pluming_labor, e.elect_labor});
    e.estimate1_labor_total = l;

    // These are the totals of the user materials list and the user labor list, both read with the
    // shared grid row.
    e.materails_total = common::user_list_total(e.materails_items, e.shared_grid_row);
    e.labor_mat_total = common::user_list_total(e.labor_mat_items, e.shared_grid_row);

    // Each final total adds its three parts in a fixed order and rounds once. For example, labor
    // list 100, trade labor 250 and general labor 50 give 400.
    e.estimate1_labor_total =
        add_terms(0, {e.labor_mat_total, e.estimate1_labor_total, e.estimate1_general_labor_total});
    e.estimate1_materials_total =
        add_terms(0, {e.estimate1_general_materials_total, e.estimate1_materials_total, e.materails_total});
    // The grand total is the rounded sum of the two final totals, each of which is already stored
    // as single.
    e.estimate1_grand_total = add_terms(0, {e.estimate1_labor_total, e.estimate1_materials_total});
}

} // namespace

// Runs recompute on the shared estimate with the shared unit costs through change_on_copy, and
// returns change_on_copy's result.
bool recompute_estimate() {
    return common::platform::change_on_copy(estimate(), [](house_estimate& e) { recompute(e, costs()); });
}

} // namespace estimator::estimate_module
