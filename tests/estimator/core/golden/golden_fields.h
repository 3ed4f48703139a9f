// Written by make_golden.py from the record tables; do not edit.
#pragma once

// house.cst: (field, type, value)
#define GOLDEN_COST_NUMBERS(F)                                                                                         \
    F(cost_concrete_footings_per_yard, float, 1.25)                                                                    \
    F(cost_concrete_footings_labor_per_yard, float, 2.25)                                                              \
    F(cost_concrete_stemwall_per_yard, double, 3.123456789)                                                            \
    F(cost_concrete_stemwall_labor_per_yard, double, 4.123456789)                                                      \
    F(cost_concrete_slab_per_yard, double, 5.123456789)                                                                \
    F(cost_concrete_slab_labor_per_yard, double, 6.123456789)                                                          \
    F(cost_grout_per_yard, double, 7.123456789)                                                                        \
    F(cost_grout_labor_per_yard, double, 8.123456789)                                                                  \
    F(cost_grout_block_per_yard, double, 9.123456789)                                                                  \
    F(cost_rebar_footing_per_foot, double, 11.123456789)                                                               \
    F(cost_rebar_stemwall_per_foot, double, 13.123456789)                                                              \
    F(cost_rebar_blockwall_per_foot, double, 15.123456789)                                                             \
    F(cost_file_spare, double, 16.123456789)                                                                           \
    F(cost_rebar_other_per_foot, double, 17.123456789)                                                                 \
    F(cost_rebar_other_labor_per_foot, double, 18.123456789)                                                           \
    F(cost_block_each, double, 20.123456789)                                                                           \
    F(cost_block_labor_each, double, 21.123456789)                                                                     \
    F(rockcost_half_4x8_per_sheet, double, 22.123456789)                                                               \
    F(rockcost_half_4x10_per_sheet, double, 23.123456789)                                                              \
    F(rockcost_half_4x12_per_sheet, double, 24.123456789)                                                              \
    F(rockcost_five_eighths_4x8_per_sheet, double, 25.123456789)                                                       \
    F(rockcost_five_eighths_4x10_per_sheet, double, 26.123456789)                                                      \
    F(rockcost_five_eighths_4x12_per_sheet, double, 27.123456789)                                                      \
    F(rockcost_half_labor_per_sqft, double, 28.123456789)                                                              \
    F(rockcost_five_eighths_labor_per_sqft, double, 29.123456789)                                                      \
    F(cost_roofing_per_square, double, 30.123456789)                                                                   \
    F(cost_roofing_labor_per_square, double, 31.123456789)                                                             \
    F(cost_roofing_paper_per_sqft, double, 32.123456789)                                                               \
    F(cost_roofing_paper_labor, double, 33.123456789)                                                                  \
    F(cost_wood_2x4_wall_per_foot, double, 34.123456789)                                                               \
    F(cost_wood_2x4_wall_labor_per_foot, double, 35.123456789)                                                         \
    F(cost_wood_2x6_wall_per_foot, double, 36.123456789)                                                               \
    F(cost_wood_2x6_wall_labor_per_foot, double, 37.123456789)                                                         \
    F(cost_wood_rafter_per_foot, double, 38.123456789)                                                                 \
    F(cost_wood_rafter_labor_per_foot, double, 39.123456789)                                                           \
    F(cost_wood_ceiling_joist_per_foot, double, 40.123456789)                                                          \
    F(cost_wood_ceiling_joist_labor_per_foot, double, 41.123456789)                                                    \
    F(cost_wood_floor_joist_per_foot, double, 42.123456789)                                                            \
    F(cost_wood_floor_joist_labor_per_foot, double, 43.123456789)                                                      \
    F(cost_roof_sheeting_per_sheet, double, 44.123456789)                                                              \
    F(cost_roof_sheeting_labor_per_sqft, double, 45.123456789)                                                         \
    F(cost_roof_sheeting_other_per_foot, double, 46.123456789)                                                         \
    F(cost_roof_sheeting_other_labor_per_foot, double, 47.123456789)                                                   \
    F(cost_floor_sheeting_per_sheet, double, 48.123456789)                                                             \
    F(cost_floor_sheeting_labor_per_sqft, double, 49.123456789)                                                        \
    F(cost_floor_sheeting_other_per_foot, double, 50.123456789)                                                        \
    F(cost_floor_sheeting_other_labor_per_foot, double, 51.123456789)                                                  \
    F(cost_siding_4x8_per_sheet, double, 52.123456789)                                                                 \
    F(cost_siding_4x8_labor_per_sqft, double, 53.123456789)                                                            \
    F(cost_siding_other_per_foot, double, 54.123456789)                                                                \
    F(cost_siding_other_labor_per_foot, double, 55.123456789)                                                          \
    F(cost_siding_4x9_per_sheet, double, 56.123456789)                                                                 \
    F(cost_siding_4x9_labor_per_sqft, double, 57.123456789)                                                            \
    F(cost_trench_tractor_per_hour, double, 58.123456789)                                                              \
    F(cost_trench_labor_per_hour, double, 59.123456789)                                                                \
    F(cost_basement_tractor_per_hour, double, 60.123456789)                                                            \
    F(cost_basement_labor_per_hour, double, 61.123456789)                                                              \
    F(cost_wire_mesh_slab_per_sqft, float, 68.25)                                                                      \
    F(electcost_outlet_each, float, 69.25)                                                                             \
    F(electcost_switch_each, float, 70.25)                                                                             \
    F(electcost_gang_box_each, float, 71.25)                                                                           \
    F(electcost_wire14_per_foot, float, 72.25)                                                                         \
    F(electcost_wire12_per_foot, float, 73.25)                                                                         \
    F(electcost_wire10_per_foot, float, 74.25)                                                                         \
    F(electcost_wire8_per_foot, float, 75.25)                                                                          \
    F(electcost_wire6_per_foot, float, 76.25)                                                                          \
    F(electcost_wire14_labor_per_foot, float, 77.25)                                                                   \
    F(electcost_wire12_labor_per_foot, float, 78.25)                                                                   \
    F(electcost_wire10_labor_per_foot, float, 79.25)                                                                   \
    F(electcost_wire8_labor_per_foot, float, 80.25)                                                                    \
    F(electcost_wire6_labor_per_foot, float, 81.25)                                                                    \
    F(electcost_panel_100a, float, 82.25)                                                                              \
    F(electcost_panel_125a, float, 83.25)                                                                              \
    F(electcost_panel_150a, float, 84.25)                                                                              \
    F(electcost_panel_200a, float, 85.25)                                                                              \
    F(electcost_panel_400a, float, 86.25)                                                                              \
    F(electcost_panel_user, float, 87.25)                                                                              \
    F(electcost_dryer_each, float, 88.25)                                                                              \
    F(electcost_stove_each, float, 89.25)                                                                              \
    F(electcost_water_heater_each, float, 90.25)                                                                       \
    F(electcost_panel_wire_per_foot, float, 91.25)                                                                     \
    F(electcost_panel_wire_labor_per_foot, float, 92.25)                                                               \
    F(plumcost_kitchen_sink_each, float, 93.25)                                                                        \
    F(plumcost_bathroom_sink_each, float, 94.25)                                                                       \
    F(plumcost_shower_stall_each, float, 95.25)                                                                        \
    F(plumcost_bathtub_each, float, 96.25)                                                                             \
    F(plumcost_toilet_each, float, 97.25)                                                                              \
    F(plumcost_abs_1_5in_per_foot, float, 98.25)                                                                       \
    F(plumcost_abs_2in_per_foot, float, 99.25)                                                                         \
    F(plumcost_abs_3in_per_foot, float, 100.25)                                                                        \
    F(plumcost_abs_4in_per_foot, float, 101.25)                                                                        \
    F(plumcost_copper_0_5in_per_foot, float, 102.25)                                                                   \
    F(plumcost_kitchen_sink_labor_each, float, 103.25)                                                                 \
    F(plumcost_bathroom_sink_labor_each, float, 104.25)                                                                \
    F(plumcost_shower_stall_labor_each, float, 105.25)                                                                 \
    F(plumcost_bathtub_labor_each, float, 106.25)                                                                      \
    F(plumcost_abs_2in_labor_per_foot, float, 107.25)                                                                  \
    F(plumcost_abs_3in_labor_per_foot, float, 108.25)                                                                  \
    F(plumcost_abs_4in_labor_per_foot, float, 109.25)                                                                  \
    F(plumcost_copper_0_5in_labor_per_foot, float, 110.25)                                                             \
    F(plumcost_toilet_labor_each, float, 111.25)                                                                       \
    F(plumcost_abs_1_5in_labor_per_foot, float, 112.25)                                                                \
    F(insulat_cost_r11_per_sqft, float, 113.25)                                                                        \
    F(insulat_cost_r19_per_sqft, float, 114.25)                                                                        \
    F(insulat_cost_custom_per_sqft, float, 115.25)                                                                     \
    F(cost_stucco_per_yard, double, 118.123456789)                                                                     \
    F(cost_stucco_labor_per_yard, double, 119.123456789)                                                               \
    F(cost_wire_mesh_stucco_per_sqft, float, 120.25)                                                                   \
    F(cost_paint_inside_per_gallon, double, 121.123456789)                                                             \
    F(cost_paint_inside_labor_per_sqft, double, 122.123456789)                                                         \
    F(cost_paint_outside_per_gallon, double, 123.123456789)                                                            \
    F(cost_paint_outside_labor_per_sqft, double, 124.123456789)

