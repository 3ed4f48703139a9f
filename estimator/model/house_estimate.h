#pragma once

#include "common/fixed_text.h"
#include "common/text_grid.h"

#include <QString>
#include <array>
#include <cstdint>

namespace estimator {

// One of the ten extra user rows of an estimate; no window edits them.
struct user_row {
    bool operator==(const user_row&) const = default;
    common::Variant cost;  // $, empty, a number or a text
    common::Variant labor; // $
    float qty{};
    common::Fixed15 name;
    common::Fixed15 unit; // shown after the quantity
};

// A user-defined item list: rows 0..240, columns 0..4; rows 1..100 hold description, quantity, unit label and unit
// cost as texts. Copies of the estimate share a list until one of them changes it.
using item_grid = common::text_grid<241, 5>;

// Everything one house estimate holds. Created all zero; one process-wide instance (estimate_module::estimate()).
struct house_estimate {
    bool operator==(const house_estimate&) const = default;
    // trade_footing
    float footing_vertical_bars{};       // number of vertical bars
    float footing_vertical_bar_length{}; // length of one vertical bar, inches
    float footing_horizontal_feet{};     // horizontal rebar, feet
    float footing_rebar_cost{};          // rebar material cost, $
    float footing_concrete_cost{};       // concrete material cost, $
    float footing_concrete_yards{};      // concrete, cubic yards
    float footing_labor_cost{};          // labour cost, $

    // trade_stemwall
    float stemwall_vertical_bars{};       // number of vertical bars
    float stemwall_vertical_bar_length{}; // length of one vertical bar, inches
    float stemwall_horizontal_feet{};     // horizontal rebar, feet
    float stemwall_rebar_cost{};          // rebar material cost, $
    float stemwall_concrete_cost{};       // concrete material cost, $
    float stemwall_concrete_yards{};      // concrete, cubic yards (sum of the added segments)
    float stemwall_labor_cost{};          // labour cost, $

    // trade_slab
    float slab_concrete_yards{}; // concrete, cubic yards
    float slab_concrete_cost{};  // concrete material cost, $
    float slab_labor_cost{};     // labour cost, $
    float slab_mesh_sqft{};      // wire mesh, square feet
    float slab_mesh_cost{};      // wire mesh cost, $

    // trade_trench
    float trench_soil_yards{};       // soil, cubic yards
    float trench_excavation_hours{}; // machine hours
    float trench_excavation_cost{};  // machine (tractor) cost, $
    float trench_labor_cost{};       // labour cost, $

    // trade_basement
    float basement_excavation_cost{};  // machine (tractor) cost, $
    float basement_labor_cost{};       // labour cost, $
    float basement_soil_yards{};       // soil, cubic yards
    float basement_excavation_hours{}; // machine hours

    // trade_block
    float block_count{};               // number of blocks
    float block_grout_yards{};         // grout, cubic yards
    float block_horizontal_feet{};     // horizontal rebar, feet
    float block_vertical_bars{};       // number of vertical bars
    float block_vertical_bar_length{}; // length of one vertical bar, inches
    float block_block_cost{};          // block material cost, $
    float block_grout_cost{};          // grout material cost, $
    float block_rebar_cost{};          // rebar material cost, $
    float block_labor_cost{};          // labour cost, $

    // trade_grout
    float grout_yards{};      // grout, cubic yards
    float grout_grout_cost{}; // grout material cost, $
    float grout_labor_cost{}; // labour cost, $

    // trade_rebar
    float rebar_vertical_bars{};       // number of vertical bars
    float rebar_vertical_bar_length{}; // length of one vertical bar, inches
    float rebar_horizontal_feet{};     // horizontal rebar, feet
    float rebar_rebar_cost{};          // rebar material cost, $
    float rebar_labor_cost{};          // labour cost, $

