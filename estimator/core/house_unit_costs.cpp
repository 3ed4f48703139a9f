/*
 * Describes, record by record, where each value of the unit-cost table sits, as one shared layout
 * object. Each inner list is one record. Each entry ties one position either to a member of
 * house_unit_costs through a member pointer, or to no member when it is a spare. Concrete, grout
 * and rebar come first, then block and sheetrock, roofing and wall wood, rafters and joists,
 * sheeting and siding, excavation, electrical, plumbing with insulation, two name fields, and
 * finally stucco and paint.
 */
#include "estimator/core/house_unit_costs.h"

namespace estimator {

// Returns a reference to a function-local static, so callers may keep the reference: the object
// lives until the program ends and is never rebuilt. C++ initializes a local static only once,
// even when first calls run at the same time, so the member pointers are fixed from the first call
// onward. No argument or table state affects the result.
const common::RecordLayout<house_unit_costs>& cost_file_layout() {
    using R = house_unit_costs;
    using common::field;
    // The outer braces hold the records in order, and each inner pair holds one record's positions
    // in order. A field's place in its list is therefore its place in the record, and moving an
    // entry moves its value to another member. A spare_field keeps a position that no member
    // fills, so the fields after it stay in place. For example, record 2 has spares in its fourth
    // and sixth places, which keeps cost_rebar_footing_per_foot fifth. Records differ in length,
    // from the two entries of record 16 to the eleven of record 4.
    static const common::RecordLayout<R> layout = {
        {
            // record 1
            field<R, &R::cost_concrete_footings_per_yard>(),
            field<R, &R::cost_concrete_footings_labor_per_yard>(),
            field<R, &R::cost_concrete_stemwall_per_yard>(),
            field<R, &R::cost_concrete_stemwall_labor_per_yard>(),
            field<R, &R::cost_concrete_slab_per_yard>(),
            field<R, &R::cost_concrete_slab_labor_per_yard>(),
        },
        {
            // record 2
            field<R, &R::cost_grout_per_yard>(),
            field<R, &R::cost_grout_labor_per_yard>(),
            field<R, &R::cost_grout_block_per_yard>(),
            common::spare_field<R>(),
            field<R, &R::cost_rebar_footing_per_foot>(),
            common::spare_field<R>(),
        },
        {
            // record 3
            field<R, &R::cost_rebar_stemwall_per_foot>(),
            common::spare_field<R>(),
            field<R, &R::cost_rebar_blockwall_per_foot>(),
            field<R, &R::cost_file_spare>(),
            field<R, &R::cost_rebar_other_per_foot>(),
            field<R, &R::cost_rebar_other_labor_per_foot>(),
        },
        {
            // record 4
            field<R, &R::cost_rebar_other_labor_per_foot>(),
            field<R, &R::cost_block_each>(),
            field<R, &R::cost_block_labor_each>(),
            field<R, &R::rockcost_half_4x8_per_sheet>(),
            field<R, &R::rockcost_half_4x10_per_sheet>(),
            field<R, &R::rockcost_half_4x12_per_sheet>(),
            field<R, &R::rockcost_five_eighths_4x8_per_sheet>(),
            field<R, &R::rockcost_five_eighths_4x10_per_sheet>(),
            field<R, &R::rockcost_five_eighths_4x12_per_sheet>(),
            field<R, &R::rockcost_half_labor_per_sqft>(),
            field<R, &R::rockcost_five_eighths_labor_per_sqft>(),
        },
        {
            // record 5
            field<R, &R::cost_roofing_per_square>(),
            field<R, &R::cost_roofing_labor_per_square>(),
            field<R, &R::cost_roofing_paper_per_sqft>(),
            field<R, &R::cost_roofing_paper_labor>(),
            field<R, &R::cost_wood_2x4_wall_per_foot>(),
            field<R, &R::cost_wood_2x4_wall_labor_per_foot>(),
            field<R, &R::cost_wood_2x6_wall_per_foot>(),
            field<R, &R::cost_wood_2x6_wall_labor_per_foot>(),
        },
        {
            // record 6
            field<R, &R::cost_wood_rafter_per_foot>(),
            field<R, &R::cost_wood_rafter_labor_per_foot>(),
            field<R, &R::cost_wood_ceiling_joist_per_foot>(),
            field<R, &R::cost_wood_ceiling_joist_labor_per_foot>(),
            field<R, &R::cost_wood_floor_joist_per_foot>(),
            field<R, &R::cost_wood_floor_joist_labor_per_foot>(),
        },
        {
            // record 7
            field<R, &R::cost_roof_sheeting_per_sheet>(),
            field<R, &R::cost_roof_sheeting_labor_per_sqft>(),
            field<R, &R::cost_roof_sheeting_other_per_foot>(),
            field<R, &R::cost_roof_sheeting_other_labor_per_foot>(),
            field<R, &R::cost_floor_sheeting_per_sheet>(),
            field<R, &R::cost_floor_sheeting_labor_per_sqft>(),
        },
        {
            // record 8
            field<R, &R::cost_floor_sheeting_other_per_foot>(),
            field<R, &R::cost_floor_sheeting_other_labor_per_foot>(),
            field<R, &R::cost_siding_4x8_per_sheet>(),
            field<R, &R::cost_siding_4x8_labor_per_sqft>(),
            field<R, &R::cost_siding_other_per_foot>(),
            field<R, &R::cost_siding_other_labor_per_foot>(),
            field<R, &R::cost_siding_4x9_per_sheet>(),
            field<R, &R::cost_siding_4x9_labor_per_sqft>(),
        },
        {
            // record 9
            field<R, &R::cost_trench_tractor_per_hour>(),
            field<R, &R::cost_trench_labor_per_hour>(),
            field<R, &R::cost_basement_tractor_per_hour>(),
            field<R, &R::cost_basement_labor_per_hour>(),
            common::spare_field<R>(),
            common::spare_field<R>(),
            common::spare_field<R>(),
            common::spare_field<R>(),
        },
        {
            // record 10
            common::spare_field<R>(),
            common::spare_field<R>(),
            field<R, &R::cost_wire_mesh_slab_per_sqft>(),
            field<R, &R::electcost_outlet_each>(),
            field<R, &R::electcost_switch_each>(),
            field<R, &R::electcost_gang_box_each>(),
            field<R, &R::electcost_wire14_per_foot>(),
            field<R, &R::electcost_wire12_per_foot>(),
        },
        {
            // record 11
            field<R, &R::electcost_wire10_per_foot>(),
            field<R, &R::electcost_wire8_per_foot>(),
            field<R, &R::electcost_wire6_per_foot>(),
            field<R, &R::electcost_wire14_labor_per_foot>(),
            field<R, &R::electcost_wire12_labor_per_foot>(),
            field<R, &R::electcost_wire10_labor_per_foot>(),
            field<R, &R::electcost_wire8_labor_per_foot>(),
            field<R, &R::electcost_wire6_labor_per_foot>(),
            field<R, &R::electcost_panel_100a>(),
        },
        {
            // record 12
            field<R, &R::electcost_panel_125a>(),
            field<R, &R::electcost_panel_150a>(),
            field<R, &R::electcost_panel_200a>(),
            field<R, &R::electcost_panel_400a>(),
            field<R, &R::electcost_panel_user>(),
            field<R, &R::electcost_dryer_each>(),
            field<R, &R::electcost_stove_each>(),
            field<R, &R::electcost_water_heater_each>(),
            field<R, &R::electcost_panel_wire_per_foot>(),
            field<R, &R::electcost_panel_wire_labor_per_foot>(),
        },
        {
            // record 13
            field<R, &R::plumcost_kitchen_sink_each>(),
            field<R, &R::plumcost_bathroom_sink_each>(),
            field<R, &R::plumcost_shower_stall_each>(),
            field<R, &R::plumcost_bathtub_each>(),
            field<R, &R::plumcost_toilet_each>(),
            field<R, &R::plumcost_abs_1_5in_per_foot>(),
            field<R, &R::plumcost_abs_2in_per_foot>(),
        },
        {
            // record 14
            field<R, &R::plumcost_abs_3in_per_foot>(),
            field<R, &R::plumcost_abs_4in_per_foot>(),
            field<R, &R::plumcost_copper_0_5in_per_foot>(),
            field<R, &R::plumcost_kitchen_sink_labor_each>(),
            field<R, &R::plumcost_bathroom_sink_labor_each>(),
            field<R, &R::plumcost_shower_stall_labor_each>(),
            field<R, &R::plumcost_bathtub_labor_each>(),
        },
        {
            // record 15
            field<R, &R::plumcost_abs_2in_labor_per_foot>(),
            field<R, &R::plumcost_abs_3in_labor_per_foot>(),
            field<R, &R::plumcost_abs_4in_labor_per_foot>(),
            field<R, &R::plumcost_copper_0_5in_labor_per_foot>(),
            field<R, &R::plumcost_toilet_labor_each>(),
            field<R, &R::plumcost_abs_1_5in_labor_per_foot>(),
            field<R, &R::insulat_cost_r11_per_sqft>(),
            field<R, &R::insulat_cost_r19_per_sqft>(),
            field<R, &R::insulat_cost_custom_per_sqft>(),
        },
        {
            // record 16
            field<R, &R::electcost_panel_user_name>(),
            field<R, &R::insulat_cost_custom_name>(),
        },
        {
            // record 17
            field<R, &R::cost_stucco_per_yard>(),
            field<R, &R::cost_stucco_labor_per_yard>(),
            field<R, &R::cost_wire_mesh_stucco_per_sqft>(),
            field<R, &R::cost_paint_inside_per_gallon>(),
            field<R, &R::cost_paint_inside_labor_per_sqft>(),
            field<R, &R::cost_paint_outside_per_gallon>(),
            field<R, &R::cost_paint_outside_labor_per_sqft>(),
        },
    };
    // Every call returns this same object. cost_file_spare in record 3 is a real member, unlike
    // the spare_field entries, so its position is tied to house_unit_costs like any other field.
    // Record 9 ends with four spare_field positions and record 10 starts with two, which makes six
    // spares in a row across that boundary.
    return layout;
}

} // namespace estimator