// house.cst: (field, text)
#define GOLDEN_COST_TEXTS(F)                                                                                           \
    F(electcost_panel_user_name, QStringLiteral("Shop panel 90A      "))                                               \
    F(insulat_cost_custom_name, QStringLiteral("R-30  "))

// house.est: (member, type, value)
#define GOLDEN_ESTIMATE_NUMBERS(F)                                                                                     \
    F(block_count, float, 1.5)                                                                                         \
    F(block_grout_yards, float, 2.5)                                                                                   \
    F(block_horizontal_feet, float, 3.5)                                                                               \
    F(block_vertical_bars, float, 4.5)                                                                                 \
    F(block_vertical_bar_length, float, 5.5)                                                                           \
    F(block_block_cost, float, 6.5)                                                                                    \
    F(block_grout_cost, float, 7.5)                                                                                    \
    F(block_rebar_cost, float, 8.5)                                                                                    \
    F(block_labor_cost, float, 9.5)                                                                                    \
    F(ceiling_one_joists, float, 10.5)                                                                                 \
    F(ceiling_one_total_feet, float, 11.5)                                                                             \
    F(ceiling_one_wood_cost, float, 12.5)                                                                              \
    F(ceiling_one_labor_cost, float, 13.5)                                                                             \
    F(ceiling_two_joists, float, 14.5)                                                                                 \
    F(ceiling_two_total_feet, float, 15.5)                                                                             \
    F(ceiling_two_wood_cost, float, 16.5)                                                                              \
    F(ceiling_two_labor_cost, float, 17.5)                                                                             \
    F(flojoist_two_joists, float, 18.5)                                                                                \
    F(flojoist_two_total_feet, float, 19.5)                                                                            \
    F(flojoist_two_wood_cost, float, 20.5)                                                                             \
    F(flojoist_two_labor_cost, float, 21.5)                                                                            \
    F(flosheet_sheets, float, 22.5)                                                                                    \
    F(flosheet_sheet_wood_cost, float, 23.5)                                                                           \
    F(flosheet_sheet_labor_cost, float, 24.5)                                                                          \
    F(flosheet_other_linear_feet, float, 25.5)                                                                         \
    F(flosheet_other_wood_cost, float, 26.5)                                                                           \
    F(flosheet_other_labor_cost, float, 27.5)                                                                          \
    F(footing_vertical_bars, float, 28.5)                                                                              \
    F(footing_vertical_bar_length, float, 29.5)                                                                        \
    F(footing_horizontal_feet, float, 30.5)                                                                            \
    F(footing_rebar_cost, float, 31.5)                                                                                 \
    F(footing_concrete_cost, float, 32.5)                                                                              \
    F(footing_concrete_yards, float, 33.5)                                                                             \
    F(footing_labor_cost, float, 34.5)                                                                                 \
    F(grout_yards, float, 35.5)                                                                                        \
    F(grout_grout_cost, float, 36.5)                                                                                   \
    F(grout_labor_cost, float, 37.5)                                                                                   \
    F(rebar_vertical_bars, float, 38.5)                                                                                \
    F(rebar_vertical_bar_length, float, 39.5)                                                                          \
    F(rebar_horizontal_feet, float, 40.5)                                                                              \
    F(rebar_rebar_cost, float, 41.5)                                                                                   \
    F(rebar_labor_cost, float, 42.5)                                                                                   \
    F(roofing_squares, float, 43.5)                                                                                    \
    F(roofing_tar_paper_sqft, float, 44.5)                                                                             \
    F(roofing_roofing_cost, double, 45.123456789)                                                                      \
    F(roofing_tar_paper_cost, float, 46.5)                                                                             \
    F(roofing_labor_cost, float, 47.5)                                                                                 \
    F(roofsheet_sheets, float, 48.5)                                                                                   \
    F(roofsheet_sheet_cost, float, 49.5)                                                                               \
    F(roofsheet_labor_cost, float, 50.5)                                                                               \
    F(roofsheet_other_linear_feet, float, 51.5)                                                                        \
    F(roofsheet_other_wood_cost, float, 52.5)                                                                          \
    F(roofsheet_other_labor_cost, float, 53.5)                                                                         \
    F(sheetrock_walls_half_4x8_sheets, float, 54.5)                                                                    \
    F(sheetrock_walls_half_4x8_cost, double, 55.123456789)                                                             \
    F(sheetrock_walls_half_4x8_labor, float, 56.5)                                                                     \
    F(sheetrock_walls_half_4x10_sheets, float, 57.5)                                                                   \
    F(sheetrock_walls_half_4x10_cost, double, 58.123456789)                                                            \
    F(sheetrock_walls_half_4x10_labor, float, 59.5)                                                                    \
    F(sheetrock_walls_half_4x12_sheets, float, 60.5)                                                                   \
    F(sheetrock_walls_half_4x12_cost, double, 61.123456789)                                                            \
    F(sheetrock_walls_half_4x12_labor, float, 62.5)                                                                    \
    F(sheetrock_walls_five_eighths_4x8_sheets, float, 63.5)                                                            \
    F(sheetrock_walls_five_eighths_4x8_cost, double, 64.123456789)                                                     \
    F(sheetrock_walls_five_eighths_4x8_labor, float, 65.5)                                                             \
    F(sheetrock_walls_five_eighths_4x10_sheets, float, 66.5)                                                           \
    F(sheetrock_walls_five_eighths_4x10_cost, double, 67.123456789)                                                    \
    F(sheetrock_walls_five_eighths_4x10_labor, float, 68.5)                                                            \
    F(sheetrock_walls_five_eighths_4x12_sheets, float, 69.5)                                                           \
    F(sheetrock_walls_five_eighths_4x12_cost, double, 70.123456789)                                                    \
    F(sheetrock_walls_five_eighths_4x12_labor, float, 71.5)                                                            \
    F(sheetrock_ceiling_half_4x8_sheets, float, 72.5)                                                                  \
    F(sheetrock_ceiling_half_4x8_cost, double, 73.123456789)                                                           \
    F(sheetrock_ceiling_half_4x8_labor, float, 74.5)                                                                   \
    F(sheetrock_ceiling_half_4x10_sheets, float, 75.5)                                                                 \
    F(sheetrock_ceiling_half_4x10_cost, double, 76.123456789)                                                          \
    F(sheetrock_ceiling_half_4x10_labor, float, 77.5)                                                                  \
    F(sheetrock_ceiling_half_4x12_sheets, float, 78.5)                                                                 \
    F(sheetrock_ceiling_half_4x12_cost, double, 79.123456789)                                                          \
    F(sheetrock_ceiling_half_4x12_labor, float, 80.5)                                                                  \
    F(sheetrock_ceiling_five_eighths_4x8_sheets, float, 81.5)                                                          \
    F(sheetrock_ceiling_five_eighths_4x8_cost, double, 82.123456789)                                                   \
    F(sheetrock_ceiling_five_eighths_4x8_labor, float, 83.5)                                                           \
    F(sheetrock_ceiling_five_eighths_4x10_sheets, float, 84.5)                                                         \
    F(sheetrock_ceiling_five_eighths_4x10_cost, double, 85.123456789)                                                  \
    F(sheetrock_ceiling_five_eighths_4x10_labor, float, 86.5)                                                          \
    F(sheetrock_ceiling_five_eighths_4x12_sheets, float, 87.5)                                                         \
    F(sheetrock_ceiling_five_eighths_4x12_cost, double, 88.123456789)                                                  \
    F(sheetrock_ceiling_five_eighths_4x12_labor, float, 89.5)                                                          \
    F(siding_4x8_sheets, float, 90.5)                                                                                  \
    F(siding_4x8_wood_cost, float, 91.5)                                                                               \
    F(siding_4x8_labor_cost, float, 92.5)                                                                              \
    F(siding_other_linear_feet, float, 93.5)                                                                           \
    F(siding_other_wood_cost, float, 94.5)                                                                             \
    F(siding_other_labor_cost, float, 95.5)                                                                            \
    F(siding_4x9_sheets, float, 96.5)                                                                                  \
    F(siding_wood_width, float, 97.5)                                                                                  \
    F(siding_4x9_wood_cost, float, 98.5)                                                                               \
    F(siding_4x9_labor_cost, float, 99.5)                                                                              \
    F(slab_concrete_yards, float, 100.5)                                                                               \
    F(slab_concrete_cost, float, 101.5)                                                                                \
    F(slab_labor_cost, float, 102.5)                                                                                   \
    F(slab_mesh_sqft, float, 103.5)                                                                                    \
    F(slab_mesh_cost, float, 104.5)                                                                                    \
    F(stemwall_vertical_bars, float, 105.5)                                                                            \
    F(stemwall_vertical_bar_length, float, 106.5)                                                                      \
    F(stemwall_horizontal_feet, float, 107.5)                                                                          \
    F(stemwall_rebar_cost, float, 108.5)                                                                               \
    F(stemwall_concrete_cost, float, 109.5)                                                                            \
    F(stemwall_concrete_yards, float, 110.5)                                                                           \
    F(stemwall_labor_cost, float, 111.5)                                                                               \
    F(woodwall_2x4_studs, float, 112.5)                                                                                \
    F(shared_height_feet, float, 113.5)                                                                                \
    F(woodwall_2x4_plate_length, float, 114.5)                                                                         \
    F(woodwall_2x4_wood_length, float, 115.5)                                                                          \
    F(woodwall_2x4_wood_cost, float, 116.5)                                                                            \
    F(woodwall_2x4_labor_cost, float, 117.5)                                                                           \
    F(woodwall_2x4_insulation_sqft, float, 118.5)                                                                      \
    F(woodwall_2x4_insulation_cost, float, 119.5)                                                                      \
    F(woodwall_2x6_studs, float, 120.5)                                                                                \
    F(woodwall_2x6_stud_length, float, 121.5)                                                                          \
    F(woodwall_2x6_plate_length, float, 122.5)                                                                         \
    F(woodwall_2x6_wood_length, float, 123.5)                                                                          \
    F(woodwall_2x6_wood_cost, float, 124.5)                                                                            \
    F(woodwall_2x6_labor_cost, float, 125.5)                                                                           \
    F(woodwall_2x6_insulation_sqft, float, 126.5)                                                                      \
    F(woodwall_2x6_insulation_cost, float, 127.5)                                                                      \
    F(rafter_section1_count, float, 128.5)                                                                             \
    F(rafter_section1_length, float, 129.5)                                                                            \
    F(rafter_section1_wood_feet, float, 130.5)                                                                         \
    F(rafter_section1_wood_cost, float, 131.5)                                                                         \
    F(rafter_section1_labor_cost, float, 132.5)                                                                        \
    F(rafter_section2_count, float, 133.5)                                                                             \
    F(rafter_section2_length, float, 134.5)                                                                            \
    F(rafter_section2_wood_feet, float, 135.5)                                                                         \
    F(rafter_section2_wood_cost, float, 136.5)                                                                         \
    F(rafter_section2_labor_cost, float, 137.5)                                                                        \
    F(basement_excavation_cost, float, 138.5)                                                                          \
    F(basement_labor_cost, float, 139.5)                                                                               \
    F(basement_soil_yards, float, 140.5)                                                                               \
    F(basement_excavation_hours, float, 141.5)                                                                         \
    F(project_name_square_feet, float, 142.5)                                                                          \
    F(ceiling_one_r19_cost, float, 143.5)                                                                              \
    F(ceiling_one_other_insulation_cost, float, 144.5)                                                                 \
    F(ceiling_two_r19_cost, float, 145.5)                                                                              \
    F(ceiling_two_other_insulation_cost, float, 146.5)                                                                 \
    F(ceiling_one_insulation_sqft, float, 147.5)                                                                       \
    F(ceiling_two_insulation_sqft, float, 148.5)                                                                       \
    F(flojoist_one_r11_cost, float, 149.5)                                                                             \
    F(flojoist_one_r19_cost, float, 150.5)                                                                             \
    F(flojoist_two_r11_cost, float, 151.5)                                                                             \
    F(flojoist_two_r19_cost, float, 152.5)                                                                             \
    F(flojoist_one_insulation_sqft, float, 153.5)                                                                      \
    F(flojoist_two_insulation_sqft, float, 154.5)                                                                      \
    F(elect_outlets, float, 157.5)                                                                                     \
    F(elect_switches, float, 158.5)                                                                                    \
    F(elect_boxes, float, 159.5)                                                                                       \
    F(elect_devices_cost, float, 160.5)                                                                                \
    F(elect_labor_14, float, 162.5)                                                                                    \
    F(elect_labor_12, float, 163.5)                                                                                    \
    F(elect_labor_10, float, 164.5)                                                                                    \
    F(elect_labor_8, float, 165.5)                                                                                     \
    F(elect_labor_6, float, 166.5)                                                                                     \
    F(elect_panel_wire_labor, float, 167.5)                                                                            \
    F(elect_panel_wire_feet, float, 168.5)                                                                             \
    F(elect_unused_b, float, 169.5)                                                                                    \
    F(elect_material_14, float, 170.5)                                                                                 \
    F(elect_material_12, float, 171.5)                                                                                 \
    F(elect_material_10, float, 172.5)                                                                                 \
    F(elect_material_8, float, 173.5)                                                                                  \
    F(elect_material_6, float, 174.5)                                                                                  \
    F(elect_feet_14, float, 175.5)                                                                                     \
    F(elect_feet_12, float, 176.5)                                                                                     \
    F(elect_feet_10, float, 177.5)                                                                                     \
    F(elect_feet_8, float, 178.5)                                                                                      \
    F(elect_feet_6, float, 179.5)                                                                                      \
    F(elect_extra_labor_cost, float, 183.5)                                                                            \
    F(elect_water_heater_cost, float, 185.5)                                                                           \
    F(elect_dryer_cost, float, 186.5)                                                                                  \
    F(elect_stove_cost, float, 187.5)                                                                                  \
    F(elect_panel_100_cost, float, 188.5)                                                                              \
    F(elect_panel_125_cost, float, 189.5)                                                                              \
    F(elect_panel_150_cost, float, 190.5)                                                                              \
    F(elect_panel_200_cost, float, 191.5)                                                                              \
    F(elect_panel_400_cost, float, 192.5)                                                                              \
    F(elect_panel_other_cost, float, 193.5)                                                                            \
    F(elect_cost, float, 194.5)                                                                                        \
    F(plumbing_abs_1_5_material, float, 195.5)                                                                         \
    F(plumbing_abs_2_material, float, 196.5)                                                                           \
    F(plumbing_abs_3_material, float, 197.5)                                                                           \
    F(plumbing_abs_4_material, float, 198.5)                                                                           \
    F(plumbing_abs_1_5_labor, float, 199.5)                                                                            \
    F(plumbing_abs_2_labor, float, 200.5)                                                                              \
    F(plumbing_abs_3_labor, float, 201.5)                                                                              \
    F(plumbing_copper_labor, float, 202.5)                                                                             \
    F(plumbing_copper_material, float, 203.5)                                                                          \
    F(plumbing_abs_1_5_feet, float, 204.5)                                                                             \
    F(plumbing_abs_2_feet, float, 205.5)                                                                               \
    F(plumbing_abs_3_feet, float, 206.5)                                                                               \
    F(plumbing_abs_4_feet, float, 207.5)                                                                               \
    F(plumbing_copper_feet, float, 208.5)                                                                              \
    F(plumbing_kitchen_sink_material, float, 209.5)                                                                    \
    F(plumbing_kitchen_sinks, float, 210.5)                                                                            \
    F(plumbing_shower_material, float, 211.5)                                                                          \
    F(plumbing_showers, float, 212.5)                                                                                  \
    F(plumbing_toilet_material, float, 213.5)                                                                          \
    F(plumbing_toilets, float, 214.5)                                                                                  \
    F(plumbing_bathtub_material, float, 215.5)                                                                         \
    F(plumbing_bathtubs, float, 216.5)                                                                                 \
    F(plumbing_bathroom_sink_material, float, 217.5)                                                                   \
    F(plumbing_bathroom_sinks, float, 218.5)                                                                           \
    F(plumbing_kitchen_sink_labor, float, 219.5)                                                                       \
    F(plumbing_shower_labor, float, 220.5)                                                                             \
    F(plumbing_bathroom_sink_labor, float, 221.5)                                                                      \
    F(plumbing_bathtub_labor, float, 222.5)                                                                            \
    F(plumbing_toilet_labor, float, 223.5)                                                                             \
    F(plumbing_labor, float, 224.5)                                                                                    \
    F(plumbing_cost, float, 225.5)                                                                                     \
    F(trench_soil_yards, float, 226.5)                                                                                 \
    F(trench_excavation_hours, float, 227.5)                                                                           \
    F(trench_excavation_cost, float, 228.5)                                                                            \
    F(trench_labor_cost, float, 229.5)                                                                                 \
    F(flojoist_one_joists, float, 230.5)                                                                               \
    F(flojoist_one_total_feet, float, 231.5)                                                                           \
    F(flojoist_one_wood_cost, float, 232.5)                                                                            \
    F(flojoist_one_labor_cost, float, 233.5)                                                                           \
    F(form1_doors_inside_cost, float, 234.5)                                                                           \
    F(form1_doors_inside_labor, float, 235.5)                                                                          \
    F(form1_doors_inside_qty, float, 236.5)                                                                            \
    F(form1_doors_outside_cost, float, 237.5)                                                                          \
    F(form1_doors_outside_labor, float, 238.5)                                                                         \
    F(form1_doors_outside_qty, float, 239.5)                                                                           \
    F(form1_doors_sliding_glass_cost, float, 240.5)                                                                    \
    F(form1_doors_sliding_glass_labor, float, 241.5)                                                                   \
    F(form1_doors_sliding_glass_qty, float, 242.5)                                                                     \
    F(form1_doors_miscellaneous_cost, float, 243.5)                                                                    \
    F(form1_doors_miscellaneous_labor, float, 244.5)                                                                   \
    F(form1_doors_miscellaneous_qty, float, 245.5)                                                                     \
    F(form1_windows_bedroom_cost, float, 246.5)                                                                        \
    F(form1_windows_bedroom_labor, float, 247.5)                                                                       \
    F(form1_windows_bedroom_qty, float, 248.5)                                                                         \
    F(form1_windows_bathroom_cost, float, 249.5)                                                                       \
    F(form1_windows_bathroom_labor, float, 250.5)                                                                      \
    F(form1_windows_bathroom_qty, float, 251.5)                                                                        \
    F(form1_windows_family_room_cost, float, 252.5)                                                                    \
    F(form1_windows_family_room_labor, float, 253.5)                                                                   \
    F(form1_windows_family_room_qty, float, 254.5)                                                                     \
    F(form1_windows_miscellaneous_cost, float, 255.5)                                                                  \
    F(form1_windows_miscellaneous_labor, float, 256.5)                                                                 \
    F(form1_windows_miscellaneous_qty, float, 257.5)                                                                   \
    F(form1_mirror_bathroom_cost, float, 258.5)                                                                        \
    F(form1_mirror_bathroom_labor, float, 259.5)                                                                       \
    F(form1_mirror_bathroom_qty, float, 260.5)                                                                         \
    F(form1_vanity_bathroom_cost, float, 261.5)                                                                        \
    F(form1_vanity_bathroom_labor, float, 262.5)                                                                       \
    F(form1_vanity_bathroom_qty, float, 263.5)                                                                         \
    F(form1_bathroom_light_cost, float, 264.5)                                                                         \
    F(form1_bathroom_light_labor, float, 265.5)                                                                        \
    F(form1_bathroom_light_qty, float, 266.5)                                                                          \
    F(form1_shower_door_cost, float, 267.5)                                                                            \
    F(form1_shower_door_labor, float, 268.5)                                                                           \
    F(form1_shower_door_qty, float, 269.5)                                                                             \
    F(form1_bathtub_door_cost, float, 270.5)                                                                           \
    F(form1_bathtub_door_labor, float, 271.5)                                                                          \
    F(form1_bathtub_door_qty, float, 272.5)                                                                            \
    F(form1_vanity_top_sink_cost, float, 273.5)                                                                        \
    F(form1_vanity_top_sink_labor, float, 274.5)                                                                       \
    F(form1_vanity_top_sink_qty, float, 275.5)                                                                         \
    F(form1_medicine_cabinet_cost, float, 276.5)                                                                       \
    F(form1_medicine_cabinet_labor, float, 277.5)                                                                      \
    F(form1_medicine_cabinet_qty, float, 278.5)                                                                        \
    F(form1_sink_faucet_cost, float, 279.5)                                                                            \
    F(form1_sink_faucet_labor, float, 280.5)                                                                           \
    F(form1_sink_faucet_qty, float, 281.5)                                                                             \
    F(form1_bathtub_faucet_cost, float, 282.5)                                                                         \
    F(form1_bathtub_faucet_labor, float, 283.5)                                                                        \
    F(form1_bathtub_faucet_qty, float, 284.5)                                                                          \
    F(form1_shower_faucet_cost, float, 285.5)                                                                          \
    F(form1_shower_faucet_labor, float, 286.5)                                                                         \
    F(form1_shower_faucet_qty, float, 287.5)                                                                           \
    F(form1_bathroom_fans_cost, float, 288.5)                                                                          \
    F(form1_bathroom_fans_labor, float, 289.5)                                                                         \
    F(form1_bathroom_fans_qty, float, 290.5)                                                                           \
    F(form1_bathroom_heater_cost, float, 291.5)                                                                        \
    F(form1_bathroom_heater_labor, float, 292.5)                                                                       \
    F(form1_bathroom_heater_qty, float, 293.5)                                                                         \
    F(form1_bathroom_miscellaneous_cost, float, 294.5)                                                                 \
    F(form1_bathroom_miscellaneous_labor, float, 295.5)                                                                \
    F(form1_bathroom_miscellaneous_qty, float, 296.5)                                                                  \
    F(form1_kitchen_cabinets_cost, float, 297.5)                                                                       \
    F(form1_kitchen_cabinets_labor, float, 298.5)                                                                      \
    F(form1_kitchen_cabinets_qty, float, 299.5)                                                                        \
    F(form1_kitchen_faucet_cost, float, 300.5)                                                                         \
    F(form1_kitchen_faucet_labor, float, 301.5)                                                                        \
    F(form1_kitchen_faucet_qty, float, 302.5)                                                                          \
    F(form1_kitchen_light_cost, float, 303.5)                                                                          \
    F(form1_kitchen_light_labor, float, 304.5)                                                                         \
    F(form1_kitchen_light_qty, float, 305.5)                                                                           \
    F(form1_kitchen_miscellaneous_cost, float, 306.5)                                                                  \
    F(form1_kitchen_miscellaneous_labor, float, 307.5)                                                                 \
    F(form1_kitchen_miscellaneous_qty, float, 308.5)                                                                   \
    F(form1_flooring_kitchen_cost, float, 309.5)                                                                       \
    F(form1_flooring_kitchen_labor, float, 310.5)                                                                      \
    F(form1_flooring_kitchen_qty, float, 311.5)                                                                        \
    F(form1_flooring_bathroom_cost, float, 312.5)                                                                      \
    F(form1_flooring_bathroom_labor, float, 313.5)                                                                     \
    F(form1_flooring_bathroom_qty, float, 314.5)                                                                       \
    F(form1_flooring_entrance_cost, float, 315.5)                                                                      \
    F(form1_flooring_entrance_labor, float, 316.5)                                                                     \
    F(form1_flooring_entrance_qty, float, 317.5)                                                                       \
    F(form1_flooring_other_cost, float, 318.5)                                                                         \
    F(form1_flooring_other_labor, float, 319.5)                                                                        \
    F(form1_flooring_other_qty, float, 320.5)                                                                          \
    F(form1_carpet_all_cost, float, 321.5)                                                                             \
    F(form1_carpet_all_labor, float, 322.5)                                                                            \
    F(form1_carpet_all_qty, float, 323.5)                                                                              \
    F(form1_linoleum_all_cost, float, 324.5)                                                                           \
    F(form1_linoleum_all_labor, float, 325.5)                                                                          \
    F(form1_linoleum_all_qty, float, 326.5)                                                                            \
    F(form1_tile_all_cost, float, 327.5)                                                                               \
    F(form1_tile_all_labor, float, 328.5)                                                                              \
    F(form1_tile_all_qty, float, 329.5)                                                                                \
    F(form1_heating_cost, float, 330.5)                                                                                \
    F(form1_heating_labor, float, 331.5)                                                                               \
    F(form1_heating_qty, float, 332.5)                                                                                 \
    F(form1_air_conditioning_cost, float, 333.5)                                                                       \
    F(form1_air_conditioning_labor, float, 334.5)                                                                      \
    F(form1_air_conditioning_qty, float, 335.5)                                                                        \
    F(form1_dirt_work_cost, float, 336.5)                                                                              \
    F(form1_dirt_work_labor, float, 337.5)                                                                             \
    F(form1_dirt_work_qty, float, 338.5)                                                                               \
    F(form1_site_leveling_cost, float, 339.5)                                                                          \
    F(form1_site_leveling_labor, float, 340.5)                                                                         \
    F(form1_site_leveling_qty, float, 341.5)                                                                           \
    F(form1_sewer_line_hookup_cost, float, 342.5)                                                                      \
    F(form1_sewer_line_hookup_labor, float, 343.5)                                                                     \
    F(form1_sewer_line_hookup_qty, float, 344.5)                                                                       \
    F(form1_septic_tank_system_cost, float, 345.5)                                                                     \
    F(form1_septic_tank_system_labor, float, 346.5)                                                                    \
    F(form1_septic_tank_system_qty, float, 347.5)                                                                      \
    F(form1_water_line_hookup_cost, float, 348.5)                                                                      \
    F(form1_water_line_hookup_labor, float, 349.5)                                                                     \
    F(form1_water_line_hookup_qty, float, 350.5)                                                                       \
    F(form1_well_pump_tank_cost, float, 351.5)                                                                         \
    F(form1_well_pump_tank_labor, float, 352.5)                                                                        \
    F(form1_well_pump_tank_qty, float, 353.5)                                                                          \
    F(form1_blueprints_cost, float, 354.5)                                                                             \
    F(form1_blueprints_labor, float, 355.5)                                                                            \
    F(form1_blueprints_qty, float, 356.5)                                                                              \
    F(form1_wood_for_forms_cost, float, 357.5)                                                                         \
    F(form1_wood_for_forms_labor, float, 358.5)                                                                        \
    F(form1_wood_for_forms_qty, float, 359.5)                                                                          \
    F(form1_inside_paint_cost, float, 360.5)                                                                           \
    F(form1_inside_paint_labor, float, 361.5)                                                                          \
    F(form1_inside_paint_qty, float, 362.5)                                                                            \
    F(form1_outside_paint_cost, float, 363.5)                                                                          \
    F(form1_outside_paint_labor, float, 364.5)                                                                         \
    F(form1_outside_paint_qty, float, 365.5)                                                                           \
    F(form1_nails_hardware_cost, float, 366.5)                                                                         \
    F(form1_nails_hardware_labor, float, 367.5)                                                                        \
    F(form1_nails_hardware_qty, float, 368.5)                                                                          \
    F(form1_garage_doors_cost, float, 372.5)                                                                           \
    F(form1_garage_doors_labor, float, 373.5)                                                                          \
    F(form1_garage_doors_qty, float, 374.5)                                                                            \
    F(form1_fireplace_hardware_cost, float, 375.5)                                                                     \
    F(form1_fireplace_hardware_labor, float, 376.5)                                                                    \
    F(form1_fireplace_hardware_qty, float, 377.5)                                                                      \
    F(form1_roof_trusses_cost, float, 378.5)                                                                           \
    F(form1_roof_trusses_labor, float, 379.5)                                                                          \
    F(form1_roof_trusses_qty, float, 380.5)                                                                            \
    F(form1_tapping_mud_sheetrock_cost, float, 381.5)                                                                  \
    F(form1_tapping_mud_sheetrock_labor, float, 382.5)                                                                 \
    F(form1_tapping_mud_sheetrock_qty, float, 383.5)                                                                   \
    F(form1_molding_cost, float, 384.5)                                                                                \
    F(form1_molding_labor, float, 385.5)                                                                               \
    F(user_rows[0].qty, float, 388.5)                                                                                  \
    F(user_rows[1].qty, float, 391.5)                                                                                  \
    F(user_rows[2].qty, float, 394.5)                                                                                  \
    F(user_rows[3].qty, float, 397.5)                                                                                  \
    F(user_rows[4].qty, float, 400.5)                                                                                  \
    F(user_rows[5].qty, float, 403.5)                                                                                  \
    F(user_rows[6].qty, float, 406.5)                                                                                  \
    F(user_rows[7].qty, float, 409.5)                                                                                  \
    F(user_rows[8].qty, float, 412.5)                                                                                  \
    F(user_rows[9].qty, float, 415.5)                                                                                  \
    F(footing_included, int16_t, 516)                                                                                  \
    F(stemwall_included, int16_t, 517)                                                                                 \
    F(block_included, int16_t, 518)                                                                                    \
    F(slab_included, int16_t, 519)                                                                                     \
    F(rebar_included, int16_t, 520)                                                                                    \
    F(grout_included, int16_t, 521)                                                                                    \
    F(flojoist_included, int16_t, 522)                                                                                 \
    F(flosheet_included, int16_t, 523)                                                                                 \
    F(sheetrock_included, int16_t, 524)                                                                                \
    F(woodwall_included, int16_t, 525)                                                                                 \
    F(siding_included, int16_t, 526)                                                                                   \
    F(ceiling_included, int16_t, 527)                                                                                  \
    F(rafter_included, int16_t, 528)                                                                                   \
    F(roofsheet_included, int16_t, 529)                                                                                \
    F(roofing_included, int16_t, 530)                                                                                  \
    F(elect_included, int16_t, 531)                                                                                    \
    F(plumbing_included, int16_t, 532)                                                                                 \
    F(basement_included, int16_t, 533)                                                                                 \
    F(trench_included, int16_t, 534)                                                                                   \
    F(paint_exterior_gallons, float, 435.5)                                                                            \
    F(paint_exterior_sqft, double, 436.123456789)                                                                      \
    F(paint_interior_gallons, float, 437.5)                                                                            \
    F(paint_interior_sqft, double, 438.123456789)                                                                      \
    F(stucco_mesh_sqft, double, 439.123456789)                                                                         \
    F(stucco_yards, float, 440.5)                                                                                      \
    F(stucco_included, int16_t, 563)                                                                                   \
    F(paint_included, int16_t, 564)

