/*
 * Converts a house_estimate to and from a record-based estimate file. Fixed tables of field
 * entries (RecordLayout) say, record by record, which member of the estimate sits in which
 * position. The writer and the reader walk the same tables in the same order: a stamp record, the
 * head records R2 to R52, the paint-and-stucco record R53, the tail records R54 to R59, the
 * materials and labor-material item lists, and one final record. On reading, the stamp decides
 * whether the file is accepted at all and whether R53 is present. The electrical chosen flags are
 * not stored and are rebuilt from the stored prices after each read.
 */
#include "estimator/model/estimate_layout.h"

#include "common/numbers.h"
#include "common/record_layout.h"
#include "common/run_time_error.h"

namespace estimator {

using Estimate = house_estimate;
using common::field;

namespace {

// A field of user row K (1..10).
template <int K, auto Member> common::RecordField<Estimate> user_row_field() {
    // K and Member are both template arguments, so every entry built through this helper names one
    // fixed member of one fixed element of user_rows. In this file it reaches only cost, labor and
    // qty (R47 to R50) and name and unit (R56 to R59). How K picks the element is left to
    // common::element_field.
    return common::element_field<Estimate, &Estimate::user_rows, K, Member>();
}

// Records 2 to 52.
const common::RecordLayout<Estimate>& head_layout() {
    // Built once on the first call, because a function-local static is initialised a single time,
    // and then shared by every later read and write. Each inner brace list is one record, and
    // positions inside it matter. Inserting, removing or reordering an entry shifts every later
    // field in that record and every later record, so files written before such a change would
    // load values into the wrong members. Record sizes vary, from four entries in R26 and R31 to
    // fifteen in R43, and each table must match what existing files hold.
    static const common::RecordLayout<Estimate> layout = {
        {
            // R2
            field<Estimate, &Estimate::block_count>(),
            field<Estimate, &Estimate::block_grout_yards>(),
            field<Estimate, &Estimate::block_horizontal_feet>(),
            field<Estimate, &Estimate::block_vertical_bars>(),
            field<Estimate, &Estimate::block_vertical_bar_length>(),
            field<Estimate, &Estimate::block_block_cost>(),
            field<Estimate, &Estimate::block_grout_cost>(),
        },
        {
            // R3
            field<Estimate, &Estimate::block_rebar_cost>(),
            field<Estimate, &Estimate::block_labor_cost>(),
            field<Estimate, &Estimate::ceiling_one_joists>(),
            field<Estimate, &Estimate::ceiling_one_total_feet>(),
            field<Estimate, &Estimate::ceiling_one_wood_cost>(),
            field<Estimate, &Estimate::ceiling_one_labor_cost>(),
            field<Estimate, &Estimate::ceiling_two_joists>(),
        },
        {
            // R4
            field<Estimate, &Estimate::ceiling_two_total_feet>(),
            field<Estimate, &Estimate::ceiling_two_wood_cost>(),
            field<Estimate, &Estimate::ceiling_two_labor_cost>(),
            field<Estimate, &Estimate::flojoist_two_joists>(),
            field<Estimate, &Estimate::flojoist_two_total_feet>(),
            field<Estimate, &Estimate::flojoist_two_wood_cost>(),
            field<Estimate, &Estimate::flojoist_two_labor_cost>(),
        },
        {
            // R5
            field<Estimate, &Estimate::flosheet_sheets>(),
            field<Estimate, &Estimate::flosheet_sheet_wood_cost>(),
            field<Estimate, &Estimate::flosheet_sheet_labor_cost>(),
            field<Estimate, &Estimate::flosheet_other_linear_feet>(),
            field<Estimate, &Estimate::flosheet_other_wood_cost>(),
            field<Estimate, &Estimate::flosheet_other_labor_cost>(),
        },
        {
            // R6
            field<Estimate, &Estimate::footing_vertical_bars>(),
            field<Estimate, &Estimate::footing_vertical_bar_length>(),
            field<Estimate, &Estimate::footing_horizontal_feet>(),
            field<Estimate, &Estimate::footing_rebar_cost>(),
            field<Estimate, &Estimate::footing_concrete_cost>(),
            field<Estimate, &Estimate::footing_concrete_yards>(),
            field<Estimate, &Estimate::footing_labor_cost>(),
        },
        {
            // R7
            field<Estimate, &Estimate::grout_yards>(),
            field<Estimate, &Estimate::grout_grout_cost>(),
            field<Estimate, &Estimate::grout_labor_cost>(),
            field<Estimate, &Estimate::rebar_vertical_bars>(),
            field<Estimate, &Estimate::rebar_vertical_bar_length>(),
            field<Estimate, &Estimate::rebar_horizontal_feet>(),
            field<Estimate, &Estimate::rebar_rebar_cost>(),
            field<Estimate, &Estimate::rebar_labor_cost>(),
        },
        {
            // R8
            field<Estimate, &Estimate::roofing_squares>(),
            field<Estimate, &Estimate::roofing_tar_paper_sqft>(),
            field<Estimate, &Estimate::roofing_roofing_cost>(),
            field<Estimate, &Estimate::roofing_tar_paper_cost>(),
            field<Estimate, &Estimate::roofing_labor_cost>(),
            field<Estimate, &Estimate::roofsheet_sheets>(),
            field<Estimate, &Estimate::roofsheet_sheet_cost>(),
        },
        {
            // R9
            field<Estimate, &Estimate::roofsheet_labor_cost>(),
            field<Estimate, &Estimate::roofsheet_other_linear_feet>(),
            field<Estimate, &Estimate::roofsheet_other_wood_cost>(),
            field<Estimate, &Estimate::roofsheet_other_labor_cost>(),
            field<Estimate, &Estimate::sheetrock_walls_half_4x8_sheets>(),
            field<Estimate, &Estimate::sheetrock_walls_half_4x8_cost>(),
            field<Estimate, &Estimate::sheetrock_walls_half_4x8_labor>(),
        },
        {
            // R10
            field<Estimate, &Estimate::sheetrock_walls_half_4x10_sheets>(),
            field<Estimate, &Estimate::sheetrock_walls_half_4x10_cost>(),
            field<Estimate, &Estimate::sheetrock_walls_half_4x10_labor>(),
            field<Estimate, &Estimate::sheetrock_walls_half_4x12_sheets>(),
            field<Estimate, &Estimate::sheetrock_walls_half_4x12_cost>(),
            field<Estimate, &Estimate::sheetrock_walls_half_4x12_labor>(),
            field<Estimate, &Estimate::sheetrock_walls_five_eighths_4x8_sheets>(),
            field<Estimate, &Estimate::sheetrock_walls_five_eighths_4x8_cost>(),
        },
        {
            // R11
            field<Estimate, &Estimate::sheetrock_walls_five_eighths_4x8_labor>(),
            field<Estimate, &Estimate::sheetrock_walls_five_eighths_4x10_sheets>(),
            field<Estimate, &Estimate::sheetrock_walls_five_eighths_4x10_cost>(),
            field<Estimate, &Estimate::sheetrock_walls_five_eighths_4x10_labor>(),
            field<Estimate, &Estimate::sheetrock_walls_five_eighths_4x12_sheets>(),
            field<Estimate, &Estimate::sheetrock_walls_five_eighths_4x12_cost>(),
            field<Estimate, &Estimate::sheetrock_walls_five_eighths_4x12_labor>(),
        },
        {
            // R12
            field<Estimate, &Estimate::sheetrock_ceiling_half_4x8_sheets>(),
            field<Estimate, &Estimate::sheetrock_ceiling_half_4x8_cost>(),
            field<Estimate, &Estimate::sheetrock_ceiling_half_4x8_labor>(),
            field<Estimate, &Estimate::sheetrock_ceiling_half_4x10_sheets>(),
            field<Estimate, &Estimate::sheetrock_ceiling_half_4x10_cost>(),
            field<Estimate, &Estimate::sheetrock_ceiling_half_4x10_labor>(),
            field<Estimate, &Estimate::sheetrock_ceiling_half_4x12_sheets>(),
            field<Estimate, &Estimate::sheetrock_ceiling_half_4x12_cost>(),
            field<Estimate, &Estimate::sheetrock_ceiling_half_4x12_labor>(),
            field<Estimate, &Estimate::sheetrock_ceiling_five_eighths_4x8_sheets>(),
            field<Estimate, &Estimate::sheetrock_ceiling_five_eighths_4x8_cost>(),
            field<Estimate, &Estimate::sheetrock_ceiling_five_eighths_4x8_labor>(),
        },
        {
            // R13
            field<Estimate, &Estimate::sheetrock_ceiling_five_eighths_4x10_sheets>(),
            field<Estimate, &Estimate::sheetrock_ceiling_five_eighths_4x10_cost>(),
            field<Estimate, &Estimate::sheetrock_ceiling_five_eighths_4x10_labor>(),
            field<Estimate, &Estimate::sheetrock_ceiling_five_eighths_4x12_sheets>(),
            field<Estimate, &Estimate::sheetrock_ceiling_five_eighths_4x12_cost>(),
            field<Estimate, &Estimate::sheetrock_ceiling_five_eighths_4x12_labor>(),
        },
        {
            // R14
            field<Estimate, &Estimate::siding_4x8_sheets>(),
            field<Estimate, &Estimate::siding_4x8_wood_cost>(),
            field<Estimate, &Estimate::siding_4x8_labor_cost>(),
            field<Estimate, &Estimate::siding_other_linear_feet>(),
            field<Estimate, &Estimate::siding_other_wood_cost>(),
            field<Estimate, &Estimate::siding_other_labor_cost>(),
            field<Estimate, &Estimate::siding_4x9_sheets>(),
            field<Estimate, &Estimate::siding_wood_width>(),
        },
        {
            // R15
            field<Estimate, &Estimate::siding_4x9_wood_cost>(),
            field<Estimate, &Estimate::siding_4x9_labor_cost>(),
            field<Estimate, &Estimate::slab_concrete_yards>(),
            field<Estimate, &Estimate::slab_concrete_cost>(),
            field<Estimate, &Estimate::slab_labor_cost>(),
            field<Estimate, &Estimate::slab_mesh_sqft>(),
            field<Estimate, &Estimate::slab_mesh_cost>(),
            field<Estimate, &Estimate::stemwall_vertical_bars>(),
        },
        {
            // R16
            field<Estimate, &Estimate::stemwall_vertical_bar_length>(),
            field<Estimate, &Estimate::stemwall_horizontal_feet>(),
            field<Estimate, &Estimate::stemwall_rebar_cost>(),
            field<Estimate, &Estimate::stemwall_concrete_cost>(),
            field<Estimate, &Estimate::stemwall_concrete_yards>(),
            field<Estimate, &Estimate::stemwall_labor_cost>(),
            field<Estimate, &Estimate::woodwall_2x4_studs>(),
            field<Estimate, &Estimate::shared_height_feet>(),
            field<Estimate, &Estimate::woodwall_2x4_plate_length>(),
        },
        {
            // R17
            field<Estimate, &Estimate::woodwall_2x4_wood_length>(),
            field<Estimate, &Estimate::woodwall_2x4_wood_cost>(),
            field<Estimate, &Estimate::woodwall_2x4_labor_cost>(),
            field<Estimate, &Estimate::woodwall_2x4_insulation_sqft>(),
            field<Estimate, &Estimate::woodwall_2x4_insulation_cost>(),
            field<Estimate, &Estimate::woodwall_2x6_studs>(),
            field<Estimate, &Estimate::woodwall_2x6_stud_length>(),
            field<Estimate, &Estimate::woodwall_2x6_plate_length>(),
            field<Estimate, &Estimate::woodwall_2x6_wood_length>(),
        },
        {
            // R18
            field<Estimate, &Estimate::woodwall_2x6_wood_cost>(),
            field<Estimate, &Estimate::woodwall_2x6_labor_cost>(),
            field<Estimate, &Estimate::woodwall_2x6_insulation_sqft>(),
            field<Estimate, &Estimate::woodwall_2x6_insulation_cost>(),
            field<Estimate, &Estimate::rafter_section1_count>(),
            field<Estimate, &Estimate::rafter_section1_length>(),
            field<Estimate, &Estimate::rafter_section1_wood_feet>(),
            field<Estimate, &Estimate::rafter_section1_wood_cost>(),
            field<Estimate, &Estimate::rafter_section1_labor_cost>(),
        },
        {
            // R19
            field<Estimate, &Estimate::rafter_section2_count>(),
            field<Estimate, &Estimate::rafter_section2_length>(),
            field<Estimate, &Estimate::rafter_section2_wood_feet>(),
            field<Estimate, &Estimate::rafter_section2_wood_cost>(),
            field<Estimate, &Estimate::rafter_section2_labor_cost>(),
        },
        {
            // R20
            field<Estimate, &Estimate::basement_excavation_cost>(),
            field<Estimate, &Estimate::basement_labor_cost>(),
            field<Estimate, &Estimate::basement_soil_yards>(),
            field<Estimate, &Estimate::basement_excavation_hours>(),
            field<Estimate, &Estimate::project_name_square_feet>(),
            field<Estimate, &Estimate::ceiling_one_r19_cost>(),
            field<Estimate, &Estimate::ceiling_one_other_insulation_cost>(),
            field<Estimate, &Estimate::ceiling_two_r19_cost>(),
            field<Estimate, &Estimate::ceiling_two_other_insulation_cost>(),
        },
        {
            // R21
            field<Estimate, &Estimate::ceiling_one_insulation_sqft>(),
            field<Estimate, &Estimate::ceiling_two_insulation_sqft>(),
            field<Estimate, &Estimate::flojoist_one_r11_cost>(),
            field<Estimate, &Estimate::flojoist_one_r19_cost>(),
            field<Estimate, &Estimate::flojoist_two_r11_cost>(),
            field<Estimate, &Estimate::flojoist_two_r19_cost>(),
            field<Estimate, &Estimate::flojoist_one_insulation_sqft>(),
            field<Estimate, &Estimate::flojoist_two_insulation_sqft>(),
        },
        {
            // R22
            common::spare_field<Estimate>(),
            common::spare_field<Estimate>(),
            field<Estimate, &Estimate::elect_outlets>(),
            field<Estimate, &Estimate::elect_switches>(),
            field<Estimate, &Estimate::elect_boxes>(),
            field<Estimate, &Estimate::elect_devices_cost>(),
            common::spare_field<Estimate>(),
            field<Estimate, &Estimate::elect_labor_14>(),
            field<Estimate, &Estimate::elect_labor_12>(),
        },
        {
            // R23
            field<Estimate, &Estimate::elect_labor_10>(),
            field<Estimate, &Estimate::elect_labor_8>(),
            field<Estimate, &Estimate::elect_labor_6>(),
            field<Estimate, &Estimate::elect_panel_wire_labor>(),
            field<Estimate, &Estimate::elect_panel_wire_feet>(),
            field<Estimate, &Estimate::elect_unused_b>(),
            field<Estimate, &Estimate::elect_material_14>(),
            field<Estimate, &Estimate::elect_material_12>(),
            field<Estimate, &Estimate::elect_material_10>(),
        },
        {
            // R24
            field<Estimate, &Estimate::elect_material_8>(),
            field<Estimate, &Estimate::elect_material_6>(),
            field<Estimate, &Estimate::elect_feet_14>(),
            field<Estimate, &Estimate::elect_feet_12>(),
            field<Estimate, &Estimate::elect_feet_10>(),
            field<Estimate, &Estimate::elect_feet_8>(),
            field<Estimate, &Estimate::elect_feet_6>(),
            common::spare_field<Estimate>(),
            common::spare_field<Estimate>(),
            common::spare_field<Estimate>(),
        },
        {
            // R25
            field<Estimate, &Estimate::elect_extra_labor_cost>(),
            common::spare_field<Estimate>(),
            field<Estimate, &Estimate::elect_water_heater_cost>(),
            field<Estimate, &Estimate::elect_dryer_cost>(),
            field<Estimate, &Estimate::elect_stove_cost>(),
            field<Estimate, &Estimate::elect_panel_100_cost>(),
            field<Estimate, &Estimate::elect_panel_125_cost>(),
            field<Estimate, &Estimate::elect_panel_150_cost>(),
        },
        {
            // R26
            field<Estimate, &Estimate::elect_panel_200_cost>(),
            field<Estimate, &Estimate::elect_panel_400_cost>(),
            field<Estimate, &Estimate::elect_panel_other_cost>(),
            field<Estimate, &Estimate::elect_cost>(),
        },
        {
            // R27
            field<Estimate, &Estimate::plumbing_abs_1_5_material>(),
            field<Estimate, &Estimate::plumbing_abs_2_material>(),
            field<Estimate, &Estimate::plumbing_abs_3_material>(),
            field<Estimate, &Estimate::plumbing_abs_4_material>(),
            field<Estimate, &Estimate::plumbing_abs_1_5_labor>(),
            field<Estimate, &Estimate::plumbing_abs_2_labor>(),
        },
        {
            // R28
            field<Estimate, &Estimate::plumbing_abs_3_labor>(),
            field<Estimate, &Estimate::plumbing_copper_labor>(),
            field<Estimate, &Estimate::plumbing_copper_material>(),
            field<Estimate, &Estimate::plumbing_abs_1_5_feet>(),
            field<Estimate, &Estimate::plumbing_abs_2_feet>(),
            field<Estimate, &Estimate::plumbing_abs_3_feet>(),
            field<Estimate, &Estimate::plumbing_abs_4_feet>(),
            field<Estimate, &Estimate::plumbing_copper_feet>(),
            field<Estimate, &Estimate::plumbing_kitchen_sink_material>(),
            field<Estimate, &Estimate::plumbing_kitchen_sinks>(),
        },
        {
            // R29
            field<Estimate, &Estimate::plumbing_shower_material>(),
            field<Estimate, &Estimate::plumbing_showers>(),
            field<Estimate, &Estimate::plumbing_toilet_material>(),
            field<Estimate, &Estimate::plumbing_toilets>(),
            field<Estimate, &Estimate::plumbing_bathtub_material>(),
            field<Estimate, &Estimate::plumbing_bathtubs>(),
            field<Estimate, &Estimate::plumbing_bathroom_sink_material>(),
            field<Estimate, &Estimate::plumbing_bathroom_sinks>(),
            field<Estimate, &Estimate::plumbing_kitchen_sink_labor>(),
            field<Estimate, &Estimate::plumbing_shower_labor>(),
            field<Estimate, &Estimate::plumbing_bathroom_sink_labor>(),
            field<Estimate, &Estimate::plumbing_bathtub_labor>(),
        },
        {
            // R30
            field<Estimate, &Estimate::plumbing_toilet_labor>(),
            field<Estimate, &Estimate::plumbing_labor>(),
            field<Estimate, &Estimate::plumbing_cost>(),
            field<Estimate, &Estimate::trench_soil_yards>(),
            field<Estimate, &Estimate::trench_excavation_hours>(),
            field<Estimate, &Estimate::trench_excavation_cost>(),
            field<Estimate, &Estimate::trench_labor_cost>(),
        },
        {
            // R31
            field<Estimate, &Estimate::flojoist_one_joists>(),
            field<Estimate, &Estimate::flojoist_one_total_feet>(),
            field<Estimate, &Estimate::flojoist_one_wood_cost>(),
            field<Estimate, &Estimate::flojoist_one_labor_cost>(),
        },
        {
            // R32
            field<Estimate, &Estimate::form1_doors_inside_cost>(),
            field<Estimate, &Estimate::form1_doors_inside_labor>(),
            field<Estimate, &Estimate::form1_doors_inside_qty>(),
            field<Estimate, &Estimate::form1_doors_outside_cost>(),
            field<Estimate, &Estimate::form1_doors_outside_labor>(),
            field<Estimate, &Estimate::form1_doors_outside_qty>(),
            field<Estimate, &Estimate::form1_doors_sliding_glass_cost>(),
            field<Estimate, &Estimate::form1_doors_sliding_glass_labor>(),
            field<Estimate, &Estimate::form1_doors_sliding_glass_qty>(),
        },
        {
            // R33
            field<Estimate, &Estimate::form1_doors_miscellaneous_cost>(),
            field<Estimate, &Estimate::form1_doors_miscellaneous_labor>(),
            field<Estimate, &Estimate::form1_doors_miscellaneous_qty>(),
            field<Estimate, &Estimate::form1_windows_bedroom_cost>(),
            field<Estimate, &Estimate::form1_windows_bedroom_labor>(),
            field<Estimate, &Estimate::form1_windows_bedroom_qty>(),
            field<Estimate, &Estimate::form1_windows_bathroom_cost>(),
            field<Estimate, &Estimate::form1_windows_bathroom_labor>(),
            field<Estimate, &Estimate::form1_windows_bathroom_qty>(),
        },
        {
            // R34
            field<Estimate, &Estimate::form1_windows_family_room_cost>(),
            field<Estimate, &Estimate::form1_windows_family_room_labor>(),
            field<Estimate, &Estimate::form1_windows_family_room_qty>(),
            field<Estimate, &Estimate::form1_windows_miscellaneous_cost>(),
            field<Estimate, &Estimate::form1_windows_miscellaneous_labor>(),
            field<Estimate, &Estimate::form1_windows_miscellaneous_qty>(),
            field<Estimate, &Estimate::form1_mirror_bathroom_cost>(),
            field<Estimate, &Estimate::form1_mirror_bathroom_labor>(),
            field<Estimate, &Estimate::form1_mirror_bathroom_qty>(),
        },
        {
            // R35
            field<Estimate, &Estimate::form1_vanity_bathroom_cost>(),
            field<Estimate, &Estimate::form1_vanity_bathroom_labor>(),
            field<Estimate, &Estimate::form1_vanity_bathroom_qty>(),
            field<Estimate, &Estimate::form1_bathroom_light_cost>(),
            field<Estimate, &Estimate::form1_bathroom_light_labor>(),
            field<Estimate, &Estimate::form1_bathroom_light_qty>(),
            field<Estimate, &Estimate::form1_shower_door_cost>(),
            field<Estimate, &Estimate::form1_shower_door_labor>(),
            field<Estimate, &Estimate::form1_shower_door_qty>(),
        },
        {
            // R36
            field<Estimate, &Estimate::form1_bathtub_door_cost>(),
            field<Estimate, &Estimate::form1_bathtub_door_labor>(),
            field<Estimate, &Estimate::form1_bathtub_door_qty>(),
            field<Estimate, &Estimate::form1_vanity_top_sink_cost>(),
            field<Estimate, &Estimate::form1_vanity_top_sink_labor>(),
            field<Estimate, &Estimate::form1_vanity_top_sink_qty>(),
            field<Estimate, &Estimate::form1_medicine_cabinet_cost>(),
            field<Estimate, &Estimate::form1_medicine_cabinet_labor>(),
            field<Estimate, &Estimate::form1_medicine_cabinet_qty>(),
        },
        {
            // R37
            field<Estimate, &Estimate::form1_sink_faucet_cost>(),
            field<Estimate, &Estimate::form1_sink_faucet_labor>(),
            field<Estimate, &Estimate::form1_sink_faucet_qty>(),
            field<Estimate, &Estimate::form1_bathtub_faucet_cost>(),
            field<Estimate, &Estimate::form1_bathtub_faucet_labor>(),
            field<Estimate, &Estimate::form1_bathtub_faucet_qty>(),
            field<Estimate, &Estimate::form1_shower_faucet_cost>(),
            field<Estimate, &Estimate::form1_shower_faucet_labor>(),
            field<Estimate, &Estimate::form1_shower_faucet_qty>(),
        },
        {
            // R38
            field<Estimate, &Estimate::form1_bathroom_fans_cost>(),
            field<Estimate, &Estimate::form1_bathroom_fans_labor>(),
            field<Estimate, &Estimate::form1_bathroom_fans_qty>(),
            field<Estimate, &Estimate::form1_bathroom_heater_cost>(),
            field<Estimate, &Estimate::form1_bathroom_heater_labor>(),
            field<Estimate, &Estimate::form1_bathroom_heater_qty>(),
            field<Estimate, &Estimate::form1_bathroom_miscellaneous_cost>(),
            field<Estimate, &Estimate::form1_bathroom_miscellaneous_labor>(),
            field<Estimate, &Estimate::form1_bathroom_miscellaneous_qty>(),
            field<Estimate, &Estimate::form1_kitchen_cabinets_cost>(),
            field<Estimate, &Estimate::form1_kitchen_cabinets_labor>(),
        },
        {
            // R39
            field<Estimate, &Estimate::form1_kitchen_cabinets_qty>(),
            field<Estimate, &Estimate::form1_kitchen_faucet_cost>(),
            field<Estimate, &Estimate::form1_kitchen_faucet_labor>(),
            field<Estimate, &Estimate::form1_kitchen_faucet_qty>(),
            field<Estimate, &Estimate::form1_kitchen_light_cost>(),
            field<Estimate, &Estimate::form1_kitchen_light_labor>(),
            field<Estimate, &Estimate::form1_kitchen_light_qty>(),
        },
        {
            // R40
            field<Estimate, &Estimate::form1_kitchen_miscellaneous_cost>(),
            field<Estimate, &Estimate::form1_kitchen_miscellaneous_labor>(),
            field<Estimate, &Estimate::form1_kitchen_miscellaneous_qty>(),
            field<Estimate, &Estimate::form1_flooring_kitchen_cost>(),
            field<Estimate, &Estimate::form1_flooring_kitchen_labor>(),
            field<Estimate, &Estimate::form1_flooring_kitchen_qty>(),
            field<Estimate, &Estimate::form1_flooring_bathroom_cost>(),
            field<Estimate, &Estimate::form1_flooring_bathroom_labor>(),
            field<Estimate, &Estimate::form1_flooring_bathroom_qty>(),
        },
        {
            // R41
            field<Estimate, &Estimate::form1_flooring_entrance_cost>(),
            field<Estimate, &Estimate::form1_flooring_entrance_labor>(),
            field<Estimate, &Estimate::form1_flooring_entrance_qty>(),
            field<Estimate, &Estimate::form1_flooring_other_cost>(),
            field<Estimate, &Estimate::form1_flooring_other_labor>(),
            field<Estimate, &Estimate::form1_flooring_other_qty>(),
            field<Estimate, &Estimate::form1_carpet_all_cost>(),
            field<Estimate, &Estimate::form1_carpet_all_labor>(),
            field<Estimate, &Estimate::form1_carpet_all_qty>(),
        },
        {
            // R42
            field<Estimate, &Estimate::form1_linoleum_all_cost>(),
            field<Estimate, &Estimate::form1_linoleum_all_labor>(),
            field<Estimate, &Estimate::form1_linoleum_all_qty>(),
            field<Estimate, &Estimate::form1_tile_all_cost>(),
            field<Estimate, &Estimate::form1_tile_all_labor>(),
            field<Estimate, &Estimate::form1_tile_all_qty>(),
            field<Estimate, &Estimate::form1_heating_cost>(),
            field<Estimate, &Estimate::form1_heating_labor>(),
            field<Estimate, &Estimate::form1_heating_qty>(),
            field<Estimate, &Estimate::form1_air_conditioning_cost>(),
            field<Estimate, &Estimate::form1_air_conditioning_labor>(),
            field<Estimate, &Estimate::form1_air_conditioning_qty>(),
        },
        {
            // R43
            field<Estimate, &Estimate::form1_dirt_work_cost>(),
            field<Estimate, &Estimate::form1_dirt_work_labor>(),
            field<Estimate, &Estimate::form1_dirt_work_qty>(),
            field<Estimate, &Estimate::form1_site_leveling_cost>(),
            field<Estimate, &Estimate::form1_site_leveling_labor>(),
            field<Estimate, &Estimate::form1_site_leveling_qty>(),
            field<Estimate, &Estimate::form1_sewer_line_hookup_cost>(),
            field<Estimate, &Estimate::form1_sewer_line_hookup_labor>(),
            field<Estimate, &Estimate::form1_sewer_line_hookup_qty>(),
            field<Estimate, &Estimate::form1_septic_tank_system_cost>(),
            field<Estimate, &Estimate::form1_septic_tank_system_labor>(),
            field<Estimate, &Estimate::form1_septic_tank_system_qty>(),
            field<Estimate, &Estimate::form1_water_line_hookup_cost>(),
            field<Estimate, &Estimate::form1_water_line_hookup_labor>(),
            field<Estimate, &Estimate::form1_water_line_hookup_qty>(),
        },
        {
            // R44
            field<Estimate, &Estimate::form1_well_pump_tank_cost>(),
            field<Estimate, &Estimate::form1_well_pump_tank_labor>(),
            field<Estimate, &Estimate::form1_well_pump_tank_qty>(),
            field<Estimate, &Estimate::form1_blueprints_cost>(),
            field<Estimate, &Estimate::form1_blueprints_labor>(),
            field<Estimate, &Estimate::form1_blueprints_qty>(),
            field<Estimate, &Estimate::form1_wood_for_forms_cost>(),
            field<Estimate, &Estimate::form1_wood_for_forms_labor>(),
            field<Estimate, &Estimate::form1_wood_for_forms_qty>(),
            field<Estimate, &Estimate::form1_inside_paint_cost>(),
            field<Estimate, &Estimate::form1_inside_paint_labor>(),
            field<Estimate, &Estimate::form1_inside_paint_qty>(),
        },
        {
            // R45
            field<Estimate, &Estimate::form1_outside_paint_cost>(),
            field<Estimate, &Estimate::form1_outside_paint_labor>(),
            field<Estimate, &Estimate::form1_outside_paint_qty>(),
            field<Estimate, &Estimate::form1_nails_hardware_cost>(),
            field<Estimate, &Estimate::form1_nails_hardware_labor>(),
            field<Estimate, &Estimate::form1_nails_hardware_qty>(),
            common::spare_field<Estimate>(),
            common::spare_field<Estimate>(),
            common::spare_field<Estimate>(),
            field<Estimate, &Estimate::form1_garage_doors_cost>(),
            field<Estimate, &Estimate::form1_garage_doors_labor>(),
            field<Estimate, &Estimate::form1_garage_doors_qty>(),
        },
        {
            // R46
            field<Estimate, &Estimate::form1_fireplace_hardware_cost>(),
            field<Estimate, &Estimate::form1_fireplace_hardware_labor>(),
            field<Estimate, &Estimate::form1_fireplace_hardware_qty>(),
            field<Estimate, &Estimate::form1_roof_trusses_cost>(),
            field<Estimate, &Estimate::form1_roof_trusses_labor>(),
            field<Estimate, &Estimate::form1_roof_trusses_qty>(),
            field<Estimate, &Estimate::form1_tapping_mud_sheetrock_cost>(),
            field<Estimate, &Estimate::form1_tapping_mud_sheetrock_labor>(),
            field<Estimate, &Estimate::form1_tapping_mud_sheetrock_qty>(),
            field<Estimate, &Estimate::form1_molding_cost>(),
            field<Estimate, &Estimate::form1_molding_labor>(),
        },
        {
            // R47
            user_row_field<1, &user_row::cost>(),
            user_row_field<1, &user_row::labor>(),
            user_row_field<1, &user_row::qty>(),
            user_row_field<2, &user_row::cost>(),
            user_row_field<2, &user_row::labor>(),
            user_row_field<2, &user_row::qty>(),
            user_row_field<3, &user_row::cost>(),
            user_row_field<3, &user_row::labor>(),
            user_row_field<3, &user_row::qty>(),
        },
        {
            // R48
            user_row_field<4, &user_row::cost>(),
            user_row_field<4, &user_row::labor>(),
            user_row_field<4, &user_row::qty>(),
            user_row_field<5, &user_row::cost>(),
            user_row_field<5, &user_row::labor>(),
            user_row_field<5, &user_row::qty>(),
            user_row_field<6, &user_row::cost>(),
            user_row_field<6, &user_row::labor>(),
            user_row_field<6, &user_row::qty>(),
        },
        {
            // R49
            user_row_field<7, &user_row::cost>(),
            user_row_field<7, &user_row::labor>(),
            user_row_field<7, &user_row::qty>(),
            user_row_field<8, &user_row::cost>(),
            user_row_field<8, &user_row::labor>(),
            user_row_field<8, &user_row::qty>(),
            user_row_field<9, &user_row::cost>(),
            user_row_field<9, &user_row::labor>(),
            user_row_field<9, &user_row::qty>(),
        },
        {
            // R50
            user_row_field<10, &user_row::cost>(),
            user_row_field<10, &user_row::labor>(),
            user_row_field<10, &user_row::qty>(),
        },
        {
            // R51
            field<Estimate, &Estimate::footing_included>(),
            field<Estimate, &Estimate::stemwall_included>(),
            field<Estimate, &Estimate::block_included>(),
            field<Estimate, &Estimate::slab_included>(),
            field<Estimate, &Estimate::rebar_included>(),
            field<Estimate, &Estimate::grout_included>(),
            field<Estimate, &Estimate::flojoist_included>(),
            field<Estimate, &Estimate::flosheet_included>(),
            field<Estimate, &Estimate::sheetrock_included>(),
            field<Estimate, &Estimate::woodwall_included>(),
            field<Estimate, &Estimate::siding_included>(),
        },
        {
            // R52
            field<Estimate, &Estimate::ceiling_included>(),
            field<Estimate, &Estimate::rafter_included>(),
            field<Estimate, &Estimate::roofsheet_included>(),
            field<Estimate, &Estimate::roofing_included>(),
            field<Estimate, &Estimate::elect_included>(),
            field<Estimate, &Estimate::plumbing_included>(),
            field<Estimate, &Estimate::basement_included>(),
            field<Estimate, &Estimate::trench_included>(),
        },
    };
    // The reference stays valid for the rest of the program, so write_records and read_records
    // receive the same object on every call.
    return layout;
}

// Record 53: only in files stamped 500.
const common::RecordLayout<Estimate>& paint_stucco_layout() {
    // Kept apart from the head and tail tables because the reader includes it only for one stamp
    // value, while estimate_file_bytes always writes it between R52 and R54. Its six members are
    // the only paint and stucco quantities in the file. The matching paint_included and
    // stucco_included flags travel in last_layout instead, so they are present even in files that
    // lack this record.
    static const common::RecordLayout<Estimate> layout = {
        {
            // R53
            field<Estimate, &Estimate::paint_exterior_gallons>(),
            field<Estimate, &Estimate::paint_exterior_sqft>(),
            field<Estimate, &Estimate::paint_interior_gallons>(),
            field<Estimate, &Estimate::paint_interior_sqft>(),
            field<Estimate, &Estimate::stucco_mesh_sqft>(),
            field<Estimate, &Estimate::stucco_yards>(),
        },
    };
    return layout;
}

// Records 54 to 59.
const common::RecordLayout<Estimate>& tail_layout() {
    // In a written file these records follow R53. In a file whose stamp is not 500 they follow R52
    // directly, so the reader resumes here in both cases. They carry elect_panel_wire_size, the
    // project_name fields and the listed name and unit entries of the user rows. The cost, labor
    // and qty of those same rows sit in R47 to R50, so one row's values are split across two parts
    // of the file, and both tables must be kept consistent when a row changes.
    static const common::RecordLayout<Estimate> layout = {
        {
            // R54
            field<Estimate, &Estimate::elect_panel_wire_size>(),
            field<Estimate, &Estimate::project_name_project_name>(),
            field<Estimate, &Estimate::project_name_customer_name>(),
            field<Estimate, &Estimate::project_name_address>(),
        },
        {
            // R55
            field<Estimate, &Estimate::project_name_city>(),
            field<Estimate, &Estimate::project_name_state>(),
            field<Estimate, &Estimate::project_name_zip_code>(),
            field<Estimate, &Estimate::project_name_phone>(),
        },
        {
            // R56
            field<Estimate, &Estimate::project_name_fax>(),
            user_row_field<4, &user_row::unit>(),
            user_row_field<5, &user_row::name>(),
            user_row_field<5, &user_row::unit>(),
        },
        {
            // R57
            user_row_field<6, &user_row::name>(),
            user_row_field<6, &user_row::unit>(),
            user_row_field<7, &user_row::name>(),
            user_row_field<7, &user_row::unit>(),
        },
        {
            // R58
            user_row_field<8, &user_row::name>(),
            user_row_field<8, &user_row::unit>(),
            user_row_field<9, &user_row::name>(),
            user_row_field<9, &user_row::unit>(),
        },
        {
            // R59
            user_row_field<10, &user_row::name>(),
            user_row_field<10, &user_row::unit>(),
        },
    };
    return layout;
}

// Holds the record that follows both item lists, so it is the last record of the file. It is read
// for every accepted stamp, so stucco_included and paint_included are loaded even when R53, with
// the paint and stucco quantities, was skipped.
const common::RecordLayout<Estimate>& last_layout() {
    static const common::RecordLayout<Estimate> layout = {
        {
            // last
            field<Estimate, &Estimate::stucco_included>(),
            field<Estimate, &Estimate::paint_included>(),
        },
    };
    return layout;
}

// The file keeps the panel and appliance prices but not which were chosen: a price above 0 says so.
void choose_elect_from_costs(house_estimate& e) {
    // Each pair links a price member to the flag member derived from it. All eighteen members are
    // floats, so one loop over pointer-to-member pairs covers the six panel choices and the three
    // appliances. The flag members appear in none of the layouts above, so without this step they
    // would keep whatever values the estimate held before the read.
    const std::pair<float Estimate::*, float Estimate::*> chosen_by_cost[] = {
        {&Estimate::elect_panel_100_cost, &Estimate::elect_panel_100_chosen},
        {&Estimate::elect_panel_125_cost, &Estimate::elect_panel_125_chosen},
        {&Estimate::elect_panel_150_cost, &Estimate::elect_panel_150_chosen},
        {&Estimate::elect_panel_200_cost, &Estimate::elect_panel_200_chosen},
        {&Estimate::elect_panel_400_cost, &Estimate::elect_panel_400_chosen},
        {&Estimate::elect_panel_other_cost, &Estimate::elect_panel_other_chosen},
        {&Estimate::elect_water_heater_cost, &Estimate::elect_water_heater_wired},
        {&Estimate::elect_stove_cost, &Estimate::elect_stove_wired},
        {&Estimate::elect_dryer_cost, &Estimate::elect_dryer_wired},
    };
    // Every flag is overwritten, not only raised. A price of 850 in elect_panel_200_cost sets
    // elect_panel_200_chosen to 1.0, while a price of 0 or a negative value such as -5 sets it to
    // 0.0. The pairs are independent, so if two panel prices are above 0, both panels end up
    // flagged; nothing here limits the result to one.
    for (const auto& [cost, flag] : chosen_by_cost)
        e.*flag = e.*cost > 0 ? 1.0f : 0.0f;
}

} // namespace

// Produces the whole file in one buffer. The order of the calls below is the file format and must
// match read_estimate_file step for step. Unlike the reader, this function has no branch on the
// stamp. The estimate is taken by const reference and is not changed.
QByteArray estimate_file_bytes(const house_estimate& e) {
    // A local writer is constructed on each call, so every save starts from an empty buffer and
    // nothing carries over between saves.
    common::RecordWriter w;
    // The stamp is the first value in the file, written as an integer. It is the value
    // read_estimate_file takes as a Variant before any layout is read.
    w.integer(estimate_file_stamp);
    // Closes record 1 after its single value, so the first record of head_layout starts after the
    // stamp rather than sharing its record.
    w.end_record();
    // Each write_records call emits the records of one table in table order, so this call and the
    // next two produce R2 to R59 in sequence.
    common::write_records(w, head_layout(), e);
    // Record 53 is placed between R52 and R54 in every file this function produces, whatever stamp
    // value is written.
    common::write_records(w, paint_stucco_layout(), e);
    // Emits R54 to R59 with the project_name fields and the user-row names and units.
    common::write_records(w, tail_layout(), e);
    // The two item lists go after R59 and before the final record. materials_items must stay ahead
    // of labor_mat_items, because the reader fills the lists in that order.
    common::write_list_cells(w, e.materials_items);
    common::write_list_cells(w, e.labor_mat_items);
    // Written last, so the stucco and paint inclusion flags end the file, as last_layout is read
    // last.
    common::write_records(w, last_layout(), e);
    return w.bytes();
}

// Returns false only when the stamp is below 400; in that case nothing in e has been touched.
// Otherwise it fills e from r and returns true. It reads the same sequence estimate_file_bytes
// writes, except that R53 is read only when the stamp equals 500. Members not present in the file,
// such as R53's six quantities for other stamps, keep whatever e held on entry, since nothing here
// resets them.
bool read_estimate_file(common::RecordReader& r, house_estimate& e) {
    // The stamp may arrive either as a number or as text, so it is taken as a Variant and reduced
    // to a double below.
    const common::Variant stamp_field = r.variant();
    // Starts at 0, so a Variant holding neither a double nor a QString stays below 400 and the
    // file is refused with false.
    double stamp = 0;
    if (const double* d = std::get_if<double>(&stamp_field)) stamp = *d;
    // A text stamp goes through common::strict_number, and a string it turns into 500 is then
    // treated like the number 500. If strict_number yields no value, the call goes to
    // common::raise with type_mismatch instead of returning false, so unreadable text is not
    // handled as an old file.
    if (const QString* s = std::get_if<QString>(&stamp_field)) {
        const auto n = common::strict_number(*s);
        if (!n) common::raise(common::errors::type_mismatch);
        // From here on, a text stamp follows the same path as a numeric one.
        stamp = *n;
    }
    // Worked cases: 0 or 399 returns false with e untouched. 450 or 600 is accepted and skips R53.
    // Only exactly 500 reads R53. The test below compares doubles, so 500.5 is accepted but also
    // skips R53.
    if (stamp < 400) return false;
    // The head records must come first after the stamp. read_records walks the table in the order
    // the writer used and fills each member from its position.
    common::read_records(r, head_layout(), e);
    // An exact match on 500. Any other accepted stamp goes straight from R52 to R54, so for such
    // files the paint and stucco quantities keep the values e already had.
    if (stamp == 500) common::read_records(r, paint_stucco_layout(), e);
    // Read for every accepted stamp, directly after R52 or after R53.
    common::read_records(r, tail_layout(), e);
    // The lists are read in the order they were written: materials first, then labor-material.
    common::read_list_cells(r, e.materials_items);
    common::read_list_cells(r, e.labor_mat_items);
    // The final record supplies stucco_included and paint_included for every accepted stamp.
    common::read_records(r, last_layout(), e);
    // Must run after all the reads, because it derives the flags from prices loaded from R25 and
    // R26. Called earlier, it would use the prices e held before the read and then leave those
    // stale flags in place.
    choose_elect_from_costs(e);
    return true;
}

} // namespace estimator