    // trade_flojoist
    float flojoist_two_joists{};          // floor two: number of joists
    float flojoist_two_total_feet{};      // floor two: joist lumber, feet
    float flojoist_two_wood_cost{};       // floor two: lumber cost, $
    float flojoist_two_labor_cost{};      // floor two: labour cost, $
    float flojoist_one_r11_cost{};        // floor one: R11 insulation cost, $
    float flojoist_one_r19_cost{};        // floor one: R19 insulation cost, $
    float flojoist_two_r11_cost{};        // floor two: R11 insulation cost, $
    float flojoist_two_r19_cost{};        // floor two: R19 insulation cost, $
    float flojoist_one_insulation_sqft{}; // floor one: insulation, square feet
    float flojoist_two_insulation_sqft{}; // floor two: insulation, square feet
    float flojoist_one_joists{};          // floor one: number of joists
    float flojoist_one_total_feet{};      // floor one: joist lumber, feet
    float flojoist_one_wood_cost{};       // floor one: lumber cost, $
    float flojoist_one_labor_cost{};      // floor one: labour cost, $

    // trade_flosheet
    float flosheet_sheets{};            // 4X8 sheets: number of sheets
    float flosheet_sheet_wood_cost{};   // 4X8 sheets: sheet cost, $
    float flosheet_sheet_labor_cost{};  // 4X8 sheets: labour cost, $
    float flosheet_other_linear_feet{}; // boards: linear feet
    float flosheet_other_wood_cost{};   // boards: lumber cost, $
    float flosheet_other_labor_cost{};  // boards: labour cost, $
    float flosheet_other_wood_width{};  // boards: board width, inches

    // trade_woodwall
    float woodwall_2x4_studs{}; // 2x4 walls: number of studs
    float shared_height_feet{}; // 2x4 walls: stud length (wall height), feet; only the wood wall calculator writes it
    float woodwall_2x4_plate_length{};    // 2x4 walls: plate length, feet
    float woodwall_2x4_wood_length{};     // 2x4 walls: lumber, feet
    float woodwall_2x4_wood_cost{};       // 2x4 walls: lumber cost, $
    float woodwall_2x4_labor_cost{};      // 2x4 walls: labour cost, $
    float woodwall_2x4_insulation_sqft{}; // 2x4 walls: insulation, square feet
    float woodwall_2x4_insulation_cost{}; // 2x4 walls: insulation cost, $
    float woodwall_2x6_studs{};           // 2x6 walls: number of studs
    float woodwall_2x6_stud_length{};     // 2x6 walls: stud length (wall height), feet
    float woodwall_2x6_plate_length{};    // 2x6 walls: plate length, feet
    float woodwall_2x6_wood_length{};     // 2x6 walls: lumber, feet
    float woodwall_2x6_wood_cost{};       // 2x6 walls: lumber cost, $
    float woodwall_2x6_labor_cost{};      // 2x6 walls: labour cost, $
    float woodwall_2x6_insulation_sqft{}; // 2x6 walls: insulation, square feet
    float woodwall_2x6_insulation_cost{}; // 2x6 walls: insulation cost, $

    // trade_ceiling
    float ceiling_one_joists{};                // area one: number of joists
    float ceiling_one_total_feet{};            // area one: joist lumber, feet
    float ceiling_one_wood_cost{};             // area one: lumber cost, $
    float ceiling_one_labor_cost{};            // area one: labour cost, $
    float ceiling_two_joists{};                // area two: number of joists
    float ceiling_two_total_feet{};            // area two: joist lumber, feet
    float ceiling_two_wood_cost{};             // area two: lumber cost, $
    float ceiling_two_labor_cost{};            // area two: labour cost, $
    float ceiling_one_r19_cost{};              // area one: R19 insulation cost, $
    float ceiling_one_other_insulation_cost{}; // area one: other insulation cost, $
    float ceiling_two_r19_cost{};              // area two: R19 insulation cost, $
    float ceiling_two_other_insulation_cost{}; // area two: other insulation cost, $
    float ceiling_one_insulation_sqft{};       // area one: insulation, square feet
    float ceiling_two_insulation_sqft{};       // area two: insulation, square feet

    // trade_rafter
    float rafter_section1_count{};      // section one: number of rafters
    float rafter_section1_length{};     // section one: rafter length, feet
    float rafter_section1_wood_feet{};  // section one: lumber, feet
    float rafter_section1_wood_cost{};  // section one: lumber cost, $
    float rafter_section1_labor_cost{}; // section one: labour cost, $
    float rafter_section2_count{};      // section two: number of rafters
    float rafter_section2_length{};     // section two: rafter length, feet
    float rafter_section2_wood_feet{};  // section two: lumber, feet
    float rafter_section2_wood_cost{};  // section two: lumber cost, $
    float rafter_section2_labor_cost{}; // section two: labour cost, $

