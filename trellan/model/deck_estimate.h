#pragma once

#include "common/fixed_text.h"
#include "common/text_grid.h"

#include <QString>
#include <array>
#include <cstdint>

namespace trellan {

// One of the ten extra user rows of a deck estimate; no window edits them and no total counts them.
struct user_row {
    bool operator==(const user_row&) const = default;
    float cost{};  // $
    float labor{}; // $
    float qty{};
    common::Fixed15 name; // "User input" once the default cost file was read
    common::Fixed15 unit;
};

// A user-defined item list: rows 0..240, columns 0..4; rows 1..100 hold description, quantity, unit label and unit
// cost as texts.
using item_grid = common::text_grid<241, 5>;

// Everything one deck estimate holds. Created all zero; one process-wide instance (estimate_module::estimate()).
// Sizes are nominal lumber sizes; lengths are feet unless the name says inches.
struct deck_estimate {
    bool operator==(const deck_estimate&) const = default;

    // include_flags, in their file order: 1 once the trade's calculator has calculated
    std::int16_t flojoist_included{};
    std::int16_t ver_railing_included{};
    std::int16_t form_decking_included{};
    std::int16_t slab_included{};
    std::int16_t pier_form_included{};
    std::int16_t post_form_included{};
    std::int16_t rafter_included{};
    std::int16_t roofing_included{};
    std::int16_t roofsheet_included{};
    std::int16_t columns_included{};
    std::int16_t railing_form_included{};
    std::int16_t stair_form_included{};

    // trade_slab
    float slab_concrete_yards{}; // cubic yards; after "&Add to" the running sum
    float slab_concrete_cost{};  // $
    float slab_labor_cost{};     // $
    float slab_mesh_sqft{};      // only an estimate file gives it a value
    float slab_mesh_per_sqft{};  // carried by the estimate file, read by nothing
    float slab_mesh_cost{};      // nothing computes it; the totals add it

    // trade_flojoist: two independent sets; a size flag is 1 for the size of the set's last calculation
    float flojoist_one_joists{};
    float flojoist_one_total_feet{};
    float flojoist_one_wood_cost{};
    float flojoist_one_labor_cost{};
    float flojoist_one_size_2x4{}, flojoist_one_size_2x6{}, flojoist_one_size_2x8{}, flojoist_one_size_2x10{},
        flojoist_one_size_2x12{}, flojoist_one_size_4x4{}, flojoist_one_size_4x6{};
    float flojoist_two_joists{};
    float flojoist_two_total_feet{};
    float flojoist_two_wood_cost{};
    float flojoist_two_labor_cost{};
    float flojoist_two_size_2x4{}, flojoist_two_size_2x6{}, flojoist_two_size_2x8{}, flojoist_two_size_2x10{},
        flojoist_two_size_2x12{}, flojoist_two_size_4x4{}, flojoist_two_size_4x6{};

    // trade_form_decking
    float form_decking_wood_length_feet{};   // linear feet of boards; after "&Add to" the running sum
    float form_decking_board_width_inches{}; // inches
    float form_decking_wood_cost{};          // $
    float form_decking_labor_cost{};         // $

    // trade_post_form: pieces, height of one post (inches), feet, wood and labour ($) per size
    float post_form_pieces_4x4{}, post_form_post_length_4x4{}, post_form_feet_4x4{}, post_form_wood_cost_4x4{},
        post_form_labor_cost_4x4{};
    float post_form_pieces_4x6{}, post_form_post_length_4x6{}, post_form_feet_4x6{}, post_form_wood_cost_4x6{},
        post_form_labor_cost_4x6{};
    float post_form_pieces_6x6{}, post_form_post_length_6x6{}, post_form_feet_6x6{}, post_form_wood_cost_6x6{},
        post_form_labor_cost_6x6{};

    // trade_railing_form: feet, cost and labour ($) per rail size
    float railing_form_feet_2x4{}, railing_form_cost_2x4{}, railing_form_labor_2x4{};
    float railing_form_feet_2x6{}, railing_form_cost_2x6{}, railing_form_labor_2x6{};
    float railing_form_feet_2x8{};
    // Empty at start, the number 0 after a reset, a single-precision number once computed; empty counts as 0.
    common::Variant railing_form_cost_2x8;
    float railing_form_labor_2x8{};

