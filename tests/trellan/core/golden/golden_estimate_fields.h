// Written by make_golden_estimate.py from the record table; do not edit.
#pragma once

// deck.ast: (field, type, value)
#define GOLDEN_DECK_ESTIMATE_NUMBERS(F)                                                                                \
    F(roofing_tar_paper_cost, float, 1.1)                                                                              \
    F(slab_mesh_per_sqft, float, 2.1)                                                                                  \
    F(slab_mesh_sqft, float, 3.1)                                                                                      \
    F(slab_concrete_cost, float, 4.1)                                                                                  \
    F(slab_concrete_yards, float, 5.1)                                                                                 \
    F(slab_labor_cost, float, 6.1)                                                                                     \
    F(flojoist_one_joists, float, 7.1)                                                                                 \
    F(flojoist_one_total_feet, float, 8.1)                                                                             \
    F(flojoist_one_wood_cost, float, 9.1)                                                                              \
    F(flojoist_one_labor_cost, float, 10.1)                                                                            \
    F(flojoist_two_joists, float, 11.1)                                                                                \
    F(flojoist_two_total_feet, float, 12.1)                                                                            \
    F(flojoist_two_wood_cost, float, 13.1)                                                                             \
    F(flojoist_two_labor_cost, float, 14.1)                                                                            \
    F(flojoist_one_size_2x4, float, 15.1)                                                                              \
    F(flojoist_one_size_2x6, float, 16.1)                                                                              \
    F(flojoist_one_size_2x8, float, 17.1)                                                                              \
    F(flojoist_one_size_2x10, float, 18.1)                                                                             \
    F(flojoist_one_size_2x12, float, 19.1)                                                                             \
    F(flojoist_one_size_4x4, float, 20.1)                                                                              \
    F(flojoist_one_size_4x6, float, 21.1)                                                                              \
    F(flojoist_two_size_2x4, float, 22.1)                                                                              \
    F(flojoist_two_size_2x6, float, 23.1)                                                                              \
    F(flojoist_two_size_2x8, float, 24.1)                                                                              \
    F(flojoist_two_size_2x10, float, 25.1)                                                                             \
    F(flojoist_two_size_2x12, float, 26.1)                                                                             \
    F(flojoist_two_size_4x4, float, 27.1)                                                                              \
    F(flojoist_two_size_4x6, float, 28.1)                                                                              \
    F(form_decking_labor_cost, float, 29.1)                                                                            \
    F(form_decking_wood_cost, float, 30.1)                                                                             \
    F(form_decking_wood_length_feet, float, 31.1)                                                                      \
    F(form_decking_board_width_inches, float, 32.1)                                                                    \
    F(post_form_wood_cost_4x4, float, 33.1)                                                                            \
    F(post_form_wood_cost_4x6, float, 34.1)                                                                            \
    F(post_form_wood_cost_6x6, float, 35.1)                                                                            \
    F(post_form_pieces_4x4, float, 36.1)                                                                               \
    F(post_form_pieces_4x6, float, 37.1)                                                                               \
    F(post_form_pieces_6x6, float, 38.1)                                                                               \
    F(post_form_labor_cost_4x4, float, 39.1)                                                                           \
    F(post_form_labor_cost_4x6, float, 40.1)                                                                           \
    F(post_form_labor_cost_6x6, float, 41.1)                                                                           \
    F(post_form_feet_4x4, float, 42.1)                                                                                 \
    F(post_form_feet_4x6, float, 43.1)                                                                                 \
    F(post_form_feet_6x6, float, 44.1)                                                                                 \
    F(post_form_post_length_4x4, float, 45.1)                                                                          \
    F(post_form_post_length_4x6, float, 46.1)                                                                          \
    F(post_form_post_length_6x6, float, 47.1)                                                                          \
    F(railing_form_labor_2x4, float, 48.1)                                                                             \
    F(railing_form_cost_2x4, float, 49.1)                                                                              \
    F(railing_form_feet_2x4, float, 50.1)                                                                              \
    F(railing_form_labor_2x6, float, 51.1)                                                                             \
    F(railing_form_cost_2x6, float, 52.1)                                                                              \
    F(railing_form_feet_2x6, float, 53.1)                                                                              \
    F(railing_form_labor_2x8, float, 54.1)                                                                             \
    F(railing_form_feet_2x8, float, 56.1)                                                                              \
    F(ver_railing_main_wood_2x4, float, 57.1)                                                                          \
    F(ver_railing_main_feet_2x4, float, 58.1)                                                                          \
    F(ver_railing_main_labor_2x4, float, 59.1)                                                                         \
    F(ver_railing_main_post_length_2x4, float, 60.1)                                                                   \
    F(ver_railing_main_posts_2x4, float, 61.1)                                                                         \
    F(ver_railing_main_wood_2x6, float, 62.1)                                                                          \
    F(ver_railing_main_feet_2x6, float, 63.1)                                                                          \
    F(ver_railing_main_labor_2x6, float, 64.1)                                                                         \
    F(ver_railing_main_post_length_2x6, float, 65.1)                                                                   \
    F(ver_railing_main_posts_2x6, float, 66.1)                                                                         \
    F(ver_railing_main_wood_4x4, float, 67.1)                                                                          \
    F(ver_railing_main_feet_4x4, float, 68.1)                                                                          \
    F(ver_railing_main_labor_4x4, float, 69.1)                                                                         \
    F(ver_railing_main_post_length_4x4, float, 70.1)                                                                   \
    F(ver_railing_main_posts_4x4, float, 71.1)                                                                         \
    F(ver_railing_main_wood_4x6, float, 72.1)                                                                          \
    F(ver_railing_main_feet_4x6, float, 73.1)                                                                          \
    F(ver_railing_main_labor_4x6, float, 74.1)                                                                         \
    F(ver_railing_main_post_length_4x6, float, 75.1)                                                                   \
    F(ver_railing_main_posts_4x6, float, 76.1)                                                                         \
    F(ver_railing_main_wood_6x6, float, 77.1)                                                                          \
    F(ver_railing_main_feet_6x6, float, 78.1)                                                                          \
    F(ver_railing_main_labor_6x6, float, 79.1)                                                                         \
    F(ver_railing_main_post_length_6x6, float, 80.1)                                                                   \
    F(ver_railing_main_posts_6x6, float, 81.1)                                                                         \
    F(ver_railing_mid_wood_2x2, float, 82.1)                                                                           \
    F(ver_railing_mid_feet_2x2, float, 83.1)                                                                           \
    F(ver_railing_mid_labor_2x2, float, 84.1)                                                                          \
    F(ver_railing_mid_length_2x2, float, 85.1)                                                                         \
    F(ver_railing_mid_pieces_2x2, float, 86.1)                                                                         \
    F(ver_railing_mid_wood_2x4, float, 87.1)                                                                           \
    F(ver_railing_mid_feet_2x4, float, 88.1)                                                                           \
    F(ver_railing_mid_labor_2x4, float, 89.1)                                                                          \
    F(ver_railing_mid_length_2x4, float, 90.1)                                                                         \
    F(ver_railing_mid_pieces_2x4, float, 91.1)                                                                         \
    F(ver_railing_mid_wood_4x4, float, 92.1)                                                                           \
    F(ver_railing_mid_feet_4x4, float, 93.1)                                                                           \
    F(ver_railing_mid_labor_4x4, float, 94.1)                                                                          \
    F(ver_railing_mid_length_4x4, float, 95.1)                                                                         \
    F(ver_railing_mid_pieces_4x4, float, 96.1)                                                                         \
    F(ver_railing_lattice_cost_2x8, float, 97.1)                                                                       \
    F(ver_railing_lattice_sheets_2x8, float, 98.1)                                                                     \
    F(ver_railing_lattice_sqft_2x8, float, 99.1)                                                                       \
    F(ver_railing_lattice_labor_2x8, float, 100.1)                                                                     \
    F(ver_railing_lattice_cost_4x8, float, 101.1)                                                                      \
    F(ver_railing_lattice_sheets_4x8, float, 102.1)                                                                    \
    F(ver_railing_lattice_sqft_4x8, float, 103.1)                                                                      \
    F(ver_railing_lattice_labor_4x8, float, 104.1)                                                                     \
    F(pier_form_half_sacks, float, 105.1)                                                                              \
    F(pier_form_half_sack_cost, float, 106.1)                                                                          \
    F(pier_form_half_sack_labor, float, 107.1)                                                                         \
    F(pier_form_half_sack_unused_b, float, 108.1)                                                                      \
    F(pier_form_two_thirds_sacks, float, 109.1)                                                                        \
    F(pier_form_two_thirds_sack_cost, float, 110.1)                                                                    \
    F(pier_form_two_thirds_sack_labor, float, 111.1)                                                                   \
    F(pier_form_two_thirds_sack_unused_b, float, 112.1)                                                                \
    F(pier_form_yards, float, 113.1)                                                                                   \
    F(pier_form_yards_cost, float, 114.1)                                                                              \
    F(pier_form_yards_labor, float, 115.1)                                                                             \
    F(pier_form_half_sack_listed_qty, float, 117.1)                                                                    \
    F(pier_form_two_thirds_sack_listed_qty, float, 118.1)                                                              \
    F(rafter_section1_wood_cost, float, 119.1)                                                                         \
    F(rafter_section1_labor_cost, float, 120.1)                                                                        \
    F(rafter_section1_wood_feet, float, 121.1)                                                                         \
    F(rafter_section1_count, float, 122.1)                                                                             \
    F(rafter_section1_length, float, 123.1)                                                                            \
    F(rafter_section1_size_2x4, float, 124.1)                                                                          \
    F(rafter_section1_size_2x6, float, 125.1)                                                                          \
    F(rafter_section1_size_2x8, float, 126.1)                                                                          \
    F(rafter_section1_size_2x10, float, 127.1)                                                                         \
    F(rafter_section1_size_2x12, float, 128.1)                                                                         \
    F(rafter_section1_size_4x4, float, 129.1)                                                                          \
    F(rafter_section1_size_4x6, float, 130.1)                                                                          \
    F(rafter_section2_wood_cost, float, 131.1)                                                                         \
    F(rafter_section2_labor_cost, float, 132.1)                                                                        \
    F(rafter_section2_wood_feet, float, 133.1)                                                                         \
    F(rafter_section2_count, float, 134.1)                                                                             \
    F(rafter_section2_length, float, 135.1)                                                                            \
    F(rafter_section2_size_2x4, float, 136.1)                                                                          \
    F(rafter_section2_size_2x6, float, 137.1)                                                                          \
    F(rafter_section2_size_2x8, float, 138.1)                                                                          \
    F(rafter_section2_size_2x10, float, 139.1)                                                                         \
    F(rafter_section2_size_2x12, float, 140.1)                                                                         \
    F(rafter_section2_size_4x4, float, 141.1)                                                                          \
    F(rafter_section2_size_4x6, float, 142.1)                                                                          \
    F(roofsheet_section1_sheets, float, 143.1)                                                                         \
    F(roofsheet_section1_sheet_cost, float, 144.1)                                                                     \
    F(roofsheet_section1_labor_cost, float, 145.1)                                                                     \
    F(roofsheet_section1_other_linear_feet, float, 146.1)                                                              \
    F(roofsheet_section1_other_wood_cost, float, 147.1)                                                                \
    F(roofsheet_section1_other_labor_cost, float, 148.1)                                                               \
    F(roofsheet_section2_sheet_cost, float, 150.1)                                                                     \
    F(roofsheet_section2_labor_cost, float, 151.1)                                                                     \
    F(roofsheet_section2_sheets, float, 152.1)                                                                         \
    F(roofsheet_section2_other_linear_feet, float, 153.1)                                                              \
    F(roofsheet_section2_other_wood_cost, float, 155.1)                                                                \
    F(roofsheet_section2_other_labor_cost, float, 156.1)                                                               \
    F(columns_column_cost_4x4, float, 157.1)                                                                           \
    F(columns_column_cost_4x6, float, 158.1)                                                                           \
    F(columns_column_cost_6x6, float, 159.1)                                                                           \
    F(columns_column_feet_4x4, float, 160.1)                                                                           \
    F(columns_column_feet_4x6, float, 161.1)                                                                           \
    F(columns_column_feet_6x6, float, 162.1)                                                                           \
    F(columns_column_labor, float, 163.1)                                                                              \
    F(columns_column_count, float, 164.1)                                                                              \
    F(columns_column_length_feet, float, 165.1)                                                                        \
    F(columns_beam_length_feet, float, 166.1)                                                                          \
    F(columns_beam_cost_2x6, float, 167.1)                                                                             \
    F(columns_beam_cost_2x8, float, 168.1)                                                                             \
    F(columns_beam_cost_2x10, float, 169.1)                                                                            \
    F(columns_beam_cost_4x4, float, 170.1)                                                                             \
    F(columns_beam_cost_4x6, float, 171.1)                                                                             \
    F(columns_beam_cost_6x6, float, 172.1)                                                                             \
    F(columns_beam_count, float, 173.1)                                                                                \
    F(columns_beam_feet_2x6, float, 174.1)                                                                             \
    F(columns_beam_feet_2x8, float, 175.1)                                                                             \
    F(columns_beam_feet_2x10, float, 176.1)                                                                            \
    F(columns_beam_feet_4x4, float, 177.1)                                                                             \
    F(columns_beam_feet_4x6, float, 178.1)                                                                             \
    F(columns_beam_feet_6x6, float, 179.1)                                                                             \
    F(columns_beam_labor, float, 180.1)                                                                                \
    F(stair_form_stringer_length_feet, float, 181.1)                                                                   \
    F(stair_form_stringer_count, float, 182.1)                                                                         \
    F(stair_form_width_inches, float, 183.1)                                                                           \
    F(stair_form_tread_feet, float, 184.1)                                                                             \
    F(stair_form_tread_boards, float, 185.1)                                                                           \
    F(stair_form_labor_cost, float, 186.1)                                                                             \
    F(stair_form_wood_cost, float, 187.1)                                                                              \
    F(stair_form_2x10_chosen, std::int16_t, 188)                                                                       \
    F(stair_form_2x12_chosen, std::int16_t, 189)                                                                       \
    F(form1_joist_hangers_cost, float, 190.1)                                                                          \
    F(form1_joist_hangers_labor, float, 191.1)                                                                         \
    F(form1_joist_hangers_qty, float, 192.1)                                                                           \
    F(form1_metal_post_brackets_cost, float, 193.1)                                                                    \
    F(form1_metal_post_brackets_labor, float, 194.1)                                                                   \
    F(form1_metal_post_brackets_qty, float, 195.1)                                                                     \
    F(form1_nails_cost, float, 196.1)                                                                                  \
    F(form1_nails_labor, float, 197.1)                                                                                 \
    F(form1_nails_qty, float, 198.1)                                                                                   \
    F(form1_screws_cost, float, 199.1)                                                                                 \
    F(form1_screws_labor, float, 200.1)                                                                                \
    F(form1_screws_qty, float, 201.1)                                                                                  \
    F(form1_bolts_cost, float, 202.1)                                                                                  \
    F(form1_bolts_labor, float, 203.1)                                                                                 \
    F(form1_bolts_qty, float, 204.1)                                                                                   \
    F(form1_misc_hardware_cost, float, 205.1)                                                                          \
    F(form1_misc_hardware_labor, float, 206.1)                                                                         \
    F(form1_misc_hardware_qty, float, 207.1)                                                                           \
    F(form1_paint_cost, float, 208.1)                                                                                  \
    F(form1_paint_labor, float, 209.1)                                                                                 \
    F(form1_paint_qty, float, 210.1)                                                                                   \
    F(form1_stain_cost, float, 211.1)                                                                                  \
    F(form1_stain_labor, float, 212.1)                                                                                 \
    F(form1_stain_qty, float, 213.1)                                                                                   \
    F(form1_deck_sealer_cost, float, 214.1)                                                                            \
    F(form1_deck_sealer_labor, float, 215.1)                                                                           \
    F(form1_deck_sealer_qty, float, 216.1)                                                                             \
    F(form1_labor_digging_cost, float, 217.1)                                                                          \
    F(form1_labor_digging_labor, float, 218.1)                                                                         \
    F(form1_labor_digging_qty, float, 219.1)                                                                           \
    F(form1_labor_misc_cost, float, 220.1)                                                                             \
    F(form1_labor_misc_labor, float, 221.1)                                                                            \
    F(form1_labor_misc_qty, float, 222.1)                                                                              \
    F(form1_labor_layout_cost, float, 223.1)                                                                           \
    F(form1_labor_layout_labor, float, 224.1)                                                                          \
    F(form1_labor_layout_qty, float, 225.1)                                                                            \
    F(form1_store_bought_piers_cost, float, 226.1)                                                                     \
    F(form1_store_bought_piers_labor, float, 227.1)                                                                    \
    F(form1_store_bought_piers_qty, float, 228.1)                                                                      \
    F(form1_blueprints_cost, float, 229.1)                                                                             \
    F(form1_blueprints_labor, float, 230.1)                                                                            \
    F(form1_blueprints_qty, float, 231.1)                                                                              \
    F(form1_building_permit_cost, float, 232.1)                                                                        \
    F(form1_building_permit_labor, float, 233.1)                                                                       \
    F(form1_building_permit_qty, float, 234.1)                                                                         \
    F(form1_facia_wood_cost, float, 238.1)                                                                             \
    F(form1_facia_wood_labor, float, 239.1)                                                                            \
    F(form1_facia_wood_qty, float, 240.1)                                                                              \
    F(pier_form_pier_count, float, 241.1)                                                                              \
    F(ver_railing_lattice_length_2x8, float, 242.1)                                                                    \
    F(ver_railing_lattice_length_4x8, float, 243.1)                                                                    \
    F(stair_form_stringer_feet, float, 244.1)                                                                          \
    F(roofing_squares, float, 245.1)                                                                                   \
    F(user_rows[2].cost, float, 246.1)                                                                                 \
    F(user_rows[2].labor, float, 247.1)                                                                                \
    F(user_rows[2].qty, float, 248.1)                                                                                  \
    F(user_rows[3].cost, float, 249.1)                                                                                 \
    F(user_rows[3].labor, float, 250.1)                                                                                \
    F(user_rows[3].qty, float, 251.1)                                                                                  \
    F(user_rows[4].cost, float, 252.1)                                                                                 \
    F(user_rows[4].labor, float, 253.1)                                                                                \
    F(user_rows[4].qty, float, 254.1)                                                                                  \
    F(user_rows[5].cost, float, 255.1)                                                                                 \
    F(user_rows[5].labor, float, 256.1)                                                                                \
    F(user_rows[5].qty, float, 257.1)                                                                                  \
    F(user_rows[6].cost, float, 258.1)                                                                                 \
    F(user_rows[6].labor, float, 259.1)                                                                                \
    F(user_rows[6].qty, float, 260.1)                                                                                  \
    F(user_rows[7].cost, float, 261.1)                                                                                 \
    F(user_rows[7].labor, float, 262.1)                                                                                \
    F(user_rows[7].qty, float, 263.1)                                                                                  \
    F(user_rows[8].cost, float, 264.1)                                                                                 \
    F(user_rows[8].labor, float, 265.1)                                                                                \
    F(user_rows[8].qty, float, 266.1)                                                                                  \
    F(user_rows[9].cost, float, 267.1)                                                                                 \
    F(user_rows[9].labor, float, 268.1)                                                                                \
    F(user_rows[9].qty, float, 269.1)                                                                                  \
    F(project_name_square_feet, float, 270.1)                                                                          \
    F(flojoist_included, std::int16_t, 271)                                                                            \
    F(ver_railing_included, std::int16_t, 272)                                                                         \
    F(form_decking_included, std::int16_t, 273)                                                                        \
    F(slab_included, std::int16_t, 274)                                                                                \
    F(pier_form_included, std::int16_t, 275)                                                                           \
    F(post_form_included, std::int16_t, 276)                                                                           \
    F(rafter_included, std::int16_t, 277)                                                                              \
    F(roofing_included, std::int16_t, 278)                                                                             \
    F(roofsheet_included, std::int16_t, 279)                                                                           \
    F(columns_included, std::int16_t, 280)                                                                             \
    F(railing_form_included, std::int16_t, 281)                                                                        \
    F(stair_form_included, std::int16_t, 282)