// house.est: (member, text), texts and fixed-length texts
#define GOLDEN_ESTIMATE_TEXTS(F)                                                                                       \
    F(elect_panel_wire_size, QStringLiteral("2/0 copper"))                                                             \
    F(project_name_project_name, QStringLiteral("Hill house, phase 2"))                                                \
    F(project_name_customer_name, QStringLiteral("R. Ortega"))                                                         \
    F(project_name_address, QStringLiteral("12 Oak Lane, Unit 3"))                                                     \
    F(project_name_city, QStringLiteral("Fresno"))                                                                     \
    F(project_name_state, QStringLiteral("CA"))                                                                        \
    F(project_name_zip_code, QStringLiteral("93701"))                                                                  \
    F(project_name_phone, QStringLiteral("559-555-0101"))                                                              \
    F(project_name_fax, QStringLiteral("559-555-0199"))                                                                \
    F(user_rows[3].unit, QStringLiteral("Row 4 unit     "))                                                            \
    F(user_rows[4].name, QStringLiteral("Row 5 name     "))                                                            \
    F(user_rows[4].unit, QStringLiteral("Row 5 unit     "))                                                            \
    F(user_rows[5].name, QStringLiteral("Row 6 name     "))                                                            \
    F(user_rows[5].unit, QStringLiteral("Row 6 unit     "))                                                            \
    F(user_rows[6].name, QStringLiteral("Row 7 name     "))                                                            \
    F(user_rows[6].unit, QStringLiteral("Row 7 unit     "))                                                            \
    F(user_rows[7].name, QStringLiteral("Row 8 name     "))                                                            \
    F(user_rows[7].unit, QStringLiteral("Row 8 unit     "))                                                            \
    F(user_rows[8].name, QStringLiteral("Row 9 name     "))                                                            \
    F(user_rows[8].unit, QStringLiteral("Row 9 unit     "))                                                            \
    F(user_rows[9].name, QStringLiteral("Row 10 name    "))                                                            \
    F(user_rows[9].unit, QStringLiteral("Row 10 unit    "))