    // trade_ver_railing: main posts (count, length of one in inches, feet, wood, labour)
    float ver_railing_main_posts_2x4{}, ver_railing_main_post_length_2x4{}, ver_railing_main_feet_2x4{},
        ver_railing_main_wood_2x4{}, ver_railing_main_labor_2x4{};
    float ver_railing_main_posts_2x6{}, ver_railing_main_post_length_2x6{}, ver_railing_main_feet_2x6{},
        ver_railing_main_wood_2x6{}, ver_railing_main_labor_2x6{};
    float ver_railing_main_posts_4x4{}, ver_railing_main_post_length_4x4{}, ver_railing_main_feet_4x4{},
        ver_railing_main_wood_4x4{}, ver_railing_main_labor_4x4{};
    float ver_railing_main_posts_4x6{}, ver_railing_main_post_length_4x6{}, ver_railing_main_feet_4x6{},
        ver_railing_main_wood_4x6{}, ver_railing_main_labor_4x6{};
    float ver_railing_main_posts_6x6{}, ver_railing_main_post_length_6x6{}, ver_railing_main_feet_6x6{},
        ver_railing_main_wood_6x6{}, ver_railing_main_labor_6x6{};
    // mid-pieces (count, length of one in inches, feet, wood, labour)
    float ver_railing_mid_pieces_2x2{}, ver_railing_mid_length_2x2{}, ver_railing_mid_feet_2x2{},
        ver_railing_mid_wood_2x2{}, ver_railing_mid_labor_2x2{};
    float ver_railing_mid_pieces_2x4{}, ver_railing_mid_length_2x4{}, ver_railing_mid_feet_2x4{},
        ver_railing_mid_wood_2x4{}, ver_railing_mid_labor_2x4{};
    float ver_railing_mid_pieces_4x4{}, ver_railing_mid_length_4x4{}, ver_railing_mid_feet_4x4{},
        ver_railing_mid_wood_4x4{}, ver_railing_mid_labor_4x4{};
    // lattice (railing feet, sq ft, sheets, cost, labour); a 2x8 sheet is 16 sq ft, a 4x8 sheet 32
    float ver_railing_lattice_length_2x8{}, ver_railing_lattice_sqft_2x8{}, ver_railing_lattice_sheets_2x8{},
        ver_railing_lattice_cost_2x8{}, ver_railing_lattice_labor_2x8{};
    float ver_railing_lattice_length_4x8{}, ver_railing_lattice_sqft_4x8{}, ver_railing_lattice_sheets_4x8{},
        ver_railing_lattice_cost_4x8{}, ver_railing_lattice_labor_4x8{};

    // trade_pier_form: only the option last priced has a cost above 0
    float pier_form_pier_count{};
    float pier_form_half_sacks{}, pier_form_half_sack_cost{}, pier_form_half_sack_labor{};
    float pier_form_two_thirds_sacks{}, pier_form_two_thirds_sack_cost{}, pier_form_two_thirds_sack_labor{};
    float pier_form_yards{}, pier_form_yards_cost{}, pier_form_yards_labor{};
    // Reserved: the estimate file keeps them; every other writer sets them to 0.
    float pier_form_half_sack_unused_b{}, pier_form_two_thirds_sack_unused_b{};
    // The pier quantities the clipboard text reads; only the piers window's Clear and load write them.
    float pier_form_half_sack_listed_qty{}, pier_form_two_thirds_sack_listed_qty{}, pier_form_yards_listed_qty{};

    // trade_columns: columns 4x4, 4x6, 6x6 and main beams 2x6, 2x8, 2x10, 4x4, 4x6, 6x6
    float columns_column_count{};
    float columns_column_length_feet{};
    float columns_column_feet_4x4{}, columns_column_feet_4x6{}, columns_column_feet_6x6{};
    float columns_column_cost_4x4{}, columns_column_cost_4x6{}, columns_column_cost_6x6{};
    float columns_column_labor{};
    float columns_beam_count{};
    float columns_beam_length_feet{};
    float columns_beam_feet_2x6{}, columns_beam_feet_2x8{}, columns_beam_feet_2x10{}, columns_beam_feet_4x4{},
        columns_beam_feet_4x6{}, columns_beam_feet_6x6{};
    float columns_beam_cost_2x6{}, columns_beam_cost_2x8{}, columns_beam_cost_2x10{}, columns_beam_cost_4x4{},
        columns_beam_cost_4x6{}, columns_beam_cost_6x6{};
    float columns_beam_labor{};
    float columns_wood_total{};  // shown only by the columns window
    float columns_labor_total{}; // likewise

    // trade_stair_form
    float stair_form_stringer_count{};
    float stair_form_stringer_length_feet{};
    float stair_form_stringer_feet{};
    float stair_form_width_inches{}; // one tread board's length
    float stair_form_tread_boards{};
    float stair_form_tread_feet{};
    float stair_form_wood_cost{};
    float stair_form_labor_cost{};
    std::int16_t stair_form_2x10_chosen{}, stair_form_2x12_chosen{};

