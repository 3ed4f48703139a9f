/*
 * Gives tests one inline filler, with no state of its own, that writes straight into the estimate
 * and unit-cost records passed to it. Single fields are assigned one by one. Groups of like
 * fields, namely the twelve sheetrock counts and the twenty-one included flags, are set through
 * loops over member pointers. Fixed-list items, user rows and both user lists get values from
 * their position, so each row differs and can be told apart in the output.
 */
#pragma once

#include "estimator/model/general_items.h"
#include "estimator/model/house_estimate.h"
#include "estimator/model/house_unit_costs.h"

namespace test_support {

// Every trade priced (quantities for the recomputation to price), every fixed-list item and user row, both user
// lists full to their 100 rows, and the project data. The unit costs are set where the sample file may have none.
inline void fill_full_estimate(estimator::house_estimate& e, estimator::house_unit_costs& c) {
    // The three insulation prices and the custom name are set on the unit costs; everything after
    // this goes into the estimate.
    c.insulat_cost_r11_per_sqft = 0.45f;
    c.insulat_cost_r19_per_sqft = 0.65f;
    c.insulat_cost_custom_per_sqft = 0.85f;
    c.insulat_cost_custom_name = QStringLiteral("R30");
    e.footing_concrete_yards = 22;
    e.footing_vertical_bars = 40;
    e.footing_vertical_bar_length = 30;
    e.footing_horizontal_feet = 640;
    e.stemwall_concrete_yards = 14;
    e.stemwall_vertical_bars = 60;
    e.stemwall_vertical_bar_length = 36;
    e.stemwall_horizontal_feet = 480;
    e.slab_concrete_yards = 31;
    e.slab_mesh_sqft = 1850;
    e.stucco_yards = 9;
    e.stucco_mesh_sqft = 2400;
    e.block_count = 820;
    e.block_vertical_bars = 70;
    e.block_vertical_bar_length = 96;
    e.block_horizontal_feet = 900;
    e.block_grout_yards = 6;
    e.grout_yards = 4;
    e.rebar_vertical_bars = 24;
    e.rebar_vertical_bar_length = 48;
    e.rebar_horizontal_feet = 300;
    e.ceiling_one_joists = 42;
    e.ceiling_one_total_feet = 672;
    e.ceiling_two_joists = 18;
    e.ceiling_two_total_feet = 252;
    e.ceiling_one_insulation_sqft = 1400;
    // The ceilings and floor-joist sections each get 1 on a different insulation kind: R19 and
    // other for the ceilings, R11 and R19 for the floor joists.
    e.ceiling_one_r19_cost = 1;
    e.ceiling_two_insulation_sqft = 600;
    e.ceiling_two_other_insulation_cost = 1;
    e.woodwall_2x4_studs = 310;
    e.shared_height_feet = 8;
    e.woodwall_2x4_plate_length = 1100;
    e.woodwall_2x4_wood_length = 3580;
    e.woodwall_2x4_insulation_sqft = 2200;
    e.woodwall_2x6_studs = 120;
    e.woodwall_2x6_stud_length = 9;
    e.woodwall_2x6_plate_length = 420;
    e.woodwall_2x6_wood_length = 1500;
    e.woodwall_2x6_insulation_sqft = 900;
    e.flojoist_one_joists = 36;
    e.flojoist_one_total_feet = 576;
    e.flojoist_one_insulation_sqft = 1200;
    e.flojoist_one_r11_cost = 1;
    e.flojoist_two_joists = 20;
    e.flojoist_two_total_feet = 280;
    e.flojoist_two_insulation_sqft = 500;
    e.flojoist_two_r19_cost = 1;
    e.flosheet_sheets = 58;
    e.flosheet_other_linear_feet = 320;
    e.flosheet_other_wood_width = 6;
    e.siding_4x8_sheets = 64;
    e.siding_4x9_sheets = 22;
    e.siding_other_linear_feet = 450;
    e.siding_wood_width = 8;
    // Walks the twelve sheetrock sheet counts (walls and ceiling, 1/2 and 5/8 thick, 4x8, 4x10 and
    // 4x12) and sets each to 24.
    for (float estimator::house_estimate::*sheets :
         {&estimator::house_estimate::sheetrock_walls_half_4x8_sheets,
          &estimator::house_estimate::sheetrock_walls_half_4x10_sheets,
          &estimator::house_estimate::sheetrock_walls_half_4x12_sheets,
          &estimator::house_estimate::sheetrock_walls_five_eighths_4x8_sheets,
          &estimator::house_estimate::sheetrock_walls_five_eighths_4x10_sheets,
          &estimator::house_estimate::sheetrock_walls_five_eighths_4x12_sheets,
          &estimator::house_estimate::sheetrock_ceiling_half_4x8_sheets,
          &estimator::house_estimate::sheetrock_ceiling_half_4x10_sheets,
          &estimator::house_estimate::sheetrock_ceiling_half_4x12_sheets,
          &estimator::house_estimate::sheetrock_ceiling_five_eighths_4x8_sheets,
          &estimator::house_estimate::sheetrock_ceiling_five_eighths_4x10_sheets,
          &estimator::house_estimate::sheetrock_ceiling_five_eighths_4x12_sheets})
        e.*sheets = 24;
    e.paint_exterior_gallons = 18;
    e.paint_exterior_sqft = 3100;
    e.paint_interior_gallons = 26;
    e.paint_interior_sqft = 5200;
    e.roofsheet_sheets = 70;
    e.roofsheet_other_linear_feet = 260;
    e.roofsheet_wood_width = 6;
    e.roofsheet_other_used = 1;
    e.roofing_squares = 24;
    e.rafter_section1_count = 32;
    e.rafter_section1_length = 16;
    e.rafter_section1_wood_feet = 512;
    e.rafter_section2_count = 14;
    e.rafter_section2_length = 12;
    e.rafter_section2_wood_feet = 168;
    e.basement_soil_yards = 180;
    e.basement_excavation_hours = 14.5f;
    e.trench_soil_yards = 45;
    e.trench_excavation_hours = 3.25f;
    e.elect_switches = 28;
    e.elect_outlets = 64;
    e.elect_boxes = 92;
    e.elect_feet_14 = 1200;
    e.elect_feet_12 = 900;
    e.elect_feet_10 = 150;
    e.elect_feet_8 = 60;
    e.elect_feet_6 = 45;
    e.elect_panel_wire_size = QStringLiteral("2/0");
    e.elect_panel_wire_feet = 40;
    // The 200 amp panel is the one chosen, and it is given a price of 640.
    e.elect_panel_200_chosen = 1;
    e.elect_panel_200_cost = 640;
    e.elect_water_heater_cost = 180;
    e.elect_water_heater_wired = 1;
    e.elect_dryer_cost = 140;
    e.elect_dryer_wired = 1;
    e.elect_stove_cost = 160;
    e.elect_stove_wired = 1;
    e.plumbing_abs_1_5_feet = 90;
    e.plumbing_abs_2_feet = 120;
    e.plumbing_abs_3_feet = 70;
    e.plumbing_abs_4_feet = 60;
    e.plumbing_copper_feet = 240;
    e.plumbing_kitchen_sinks = 1;
    e.plumbing_kitchen_sink_material = 420;
    e.plumbing_kitchen_sink_labor = 150;
    e.plumbing_showers = 2;
    e.plumbing_shower_material = 780;
    e.plumbing_shower_labor = 300;
    e.plumbing_bathroom_sinks = 3;
    e.plumbing_bathroom_sink_material = 540;
    e.plumbing_bathroom_sink_labor = 210;
    e.plumbing_bathtubs = 1;
    e.plumbing_bathtub_material = 610;
    e.plumbing_bathtub_labor = 240;
    e.plumbing_toilets = 3;
    e.plumbing_toilet_material = 690;
    e.plumbing_toilet_labor = 270;
    // Turns on all twenty-one included flags through member pointers, one for each trade above.
    for (int16_t estimator::house_estimate::*flag :
         {&estimator::house_estimate::footing_included,  &estimator::house_estimate::stemwall_included,
          &estimator::house_estimate::slab_included,     &estimator::house_estimate::trench_included,
          &estimator::house_estimate::basement_included, &estimator::house_estimate::block_included,
          &estimator::house_estimate::grout_included,    &estimator::house_estimate::rebar_included,
          &estimator::house_estimate::flojoist_included, &estimator::house_estimate::flosheet_included,
          &estimator::house_estimate::woodwall_included, &estimator::house_estimate::ceiling_included,
          &estimator::house_estimate::rafter_included,   &estimator::house_estimate::roofsheet_included,
          &estimator::house_estimate::roofing_included,  &estimator::house_estimate::siding_included,
          &estimator::house_estimate::stucco_included,   &estimator::house_estimate::sheetrock_included,
          &estimator::house_estimate::paint_included,    &estimator::house_estimate::elect_included,
          &estimator::house_estimate::plumbing_included})
        e.*flag = 1;

    // Numbers the fixed-list items by position i. For example, the eighth item (i = 7) gets cost
    // 100 + 25 × 7 = 275, labor 40 + 5 × 7 = 75 and quantity 1 + 7 % 7 = 1, so quantities cycle
    // through 1 to 7.
    int i = 0;
    for (const estimator::general_item& item : estimator::general_items()) {
        e.*item.cost = float(100 + 25 * i);
        e.*item.labor = float(40 + 5 * i);
        e.*item.qty = float(1 + i % 7);
        ++i;
    }
    // Fills user rows 0 to 9, the k-th with quantity k, cost 50k and labor 20k; for example, k = 3
    // gives quantity 3, cost 150 and labor 60.
    for (int k = 1; k <= 10; ++k) {
        estimator::user_row& row = e.user_rows[size_t(k - 1)];
        row.name = QStringLiteral("Extra %1").arg(k);
        row.unit = QStringLiteral("each");
        row.qty = float(k);
        row.cost = 50.0 * k;
        row.labor = 20.0 * k;
    }
    // Fills rows 1 to 100 of both lists and leaves row 0 as it is, so each grid must hold at least
    // 101 rows. For example, r = 9 gives materials quantity 1 at unit cost 11.5, and labor
    // quantity 5 at 39.
    for (int r = 1; r <= 100; ++r) {
        e.materials_items[size_t(r)] = {QString(), QStringLiteral("Material %1").arg(r), QString::number(r % 9 + 1),
                                        QStringLiteral("pcs"), QString::number(2.5 + r)};
        e.labor_mat_items[size_t(r)] = {QString(), QStringLiteral("Labour %1").arg(r), QString::number(r % 5 + 1),
                                        QStringLiteral("hrs"), QString::number(30 + r)};
    }
    // The project data comes last; the zip code is left as it was.
    e.project_name_project_name = QStringLiteral("Miller residence");
    e.project_name_square_feet = 2150;
    e.project_name_customer_name = QStringLiteral("Dana Miller");
    e.project_name_address = QStringLiteral("1204 Cedar Lane");
    e.project_name_city = QStringLiteral("Springfield");
    e.project_name_state = QStringLiteral("OR");
    e.project_name_phone = QStringLiteral("541-555-0134");
    e.project_name_fax = QStringLiteral("541-555-0135");
}

} // namespace test_support