    // trade_roofsheet
    float roofsheet_sheets{};            // 4X8 sheets: number of sheets
    float roofsheet_sheet_cost{};        // 4X8 sheets: sheet cost, $
    float roofsheet_labor_cost{};        // 4X8 sheets: labour cost, $
    float roofsheet_other_linear_feet{}; // boards: linear feet
    float roofsheet_other_wood_cost{};   // boards: lumber cost, $
    float roofsheet_other_labor_cost{};  // boards: labour cost, $
    float roofsheet_other_used{};        // 1 once the boards variant was calculated
    float roofsheet_rafter_feet_sum{};   // running sum of rafter lengths over the added roofs, feet
    float roofsheet_wood_width{};        // boards: board width, inches

    // trade_roofing
    float roofing_squares{};        // roofing, squares of 100 square feet
    float roofing_tar_paper_sqft{}; // tar paper, square feet
    double roofing_roofing_cost{};  // roofing material cost, $
    float roofing_tar_paper_cost{}; // tar paper cost, $
    float roofing_labor_cost{};     // labour cost, $

    // trade_siding
    float siding_4x8_sheets{};        // 4X8 sheets: number of sheets
    float siding_4x8_wood_cost{};     // 4X8 sheets: sheet cost, $
    float siding_4x8_labor_cost{};    // 4X8 sheets: labour cost, $
    float siding_other_linear_feet{}; // boards: linear feet
    float siding_other_wood_cost{};   // boards: lumber cost, $
    float siding_other_labor_cost{};  // boards: labour cost, $
    float siding_4x9_sheets{};        // 4X9 sheets: number of sheets
    float siding_wood_width{};        // boards: board width, inches
    float siding_4x9_wood_cost{};     // 4X9 sheets: sheet cost, $
    float siding_4x9_labor_cost{};    // 4X9 sheets: labour cost, $

    // trade_stucco
    double stucco_mesh_sqft{};  // wire mesh, square feet
    float stucco_yards{};       // stucco, cubic yards
    float stucco_stucco_cost{}; // stucco material cost, $
    float stucco_mesh_cost{};   // wire mesh cost, $
    float stucco_labor_cost{};  // labour cost, $

