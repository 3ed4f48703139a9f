/*
 * Owns the one shared estimate record and unit-cost table, and clears the estimate back to a blank
 * project. zero_trades clears each listed trade's quantities, costs and included flag, and
 * zero_totals clears the summary totals. erase_general_items clears each fixed general item
 * through the member pointers in the general items table. reset_estimate runs all three, resets
 * the user rows and the common project data, rebuilds the materials list, and then calls the
 * estimate_replaced hook if a window has set it. The text of the materials list comes from the
 * common code, built from an estimate and the general items table.
 */
#include "estimator/core/estimate_module.h"

#include "common/materials_list.h"
#include "common/project_reset.h"
#include "estimator/core/general_items.h"
#include "estimator/core/model_hooks.h"

namespace estimator::estimate_module {

// A function-local static is built on the first call, and every caller then shares this one object
// for the rest of the program. Both reset_estimate and recompute_estimate work on it.
house_estimate& estimate() {
    static house_estimate record;
    return record;
}

// Uses the same pattern as estimate(): one house_unit_costs table, built on first use, that
// recompute_estimate prices every trade against.
house_unit_costs& costs() {
    static house_unit_costs table;
    return table;
}

namespace {

// Sets the listed fields of each trade to zero, grouped under the trade comments, and clears each
// trade's included flag with them. A house_estimate field that a reset must clear has to be added
// to its trade's group here, or it keeps its old value.
void zero_trades(house_estimate& e) {
    // trade_footing
    e.footing_vertical_bars = 0;
    e.footing_vertical_bar_length = 0;
    e.footing_horizontal_feet = 0;
    e.footing_rebar_cost = 0;
    e.footing_concrete_cost = 0;
    e.footing_concrete_yards = 0;
    e.footing_labor_cost = 0;
    e.footing_included = 0;
    // trade_stemwall
    e.stemwall_vertical_bars = 0;
    e.stemwall_vertical_bar_length = 0;
    e.stemwall_horizontal_feet = 0;
    e.stemwall_rebar_cost = 0;
    e.stemwall_concrete_cost = 0;
    e.stemwall_concrete_yards = 0;
    e.stemwall_labor_cost = 0;
    e.stemwall_included = 0;
    // trade_slab
    e.slab_concrete_yards = 0;
    e.slab_concrete_cost = 0;
    e.slab_labor_cost = 0;
    e.slab_mesh_sqft = 0;
    e.slab_mesh_cost = 0;
    e.slab_included = 0;
    // trade_trench
    e.trench_soil_yards = 0;
    e.trench_excavation_hours = 0;
    e.trench_excavation_cost = 0;
    e.trench_labor_cost = 0;
    e.trench_included = 0;
    // trade_basement
    e.basement_excavation_cost = 0;
    e.basement_labor_cost = 0;
    e.basement_soil_yards = 0;
    e.basement_excavation_hours = 0;
    e.basement_included = 0;
    // trade_block
    e.block_count = 0;
    e.block_grout_yards = 0;
    e.block_horizontal_feet = 0;
    e.block_vertical_bars = 0;
    e.block_block_cost = 0;
    e.block_grout_cost = 0;
    e.block_rebar_cost = 0;
    e.block_labor_cost = 0;
    e.block_included = 0;
    // trade_grout
    e.grout_yards = 0;
    e.grout_grout_cost = 0;
    e.grout_labor_cost = 0;
    e.grout_included = 0;
    // trade_rebar
    e.rebar_vertical_bars = 0;
    e.rebar_horizontal_feet = 0;
    e.rebar_rebar_cost = 0;
    e.rebar_labor_cost = 0;
    e.rebar_included = 0;
    // trade_flojoist
    e.flojoist_two_joists = 0;
    e.flojoist_two_total_feet = 0;
    e.flojoist_two_wood_cost = 0;
    e.flojoist_two_labor_cost = 0;
    e.flojoist_one_r11_cost = 0;
    e.flojoist_one_r19_cost = 0;
    e.flojoist_two_r11_cost = 0;
    e.flojoist_two_r19_cost = 0;
    e.flojoist_one_insulation_sqft = 0;
    e.flojoist_two_insulation_sqft = 0;
    e.flojoist_one_joists = 0;
    e.flojoist_one_total_feet = 0;
    e.flojoist_one_wood_cost = 0;
    e.flojoist_one_labor_cost = 0;
    e.flojoist_included = 0;
    // trade_flosheet
    e.flosheet_sheets = 0;
    e.flosheet_sheet_wood_cost = 0;
    e.flosheet_sheet_labor_cost = 0;
    e.flosheet_other_linear_feet = 0;
    e.flosheet_other_wood_cost = 0;
    e.flosheet_other_labor_cost = 0;
    e.flosheet_included = 0;
    // trade_woodwall
    e.woodwall_2x4_studs = 0;
    e.shared_height_feet = 0;
    e.woodwall_2x4_plate_length = 0;
    e.woodwall_2x4_wood_length = 0;
    e.woodwall_2x4_wood_cost = 0;
    e.woodwall_2x4_labor_cost = 0;
    e.woodwall_2x4_insulation_sqft = 0;
    e.woodwall_2x4_insulation_cost = 0;
    e.woodwall_2x6_studs = 0;
    e.woodwall_2x6_stud_length = 0;
    e.woodwall_2x6_plate_length = 0;
    e.woodwall_2x6_wood_length = 0;
    e.woodwall_2x6_wood_cost = 0;
    e.woodwall_2x6_labor_cost = 0;
    e.woodwall_2x6_insulation_sqft = 0;
    e.woodwall_2x6_insulation_cost = 0;
    e.woodwall_included = 0;
    // trade_ceiling
    e.ceiling_one_joists = 0;
    e.ceiling_one_total_feet = 0;
    e.ceiling_one_wood_cost = 0;
    e.ceiling_one_labor_cost = 0;
    e.ceiling_two_joists = 0;
    e.ceiling_two_total_feet = 0;
    e.ceiling_two_wood_cost = 0;
    e.ceiling_two_labor_cost = 0;
    e.ceiling_one_r19_cost = 0;
    e.ceiling_one_other_insulation_cost = 0;
    e.ceiling_two_r19_cost = 0;
    e.ceiling_two_other_insulation_cost = 0;
    e.ceiling_one_insulation_sqft = 0;
    e.ceiling_two_insulation_sqft = 0;
    e.ceiling_included = 0;
    // trade_rafter
    e.rafter_section1_count = 0;
    e.rafter_section1_length = 0;
    e.rafter_section1_wood_feet = 0;
    e.rafter_section1_wood_cost = 0;
    e.rafter_section1_labor_cost = 0;
    e.rafter_section2_count = 0;
    e.rafter_section2_length = 0;
    e.rafter_section2_wood_feet = 0;
    e.rafter_section2_wood_cost = 0;
    e.rafter_section2_labor_cost = 0;
    e.rafter_included = 0;
    // trade_roofsheet
    e.roofsheet_sheets = 0;
    e.roofsheet_sheet_cost = 0;
    e.roofsheet_labor_cost = 0;
    e.roofsheet_other_linear_feet = 0;
    e.roofsheet_other_wood_cost = 0;
    e.roofsheet_other_labor_cost = 0;
    e.roofsheet_included = 0;
    // trade_roofing
    e.roofing_squares = 0;
    e.roofing_tar_paper_sqft = 0;
    e.roofing_roofing_cost = 0;
    e.roofing_tar_paper_cost = 0;
    e.roofing_labor_cost = 0;
    e.roofing_included = 0;
    // trade_siding
    e.siding_4x8_sheets = 0;
    e.siding_4x8_wood_cost = 0;
    e.siding_4x8_labor_cost = 0;
    e.siding_other_linear_feet = 0;
    e.siding_other_wood_cost = 0;
    e.siding_other_labor_cost = 0;
    e.siding_4x9_sheets = 0;
    e.siding_4x9_wood_cost = 0;
    e.siding_4x9_labor_cost = 0;
    e.siding_included = 0;
    // trade_stucco
    e.stucco_mesh_sqft = 0;
    e.stucco_yards = 0;
    e.stucco_stucco_cost = 0;
    e.stucco_mesh_cost = 0;
    e.stucco_labor_cost = 0;
    e.stucco_included = 0;
    // trade_shetrock
    e.shetrock_walls_half_4x8_sheets = 0;
    e.shetrock_walls_half_4x8_cost = 0;
    e.shetrock_walls_half_4x8_labor = 0;
    e.shetrock_walls_half_4x10_sheets = 0;
    e.shetrock_walls_half_4x10_cost = 0;
    e.shetrock_walls_half_4x10_labor = 0;
    e.shetrock_walls_half_4x12_sheets = 0;
    e.shetrock_walls_half_4x12_cost = 0;
    e.shetrock_walls_half_4x12_labor = 0;
    e.shetrock_walls_five_eighths_4x8_sheets = 0;
    e.shetrock_walls_five_eighths_4x8_cost = 0;
    e.shetrock_walls_five_eighths_4x8_labor = 0;
    e.shetrock_walls_five_eighths_4x10_sheets = 0;
    e.shetrock_walls_five_eighths_4x10_cost = 0;
    e.shetrock_walls_five_eighths_4x10_labor = 0;
    e.shetrock_walls_five_eighths_4x12_sheets = 0;
    e.shetrock_walls_five_eighths_4x12_cost = 0;
    e.shetrock_walls_five_eighths_4x12_labor = 0;
    e.shetrock_ceiling_half_4x8_sheets = 0;
    e.shetrock_ceiling_half_4x8_cost = 0;
    e.shetrock_ceiling_half_4x8_labor = 0;
    e.shetrock_ceiling_half_4x10_sheets = 0;
    e.shetrock_ceiling_half_4x10_cost = 0;
    e.shetrock_ceiling_half_4x10_labor = 0;
    e.shetrock_ceiling_half_4x12_sheets = 0;
    e.shetrock_ceiling_half_4x12_cost = 0;
    e.shetrock_ceiling_half_4x12_labor = 0;
    e.shetrock_ceiling_five_eighths_4x8_sheets = 0;
    e.shetrock_ceiling_five_eighths_4x8_cost = 0;
    e.shetrock_ceiling_five_eighths_4x8_labor = 0;
    e.shetrock_ceiling_five_eighths_4x10_sheets = 0;
    e.shetrock_ceiling_five_eighths_4x10_cost = 0;
    e.shetrock_ceiling_five_eighths_4x10_labor = 0;
    e.shetrock_ceiling_five_eighths_4x12_sheets = 0;
    e.shetrock_ceiling_five_eighths_4x12_cost = 0;
    e.shetrock_ceiling_five_eighths_4x12_labor = 0;
    e.shetrock_included = 0;
    // trade_paint
    e.paint_exterior_gallons = 0;
    e.paint_exterior_sqft = 0;
    e.paint_interior_gallons = 0;
    e.paint_interior_sqft = 0;
    e.paint_interior_labor_cost = 0;
    e.paint_exterior_labor_cost = 0;
    e.paint_interior_paint_cost = 0;
    e.paint_exterior_paint_cost = 0;
    e.paint_included = 0;
    // trade_elect
    e.elect_outlets = 0;
    e.elect_switches = 0;
    e.elect_boxes = 0;
    e.elect_devices_cost = 0;
    e.elect_labor_14 = 0;
    e.elect_labor_12 = 0;
    e.elect_labor_10 = 0;
    e.elect_labor_8 = 0;
    e.elect_labor_6 = 0;
    e.elect_panel_wire_feet = 0;
    e.elect_unused_b = 0;
    e.elect_feet_14 = 0;
    e.elect_feet_12 = 0;
    e.elect_feet_10 = 0;
    e.elect_feet_8 = 0;
    e.elect_feet_6 = 0;
    e.elect_extra_labor_cost = 0;
    e.elect_water_heater_cost = 0;
    e.elect_dryer_cost = 0;
    e.elect_stove_cost = 0;
    e.elect_panel_100_cost = 0;
    e.elect_panel_125_cost = 0;
    e.elect_panel_150_cost = 0;
    e.elect_panel_200_cost = 0;
    e.elect_panel_400_cost = 0;
    e.elect_panel_other_cost = 0;
    e.elect_panel_wire_material = 0;
    // With the panel and appliance prices gone, no panel or circuit is chosen any more.
    e.elect_panel_100_chosen = 0;
    e.elect_panel_125_chosen = 0;
    e.elect_panel_150_chosen = 0;
    e.elect_panel_200_chosen = 0;
    e.elect_panel_400_chosen = 0;
    e.elect_panel_other_chosen = 0;
    e.elect_water_heater_wired = 0;
    e.elect_stove_wired = 0;
    e.elect_dryer_wired = 0;
    e.elect_included = 0;
    // trade_pluming
    e.pluming_abs_1_5_material = 0;
    e.pluming_abs_2_material = 0;
    e.pluming_abs_3_material = 0;
    e.pluming_abs_4_material = 0;
    e.pluming_abs_1_5_labor = 0;
    e.pluming_abs_2_labor = 0;
    e.pluming_abs_3_labor = 0;
    e.pluming_copper_labor = 0;
    e.pluming_copper_material = 0;
    e.pluming_abs_1_5_feet = 0;
    e.pluming_abs_2_feet = 0;
    e.pluming_abs_3_feet = 0;
    e.pluming_abs_4_feet = 0;
    e.pluming_copper_feet = 0;
    e.pluming_kitchen_sink_material = 0;
    e.pluming_kitchen_sinks = 0;
    e.pluming_shower_material = 0;
    e.pluming_showers = 0;
    e.pluming_toilet_material = 0;
    e.pluming_toilets = 0;
    e.pluming_bathtub_material = 0;
    e.pluming_bathtubs = 0;
    e.pluming_bathroom_sink_material = 0;
    e.pluming_bathroom_sinks = 0;
    e.pluming_kitchen_sink_labor = 0;
    e.pluming_shower_labor = 0;
    e.pluming_bathroom_sink_labor = 0;
    e.pluming_bathtub_labor = 0;
    e.pluming_toilet_labor = 0;
    e.pluming_labor = 0;
    e.pluming_cost = 0;
    e.pluming_abs_4_labor = 0;
    e.pluming_included = 0;
}

} // namespace

// Clears the seven summary totals. reset_estimate calls this first, and recompute calls it before
// pricing; recompute then assigns each of the seven again at its end.
void zero_totals(house_estimate& e) {
    e.estimate1_grand_total = 0;
    e.estimate1_materials_total = 0;
    e.estimate1_labor_total = 0;
    e.materails_total = 0;
    e.labor_mat_total = 0;
    e.estimate1_general_materials_total = 0;
    e.estimate1_general_labor_total = 0;
}

// Walks the general items table and follows each item's cost, labor and qty member pointers into
// e. The fields cleared are therefore those the table names, and a field the table does not name
// keeps its value.
void erase_general_items(house_estimate& e) {
    for (const general_item& item : general_items()) {
        e.*item.cost = 0;
        e.*item.labor = 0;
        e.*item.qty = 0;
    }
}

// Clears the shared estimate to a blank project. The order matters: the numeric fields and user
// rows are cleared before the common project reset and before the materials list is rebuilt, so
// the list is drawn from the blank record. The hook comes last, so any window it updates reads the
// fully reset state.
void reset_estimate() {
    house_estimate& e = estimate();
    zero_totals(e);
    zero_trades(e);
    erase_general_items(e);
    // Each user row keeps its slot. Assigning 0.0 makes the row's cost and labor variants hold a
    // double, which user_amount in recompute returns as it is, with no string parsing.
    for (user_row& row : e.user_rows) {
        row.cost = 0.0;
        row.labor = 0.0;
        row.qty = 0;
        row.name = QStringLiteral("User input");
        row.unit = QStringLiteral(" ");
    }
    // Resets the project data and lists handled by the common code, after the estimator's own
    // fields are cleared and before the materials list is rebuilt from the record.
    common::reset_project_and_lists(e);
    e.project_name_square_feet = 0;
    // Rebuilds the materials list from the record, which is blank by now.
    fill_materials_list();
    // The hook is optional and is called only when a window has set it. With no window loaded, a
    // reset changes only the model.
    if (hooks().estimate_replaced) hooks().estimate_replaced();
}

// Builds the materials list lines for any estimate passed in, not only the shared one, using the
// same general items table as fill_materials_list.
QStringList materials_list_lines(const house_estimate& e) {
    return common::materials_list_lines(e, general_items());
}

// Shows the materials list for the shared estimate. reset_estimate calls this after clearing, so
// the list matches the cleared record.
void fill_materials_list() {
    common::show_materials_list(estimate(), general_items());
}

} // namespace estimator::estimate_module