    // trade_rafter: two sections; a size flag is 1 for the size of the section's last calculation
    float rafter_section1_count{}, rafter_section1_length{}, rafter_section1_wood_feet{}, rafter_section1_wood_cost{},
        rafter_section1_labor_cost{};
    float rafter_section1_size_2x4{}, rafter_section1_size_2x6{}, rafter_section1_size_2x8{},
        rafter_section1_size_2x10{}, rafter_section1_size_2x12{}, rafter_section1_size_4x4{},
        rafter_section1_size_4x6{};
    float rafter_section2_count{}, rafter_section2_length{}, rafter_section2_wood_feet{}, rafter_section2_wood_cost{},
        rafter_section2_labor_cost{};
    float rafter_section2_size_2x4{}, rafter_section2_size_2x6{}, rafter_section2_size_2x8{},
        rafter_section2_size_2x10{}, rafter_section2_size_2x12{}, rafter_section2_size_4x4{},
        rafter_section2_size_4x6{};

    // trade_roofsheet: two sections, 4x8 sheets or boards ("Other")
    float roofsheet_section1_sheets{}, roofsheet_section1_sheet_cost{}, roofsheet_section1_labor_cost{},
        roofsheet_section1_other_linear_feet{}, roofsheet_section1_other_wood_cost{},
        roofsheet_section1_other_labor_cost{};
    float roofsheet_section2_sheets{}, roofsheet_section2_sheet_cost{}, roofsheet_section2_labor_cost{},
        roofsheet_section2_other_linear_feet{}, roofsheet_section2_other_wood_cost{},
        roofsheet_section2_other_labor_cost{};
    float roofsheet_wood_width{}; // inches, both sections

    // trade_roofing
    float roofing_squares{}; // after "&Add to" the running sum of at most two roofs
    float roofing_roofing_cost{};
    float roofing_labor_cost{};
    float roofing_tar_paper_sqft{}; // squares x 100
    float roofing_tar_paper_cost{};

    // general_items: cost ($), labour ($) and quantity of the 16 fixed-list items, in list order
    float form1_joist_hangers_cost{}, form1_joist_hangers_labor{}, form1_joist_hangers_qty{};
    float form1_metal_post_brackets_cost{}, form1_metal_post_brackets_labor{}, form1_metal_post_brackets_qty{};
    float form1_nails_cost{}, form1_nails_labor{}, form1_nails_qty{};
    float form1_screws_cost{}, form1_screws_labor{}, form1_screws_qty{};
    float form1_bolts_cost{}, form1_bolts_labor{}, form1_bolts_qty{};
    float form1_misc_hardware_cost{}, form1_misc_hardware_labor{}, form1_misc_hardware_qty{};
    float form1_paint_cost{}, form1_paint_labor{}, form1_paint_qty{};
    float form1_stain_cost{}, form1_stain_labor{}, form1_stain_qty{};
    float form1_deck_sealer_cost{}, form1_deck_sealer_labor{}, form1_deck_sealer_qty{};
    float form1_labor_digging_cost{}, form1_labor_digging_labor{}, form1_labor_digging_qty{};
    float form1_labor_misc_cost{}, form1_labor_misc_labor{}, form1_labor_misc_qty{};
    float form1_labor_layout_cost{}, form1_labor_layout_labor{}, form1_labor_layout_qty{};
    float form1_store_bought_piers_cost{}, form1_store_bought_piers_labor{}, form1_store_bought_piers_qty{};
    float form1_blueprints_cost{}, form1_blueprints_labor{}, form1_blueprints_qty{};
    float form1_building_permit_cost{}, form1_building_permit_labor{}, form1_building_permit_qty{};
    float form1_facia_wood_cost{}, form1_facia_wood_labor{}, form1_facia_wood_qty{};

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
    QString project_name_customer_name;
    QString project_name_address;
    QString project_name_city;
    QString project_name_state;
    QString project_name_zip_code;
    QString project_name_phone;
    QString project_name_fax;
    float project_name_square_feet{};

    // estimate_totals
    float estimate1_materials_total{};
    float estimate1_labor_total{};
    float estimate1_grand_total{};
    double estimate1_general_materials_total{}; // the 16 general-item costs
    double estimate1_general_labor_total{};     // the 16 general-item labour amounts

    // Process-wide values beside the record: neither saved nor reset.
    double menu1_material_item_code{}; // 1 materials list, 2 labour list, 3..18 a general item
    std::int16_t menu1_exit_after_save{};
    QString printbox_print_date;
    std::int16_t printbox_line_count{};
    float shared_length_feet{}; // the deck's length and width, typed in the joists and decking windows
    float shared_width_feet{};
    float shared_slab_railing_length_feet{};
    QString shared_string_scratch;
    QString shared_save_path;
    std::int16_t awning_roof_forms_opened{}; // cover windows opened
    float shared_grid_row{};                 // the row cursor of the user lists and the recomputation
};

} // namespace trellan