// house.est: (member, value), amounts holding a number
#define GOLDEN_ESTIMATE_VARIANT_NUMBERS(F)                                                                             \
    F(user_rows[1].labor, 390.75)                                                                                      \
    F(user_rows[2].cost, 392.75)                                                                                       \
    F(user_rows[4].labor, 399.75)                                                                                      \
    F(user_rows[5].cost, 401.75)                                                                                       \
    F(user_rows[7].labor, 408.75)                                                                                      \
    F(user_rows[8].cost, 410.75)

// house.est: (member, text), amounts holding a text
#define GOLDEN_ESTIMATE_VARIANT_TEXTS(F)                                                                               \
    F(user_rows[0].cost, QStringLiteral("v386"))                                                                       \
    F(user_rows[2].labor, QStringLiteral("v393"))                                                                      \
    F(user_rows[3].cost, QStringLiteral("v395"))                                                                       \
    F(user_rows[5].labor, QStringLiteral("v402"))                                                                      \
    F(user_rows[6].cost, QStringLiteral("v404"))                                                                       \
    F(user_rows[8].labor, QStringLiteral("v411"))                                                                      \
    F(user_rows[9].cost, QStringLiteral("v413"))

// house.est: (member), amounts holding nothing
#define GOLDEN_ESTIMATE_VARIANT_EMPTY(F)                                                                               \
    F(user_rows[0].labor)                                                                                              \
    F(user_rows[1].cost)                                                                                               \
    F(user_rows[3].labor)                                                                                              \
    F(user_rows[4].cost)                                                                                               \
    F(user_rows[6].labor)                                                                                              \
    F(user_rows[7].cost)                                                                                               \
    F(user_rows[9].labor)

