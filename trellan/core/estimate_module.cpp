#include "trellan/core/estimate_module.h"

#include "common/materials_list.h"
#include "trellan/core/general_items.h"
#include "trellan/core/model_hooks.h"

namespace trellan::estimate_module {

deck_estimate& estimate() {
    static deck_estimate record;
    return record;
}

deck_unit_costs& costs() {
    static deck_unit_costs table;
    return table;
}

namespace {

void zero_trades(deck_estimate& e) {
    // trade_slab (the mesh price is the file's, not the project's)
    e.slab_concrete_yards = 0;
    e.slab_concrete_cost = 0;
    e.slab_labor_cost = 0;
    e.slab_mesh_sqft = 0;
    e.slab_mesh_cost = 0;
    // trade_flojoist
    for (float* f : {&e.flojoist_one_joists,     &e.flojoist_one_total_feet, &e.flojoist_one_wood_cost,
                     &e.flojoist_one_labor_cost, &e.flojoist_one_size_2x4,   &e.flojoist_one_size_2x6,
                     &e.flojoist_one_size_2x8,   &e.flojoist_one_size_2x10,  &e.flojoist_one_size_2x12,
                     &e.flojoist_one_size_4x4,   &e.flojoist_one_size_4x6,   &e.flojoist_two_joists,
                     &e.flojoist_two_total_feet, &e.flojoist_two_wood_cost,  &e.flojoist_two_labor_cost,
                     &e.flojoist_two_size_2x4,   &e.flojoist_two_size_2x6,   &e.flojoist_two_size_2x8,
                     &e.flojoist_two_size_2x10,  &e.flojoist_two_size_2x12,  &e.flojoist_two_size_4x4,
                     &e.flojoist_two_size_4x6})
        *f = 0;
    // trade_form_decking
    e.form_decking_wood_cost = 0;
    e.form_decking_labor_cost = 0;
    e.form_decking_wood_length_feet = 0;
    e.form_decking_board_width_inches = 0;
    // trade_post_form
    for (float* f :
         {&e.post_form_pieces_4x4, &e.post_form_post_length_4x4, &e.post_form_feet_4x4, &e.post_form_wood_cost_4x4,
          &e.post_form_labor_cost_4x4, &e.post_form_pieces_4x6, &e.post_form_post_length_4x6, &e.post_form_feet_4x6,
          &e.post_form_wood_cost_4x6, &e.post_form_labor_cost_4x6, &e.post_form_pieces_6x6,
          &e.post_form_post_length_6x6, &e.post_form_feet_6x6, &e.post_form_wood_cost_6x6, &e.post_form_labor_cost_6x6})
        *f = 0;
    // trade_railing_form: the 2x8 cost becomes the number 0, no longer empty
    e.railing_form_feet_2x4 = 0;
    e.railing_form_cost_2x4 = 0;
    e.railing_form_labor_2x4 = 0;
    e.railing_form_feet_2x6 = 0;
    e.railing_form_cost_2x6 = 0;
    e.railing_form_labor_2x6 = 0;
    e.railing_form_feet_2x8 = 0;
    e.railing_form_cost_2x8 = common::Variant{0.0};
    e.railing_form_labor_2x8 = 0;
    // trade_ver_railing
    for (float* f :
         {&e.ver_railing_main_posts_2x4,       &e.ver_railing_main_post_length_2x4, &e.ver_railing_main_feet_2x4,
          &e.ver_railing_main_wood_2x4,        &e.ver_railing_main_labor_2x4,       &e.ver_railing_main_posts_2x6,
          &e.ver_railing_main_post_length_2x6, &e.ver_railing_main_feet_2x6,        &e.ver_railing_main_wood_2x6,
          &e.ver_railing_main_labor_2x6,       &e.ver_railing_main_posts_4x4,       &e.ver_railing_main_post_length_4x4,
          &e.ver_railing_main_feet_4x4,        &e.ver_railing_main_wood_4x4,        &e.ver_railing_main_labor_4x4,
          &e.ver_railing_main_posts_4x6,       &e.ver_railing_main_post_length_4x6, &e.ver_railing_main_feet_4x6,
          &e.ver_railing_main_wood_4x6,        &e.ver_railing_main_labor_4x6,       &e.ver_railing_main_posts_6x6,
          &e.ver_railing_main_post_length_6x6, &e.ver_railing_main_feet_6x6,        &e.ver_railing_main_wood_6x6,
          &e.ver_railing_main_labor_6x6,       &e.ver_railing_mid_pieces_2x2,       &e.ver_railing_mid_length_2x2,
          &e.ver_railing_mid_feet_2x2,         &e.ver_railing_mid_wood_2x2,         &e.ver_railing_mid_labor_2x2,
          &e.ver_railing_mid_pieces_2x4,       &e.ver_railing_mid_length_2x4,       &e.ver_railing_mid_feet_2x4,
          &e.ver_railing_mid_wood_2x4,         &e.ver_railing_mid_labor_2x4,        &e.ver_railing_mid_pieces_4x4,
          &e.ver_railing_mid_length_4x4,       &e.ver_railing_mid_feet_4x4,         &e.ver_railing_mid_wood_4x4,
          &e.ver_railing_mid_labor_4x4,        &e.ver_railing_lattice_length_2x8,   &e.ver_railing_lattice_sqft_2x8,
          &e.ver_railing_lattice_sheets_2x8,   &e.ver_railing_lattice_cost_2x8,     &e.ver_railing_lattice_labor_2x8,
          &e.ver_railing_lattice_length_4x8,   &e.ver_railing_lattice_sqft_4x8,     &e.ver_railing_lattice_sheets_4x8,
          &e.ver_railing_lattice_cost_4x8,     &e.ver_railing_lattice_labor_4x8})
        *f = 0;
    // trade_rafter
    for (float* f : {&e.rafter_section1_count,     &e.rafter_section1_length,     &e.rafter_section1_wood_feet,
                     &e.rafter_section1_wood_cost, &e.rafter_section1_labor_cost, &e.rafter_section1_size_2x4,
                     &e.rafter_section1_size_2x6,  &e.rafter_section1_size_2x8,   &e.rafter_section1_size_2x10,
                     &e.rafter_section1_size_2x12, &e.rafter_section1_size_4x4,   &e.rafter_section1_size_4x6,
                     &e.rafter_section2_count,     &e.rafter_section2_length,     &e.rafter_section2_wood_feet,
                     &e.rafter_section2_wood_cost, &e.rafter_section2_labor_cost, &e.rafter_section2_size_2x4,
                     &e.rafter_section2_size_2x6,  &e.rafter_section2_size_2x8,   &e.rafter_section2_size_2x10,
                     &e.rafter_section2_size_2x12, &e.rafter_section2_size_4x4,   &e.rafter_section2_size_4x6})
        *f = 0;
    // trade_roofsheet (the board width stays)
    for (float* f :
         {&e.roofsheet_section1_sheets, &e.roofsheet_section1_sheet_cost, &e.roofsheet_section1_labor_cost,
          &e.roofsheet_section1_other_linear_feet, &e.roofsheet_section1_other_wood_cost,
          &e.roofsheet_section1_other_labor_cost, &e.roofsheet_section2_sheets, &e.roofsheet_section2_sheet_cost,
          &e.roofsheet_section2_labor_cost, &e.roofsheet_section2_other_linear_feet,
          &e.roofsheet_section2_other_wood_cost, &e.roofsheet_section2_other_labor_cost})
        *f = 0;
    // trade_roofing
    e.roofing_roofing_cost = 0;
    e.roofing_squares = 0;
    e.roofing_labor_cost = 0;
    e.roofing_tar_paper_sqft = 0;
    e.roofing_tar_paper_cost = 0;
    // trade_pier_form (the pier count and the listed quantities stay)
    for (float* f : {&e.pier_form_half_sacks, &e.pier_form_half_sack_cost, &e.pier_form_half_sack_labor,
                     &e.pier_form_two_thirds_sacks, &e.pier_form_two_thirds_sack_cost,
                     &e.pier_form_two_thirds_sack_labor, &e.pier_form_yards, &e.pier_form_yards_cost,
                     &e.pier_form_yards_labor, &e.pier_form_half_sack_unused_b, &e.pier_form_two_thirds_sack_unused_b})
        *f = 0;
    // trade_columns (the column and beam feet stay)
    for (float* f : {&e.columns_column_cost_4x4, &e.columns_column_cost_4x6, &e.columns_column_cost_6x6,
                     &e.columns_column_labor, &e.columns_beam_labor, &e.columns_beam_cost_2x6, &e.columns_beam_cost_2x8,
                     &e.columns_beam_cost_2x10, &e.columns_beam_cost_4x4, &e.columns_beam_cost_4x6,
                     &e.columns_beam_cost_6x6, &e.columns_column_count, &e.columns_beam_count, &e.columns_wood_total,
                     &e.columns_labor_total, &e.columns_beam_length_feet, &e.columns_column_length_feet})
        *f = 0;
    // trade_stair_form (the tread boards stay)
    e.stair_form_stringer_length_feet = 0;
    e.stair_form_width_inches = 0;
    e.stair_form_tread_feet = 0;
    e.stair_form_labor_cost = 0;
    e.stair_form_wood_cost = 0;
    e.stair_form_2x10_chosen = 0;
    e.stair_form_2x12_chosen = 0;
    e.stair_form_stringer_count = 0;
    e.stair_form_stringer_feet = 0;
}

void zero_include_flags(deck_estimate& e) {
    for (std::int16_t* flag :
         {&e.flojoist_included, &e.ver_railing_included, &e.form_decking_included, &e.slab_included,
          &e.pier_form_included, &e.post_form_included, &e.rafter_included, &e.roofing_included, &e.roofsheet_included,
          &e.columns_included, &e.railing_form_included, &e.stair_form_included})
        *flag = 0;
}

} // namespace

void reset_estimate() {
    deck_estimate& e = estimate();
    zero_trades(e);
    for (const general_item& item : general_items()) {
        e.*item.cost = 0;
        e.*item.labor = 0;
        e.*item.qty = 0;
    }
    zero_include_flags(e);
    const QString blank = QStringLiteral(" ");
    e.project_name_project_name = blank;
    e.project_name_customer_name = blank;
    e.project_name_address = blank;
    e.project_name_city = blank;
    e.project_name_state = blank;
    e.project_name_zip_code = blank;
    e.project_name_phone = blank;
    e.project_name_fax = blank;
    e.project_name_square_feet = 0;
    e.estimate1_grand_total = 0;
    e.estimate1_materials_total = 0;
    e.estimate1_labor_total = 0;
    e.materails_total = 0;
    e.labor_mat_total = 0;
    e.estimate1_general_materials_total = 0;
    e.estimate1_general_labor_total = 0;
    for (item_grid* grid : {&e.materails_items, &e.materails_scratch, &e.labor_mat_scratch, &e.labor_mat_items})
        for (auto& row : *grid)
            for (QString& cell : row)
                cell.clear();
    fill_materials_list();
    if (hooks().estimate_replaced) hooks().estimate_replaced();
}

QStringList materials_list_lines(const deck_estimate& e) {
    return common::materials_list_lines(e, general_items());
}

void fill_materials_list() {
    // The main window fills its own list when it loads.
    if (hooks().show_materials_list) hooks().show_materials_list(materials_list_lines(estimate()));
}

} // namespace trellan::estimate_module