    // trade_sheetrock
    float sheetrock_walls_half_4x8_sheets{};            // walls, 1/2 inch, 4X8 sheets: number of sheets
    double sheetrock_walls_half_4x8_cost{};             // walls, 1/2 inch, 4X8 sheets: sheet cost, $
    float sheetrock_walls_half_4x8_labor{};             // walls, 1/2 inch, 4X8 sheets: labour cost, $
    float sheetrock_walls_half_4x10_sheets{};           // walls, 1/2 inch, 4X10 sheets: number of sheets
    double sheetrock_walls_half_4x10_cost{};            // walls, 1/2 inch, 4X10 sheets: sheet cost, $
    float sheetrock_walls_half_4x10_labor{};            // walls, 1/2 inch, 4X10 sheets: labour cost, $
    float sheetrock_walls_half_4x12_sheets{};           // walls, 1/2 inch, 4X12 sheets: number of sheets
    double sheetrock_walls_half_4x12_cost{};            // walls, 1/2 inch, 4X12 sheets: sheet cost, $
    float sheetrock_walls_half_4x12_labor{};            // walls, 1/2 inch, 4X12 sheets: labour cost, $
    float sheetrock_walls_five_eighths_4x8_sheets{};    // walls, 5/8 inch, 4X8 sheets: number of sheets
    double sheetrock_walls_five_eighths_4x8_cost{};     // walls, 5/8 inch, 4X8 sheets: sheet cost, $
    float sheetrock_walls_five_eighths_4x8_labor{};     // walls, 5/8 inch, 4X8 sheets: labour cost, $
    float sheetrock_walls_five_eighths_4x10_sheets{};   // walls, 5/8 inch, 4X10 sheets: number of sheets
    double sheetrock_walls_five_eighths_4x10_cost{};    // walls, 5/8 inch, 4X10 sheets: sheet cost, $
    float sheetrock_walls_five_eighths_4x10_labor{};    // walls, 5/8 inch, 4X10 sheets: labour cost, $
    float sheetrock_walls_five_eighths_4x12_sheets{};   // walls, 5/8 inch, 4X12 sheets: number of sheets
    double sheetrock_walls_five_eighths_4x12_cost{};    // walls, 5/8 inch, 4X12 sheets: sheet cost, $
    float sheetrock_walls_five_eighths_4x12_labor{};    // walls, 5/8 inch, 4X12 sheets: labour cost, $
    float sheetrock_ceiling_half_4x8_sheets{};          // ceiling, 1/2 inch, 4X8 sheets: number of sheets
    double sheetrock_ceiling_half_4x8_cost{};           // ceiling, 1/2 inch, 4X8 sheets: sheet cost, $
    float sheetrock_ceiling_half_4x8_labor{};           // ceiling, 1/2 inch, 4X8 sheets: labour cost, $
    float sheetrock_ceiling_half_4x10_sheets{};         // ceiling, 1/2 inch, 4X10 sheets: number of sheets
    double sheetrock_ceiling_half_4x10_cost{};          // ceiling, 1/2 inch, 4X10 sheets: sheet cost, $
    float sheetrock_ceiling_half_4x10_labor{};          // ceiling, 1/2 inch, 4X10 sheets: labour cost, $
    float sheetrock_ceiling_half_4x12_sheets{};         // ceiling, 1/2 inch, 4X12 sheets: number of sheets
    double sheetrock_ceiling_half_4x12_cost{};          // ceiling, 1/2 inch, 4X12 sheets: sheet cost, $
    float sheetrock_ceiling_half_4x12_labor{};          // ceiling, 1/2 inch, 4X12 sheets: labour cost, $
    float sheetrock_ceiling_five_eighths_4x8_sheets{};  // ceiling, 5/8 inch, 4X8 sheets: number of sheets
    double sheetrock_ceiling_five_eighths_4x8_cost{};   // ceiling, 5/8 inch, 4X8 sheets: sheet cost, $
    float sheetrock_ceiling_five_eighths_4x8_labor{};   // ceiling, 5/8 inch, 4X8 sheets: labour cost, $
    float sheetrock_ceiling_five_eighths_4x10_sheets{}; // ceiling, 5/8 inch, 4X10 sheets: number of sheets
    double sheetrock_ceiling_five_eighths_4x10_cost{};  // ceiling, 5/8 inch, 4X10 sheets: sheet cost, $
    float sheetrock_ceiling_five_eighths_4x10_labor{};  // ceiling, 5/8 inch, 4X10 sheets: labour cost, $
    float sheetrock_ceiling_five_eighths_4x12_sheets{}; // ceiling, 5/8 inch, 4X12 sheets: number of sheets
    double sheetrock_ceiling_five_eighths_4x12_cost{};  // ceiling, 5/8 inch, 4X12 sheets: sheet cost, $
    float sheetrock_ceiling_five_eighths_4x12_labor{};  // ceiling, 5/8 inch, 4X12 sheets: labour cost, $

    // trade_paint
    float paint_exterior_gallons{};     // exterior: paint, gallons
    double paint_exterior_sqft{};       // exterior: painted area, square feet
    float paint_interior_gallons{};     // interior: paint, gallons
    double paint_interior_sqft{};       // interior: painted area, square feet
    double paint_interior_labor_cost{}; // interior: labour cost, $
    double paint_exterior_labor_cost{}; // exterior: labour cost, $
    float paint_interior_paint_cost{};  // interior: paint cost, $
    float paint_exterior_paint_cost{};  // exterior: paint cost, $