// house.est: (member), the paint and stucco record of stamp 500 only
#define GOLDEN_RECORD_53(F)                                                                                            \
    F(paint_exterior_gallons)                                                                                          \
    F(paint_exterior_sqft)                                                                                             \
    F(paint_interior_gallons)                                                                                          \
    F(paint_interior_sqft)                                                                                             \
    F(stucco_mesh_sqft)                                                                                                \
    F(stucco_yards)

// Trade fields the estimate file does not carry: (field, type)
#define NOT_CARRIED_TRADE_FIELDS(F)                                                                                    \
    F(flosheet_other_wood_width, float)                                                                                \
    F(roofsheet_other_used, float)                                                                                     \
    F(roofsheet_rafter_feet_sum, float)                                                                                \
    F(roofsheet_wood_width, float)                                                                                     \
    F(stucco_stucco_cost, float)                                                                                       \
    F(stucco_mesh_cost, float)                                                                                         \
    F(stucco_labor_cost, float)                                                                                        \
    F(paint_interior_labor_cost, double)                                                                               \
    F(paint_exterior_labor_cost, double)                                                                               \
    F(paint_interior_paint_cost, float)                                                                                \
    F(paint_exterior_paint_cost, float)                                                                                \
    F(elect_panel_wire_material, float)                                                                                \
    F(elect_other_amps, float)                                                                                         \
    F(elect_labor, float)                                                                                              \
    F(plumbing_abs_4_labor, float)

// Flags the estimate file does not carry, set from their prices on opening: (flag, price)
#define LOADED_FROM_COSTS(F)                                                                                           \
    F(elect_panel_100_chosen, elect_panel_100_cost)                                                                    \
    F(elect_panel_125_chosen, elect_panel_125_cost)                                                                    \
    F(elect_panel_150_chosen, elect_panel_150_cost)                                                                    \
    F(elect_panel_200_chosen, elect_panel_200_cost)                                                                    \
    F(elect_panel_400_chosen, elect_panel_400_cost)                                                                    \
    F(elect_panel_other_chosen, elect_panel_other_cost)                                                                \
    F(elect_water_heater_wired, elect_water_heater_cost)                                                               \
    F(elect_stove_wired, elect_stove_cost)                                                                             \
    F(elect_dryer_wired, elect_dryer_cost)

