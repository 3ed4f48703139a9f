/*
 * Fills a deck_unit_costs table in place with a distinct price for each field it sets, so the
 * worksheet and print tests can check that each value lands in its own slot.
 */
#pragma once

#include "trellan/model/deck_unit_costs.h"

namespace test_support {

// A different price for every value of the table, so that a price in the wrong place shows.
inline void fill_every_deck_price(trellan::deck_unit_costs& c) {
    // Each price has at most two decimals, so it prints exactly in the two-decimal pattern. The
    // concrete yard, 1234.5, is the one that needs a thousands separator and prints as 1,234.50.
    c.costform_railing_2x2_wood_per_foot = 0.85f;
    c.costform_railing_2x4_wood_per_foot = 1.05f;
    c.costform_railing_2x6_wood_per_foot = 1.45f;
    c.costform_railing_2x8_wood_per_foot = 1.95f;
    c.costform_railing_4x4_wood_per_foot = 2.35f;
    c.costform_railing_4x6_wood_per_foot = 3.15f;
    c.costform_railing_6x6_wood_per_foot = 4.75f;
    c.costform_lattice_2x8_per_sheet = 12.5f;
    c.costform_lattice_4x8_per_sheet = 21.75f;
    c.costform_railing_labor_per_foot = 3.25f;
    c.costform_post_4x4_wood_per_foot = 2.6f;
    c.costform_post_4x6_wood_per_foot = 3.4f;
    c.costform_post_6x6_wood_per_foot = 5.2f;
    c.costform_post_labor_per_foot = 1.15f;
    c.costform_framing_2x4_wood_per_foot = 0.55f;
    c.costform_framing_2x6_wood_per_foot = 0.8f;
    c.costform_framing_2x8_wood_per_foot = 1.1f;
    c.costform_framing_2x10_wood_per_foot = 1.4f;
    c.costform_framing_2x12_wood_per_foot = 1.7f;
    c.costform_framing_4x4_wood_per_foot = 2.2f;
    c.costform_framing_4x6_wood_per_foot = 2.9f;
    c.costform_framing_6x6_wood_per_foot = 4.4f;
    c.costform_framing_labor_per_foot = 0.65f;
    // Neither 9.25 nor 7.75 appears in the expected worksheet lines, so either one showing up
    // means a field the sheet leaves out was printed.
    c.costform_stair_labor_per_foot = 9.25f; // not on the worksheet
    c.cost2_decking_wood_per_foot = 2.05;
    c.cost2_decking_labor_per_foot = 1.35;
    c.cost2_concrete_per_yard = 1234.5;
    c.cost2_concrete_labor_per_yard = 48;
    c.cost2_half_sack_each = 3.95f;
    c.cost2_two_thirds_sack_each = 5.45f;
    c.cost2_pier_labor_each = 15;
    c.cost2_roof_sheet_4x8_per_sheet = 18.25f;
    c.cost2_roof_sheet_labor_per_sqft = 0.45f;
    c.cost2_roof_other_per_foot = 1.65f;
    c.cost2_roof_other_labor_per_foot = 0.95f;
    c.cost2_roofing_per_square = 95.5f;
    c.cost2_tar_paper_per_sqft = 0.07f;
    c.cost2_roofing_labor_per_square = 62;
    c.flojoist_wood_per_foot = 7.75; // not on the worksheet
}

} // namespace test_support