    // trade_elect
    float elect_outlets{};             // number of outlets
    float elect_switches{};            // number of switches
    float elect_boxes{};               // number of boxes
    float elect_devices_cost{};        // outlets, switches and boxes, $
    float elect_labor_14{};            // wire #14 labour, $
    float elect_labor_12{};            // wire #12 labour, $
    float elect_labor_10{};            // wire #10 labour, $
    float elect_labor_8{};             // wire #8 labour, $
    float elect_labor_6{};             // wire #6 labour, $
    float elect_panel_wire_labor{};    // panel wire labour, $
    float elect_panel_wire_feet{};     // panel wire, feet
    float elect_unused_b{};            // spare number; nothing computes or shows it, the file carries it
    float elect_material_14{};         // wire #14 material, $
    float elect_material_12{};         // wire #12 material, $
    float elect_material_10{};         // wire #10 material, $
    float elect_material_8{};          // wire #8 material, $
    float elect_material_6{};          // wire #6 material, $
    float elect_feet_14{};             // wire #14, feet
    float elect_feet_12{};             // wire #12, feet
    float elect_feet_10{};             // wire #10, feet
    float elect_feet_8{};              // wire #8, feet
    float elect_feet_6{};              // wire #6, feet
    float elect_extra_labor_cost{};    // extra labour typed by the user, $
    float elect_water_heater_cost{};   // water heater circuit price when wired, $
    float elect_dryer_cost{};          // dryer circuit price when wired, $
    float elect_stove_cost{};          // stove circuit price when wired, $
    float elect_panel_100_cost{};      // 100 amp panel price when chosen, else 0, $
    float elect_panel_125_cost{};      // 125 amp panel price when chosen, else 0, $
    float elect_panel_150_cost{};      // 150 amp panel price when chosen, else 0, $
    float elect_panel_200_cost{};      // 200 amp panel price when chosen, else 0, $
    float elect_panel_400_cost{};      // 400 amp panel price when chosen, else 0, $
    float elect_panel_other_cost{};    // user-named panel price when chosen, else 0, $
    float elect_cost{};                // electrical material total, $
    QString elect_panel_wire_size{};   // panel wire size, as typed (text)
    float elect_panel_100_chosen{};    // 1 when the 100 amp panel was chosen at the last calculation
    float elect_panel_125_chosen{};    // 1 when the 125 amp panel was chosen
    float elect_panel_150_chosen{};    // 1 when the 150 amp panel was chosen
    float elect_panel_200_chosen{};    // 1 when the 200 amp panel was chosen
    float elect_panel_400_chosen{};    // 1 when the 400 amp panel was chosen
    float elect_panel_other_chosen{};  // 1 when the user-named panel was chosen
    float elect_panel_wire_material{}; // panel wire material, $
    float elect_other_amps{};          // amperage typed for the user-named panel
    float elect_labor{};               // electrical labour total, $
    float elect_water_heater_wired{};  // 1 when a water heater circuit was calculated
    float elect_stove_wired{};         // 1 when a stove circuit was calculated
    float elect_dryer_wired{};         // 1 when a dryer circuit was calculated

    // trade_plumbing
    float plumbing_abs_1_5_material{};       // 1.5 inch ABS material, $
    float plumbing_abs_2_material{};         // 2 inch ABS material, $
    float plumbing_abs_3_material{};         // 3 inch ABS material, $
    float plumbing_abs_4_material{};         // 4 inch ABS material, $
    float plumbing_abs_1_5_labor{};          // 1.5 inch ABS labour, $
    float plumbing_abs_2_labor{};            // 2 inch ABS labour, $
    float plumbing_abs_3_labor{};            // 3 inch ABS labour, $
    float plumbing_copper_labor{};           // copper labour, $
    float plumbing_copper_material{};        // copper material, $
    float plumbing_abs_1_5_feet{};           // 1.5 inch ABS pipe, feet
    float plumbing_abs_2_feet{};             // 2 inch ABS pipe, feet
    float plumbing_abs_3_feet{};             // 3 inch ABS pipe, feet
    float plumbing_abs_4_feet{};             // 4 inch ABS pipe, feet
    float plumbing_copper_feet{};            // copper pipe, feet
    float plumbing_kitchen_sink_material{};  // kitchen sinks with hardware, $
    float plumbing_kitchen_sinks{};          // number of kitchen sinks
    float plumbing_shower_material{};        // showers with hardware, $
    float plumbing_showers{};                // number of showers
    float plumbing_toilet_material{};        // toilets with hardware, $
    float plumbing_toilets{};                // number of toilets
    float plumbing_bathtub_material{};       // bathtubs with hardware, $
    float plumbing_bathtubs{};               // number of bathtubs
    float plumbing_bathroom_sink_material{}; // bathroom sinks with hardware, $
    float plumbing_bathroom_sinks{};         // number of bathroom sinks
    float plumbing_kitchen_sink_labor{};     // kitchen sink labour, $
    float plumbing_shower_labor{};           // shower labour, $
    float plumbing_bathroom_sink_labor{};    // bathroom sink labour, $
    float plumbing_bathtub_labor{};          // bathtub labour, $
    float plumbing_toilet_labor{};           // toilet labour, $
    float plumbing_labor{};                  // plumbing labour total, $
    float plumbing_cost{};                   // plumbing material total, $
    float plumbing_abs_4_labor{};            // 4 inch ABS labour, $

