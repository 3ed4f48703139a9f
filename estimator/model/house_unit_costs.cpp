/*
 * Builds the one table that maps the cost file onto house_unit_costs: 17 records, each an ordered
 * list of slots. A field entry binds a slot to one member, and a spare_field entry holds a
 * position that no member receives. Records differ in length, from 2 slots in record 16 (the two
 * name texts) to 11 in record 4, so each record's count and order are part of the format. Moving,
 * adding or dropping an entry changes where every later value in that record is read from and
 * written to.
 */
#include "estimator/model/house_unit_costs.h"

namespace estimator {

// Keeps the table in a function-local static, so it is built on the first call only, and C++11
// makes that first initialisation thread-safe. Every later call hands back the same object. Spare
// slots sit in record 2 (two), record 3 (one), record 9 (four) and record 10 (two), nine in all.
// Because they bind no member, nothing in house_unit_costs holds what those positions carry.
// Record 3's fourth slot differs: it is bound to the real member cost_file_spare, so that number
// lives in the struct and compares under its defaulted operator==.
const common::RecordLayout<house_unit_costs>& cost_file_layout() {
    using Costs = house_unit_costs;
    using common::field;
    // The file carries the other rebar's labour twice, at the end of record 3 and at the start of record 4. Both
    // places are read into the one field (the later copy holds) and both are written: that is the file's format,
    // which saved cost files rely on, not a slip to mend.
    static const common::RecordLayout<Costs> layout = {
        {
            // record 1
            field<Costs, &Costs::cost_concrete_footings_per_yard>(),
            field<Costs, &Costs::cost_concrete_footings_labor_per_yard>(),
            field<Costs, &Costs::cost_concrete_stemwall_per_yard>(),
            field<Costs, &Costs::cost_concrete_stemwall_labor_per_yard>(),
            field<Costs, &Costs::cost_concrete_slab_per_yard>(),
            field<Costs, &Costs::cost_concrete_slab_labor_per_yard>(),
        },
        {
            // record 2
            field<Costs, &Costs::cost_grout_per_yard>(),
            field<Costs, &Costs::cost_grout_labor_per_yard>(),
            field<Costs, &Costs::cost_grout_block_per_yard>(),
            common::spare_field<Costs>(),
            field<Costs, &Costs::cost_rebar_footing_per_foot>(),
            common::spare_field<Costs>(),
        },
        {
            // record 3
            field<Costs, &Costs::cost_rebar_stemwall_per_foot>(),
            common::spare_field<Costs>(),
            field<Costs, &Costs::cost_rebar_blockwall_per_foot>(),
            field<Costs, &Costs::cost_file_spare>(),
            field<Costs, &Costs::cost_rebar_other_per_foot>(),
            field<Costs, &Costs::cost_rebar_other_labor_per_foot>(),
        },
        {
            // record 4
            field<Costs, &Costs::cost_rebar_other_labor_per_foot>(), // second copy, on purpose (see above)
            field<Costs, &Costs::cost_block_each>(),
            field<Costs, &Costs::cost_block_labor_each>(),
            field<Costs, &Costs::rockcost_half_4x8_per_sheet>(),
            field<Costs, &Costs::rockcost_half_4x10_per_sheet>(),
            field<Costs, &Costs::rockcost_half_4x12_per_sheet>(),
            field<Costs, &Costs::rockcost_five_eighths_4x8_per_sheet>(),
            field<Costs, &Costs::rockcost_five_eighths_4x10_per_sheet>(),
            field<Costs, &Costs::rockcost_five_eighths_4x12_per_sheet>(),
            field<Costs, &Costs::rockcost_half_labor_per_sqft>(),
            field<Costs, &Costs::rockcost_five_eighths_labor_per_sqft>(),
        },
        {
            // record 5
            field<Costs, &Costs::cost_roofing_per_square>(),
            field<Costs, &Costs::cost_roofing_labor_per_square>(),
            field<Costs, &Costs::cost_roofing_paper_per_sqft>(),
            field<Costs, &Costs::cost_roofing_paper_labor>(),
            field<Costs, &Costs::cost_wood_2x4_wall_per_foot>(),
            field<Costs, &Costs::cost_wood_2x4_wall_labor_per_foot>(),
            field<Costs, &Costs::cost_wood_2x6_wall_per_foot>(),
            field<Costs, &Costs::cost_wood_2x6_wall_labor_per_foot>(),
        },
        {
            // record 6
            field<Costs, &Costs::cost_wood_rafter_per_foot>(),
            field<Costs, &Costs::cost_wood_rafter_labor_per_foot>(),
            field<Costs, &Costs::cost_wood_ceiling_joist_per_foot>(),
            field<Costs, &Costs::cost_wood_ceiling_joist_labor_per_foot>(),
            field<Costs, &Costs::cost_wood_floor_joist_per_foot>(),
            field<Costs, &Costs::cost_wood_floor_joist_labor_per_foot>(),
        },
        {
            // record 7
            field<Costs, &Costs::cost_roof_sheeting_per_sheet>(),
            field<Costs, &Costs::cost_roof_sheeting_labor_per_sqft>(),
            field<Costs, &Costs::cost_roof_sheeting_other_per_foot>(),
            field<Costs, &Costs::cost_roof_sheeting_other_labor_per_foot>(),
            field<Costs, &Costs::cost_floor_sheeting_per_sheet>(),
            field<Costs, &Costs::cost_floor_sheeting_labor_per_sqft>(),
        },
        {
            // record 8
            field<Costs, &Costs::cost_floor_sheeting_other_per_foot>(),
            field<Costs, &Costs::cost_floor_sheeting_other_labor_per_foot>(),
            field<Costs, &Costs::cost_siding_4x8_per_sheet>(),
            field<Costs, &Costs::cost_siding_4x8_labor_per_sqft>(),
            field<Costs, &Costs::cost_siding_other_per_foot>(),
            field<Costs, &Costs::cost_siding_other_labor_per_foot>(),
            field<Costs, &Costs::cost_siding_4x9_per_sheet>(),
            field<Costs, &Costs::cost_siding_4x9_labor_per_sqft>(),
        },
        {
            // record 9
            field<Costs, &Costs::cost_trench_tractor_per_hour>(),
            field<Costs, &Costs::cost_trench_labor_per_hour>(),
            field<Costs, &Costs::cost_basement_tractor_per_hour>(),
            field<Costs, &Costs::cost_basement_labor_per_hour>(),
            common::spare_field<Costs>(),
            common::spare_field<Costs>(),
            common::spare_field<Costs>(),
            common::spare_field<Costs>(),
        },
        {
            // record 10
            common::spare_field<Costs>(),
            common::spare_field<Costs>(),
            field<Costs, &Costs::cost_wire_mesh_slab_per_sqft>(),
            field<Costs, &Costs::electcost_outlet_each>(),
            field<Costs, &Costs::electcost_switch_each>(),
            field<Costs, &Costs::electcost_gang_box_each>(),
            field<Costs, &Costs::electcost_wire14_per_foot>(),
            field<Costs, &Costs::electcost_wire12_per_foot>(),
        },
        {
            // record 11
            field<Costs, &Costs::electcost_wire10_per_foot>(),
            field<Costs, &Costs::electcost_wire8_per_foot>(),
            field<Costs, &Costs::electcost_wire6_per_foot>(),
            field<Costs, &Costs::electcost_wire14_labor_per_foot>(),
            field<Costs, &Costs::electcost_wire12_labor_per_foot>(),
            field<Costs, &Costs::electcost_wire10_labor_per_foot>(),
            field<Costs, &Costs::electcost_wire8_labor_per_foot>(),
            field<Costs, &Costs::electcost_wire6_labor_per_foot>(),
            field<Costs, &Costs::electcost_panel_100a>(),
        },
        {
            // record 12
            field<Costs, &Costs::electcost_panel_125a>(),
            field<Costs, &Costs::electcost_panel_150a>(),
            field<Costs, &Costs::electcost_panel_200a>(),
            field<Costs, &Costs::electcost_panel_400a>(),
            field<Costs, &Costs::electcost_panel_user>(),
            field<Costs, &Costs::electcost_dryer_each>(),
            field<Costs, &Costs::electcost_stove_each>(),
            field<Costs, &Costs::electcost_water_heater_each>(),
            field<Costs, &Costs::electcost_panel_wire_per_foot>(),
            field<Costs, &Costs::electcost_panel_wire_labor_per_foot>(),
        },
        {
            // record 13
            field<Costs, &Costs::plumcost_kitchen_sink_each>(),
            field<Costs, &Costs::plumcost_bathroom_sink_each>(),
            field<Costs, &Costs::plumcost_shower_stall_each>(),
            field<Costs, &Costs::plumcost_bathtub_each>(),
            field<Costs, &Costs::plumcost_toilet_each>(),
            field<Costs, &Costs::plumcost_abs_1_5in_per_foot>(),
            field<Costs, &Costs::plumcost_abs_2in_per_foot>(),
        },
        {
            // record 14
            field<Costs, &Costs::plumcost_abs_3in_per_foot>(),
            field<Costs, &Costs::plumcost_abs_4in_per_foot>(),
            field<Costs, &Costs::plumcost_copper_0_5in_per_foot>(),
            field<Costs, &Costs::plumcost_kitchen_sink_labor_each>(),
            field<Costs, &Costs::plumcost_bathroom_sink_labor_each>(),
            field<Costs, &Costs::plumcost_shower_stall_labor_each>(),
            field<Costs, &Costs::plumcost_bathtub_labor_each>(),
        },
        {
            // record 15
            field<Costs, &Costs::plumcost_abs_2in_labor_per_foot>(),
            field<Costs, &Costs::plumcost_abs_3in_labor_per_foot>(),
            field<Costs, &Costs::plumcost_abs_4in_labor_per_foot>(),
            field<Costs, &Costs::plumcost_copper_0_5in_labor_per_foot>(),
            field<Costs, &Costs::plumcost_toilet_labor_each>(),
            field<Costs, &Costs::plumcost_abs_1_5in_labor_per_foot>(),
            field<Costs, &Costs::insulat_cost_r11_per_sqft>(),
            field<Costs, &Costs::insulat_cost_r19_per_sqft>(),
            field<Costs, &Costs::insulat_cost_custom_per_sqft>(),
        },
        {
            // record 16
            field<Costs, &Costs::electcost_panel_user_name>(),
            field<Costs, &Costs::insulat_cost_custom_name>(),
        },
        {
            // record 17
            field<Costs, &Costs::cost_stucco_per_yard>(),
            field<Costs, &Costs::cost_stucco_labor_per_yard>(),
            field<Costs, &Costs::cost_wire_mesh_stucco_per_sqft>(),
            field<Costs, &Costs::cost_paint_inside_per_gallon>(),
            field<Costs, &Costs::cost_paint_inside_labor_per_sqft>(),
            field<Costs, &Costs::cost_paint_outside_per_gallon>(),
            field<Costs, &Costs::cost_paint_outside_labor_per_sqft>(),
        },
    };
    // The static outlives every call, so this reference stays valid until the program ends. The
    // table is const, so no caller can alter the shared layout; changing the format means editing
    // the entries above.
    return layout;
}

} // namespace estimator
