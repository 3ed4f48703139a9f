// Written by make_golden.py from the record table; do not edit.
#pragma once

// deck.dst: (field, type, value, the record in which it is first read)
#define GOLDEN_DECK_COSTS(F)                                                                                           \
    F(cost2_roof_sheet_4x8_per_sheet, float, 1.1, 1)                                                                   \
    F(cost2_roof_sheet_labor_per_sqft, float, 2.1, 1)                                                                  \
    F(cost2_roof_other_per_foot, float, 3.1, 1)                                                                        \
    F(cost2_roof_other_labor_per_foot, float, 4.1, 1)                                                                  \
    F(cost2_roofing_per_square, float, 5.1, 1)                                                                         \
    F(cost2_roofing_labor_per_square, float, 6.1, 1)                                                                   \
    F(cost2_concrete_per_yard, double, 7.123456789, 1)                                                                 \
    F(cost2_concrete_labor_per_yard, double, 8.123456789, 1)                                                           \
    F(costform_framing_labor_per_foot, float, 9.1, 1)                                                                  \
    F(cost2_tar_paper_per_sqft, float, 10.1, 1)                                                                        \
    F(flojoist_wood_per_foot, double, 11.123456789, 2)                                                                 \
    F(cost2_decking_wood_per_foot, double, 13.123456789, 2)                                                            \
    F(cost2_decking_labor_per_foot, double, 14.123456789, 2)                                                           \
    F(costform_post_4x4_wood_per_foot, float, 15.1, 2)                                                                 \
    F(costform_post_4x6_wood_per_foot, float, 16.1, 2)                                                                 \
    F(costform_post_6x6_wood_per_foot, float, 17.1, 2)                                                                 \
    F(costform_post_labor_per_foot, float, 18.1, 2)                                                                    \
    F(cost_file_spare_1, float, 19.1, 2)                                                                               \
    F(costform_stair_labor_per_foot, float, 20.1, 2)                                                                   \
    F(costform_railing_2x2_wood_per_foot, float, 21.1, 3)                                                              \
    F(costform_railing_4x4_wood_per_foot, float, 22.1, 3)                                                              \
    F(costform_railing_4x6_wood_per_foot, float, 23.1, 3)                                                              \
    F(costform_railing_6x6_wood_per_foot, float, 24.1, 3)                                                              \
    F(costform_railing_2x4_wood_per_foot, float, 25.1, 3)                                                              \
    F(costform_railing_2x6_wood_per_foot, float, 26.1, 3)                                                              \
    F(costform_railing_2x8_wood_per_foot, float, 27.1, 3)                                                              \
    F(costform_railing_labor_per_foot, float, 28.1, 3)                                                                 \
    F(cost_file_spare_2, float, 29.1, 4)                                                                               \
    F(cost_file_spare_3, float, 30.1, 4)                                                                               \
    F(cost_file_spare_4, float, 31.1, 4)                                                                               \
    F(cost_file_spare_5, float, 32.1, 4)                                                                               \
    F(cost_file_spare_6, float, 33.1, 4)                                                                               \
    F(cost_file_spare_7, float, 34.1, 4)                                                                               \
    F(cost2_pier_labor_each, float, 36.1, 4)                                                                           \
    F(cost2_half_sack_each, float, 37.1, 4)                                                                            \
    F(cost2_two_thirds_sack_each, float, 38.1, 4)                                                                      \
    F(cost_file_spare_8, float, 39.1, 5)                                                                               \
    F(costform_framing_2x4_wood_per_foot, float, 40.1, 5)                                                              \
    F(costform_framing_2x6_wood_per_foot, float, 41.1, 5)                                                              \
    F(costform_framing_2x8_wood_per_foot, float, 42.1, 5)                                                              \
    F(costform_framing_2x10_wood_per_foot, float, 43.1, 5)                                                             \
    F(costform_framing_2x12_wood_per_foot, float, 44.1, 5)                                                             \
    F(costform_framing_4x4_wood_per_foot, float, 45.1, 5)                                                              \
    F(costform_framing_4x6_wood_per_foot, float, 46.1, 5)                                                              \
    F(costform_framing_6x6_wood_per_foot, float, 47.1, 5)                                                              \
    F(cost_file_spare_9, float, 48.1, 5)                                                                               \
    F(costform_lattice_2x8_per_sheet, float, 49.1, 5)                                                                  \
    F(costform_lattice_4x8_per_sheet, float, 50.1, 5)