    // include_flags: 1 once the trade's calculator has calculated
    int16_t footing_included{};
    int16_t stemwall_included{};
    int16_t slab_included{};
    int16_t trench_included{};
    int16_t basement_included{};
    int16_t block_included{};
    int16_t grout_included{};
    int16_t rebar_included{};
    int16_t flojoist_included{};
    int16_t flosheet_included{};
    int16_t woodwall_included{};
    int16_t ceiling_included{};
    int16_t rafter_included{};
    int16_t roofsheet_included{};
    int16_t roofing_included{};
    int16_t siding_included{};
    int16_t stucco_included{};
    int16_t sheetrock_included{};
    int16_t paint_included{};
    int16_t elect_included{};
    int16_t plumbing_included{};

    // general_items, in record order: cost total, labour total and quantity of each fixed-list item
    float form1_doors_inside_cost{}, form1_doors_inside_labor{}, form1_doors_inside_qty{};
    float form1_doors_outside_cost{}, form1_doors_outside_labor{}, form1_doors_outside_qty{};
    float form1_doors_sliding_glass_cost{}, form1_doors_sliding_glass_labor{}, form1_doors_sliding_glass_qty{};
    float form1_doors_miscellaneous_cost{}, form1_doors_miscellaneous_labor{}, form1_doors_miscellaneous_qty{};
    float form1_windows_bedroom_cost{}, form1_windows_bedroom_labor{}, form1_windows_bedroom_qty{};
    float form1_windows_bathroom_cost{}, form1_windows_bathroom_labor{}, form1_windows_bathroom_qty{};
    float form1_windows_family_room_cost{}, form1_windows_family_room_labor{}, form1_windows_family_room_qty{};
    float form1_windows_miscellaneous_cost{}, form1_windows_miscellaneous_labor{}, form1_windows_miscellaneous_qty{};
    float form1_mirror_bathroom_cost{}, form1_mirror_bathroom_labor{}, form1_mirror_bathroom_qty{};
    float form1_vanity_bathroom_cost{}, form1_vanity_bathroom_labor{}, form1_vanity_bathroom_qty{};
    float form1_bathroom_light_cost{}, form1_bathroom_light_labor{}, form1_bathroom_light_qty{};
    float form1_shower_door_cost{}, form1_shower_door_labor{}, form1_shower_door_qty{};
    float form1_bathtub_door_cost{}, form1_bathtub_door_labor{}, form1_bathtub_door_qty{};
    float form1_vanity_top_sink_cost{}, form1_vanity_top_sink_labor{}, form1_vanity_top_sink_qty{};
    float form1_medicine_cabinet_cost{}, form1_medicine_cabinet_labor{}, form1_medicine_cabinet_qty{};
    float form1_sink_faucet_cost{}, form1_sink_faucet_labor{}, form1_sink_faucet_qty{};
    float form1_bathtub_faucet_cost{}, form1_bathtub_faucet_labor{}, form1_bathtub_faucet_qty{};
    float form1_shower_faucet_cost{}, form1_shower_faucet_labor{}, form1_shower_faucet_qty{};
    float form1_bathroom_fans_cost{}, form1_bathroom_fans_labor{}, form1_bathroom_fans_qty{};
    float form1_bathroom_heater_cost{}, form1_bathroom_heater_labor{}, form1_bathroom_heater_qty{};
    float form1_bathroom_miscellaneous_cost{}, form1_bathroom_miscellaneous_labor{}, form1_bathroom_miscellaneous_qty{};
    float form1_kitchen_cabinets_cost{}, form1_kitchen_cabinets_labor{}, form1_kitchen_cabinets_qty{};
    float form1_kitchen_faucet_cost{}, form1_kitchen_faucet_labor{}, form1_kitchen_faucet_qty{};
    float form1_kitchen_light_cost{}, form1_kitchen_light_labor{}, form1_kitchen_light_qty{};
    float form1_kitchen_miscellaneous_cost{}, form1_kitchen_miscellaneous_labor{}, form1_kitchen_miscellaneous_qty{};
    float form1_flooring_kitchen_cost{}, form1_flooring_kitchen_labor{}, form1_flooring_kitchen_qty{};
    float form1_flooring_bathroom_cost{}, form1_flooring_bathroom_labor{}, form1_flooring_bathroom_qty{};
    float form1_flooring_entrance_cost{}, form1_flooring_entrance_labor{}, form1_flooring_entrance_qty{};
    float form1_flooring_other_cost{}, form1_flooring_other_labor{}, form1_flooring_other_qty{};
    float form1_carpet_all_cost{}, form1_carpet_all_labor{}, form1_carpet_all_qty{};
    float form1_linoleum_all_cost{}, form1_linoleum_all_labor{}, form1_linoleum_all_qty{};
    float form1_tile_all_cost{}, form1_tile_all_labor{}, form1_tile_all_qty{};
    float form1_heating_cost{}, form1_heating_labor{}, form1_heating_qty{};
    float form1_air_conditioning_cost{}, form1_air_conditioning_labor{}, form1_air_conditioning_qty{};
    float form1_dirt_work_cost{}, form1_dirt_work_labor{}, form1_dirt_work_qty{};
    float form1_site_leveling_cost{}, form1_site_leveling_labor{}, form1_site_leveling_qty{};
    float form1_sewer_line_hookup_cost{}, form1_sewer_line_hookup_labor{}, form1_sewer_line_hookup_qty{};
    float form1_septic_tank_system_cost{}, form1_septic_tank_system_labor{}, form1_septic_tank_system_qty{};
    float form1_water_line_hookup_cost{}, form1_water_line_hookup_labor{}, form1_water_line_hookup_qty{};
    float form1_well_pump_tank_cost{}, form1_well_pump_tank_labor{}, form1_well_pump_tank_qty{};
    float form1_blueprints_cost{}, form1_blueprints_labor{}, form1_blueprints_qty{};
    float form1_wood_for_forms_cost{}, form1_wood_for_forms_labor{}, form1_wood_for_forms_qty{};
    float form1_inside_paint_cost{}, form1_inside_paint_labor{}, form1_inside_paint_qty{};
    float form1_outside_paint_cost{}, form1_outside_paint_labor{}, form1_outside_paint_qty{};
    float form1_nails_hardware_cost{}, form1_nails_hardware_labor{}, form1_nails_hardware_qty{};
    float form1_molding_cost{}, form1_molding_labor{}, form1_molding_qty{};
    float form1_garage_doors_cost{}, form1_garage_doors_labor{}, form1_garage_doors_qty{};
    float form1_fireplace_hardware_cost{}, form1_fireplace_hardware_labor{}, form1_fireplace_hardware_qty{};
    float form1_roof_trusses_cost{}, form1_roof_trusses_labor{}, form1_roof_trusses_qty{};
    float form1_tapping_mud_sheetrock_cost{}, form1_tapping_mud_sheetrock_labor{}, form1_tapping_mud_sheetrock_qty{};

    // user_rows: user_rows[k - 1] is row k
    std::array<user_row, 10> user_rows;

    // user_item_grids
    item_grid materials_items;
    item_grid labor_mat_items;
    item_grid materials_scratch;
    item_grid labor_mat_scratch;
    float materials_total{};
    float labor_mat_total{};

    // project_data
    QString project_name_project_name;
    float project_name_square_feet{};
    QString project_name_customer_name;
    QString project_name_address;
    QString project_name_city;
    QString project_name_state;
    QString project_name_zip_code;
    QString project_name_phone;
    QString project_name_fax;

    // estimate_totals
    float estimate1_materials_total{};
    float estimate1_labor_total{};
    float estimate1_grand_total{};
    float estimate1_general_materials_total{}; // general-item and user-row costs
    float estimate1_general_labor_total{};     // general-item and user-row labour

    // main_window_state: neither saved nor reset
    double menu1_material_item_code{}; // item code of the last chosen entry of the "Materials" list
    int16_t menu1_exit_after_save{};   // 1 once an exit question has started the estimate save
    QString menu1_save_path;
    QString shared_string_scratch;

    // The row cursor the user-list windows and the recomputation share; not part of the estimate.
    float shared_grid_row{};
};

} // namespace estimator
