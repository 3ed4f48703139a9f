/*
 * Builds one deck_estimate that both the clipboard text test and the clipboard sample program turn
 * into text. Any value changed here therefore changes the expected text in both. Some fields hold
 * values chosen to show rounding, grouping or an omission in the copied text.
 */
#pragma once

#include "trellan/model/deck_estimate.h"

// A small deck estimate with a line of most kinds, as the clipboard tests and the spreadsheet reading use it.
inline trellan::deck_estimate small_deck_estimate() {
    trellan::deck_estimate e;
    e.project_name_address = QStringLiteral("7 Pine Rd");
    e.project_name_city = QStringLiteral("Eugene");
    e.project_name_state = QStringLiteral("OR");
    e.project_name_phone = QStringLiteral("541-555-0199");
    // A fax of one space is copied as it stands, as the line "\t\t\t\t \r\n".
    e.project_name_fax = QStringLiteral(" ");
    // The customer name does not appear in the expected text.
    e.project_name_customer_name = QStringLiteral("not copied");
    e.project_name_zip_code = QStringLiteral("97401");
    e.slab_concrete_yards = 4;
    e.slab_labor_cost = 120;
    e.slab_concrete_cost = 480;
    e.project_name_square_feet = 320;
    e.flojoist_one_joists = 14;
    e.flojoist_one_total_feet = 168;
    e.flojoist_one_labor_cost = 84;
    // A wood cost of 201.6 is shown rounded, as $202.
    e.flojoist_one_wood_cost = 201.6f;
    e.flojoist_one_size_2x8 = 1;
    e.form_decking_wood_length_feet = 800;
    // A width of 5.5 inches is shown rounded, as "6  inches wide".
    e.form_decking_board_width_inches = 5.5f;
    e.form_decking_labor_cost = 300;
    e.form_decking_wood_cost = 1200;
    e.stair_form_stringer_count = 3;
    e.stair_form_stringer_length_feet = 7.25f;
    e.stair_form_labor_cost = 250;
    e.stair_form_wood_cost = 180;
    e.stair_form_tread_boards = 12;
    e.stair_form_width_inches = 36;
    e.stair_form_2x12_chosen = 1;
    e.ver_railing_mid_pieces_4x4 = 20;
    e.ver_railing_mid_length_4x4 = 30;
    e.ver_railing_mid_feet_4x4 = 50;
    e.ver_railing_mid_wood_4x4 = 40;
    e.ver_railing_mid_labor_4x4 = 25;
    e.railing_form_feet_2x8 = 40;
    e.railing_form_cost_2x8 = 120.0;
    e.railing_form_labor_2x8 = 60;
    e.pier_form_yards = 1.25f;
    // A cost of 187.5 is shown as $188.
    e.pier_form_yards_cost = 187.5f;
    e.pier_form_yards_labor = 40;
    e.pier_form_yards_listed_qty = 99; // the text takes the yards
    e.awning_roof_forms_opened = 1;
    e.rafter_section1_count = 10;
    e.rafter_section1_length = 12;
    e.rafter_section1_wood_feet = 120;
    e.rafter_section1_labor_cost = 60;
    e.rafter_section1_wood_cost = 180;
    e.rafter_section1_size_4x4 = 1;
    e.roofsheet_section2_other_linear_feet = 300;
    e.roofsheet_section2_other_wood_cost = 150;
    e.roofsheet_section2_other_labor_cost = 75;
    e.roofing_squares = 4;
    e.roofing_roofing_cost = 360;
    e.roofing_labor_cost = 200;
    e.roofing_tar_paper_sqft = 400;
    e.roofing_tar_paper_cost = 40;
    e.columns_column_count = 4;
    e.columns_column_length_feet = 9;
    e.columns_column_labor = 36;
    e.columns_column_cost_4x4 = 90;
    e.columns_column_feet_4x4 = 36;
    e.columns_beam_count = 2;
    e.columns_beam_length_feet = 16;
    e.columns_beam_labor = 32;
    e.columns_beam_cost_2x10 = 96;
    e.columns_beam_feet_2x10 = 32;
    e.form1_joist_hangers_qty = 12;
    e.form1_joist_hangers_labor = 30;
    e.form1_joist_hangers_cost = 45;
    e.form1_bolts_qty = 100;
    e.form1_bolts_cost = 25;
    e.form1_nails_labor = 10; // labour without a cost: no line
    // The tab inside this description comes out as a space, "Cedar stain", and the cost is 3 ×
    // 12.25 = 36.75, shown as $37. Row 2 is left empty, and the expected text holds no line for
    // row 3.
    e.materials_items[1] = {QString(), QStringLiteral("Cedar\tstain"), QStringLiteral("3"), QStringLiteral("gal"),
                            QStringLiteral("12.25")};
    e.materials_items[3] = {QString(), QStringLiteral("after the gap"), QStringLiteral("1"), QStringLiteral("ea"),
                            QStringLiteral("5")};
    // The cost is 8 × 25 = 200. The unit price is printed with two decimals, as $25.00.
    e.labor_mat_items[1] = {QString(), QStringLiteral("Helper"), QStringLiteral("8"), QStringLiteral("hrs"),
                            QStringLiteral("25")};
    // The CR LF inside the description comes out as two spaces, "Sweep  up". The empty quantity
    // leaves " hr" and a bare "$" for the cost.
    e.labor_mat_items[2] = {QString(), QStringLiteral("Sweep\r\nup"), QString(), QStringLiteral("hr"),
                            QStringLiteral("2.5")};
    e.user_rows[2].cost = 99; // the user rows are not copied
    e.user_rows[2].name = QStringLiteral("User input");
    // The totals are shown grouped and without the fraction: 5678.4 gives 5,678, and 6912.4 gives
    // 6,912.
    e.estimate1_labor_total = 1234;
    e.estimate1_materials_total = 5678.4f;
    e.estimate1_grand_total = 6912.4f;
    return e;
}
