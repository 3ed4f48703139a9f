#pragma once

#include "common/fixed_text.h"
#include "common/record_layout.h"

namespace estimator {

// The house price list: what a unit of each material and kind of labour costs, in cost-file order.
struct house_unit_costs {
    bool operator==(const house_unit_costs&) const = default;
    float
        cost_concrete_footings_per_yard{}; // footing concrete, $ per cubic yard (cost: row "Concrete (footings)", Cost)
    float cost_concrete_footings_labor_per_yard{}; // footing concrete labour, $ per cubic yard (row "Concrete
                                                   // (footings)", Labor)
    double cost_concrete_stemwall_per_yard{}; // stem-wall concrete, $ per cubic yard (row "Concrete (stem wall)", Cost)
    double cost_concrete_stemwall_labor_per_yard{}; // stem-wall concrete labour, $ per cubic yard (row "Concrete (stem
                                                    // wall)", Labor)
    double cost_concrete_slab_per_yard{};           // slab concrete, $ per cubic yard (row "Concrete (slab)", Cost)
    double cost_concrete_slab_labor_per_yard{}; // slab concrete labour, $ per cubic yard (row "Concrete (slab)", Labor)
    double cost_grout_per_yard{};               // grout, $ per cubic yard (row "Grout", Cost)
    double cost_grout_labor_per_yard{};         // grout labour, $ per cubic yard (row "Grout", Labor)
    double cost_grout_block_per_yard{};         // grout of block walls, $ per cubic yard (row "Grout  (block)", Cost)
    double cost_rebar_footing_per_foot{};       // footing rebar, $ per foot (row "Rebar  (footing)", Cost)
    double cost_rebar_stemwall_per_foot{};      // stem-wall rebar, $ per foot (row "Rebar  (stem wall)", Cost)
    double cost_rebar_blockwall_per_foot{};     // block-wall rebar, $ per foot (row "Rebar (block wall)", Cost)
    double cost_file_spare{};                   // spare number, written and read back, used by nothing else
    double cost_rebar_other_per_foot{};       // rebar of the rebar calculator, $ per foot (row "Rebar  (other)", Cost)
    double cost_rebar_other_labor_per_foot{}; // its labour, $ per foot (row "Rebar  (other)", Labor)
    double cost_block_each{};                 // concrete block, $ each (row "Blocks", Cost)
    double cost_block_labor_each{};           // labour per block laid, $ each (row "Blocks", Labor)
    double rockcost_half_4x8_per_sheet{};     // 1/2-inch sheetrock 4x8, $ per sheet (rockcost: "1/2 Sheetrock", "4x8")
    double rockcost_half_4x10_per_sheet{};    // 1/2-inch sheetrock 4x10, $ per sheet ("1/2 Sheetrock", "4x10")
    double rockcost_half_4x12_per_sheet{};    // 1/2-inch sheetrock 4x12, $ per sheet ("1/2 Sheetrock", "4x12")
    double rockcost_five_eighths_4x8_per_sheet{};  // 5/8-inch sheetrock 4x8, $ per sheet ("5/8 Sheetrock", "4x8")
    double rockcost_five_eighths_4x10_per_sheet{}; // 5/8-inch sheetrock 4x10, $ per sheet ("5/8 Sheetrock", "4x10")
    double rockcost_five_eighths_4x12_per_sheet{}; // 5/8-inch sheetrock 4x12, $ per sheet ("5/8 Sheetrock", "4x12")
    double rockcost_half_labor_per_sqft{}; // 1/2-inch sheetrock labour, $ per square foot ("1/2 Sheetrock", "Labor per
                                           // sq. ft.")
    double rockcost_five_eighths_labor_per_sqft{}; // 5/8-inch sheetrock labour, $ per square foot ("5/8 Sheetrock",
                                                   // "Labor per sq. ft.")
    double cost_roofing_per_square{};       // roofing, $ per square of 100 square feet (cost: row "Roofing", Cost)
    double cost_roofing_labor_per_square{}; // roofing labour, $ per square (row "Roofing", Labor)
    double cost_roofing_paper_per_sqft{};   // roofing (tar) paper, $ per square foot (row "Roofing paper", Cost)
    double cost_roofing_paper_labor{};      // roofing paper labour (row "Roofing paper", Labor); no calculator uses it
    double cost_wood_2x4_wall_per_foot{};   // wood for 2x4 walls, $ per foot (row "Wood for 2x4 walls", Cost)
    double cost_wood_2x4_wall_labor_per_foot{};      // its labour, $ per foot (row "Wood for 2x4 walls", Labor)
    double cost_wood_2x6_wall_per_foot{};            // wood for 2x6 walls, $ per foot (row "Wood for 2x6 walls", Cost)
    double cost_wood_2x6_wall_labor_per_foot{};      // its labour, $ per foot (row "Wood for 2x6 walls", Labor)
    double cost_wood_rafter_per_foot{};              // rafter wood, $ per foot (row "Wood for rafters", Cost)
    double cost_wood_rafter_labor_per_foot{};        // its labour, $ per foot (row "Wood for rafters", Labor)
    double cost_wood_ceiling_joist_per_foot{};       // ceiling-joist wood, $ per foot (row "Wood ceiling joist", Cost)
    double cost_wood_ceiling_joist_labor_per_foot{}; // its labour, $ per foot (row "Wood ceiling joist", Labor)
    double cost_wood_floor_joist_per_foot{};         // floor-joist wood, $ per foot (row "Wood  floor joist", Cost)
    double cost_wood_floor_joist_labor_per_foot{};   // its labour, $ per foot (row "Wood  floor joist", Labor)
    double cost_roof_sheeting_per_sheet{};           // roof sheathing, $ per 4x8 sheet (row "Roof sheeting", Cost)
    double cost_roof_sheeting_labor_per_sqft{};      // its labour, $ per square foot (row "Roof sheeting", Labor)
    double cost_roof_sheeting_other_per_foot{};      // roof boards, $ per linear foot (row "Roof sheeting other", Cost)
    double
        cost_roof_sheeting_other_labor_per_foot{}; // their labour, $ per linear foot (row "Roof sheeting other", Labor)
    double cost_floor_sheeting_per_sheet{};        // floor sheathing, $ per 4x8 sheet (row "Floor sheeting", Cost)
    double cost_floor_sheeting_labor_per_sqft{};   // its labour, $ per square foot (row "Floor sheeting", Labor)
    double cost_floor_sheeting_other_per_foot{};   // floor boards, $ per linear foot (row "Floor sheeting other", Cost)
    double cost_floor_sheeting_other_labor_per_foot{}; // their labour, $ per linear foot (row "Floor sheeting other",
                                                       // Labor)
    double cost_siding_4x8_per_sheet{};                // wall siding, $ per 4x8 sheet (row "Wall siding 4x8", Cost)
    double cost_siding_4x8_labor_per_sqft{};           // its labour, $ per square foot (row "Wall siding 4x8", Labor)
    double cost_siding_other_per_foot{};       // siding boards, $ per linear foot (row "Wall siding other", Cost)
    double cost_siding_other_labor_per_foot{}; // their labour, $ per linear foot (row "Wall siding other", Labor)
    double cost_siding_4x9_per_sheet{};        // wall siding, $ per 4x9 sheet (row "Wall siding 4x9", Cost)
    double cost_siding_4x9_labor_per_sqft{};   // its labour, $ per square foot (row "Wall siding 4x9", Labor)
    double cost_trench_tractor_per_hour{};     // digging machine for trenches, $ per hour (row "Trench  (soil)", Cost)
    double cost_trench_labor_per_hour{};       // trench labour, $ per hour (row "Trench  (soil)", Labor)
    double cost_basement_tractor_per_hour{}; // digging machine for basements, $ per hour (row "Basement  (soil)", Cost)
    double cost_basement_labor_per_hour{};   // basement labour, $ per hour (row "Basement  (soil)", Labor)
    float cost_wire_mesh_slab_per_sqft{};    // slab wire mesh, $ per square foot (row "Wire mesh sq. ft.", Cost)
    float electcost_outlet_each{};           // electrical outlet, $ each (electcost: " Outlet cost ")
    float electcost_switch_each{};           // switch, $ each (" Switch cost ")
    float electcost_gang_box_each{};         // single gang box, $ each (" Single gang box ")
    float electcost_wire14_per_foot{};       // #14 wire, $ per foot ("Wire cost", "#14 per ft.")
    float electcost_wire12_per_foot{};       // #12 wire, $ per foot ("Wire cost", "#12 per ft.")
    float electcost_wire10_per_foot{};       // #10 wire, $ per foot ("Wire cost", "#10 per ft.")
    float electcost_wire8_per_foot{};        // #8 wire, $ per foot ("Wire cost", "#8 per ft.")
    float electcost_wire6_per_foot{};        // #6 wire, $ per foot ("Wire cost", "#6 per ft.")
    float electcost_wire14_labor_per_foot{}; // #14 wire labour, $ per foot ("Wire labor ", "#14 per ft.")
    float electcost_wire12_labor_per_foot{}; // #12 wire labour, $ per foot ("Wire labor ", "#12 per ft.")
    float electcost_wire10_labor_per_foot{}; // #10 wire labour, $ per foot ("Wire labor ", "#10 per ft.")
    float electcost_wire8_labor_per_foot{};  // #8 wire labour, $ per foot ("Wire labor ", "#8 per ft.")
    float electcost_wire6_labor_per_foot{};  // #6 wire labour, $ per foot ("Wire labor ", "#6 per ft.")
    float electcost_panel_100a{};            // 100 amp electric panel, $ each ("Electric panel", "100 amp    ")
    float electcost_panel_125a{};            // 125 amp panel, $ each ("125 amp")
    float electcost_panel_150a{};            // 150 amp panel, $ each ("150 amp")
    float electcost_panel_200a{};            // 200 amp panel, $ each ("200 amp")
    float electcost_panel_400a{};            // 400 amp panel, $ each ("400 amp")
    float electcost_panel_user{};            // the user-defined panel, $ each (its name is record 16 field 1)
    float electcost_dryer_each{};            // electric dryer connection, $ each ("Electric dryer")
    float electcost_stove_each{};            // electric stove connection, $ each ("Electric stove")
    float electcost_water_heater_each{};     // hot water heater connection, $ each ("Hot water heater")
    float electcost_panel_wire_per_foot{};   // panel (service) wire, $ per foot ("Wire cost", "Panel wire")
    float electcost_panel_wire_labor_per_foot{}; // panel wire labour, $ per foot ("Wire labor ", "Panel wire")
    float plumcost_kitchen_sink_each{};     // kitchen sink with hardware, $ each (plumcost: "Kitchen sink + hardware",
                                            // "Cost")
    float plumcost_bathroom_sink_each{};    // bathroom sink with hardware, $ each ("Bathroom sink + hardware", "Cost")
    float plumcost_shower_stall_each{};     // shower stall with hardware, $ each ("Shower stall + hardware", "Cost")
    float plumcost_bathtub_each{};          // bathtub with hardware, $ each ("Bathtub + hardware", "Cost")
    float plumcost_toilet_each{};           // toilet with hardware, $ each ("Toilet + hardware", "Cost")
    float plumcost_abs_1_5in_per_foot{};    // 1.5-inch ABS pipe, $ per foot (its row of plumcost, "Cost" column)
    float plumcost_abs_2in_per_foot{};      // 2-inch ABS pipe, $ per foot ("Cost" column)
    float plumcost_abs_3in_per_foot{};      // 3-inch ABS pipe, $ per foot ("Cost" column)
    float plumcost_abs_4in_per_foot{};      // 4-inch ABS pipe, $ per foot ("Cost" column)
    float plumcost_copper_0_5in_per_foot{}; // half-inch copper pipe, $ per foot ("Cost" column)
    float plumcost_kitchen_sink_labor_each{};     // kitchen sink labour, $ each ("Kitchen sink + hardware", "Labor ")
    float plumcost_bathroom_sink_labor_each{};    // bathroom sink labour, $ each ("Labor " column)
    float plumcost_shower_stall_labor_each{};     // shower stall labour, $ each ("Labor " column)
    float plumcost_bathtub_labor_each{};          // bathtub labour, $ each ("Labor " column)
    float plumcost_abs_2in_labor_per_foot{};      // 2-inch ABS pipe labour, $ per foot ("Labor " column)
    float plumcost_abs_3in_labor_per_foot{};      // 3-inch ABS pipe labour, $ per foot ("Labor " column)
    float plumcost_abs_4in_labor_per_foot{};      // 4-inch ABS pipe labour, $ per foot ("Labor " column)
    float plumcost_copper_0_5in_labor_per_foot{}; // half-inch copper pipe labour, $ per foot ("Labor " column)
    float plumcost_toilet_labor_each{};           // toilet labour, $ each ("Labor " column)
    float plumcost_abs_1_5in_labor_per_foot{};    // 1.5-inch ABS pipe labour, $ per foot ("Labor " column)
    float insulat_cost_r11_per_sqft{};    // R11 insulation with its labour, $ per square foot (Insulat_cost: "R11")
    float insulat_cost_r19_per_sqft{};    // R19 insulation with its labour, $ per square foot ("R19")
    float insulat_cost_custom_per_sqft{}; // the custom insulation with its labour, $ per square foot ("Input custom
                                          // size")
    common::FixedText<20> electcost_panel_user_name{}; // name of the user-defined electric panel (electcost)
    common::FixedText<6> insulat_cost_custom_name{};   // name (R-value) of the custom insulation (Insulat_cost)
    double cost_stucco_per_yard{};                     // stucco, $ per cubic yard (cost: row "Stucco", Cost)
    double cost_stucco_labor_per_yard{};               // stucco labour, $ per cubic yard (row "Stucco", Labor)
    float cost_wire_mesh_stucco_per_sqft{}; // stucco wire mesh, $ per square foot (row "Wire mesh stucco sq.ft.", Cost)
    double cost_paint_inside_per_gallon{};  // inside paint, $ per gallon (row "Paint inside", Cost)
    double cost_paint_inside_labor_per_sqft{}; // inside painting labour, $ per square foot (row "Paint inside", Labor)
    double cost_paint_outside_per_gallon{};    // outside paint, $ per gallon (row "Paint outside", Cost)
    double
        cost_paint_outside_labor_per_sqft{}; // outside painting labour, $ per square foot (row "Paint outside", Labor)
};

// The cost file: 17 records, each the list of its fields.
const common::RecordLayout<house_unit_costs>& cost_file_layout();

} // namespace estimator