// The 50 general items in record order: (stem)
#define GENERAL_ITEMS(F)                                                                                               \
    F(doors_inside)                                                                                                    \
    F(doors_outside)                                                                                                   \
    F(doors_sliding_glass)                                                                                             \
    F(doors_miscellaneous)                                                                                             \
    F(windows_bedroom)                                                                                                 \
    F(windows_bathroom)                                                                                                \
    F(windows_family_room)                                                                                             \
    F(windows_miscellaneous)                                                                                           \
    F(mirror_bathroom)                                                                                                 \
    F(vanity_bathroom)                                                                                                 \
    F(bathroom_light)                                                                                                  \
    F(shower_door)                                                                                                     \
    F(bathtub_door)                                                                                                    \
    F(vanity_top_sink)                                                                                                 \
    F(medicine_cabinet)                                                                                                \
    F(sink_faucet)                                                                                                     \
    F(bathtub_faucet)                                                                                                  \
    F(shower_faucet)                                                                                                   \
    F(bathroom_fans)                                                                                                   \
    F(bathroom_heater)                                                                                                 \
    F(bathroom_miscellaneous)                                                                                          \
    F(kitchen_cabinets)                                                                                                \
    F(kitchen_faucet)                                                                                                  \
    F(kitchen_light)                                                                                                   \
    F(kitchen_miscellaneous)                                                                                           \
    F(flooring_kitchen)                                                                                                \
    F(flooring_bathroom)                                                                                               \
    F(flooring_entrance)                                                                                               \
    F(flooring_other)                                                                                                  \
    F(carpet_all)                                                                                                      \
    F(linoleum_all)                                                                                                    \
    F(tile_all)                                                                                                        \
    F(heating)                                                                                                         \
    F(air_conditioning)                                                                                                \
    F(dirt_work)                                                                                                       \
    F(site_leveling)                                                                                                   \
    F(sewer_line_hookup)                                                                                               \
    F(septic_tank_system)                                                                                              \
    F(water_line_hookup)                                                                                               \
    F(well_pump_tank)                                                                                                  \
    F(blueprints)                                                                                                      \
    F(wood_for_forms)                                                                                                  \
    F(inside_paint)                                                                                                    \
    F(outside_paint)                                                                                                   \
    F(nails_hardware)                                                                                                  \
    F(molding)                                                                                                         \
    F(garage_doors)                                                                                                    \
    F(fireplace_hardware)                                                                                              \
    F(roof_trusses)                                                                                                    \
    F(tapping_mud_sheetrock)

// New Project keeps: (field, type)
#define NEW_PROJECT_KEPT_NUMBERS(F)                                                                                    \
    F(block_vertical_bar_length, float)                                                                                \
    F(rebar_vertical_bar_length, float)                                                                                \
    F(flosheet_other_wood_width, float)                                                                                \
    F(roofsheet_other_used, float)                                                                                     \
    F(roofsheet_rafter_feet_sum, float)                                                                                \
    F(roofsheet_wood_width, float)                                                                                     \
    F(siding_wood_width, float)                                                                                        \
    F(elect_panel_wire_labor, float)                                                                                   \
    F(elect_material_14, float)                                                                                        \
    F(elect_material_12, float)                                                                                        \
    F(elect_material_10, float)                                                                                        \
    F(elect_material_8, float)                                                                                         \
    F(elect_material_6, float)                                                                                         \
    F(elect_cost, float)                                                                                               \
    F(elect_other_amps, float)                                                                                         \
    F(elect_labor, float)

// New Project keeps: (field)
#define NEW_PROJECT_KEPT_TEXTS(F) F(elect_panel_wire_size)