// (field, value): texts, and fixed texts of 15 characters
#define GOLDEN_DECK_ESTIMATE_TEXTS(F)                                                                                  \
    F(project_name_project_name, QStringLiteral("Text 284 project_name"))                                              \
    F(project_name_customer_name, QStringLiteral("Text 285 customer_name"))                                            \
    F(project_name_address, QStringLiteral("Text 286 address"))                                                        \
    F(project_name_city, QStringLiteral("Text 287 city"))                                                              \
    F(project_name_state, QStringLiteral("Text 288 state"))                                                            \
    F(project_name_zip_code, QStringLiteral("Text 289 zip_code"))                                                      \
    F(project_name_phone, QStringLiteral("Text 290 phone"))                                                            \
    F(project_name_fax, QStringLiteral("Text 291 fax"))                                                                \
    F(user_rows[4].unit, QStringLiteral("Row 5 unit     "))                                                            \
    F(user_rows[4].name, QStringLiteral("Row 5 name     "))                                                            \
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

// (field, value): the variant, a number
#define GOLDEN_DECK_ESTIMATE_VARIANTS(F) F(railing_form_cost_2x8, 55.123456789)

// A cell of the golden lists: "Materials r<row> c<column>", "Labour r<row> c<column>"
#define GOLDEN_DECK_LIST_CELL(prefix, row, col)                                                                        \
    (QStringLiteral(prefix " r") + QString::number(row) + QStringLiteral(" c") + QString::number(col))