// New Project sets to 0: (field, type)
#define NEW_PROJECT_ZEROED(F)                                                                                          \
    F(footing_vertical_bars, float)                                                                                    \
    F(footing_vertical_bar_length, float)                                                                              \
    F(footing_horizontal_feet, float)                                                                                  \
    F(footing_rebar_cost, float)                                                                                       \
    F(footing_concrete_cost, float)                                                                                    \
    F(footing_concrete_yards, float)                                                                                   \
    F(footing_labor_cost, float)                                                                                       \
    F(stemwall_vertical_bars, float)                                                                                   \
    F(stemwall_vertical_bar_length, float)                                                                             \
    F(stemwall_horizontal_feet, float)                                                                                 \
    F(stemwall_rebar_cost, float)                                                                                      \
    F(stemwall_concrete_cost, float)                                                                                   \
    F(stemwall_concrete_yards, float)                                                                                  \
    F(stemwall_labor_cost, float)                                                                                      \
    F(slab_concrete_yards, float)                                                                                      \
    F(slab_concrete_cost, float)                                                                                       \
    F(slab_labor_cost, float)                                                                                          \
    F(slab_mesh_sqft, float)                                                                                           \
    F(slab_mesh_cost, float)                                                                                           \
    F(trench_soil_yards, float)                                                                                        \
    F(trench_excavation_hours, float)                                                                                  \
    F(trench_excavation_cost, float)                                                                                   \
    F(trench_labor_cost, float)                                                                                        \
    F(basement_excavation_cost, float)                                                                                 \
    F(basement_labor_cost, float)                                                                                      \
    F(basement_soil_yards, float)                                                                                      \
    F(basement_excavation_hours, float)                                                                                \
    F(block_count, float)                                                                                              \
    F(block_grout_yards, float)                                                                                        \
    F(block_horizontal_feet, float)                                                                                    \
    F(block_vertical_bars, float)                                                                                      \
    F(block_block_cost, float)                                                                                         \
    F(block_grout_cost, float)                                                                                         \
    F(block_rebar_cost, float)                                                                                         \
    F(block_labor_cost, float)                                                                                         \
    F(grout_yards, float)                                                                                              \
    F(grout_grout_cost, float)                                                                                         \
    F(grout_labor_cost, float)                                                                                         \
    F(rebar_vertical_bars, float)                                                                                      \
    F(rebar_horizontal_feet, float)                                                                                    \
    F(rebar_rebar_cost, float)                                                                                         \
    F(rebar_labor_cost, float)                                                                                         \
    F(flojoist_two_joists, float)                                                                                      \
    F(flojoist_two_total_feet, float)                                                                                  \
    F(flojoist_two_wood_cost, float)                                                                                   \
    F(flojoist_two_labor_cost, float)                                                                                  \
    F(flojoist_one_r11_cost, float)                                                                                    \
    F(flojoist_one_r19_cost, float)                                                                                    \
    F(flojoist_two_r11_cost, float)                                                                                    \
    F(flojoist_two_r19_cost, float)                                                                                    \
    F(flojoist_one_insulation_sqft, float)                                                                             \
    F(flojoist_two_insulation_sqft, float)                                                                             \
    F(flojoist_one_joists, float)                                                                                      \
    F(flojoist_one_total_feet, float)                                                                                  \
    F(flojoist_one_wood_cost, float)                                                                                   \
    F(flojoist_one_labor_cost, float)                                                                                  \
    F(flosheet_sheets, float)                                                                                          \
    F(flosheet_sheet_wood_cost, float)                                                                                 \
    F(flosheet_sheet_labor_cost, float)                                                                                \
    F(flosheet_other_linear_feet, float)                                                                               \
    F(flosheet_other_wood_cost, float)                                                                                 \
    F(flosheet_other_labor_cost, float)                                                                                \
    F(woodwall_2x4_studs, float)                                                                                       \
    F(shared_height_feet, float)                                                                                       \
    F(woodwall_2x4_plate_length, float)                                                                                \
    F(woodwall_2x4_wood_length, float)                                                                                 \
    F(woodwall_2x4_wood_cost, float)                                                                                   \
    F(woodwall_2x4_labor_cost, float)                                                                                  \
    F(woodwall_2x4_insulation_sqft, float)                                                                             \
    F(woodwall_2x4_insulation_cost, float)                                                                             \
    F(woodwall_2x6_studs, float)                                                                                       \
    F(woodwall_2x6_stud_length, float)                                                                                 \
    F(woodwall_2x6_plate_length, float)                                                                                \
    F(woodwall_2x6_wood_length, float)                                                                                 \
    F(woodwall_2x6_wood_cost, float)                                                                                   \
    F(woodwall_2x6_labor_cost, float)                                                                                  \
    F(woodwall_2x6_insulation_sqft, float)                                                                             \
    F(woodwall_2x6_insulation_cost, float)                                                                             \
    F(ceiling_one_joists, float)                                                                                       \
    F(ceiling_one_total_feet, float)                                                                                   \
    F(ceiling_one_wood_cost, float)                                                                                    \
    F(ceiling_one_labor_cost, float)                                                                                   \
    F(ceiling_two_joists, float)                                                                                       \
    F(ceiling_two_total_feet, float)                                                                                   \
    F(ceiling_two_wood_cost, float)                                                                                    \
    F(ceiling_two_labor_cost, float)                                                                                   \
    F(ceiling_one_r19_cost, float)                                                                                     \
    F(ceiling_one_other_insulation_cost, float)                                                                        \
    F(ceiling_two_r19_cost, float)                                                                                     \
    F(ceiling_two_other_insulation_cost, float)                                                                        \
    F(ceiling_one_insulation_sqft, float)                                                                              \
    F(ceiling_two_insulation_sqft, float)                                                                              \
    F(rafter_section1_count, float)                                                                                    \
    F(rafter_section1_length, float)                                                                                   \
    F(rafter_section1_wood_feet, float)                                                                                \
    F(rafter_section1_wood_cost, float)                                                                                \
    F(rafter_section1_labor_cost, float)                                                                               \
    F(rafter_section2_count, float)                                                                                    \
    F(rafter_section2_length, float)                                                                                   \
    F(rafter_section2_wood_feet, float)                                                                                \
    F(rafter_section2_wood_cost, float)                                                                                \
    F(rafter_section2_labor_cost, float)                                                                               \
    F(roofsheet_sheets, float)                                                                                         \
    F(roofsheet_sheet_cost, float)                                                                                     \
    F(roofsheet_labor_cost, float)                                                                                     \
    F(roofsheet_other_linear_feet, float)                                                                              \
    F(roofsheet_other_wood_cost, float)                                                                                \
    F(roofsheet_other_labor_cost, float)                                                                               \
    F(roofing_squares, float)                                                                                          \
    F(roofing_tar_paper_sqft, float)                                                                                   \
    F(roofing_roofing_cost, double)                                                                                    \
    F(roofing_tar_paper_cost, float)                                                                                   \
    F(roofing_labor_cost, float)                                                                                       \
    F(siding_4x8_sheets, float)                                                                                        \
    F(siding_4x8_wood_cost, float)                                                                                     \
    F(siding_4x8_labor_cost, float)                                                                                    \
    F(siding_other_linear_feet, float)                                                                                 \
    F(siding_other_wood_cost, float)                                                                                   \
    F(siding_other_labor_cost, float)                                                                                  \
    F(siding_4x9_sheets, float)                                                                                        \
    F(siding_4x9_wood_cost, float)                                                                                     \
    F(siding_4x9_labor_cost, float)                                                                                    \
    F(stucco_mesh_sqft, double)                                                                                        \
    F(stucco_yards, float)                                                                                             \
    F(stucco_stucco_cost, float)                                                                                       \
    F(stucco_mesh_cost, float)                                                                                         \
    F(stucco_labor_cost, float)                                                                                        \
    F(sheetrock_walls_half_4x8_sheets, float)                                                                          \
    F(sheetrock_walls_half_4x8_cost, double)                                                                           \
    F(sheetrock_walls_half_4x8_labor, float)                                                                           \
    F(sheetrock_walls_half_4x10_sheets, float)                                                                         \
    F(sheetrock_walls_half_4x10_cost, double)                                                                          \
    F(sheetrock_walls_half_4x10_labor, float)                                                                          \
    F(sheetrock_walls_half_4x12_sheets, float)                                                                         \
    F(sheetrock_walls_half_4x12_cost, double)                                                                          \
    F(sheetrock_walls_half_4x12_labor, float)                                                                          \
    F(sheetrock_walls_five_eighths_4x8_sheets, float)                                                                  \
    F(sheetrock_walls_five_eighths_4x8_cost, double)                                                                   \
    F(sheetrock_walls_five_eighths_4x8_labor, float)                                                                   \
    F(sheetrock_walls_five_eighths_4x10_sheets, float)                                                                 \
    F(sheetrock_walls_five_eighths_4x10_cost, double)                                                                  \
    F(sheetrock_walls_five_eighths_4x10_labor, float)                                                                  \
    F(sheetrock_walls_five_eighths_4x12_sheets, float)                                                                 \
    F(sheetrock_walls_five_eighths_4x12_cost, double)                                                                  \
    F(sheetrock_walls_five_eighths_4x12_labor, float)                                                                  \
    F(sheetrock_ceiling_half_4x8_sheets, float)                                                                        \
    F(sheetrock_ceiling_half_4x8_cost, double)                                                                         \
    F(sheetrock_ceiling_half_4x8_labor, float)                                                                         \
    F(sheetrock_ceiling_half_4x10_sheets, float)                                                                       \
    F(sheetrock_ceiling_half_4x10_cost, double)                                                                        \
    F(sheetrock_ceiling_half_4x10_labor, float)                                                                        \
    F(sheetrock_ceiling_half_4x12_sheets, float)                                                                       \
    F(sheetrock_ceiling_half_4x12_cost, double)                                                                        \
    F(sheetrock_ceiling_half_4x12_labor, float)                                                                        \
    F(sheetrock_ceiling_five_eighths_4x8_sheets, float)                                                                \
    F(sheetrock_ceiling_five_eighths_4x8_cost, double)                                                                 \
    F(sheetrock_ceiling_five_eighths_4x8_labor, float)                                                                 \
    F(sheetrock_ceiling_five_eighths_4x10_sheets, float)                                                               \
    F(sheetrock_ceiling_five_eighths_4x10_cost, double)                                                                \
    F(sheetrock_ceiling_five_eighths_4x10_labor, float)                                                                \
    F(sheetrock_ceiling_five_eighths_4x12_sheets, float)                                                               \
    F(sheetrock_ceiling_five_eighths_4x12_cost, double)                                                                \
    F(sheetrock_ceiling_five_eighths_4x12_labor, float)                                                                \
    F(paint_exterior_gallons, float)                                                                                   \
    F(paint_exterior_sqft, double)                                                                                     \
    F(paint_interior_gallons, float)                                                                                   \
    F(paint_interior_sqft, double)                                                                                     \
    F(paint_interior_labor_cost, double)                                                                               \
    F(paint_exterior_labor_cost, double)                                                                               \
    F(paint_interior_paint_cost, float)                                                                                \
    F(paint_exterior_paint_cost, float)                                                                                \
    F(elect_outlets, float)                                                                                            \
    F(elect_switches, float)                                                                                           \
    F(elect_boxes, float)                                                                                              \
    F(elect_devices_cost, float)                                                                                       \
    F(elect_labor_14, float)                                                                                           \
    F(elect_labor_12, float)                                                                                           \
    F(elect_labor_10, float)                                                                                           \
    F(elect_labor_8, float)                                                                                            \
    F(elect_labor_6, float)                                                                                            \
    F(elect_panel_wire_feet, float)                                                                                    \
    F(elect_unused_b, float)                                                                                           \
    F(elect_feet_14, float)                                                                                            \
    F(elect_feet_12, float)                                                                                            \
    F(elect_feet_10, float)                                                                                            \
    F(elect_feet_8, float)                                                                                             \
    F(elect_feet_6, float)                                                                                             \
    F(elect_extra_labor_cost, float)                                                                                   \
    F(elect_water_heater_cost, float)                                                                                  \
    F(elect_dryer_cost, float)                                                                                         \
    F(elect_stove_cost, float)                                                                                         \
    F(elect_panel_100_cost, float)                                                                                     \
    F(elect_panel_125_cost, float)                                                                                     \
    F(elect_panel_150_cost, float)                                                                                     \
    F(elect_panel_200_cost, float)                                                                                     \
    F(elect_panel_400_cost, float)                                                                                     \
    F(elect_panel_other_cost, float)                                                                                   \
    F(elect_panel_100_chosen, float)                                                                                   \
    F(elect_panel_125_chosen, float)                                                                                   \
    F(elect_panel_150_chosen, float)                                                                                   \
    F(elect_panel_200_chosen, float)                                                                                   \
    F(elect_panel_400_chosen, float)                                                                                   \
    F(elect_panel_other_chosen, float)                                                                                 \
    F(elect_panel_wire_material, float)                                                                                \
    F(elect_water_heater_wired, float)                                                                                 \
    F(elect_stove_wired, float)                                                                                        \
    F(elect_dryer_wired, float)                                                                                        \
    F(plumbing_abs_1_5_material, float)                                                                                \
    F(plumbing_abs_2_material, float)                                                                                  \
    F(plumbing_abs_3_material, float)                                                                                  \
    F(plumbing_abs_4_material, float)                                                                                  \
    F(plumbing_abs_1_5_labor, float)                                                                                   \
    F(plumbing_abs_2_labor, float)                                                                                     \
    F(plumbing_abs_3_labor, float)                                                                                     \
    F(plumbing_copper_labor, float)                                                                                    \
    F(plumbing_copper_material, float)                                                                                 \
    F(plumbing_abs_1_5_feet, float)                                                                                    \
    F(plumbing_abs_2_feet, float)                                                                                      \
    F(plumbing_abs_3_feet, float)                                                                                      \
    F(plumbing_abs_4_feet, float)                                                                                      \
    F(plumbing_copper_feet, float)                                                                                     \
    F(plumbing_kitchen_sink_material, float)                                                                           \
    F(plumbing_kitchen_sinks, float)                                                                                   \
    F(plumbing_shower_material, float)                                                                                 \
    F(plumbing_showers, float)                                                                                         \
    F(plumbing_toilet_material, float)                                                                                 \
    F(plumbing_toilets, float)                                                                                         \
    F(plumbing_bathtub_material, float)                                                                                \
    F(plumbing_bathtubs, float)                                                                                        \
    F(plumbing_bathroom_sink_material, float)                                                                          \
    F(plumbing_bathroom_sinks, float)                                                                                  \
    F(plumbing_kitchen_sink_labor, float)                                                                              \
    F(plumbing_shower_labor, float)                                                                                    \
    F(plumbing_bathroom_sink_labor, float)                                                                             \
    F(plumbing_bathtub_labor, float)                                                                                   \
    F(plumbing_toilet_labor, float)                                                                                    \
    F(plumbing_labor, float)                                                                                           \
    F(plumbing_cost, float)                                                                                            \
    F(plumbing_abs_4_labor, float)                                                                                     \
    F(footing_included, int16_t)                                                                                       \
    F(stemwall_included, int16_t)                                                                                      \
    F(block_included, int16_t)                                                                                         \
    F(slab_included, int16_t)                                                                                          \
    F(rebar_included, int16_t)                                                                                         \
    F(grout_included, int16_t)                                                                                         \
    F(flojoist_included, int16_t)                                                                                      \
    F(flosheet_included, int16_t)                                                                                      \
    F(sheetrock_included, int16_t)                                                                                     \
    F(woodwall_included, int16_t)                                                                                      \
    F(siding_included, int16_t)                                                                                        \
    F(ceiling_included, int16_t)                                                                                       \
    F(rafter_included, int16_t)                                                                                        \
    F(roofsheet_included, int16_t)                                                                                     \
    F(roofing_included, int16_t)                                                                                       \
    F(elect_included, int16_t)                                                                                         \
    F(plumbing_included, int16_t)                                                                                      \
    F(basement_included, int16_t)                                                                                      \
    F(trench_included, int16_t)                                                                                        \
    F(stucco_included, int16_t)                                                                                        \
    F(paint_included, int16_t)                                                                                         \
    F(form1_doors_inside_cost, float)                                                                                  \
    F(form1_doors_inside_labor, float)                                                                                 \
    F(form1_doors_inside_qty, float)                                                                                   \
    F(form1_doors_outside_cost, float)                                                                                 \
    F(form1_doors_outside_labor, float)                                                                                \
    F(form1_doors_outside_qty, float)                                                                                  \
    F(form1_doors_sliding_glass_cost, float)                                                                           \
    F(form1_doors_sliding_glass_labor, float)                                                                          \
    F(form1_doors_sliding_glass_qty, float)                                                                            \
    F(form1_doors_miscellaneous_cost, float)                                                                           \
    F(form1_doors_miscellaneous_labor, float)                                                                          \
    F(form1_doors_miscellaneous_qty, float)                                                                            \
    F(form1_windows_bedroom_cost, float)                                                                               \
    F(form1_windows_bedroom_labor, float)                                                                              \
    F(form1_windows_bedroom_qty, float)                                                                                \
    F(form1_windows_bathroom_cost, float)                                                                              \
    F(form1_windows_bathroom_labor, float)                                                                             \
    F(form1_windows_bathroom_qty, float)                                                                               \
    F(form1_windows_family_room_cost, float)                                                                           \
    F(form1_windows_family_room_labor, float)                                                                          \
    F(form1_windows_family_room_qty, float)                                                                            \
    F(form1_windows_miscellaneous_cost, float)                                                                         \
    F(form1_windows_miscellaneous_labor, float)                                                                        \
    F(form1_windows_miscellaneous_qty, float)                                                                          \
    F(form1_mirror_bathroom_cost, float)                                                                               \
    F(form1_mirror_bathroom_labor, float)                                                                              \
    F(form1_mirror_bathroom_qty, float)                                                                                \
    F(form1_vanity_bathroom_cost, float)                                                                               \
    F(form1_vanity_bathroom_labor, float)                                                                              \
    F(form1_vanity_bathroom_qty, float)                                                                                \
    F(form1_bathroom_light_cost, float)                                                                                \
    F(form1_bathroom_light_labor, float)                                                                               \
    F(form1_bathroom_light_qty, float)                                                                                 \
    F(form1_shower_door_cost, float)                                                                                   \
    F(form1_shower_door_labor, float)                                                                                  \
    F(form1_shower_door_qty, float)                                                                                    \
    F(form1_bathtub_door_cost, float)                                                                                  \
    F(form1_bathtub_door_labor, float)                                                                                 \
    F(form1_bathtub_door_qty, float)                                                                                   \
    F(form1_vanity_top_sink_cost, float)                                                                               \
    F(form1_vanity_top_sink_labor, float)                                                                              \
    F(form1_vanity_top_sink_qty, float)                                                                                \
    F(form1_medicine_cabinet_cost, float)                                                                              \
    F(form1_medicine_cabinet_labor, float)                                                                             \
    F(form1_medicine_cabinet_qty, float)                                                                               \
    F(form1_sink_faucet_cost, float)                                                                                   \
    F(form1_sink_faucet_labor, float)                                                                                  \
    F(form1_sink_faucet_qty, float)                                                                                    \
    F(form1_bathtub_faucet_cost, float)                                                                                \
    F(form1_bathtub_faucet_labor, float)                                                                               \
    F(form1_bathtub_faucet_qty, float)                                                                                 \
    F(form1_shower_faucet_cost, float)                                                                                 \
    F(form1_shower_faucet_labor, float)                                                                                \
    F(form1_shower_faucet_qty, float)                                                                                  \
    F(form1_bathroom_fans_cost, float)                                                                                 \
    F(form1_bathroom_fans_labor, float)                                                                                \
    F(form1_bathroom_fans_qty, float)                                                                                  \
    F(form1_bathroom_heater_cost, float)                                                                               \
    F(form1_bathroom_heater_labor, float)                                                                              \
    F(form1_bathroom_heater_qty, float)                                                                                \
    F(form1_bathroom_miscellaneous_cost, float)                                                                        \
    F(form1_bathroom_miscellaneous_labor, float)                                                                       \
    F(form1_bathroom_miscellaneous_qty, float)                                                                         \
    F(form1_kitchen_cabinets_cost, float)                                                                              \
    F(form1_kitchen_cabinets_labor, float)                                                                             \
    F(form1_kitchen_cabinets_qty, float)                                                                               \
    F(form1_kitchen_faucet_cost, float)                                                                                \
    F(form1_kitchen_faucet_labor, float)                                                                               \
    F(form1_kitchen_faucet_qty, float)                                                                                 \
    F(form1_kitchen_light_cost, float)                                                                                 \
    F(form1_kitchen_light_labor, float)                                                                                \
    F(form1_kitchen_light_qty, float)                                                                                  \
    F(form1_kitchen_miscellaneous_cost, float)                                                                         \
    F(form1_kitchen_miscellaneous_labor, float)                                                                        \
    F(form1_kitchen_miscellaneous_qty, float)                                                                          \
    F(form1_flooring_kitchen_cost, float)                                                                              \
    F(form1_flooring_kitchen_labor, float)                                                                             \
    F(form1_flooring_kitchen_qty, float)                                                                               \
    F(form1_flooring_bathroom_cost, float)                                                                             \
    F(form1_flooring_bathroom_labor, float)                                                                            \
    F(form1_flooring_bathroom_qty, float)                                                                              \
    F(form1_flooring_entrance_cost, float)                                                                             \
    F(form1_flooring_entrance_labor, float)                                                                            \
    F(form1_flooring_entrance_qty, float)                                                                              \
    F(form1_flooring_other_cost, float)                                                                                \
    F(form1_flooring_other_labor, float)                                                                               \
    F(form1_flooring_other_qty, float)                                                                                 \
    F(form1_carpet_all_cost, float)                                                                                    \
    F(form1_carpet_all_labor, float)                                                                                   \
    F(form1_carpet_all_qty, float)                                                                                     \
    F(form1_linoleum_all_cost, float)                                                                                  \
    F(form1_linoleum_all_labor, float)                                                                                 \
    F(form1_linoleum_all_qty, float)                                                                                   \
    F(form1_tile_all_cost, float)                                                                                      \
    F(form1_tile_all_labor, float)                                                                                     \
    F(form1_tile_all_qty, float)                                                                                       \
    F(form1_heating_cost, float)                                                                                       \
    F(form1_heating_labor, float)                                                                                      \
    F(form1_heating_qty, float)                                                                                        \
    F(form1_air_conditioning_cost, float)                                                                              \
    F(form1_air_conditioning_labor, float)                                                                             \
    F(form1_air_conditioning_qty, float)                                                                               \
    F(form1_dirt_work_cost, float)                                                                                     \
    F(form1_dirt_work_labor, float)                                                                                    \
    F(form1_dirt_work_qty, float)                                                                                      \
    F(form1_site_leveling_cost, float)                                                                                 \
    F(form1_site_leveling_labor, float)                                                                                \
    F(form1_site_leveling_qty, float)                                                                                  \
    F(form1_sewer_line_hookup_cost, float)                                                                             \
    F(form1_sewer_line_hookup_labor, float)                                                                            \
    F(form1_sewer_line_hookup_qty, float)                                                                              \
    F(form1_septic_tank_system_cost, float)                                                                            \
    F(form1_septic_tank_system_labor, float)                                                                           \
    F(form1_septic_tank_system_qty, float)                                                                             \
    F(form1_water_line_hookup_cost, float)                                                                             \
    F(form1_water_line_hookup_labor, float)                                                                            \
    F(form1_water_line_hookup_qty, float)                                                                              \
    F(form1_well_pump_tank_cost, float)                                                                                \
    F(form1_well_pump_tank_labor, float)                                                                               \
    F(form1_well_pump_tank_qty, float)                                                                                 \
    F(form1_blueprints_cost, float)                                                                                    \
    F(form1_blueprints_labor, float)                                                                                   \
    F(form1_blueprints_qty, float)                                                                                     \
    F(form1_wood_for_forms_cost, float)                                                                                \
    F(form1_wood_for_forms_labor, float)                                                                               \
    F(form1_wood_for_forms_qty, float)                                                                                 \
    F(form1_inside_paint_cost, float)                                                                                  \
    F(form1_inside_paint_labor, float)                                                                                 \
    F(form1_inside_paint_qty, float)                                                                                   \
    F(form1_outside_paint_cost, float)                                                                                 \
    F(form1_outside_paint_labor, float)                                                                                \
    F(form1_outside_paint_qty, float)                                                                                  \
    F(form1_nails_hardware_cost, float)                                                                                \
    F(form1_nails_hardware_labor, float)                                                                               \
    F(form1_nails_hardware_qty, float)                                                                                 \
    F(form1_molding_cost, float)                                                                                       \
    F(form1_molding_labor, float)                                                                                      \
    F(form1_molding_qty, float)                                                                                        \
    F(form1_garage_doors_cost, float)                                                                                  \
    F(form1_garage_doors_labor, float)                                                                                 \
    F(form1_garage_doors_qty, float)                                                                                   \
    F(form1_fireplace_hardware_cost, float)                                                                            \
    F(form1_fireplace_hardware_labor, float)                                                                           \
    F(form1_fireplace_hardware_qty, float)                                                                             \
    F(form1_roof_trusses_cost, float)                                                                                  \
    F(form1_roof_trusses_labor, float)                                                                                 \
    F(form1_roof_trusses_qty, float)                                                                                   \
    F(form1_tapping_mud_sheetrock_cost, float)                                                                         \
    F(form1_tapping_mud_sheetrock_labor, float)                                                                        \
    F(form1_tapping_mud_sheetrock_qty, float)
