/*
 * Writes and reads a deck estimate file as one table of records, each a list of fields bound to
 * members of deck_estimate, followed by the cells of the two user item grids. estimate_file_layout
 * builds the table once; estimate_file_bytes walks it with a writer and read_estimate_file walks
 * the same table with a reader, so the position of a field in the table is its position in the
 * file. Record 1 is a stamp that the reader checks before anything else, and a mismatch ends the
 * read with false. After the records, the materials grid and then the labour grid follow, and the
 * two grids must be read in the order they were written. Only members named in the table travel
 * through the file.
 */
#include "trellan/model/estimate_layout.h"

namespace trellan {

using Estimate = deck_estimate;
using common::field;

namespace {

// A field of user row K (1..10).
template <int K, auto Member> common::RecordField<Estimate> user_row_field() {
    // Each call makes one field bound to Member of a single row of user_rows, with the row fixed
    // at compile time by K. K counts from 1 as the rows are numbered, so K = 3 stands for
    // user_rows[2]. The table below names rows 3 to 10 for cost, labour and quantity, and rows 5
    // to 10 for name and unit.
    return common::element_field<Estimate, &Estimate::user_rows, K, Member>();
}

// Record 1: written as the integer 100; any other first field, a text included, is not a deck estimate.
common::RecordField<Estimate> stamp_field() {
    // The writer always puts the stamp as an integer. The reader accepts the file only when the
    // first value is a number equal to that stamp; it does not require the value to be an integer.
    return {[](common::RecordWriter& w, const Estimate&) { w.integer(estimate_file_stamp); },
            [](common::RecordReader& r, Estimate&) {
                // The value is read as a variant rather than as a number, so that a text standing
                // in the first place can be seen and turned away instead of being taken as a
                // value.
                const common::Variant stamp = r.variant();
                // get_if gives null when the variant holds anything other than a double. For
                // example, the text "100" yields null and is refused, the number 100 passes, and
                // 100.5 is refused.
                const double* number = std::get_if<double>(&stamp);
                // The throw leaves read_records at its first record, before any deck_estimate
                // member has been read. It is caught only in read_estimate_file, which turns it
                // into false.
                if (!number || *number != estimate_file_stamp) throw not_a_deck_estimate{};
            }};
}

// Written as an empty text in quotes; what stands there is read and dropped.
common::RecordField<Estimate> empty_text_field() {
    // The slot exists only to keep the fields after it in their places. Whatever text a file holds
    // here is read and discarded, so it never reaches the estimate, and a save always puts an
    // empty text back.
    return {[](common::RecordWriter& w, const Estimate&) { w.text(QString()); },
            [](common::RecordReader& r, Estimate&) { r.text(); }};
}

} // namespace

// Where a field stands twice (records 17, 18 and 35) both places hold its value and the later one is kept.
const common::RecordLayout<Estimate>& estimate_file_layout() {
    // The table is a function-local static, so it is built on the first call and shared by every
    // later write and read. Each braced list is one record, and the order of fields within it is
    // their order in the file. Reordering, adding or dropping a field therefore moves every field
    // after it, and saved files would then be read into the wrong members. A spare_field keeps a
    // position in the record without binding a member: one sits in R14 between the yards labour
    // and the listed quantities, and three sit in R26 between the building permit and the facia
    // wood. Duplicated fields work like this: if R17 holds 12 in its first field and 14 in its
    // seventh, roofsheet_section1_sheets ends up as 14. A save writes the same value in both
    // places.
    static const common::RecordLayout<Estimate> layout = {
        {stamp_field()},
        {
            // R2
            field<Estimate, &Estimate::roofing_tar_paper_cost>(),
            field<Estimate, &Estimate::slab_mesh_per_sqft>(),
            field<Estimate, &Estimate::slab_mesh_sqft>(),
            field<Estimate, &Estimate::slab_concrete_cost>(),
            field<Estimate, &Estimate::slab_concrete_yards>(),
            field<Estimate, &Estimate::slab_labor_cost>(),
        },
        {
            // R3
            field<Estimate, &Estimate::flojoist_one_joists>(),
            field<Estimate, &Estimate::flojoist_one_total_feet>(),
            field<Estimate, &Estimate::flojoist_one_wood_cost>(),
            field<Estimate, &Estimate::flojoist_one_labor_cost>(),
            field<Estimate, &Estimate::flojoist_two_joists>(),
            field<Estimate, &Estimate::flojoist_two_total_feet>(),
            field<Estimate, &Estimate::flojoist_two_wood_cost>(),
            field<Estimate, &Estimate::flojoist_two_labor_cost>(),
        },
        {
            // R4
            field<Estimate, &Estimate::flojoist_one_size_2x4>(),
            field<Estimate, &Estimate::flojoist_one_size_2x6>(),
            field<Estimate, &Estimate::flojoist_one_size_2x8>(),
            field<Estimate, &Estimate::flojoist_one_size_2x10>(),
            field<Estimate, &Estimate::flojoist_one_size_2x12>(),
            field<Estimate, &Estimate::flojoist_one_size_4x4>(),
            field<Estimate, &Estimate::flojoist_one_size_4x6>(),
            field<Estimate, &Estimate::flojoist_two_size_2x4>(),
            field<Estimate, &Estimate::flojoist_two_size_2x6>(),
            field<Estimate, &Estimate::flojoist_two_size_2x8>(),
            field<Estimate, &Estimate::flojoist_two_size_2x10>(),
            field<Estimate, &Estimate::flojoist_two_size_2x12>(),
            field<Estimate, &Estimate::flojoist_two_size_4x4>(),
            field<Estimate, &Estimate::flojoist_two_size_4x6>(),
        },
        {
            // R5
            field<Estimate, &Estimate::form_decking_labor_cost>(),
            field<Estimate, &Estimate::form_decking_wood_cost>(),
            field<Estimate, &Estimate::form_decking_wood_length_feet>(),
            field<Estimate, &Estimate::form_decking_board_width_inches>(),
            field<Estimate, &Estimate::post_form_wood_cost_4x4>(),
            field<Estimate, &Estimate::post_form_wood_cost_4x6>(),
            field<Estimate, &Estimate::post_form_wood_cost_6x6>(),
            field<Estimate, &Estimate::post_form_pieces_4x4>(),
            field<Estimate, &Estimate::post_form_pieces_4x6>(),
            field<Estimate, &Estimate::post_form_pieces_6x6>(),
        },
        {
            // R6
            field<Estimate, &Estimate::post_form_labor_cost_4x4>(),
            field<Estimate, &Estimate::post_form_labor_cost_4x6>(),
            field<Estimate, &Estimate::post_form_labor_cost_6x6>(),
            field<Estimate, &Estimate::post_form_feet_4x4>(),
            field<Estimate, &Estimate::post_form_feet_4x6>(),
            field<Estimate, &Estimate::post_form_feet_6x6>(),
        },
        {
            // R7
            field<Estimate, &Estimate::post_form_post_length_4x4>(),
            field<Estimate, &Estimate::post_form_post_length_4x6>(),
            field<Estimate, &Estimate::post_form_post_length_6x6>(),
            field<Estimate, &Estimate::railing_form_labor_2x4>(),
            field<Estimate, &Estimate::railing_form_cost_2x4>(),
            field<Estimate, &Estimate::railing_form_feet_2x4>(),
            field<Estimate, &Estimate::railing_form_labor_2x6>(),
            field<Estimate, &Estimate::railing_form_cost_2x6>(),
        },
        {
            // R8
            field<Estimate, &Estimate::railing_form_feet_2x6>(),
            field<Estimate, &Estimate::railing_form_labor_2x8>(),
            field<Estimate, &Estimate::railing_form_cost_2x8>(),
            // The record's ninth field: the 2x8 rail feet, which the file carries like the other sizes' feet.
            field<Estimate, &Estimate::railing_form_feet_2x8>(),
            field<Estimate, &Estimate::ver_railing_main_wood_2x4>(),
            field<Estimate, &Estimate::ver_railing_main_feet_2x4>(),
            field<Estimate, &Estimate::ver_railing_main_labor_2x4>(),
            field<Estimate, &Estimate::ver_railing_main_post_length_2x4>(),
            field<Estimate, &Estimate::ver_railing_main_posts_2x4>(),
        },
        {
            // R9
            field<Estimate, &Estimate::ver_railing_main_wood_2x6>(),
            field<Estimate, &Estimate::ver_railing_main_feet_2x6>(),
            field<Estimate, &Estimate::ver_railing_main_labor_2x6>(),
            field<Estimate, &Estimate::ver_railing_main_post_length_2x6>(),
            field<Estimate, &Estimate::ver_railing_main_posts_2x6>(),
            field<Estimate, &Estimate::ver_railing_main_wood_4x4>(),
            field<Estimate, &Estimate::ver_railing_main_feet_4x4>(),
            field<Estimate, &Estimate::ver_railing_main_labor_4x4>(),
            field<Estimate, &Estimate::ver_railing_main_post_length_4x4>(),
        },
        {
            // R10
            field<Estimate, &Estimate::ver_railing_main_posts_4x4>(),
            field<Estimate, &Estimate::ver_railing_main_wood_4x6>(),
            field<Estimate, &Estimate::ver_railing_main_feet_4x6>(),
            field<Estimate, &Estimate::ver_railing_main_labor_4x6>(),
            field<Estimate, &Estimate::ver_railing_main_post_length_4x6>(),
            field<Estimate, &Estimate::ver_railing_main_posts_4x6>(),
            field<Estimate, &Estimate::ver_railing_main_wood_6x6>(),
            field<Estimate, &Estimate::ver_railing_main_feet_6x6>(),
            field<Estimate, &Estimate::ver_railing_main_labor_6x6>(),
        },
        {
            // R11
            field<Estimate, &Estimate::ver_railing_main_post_length_6x6>(),
            field<Estimate, &Estimate::ver_railing_main_posts_6x6>(),
            field<Estimate, &Estimate::ver_railing_mid_wood_2x2>(),
            field<Estimate, &Estimate::ver_railing_mid_feet_2x2>(),
            field<Estimate, &Estimate::ver_railing_mid_labor_2x2>(),
            field<Estimate, &Estimate::ver_railing_mid_length_2x2>(),
            field<Estimate, &Estimate::ver_railing_mid_pieces_2x2>(),
            field<Estimate, &Estimate::ver_railing_mid_wood_2x4>(),
            field<Estimate, &Estimate::ver_railing_mid_feet_2x4>(),
        },
        {
            // R12
            field<Estimate, &Estimate::ver_railing_mid_labor_2x4>(),
            field<Estimate, &Estimate::ver_railing_mid_length_2x4>(),
            field<Estimate, &Estimate::ver_railing_mid_pieces_2x4>(),
            field<Estimate, &Estimate::ver_railing_mid_wood_4x4>(),
            field<Estimate, &Estimate::ver_railing_mid_feet_4x4>(),
            field<Estimate, &Estimate::ver_railing_mid_labor_4x4>(),
            field<Estimate, &Estimate::ver_railing_mid_length_4x4>(),
            field<Estimate, &Estimate::ver_railing_mid_pieces_4x4>(),
        },
        {
            // R13
            field<Estimate, &Estimate::ver_railing_lattice_cost_2x8>(),
            field<Estimate, &Estimate::ver_railing_lattice_sheets_2x8>(),
            field<Estimate, &Estimate::ver_railing_lattice_sqft_2x8>(),
            field<Estimate, &Estimate::ver_railing_lattice_labor_2x8>(),
            field<Estimate, &Estimate::ver_railing_lattice_cost_4x8>(),
            field<Estimate, &Estimate::ver_railing_lattice_sheets_4x8>(),
            field<Estimate, &Estimate::ver_railing_lattice_sqft_4x8>(),
            field<Estimate, &Estimate::ver_railing_lattice_labor_4x8>(),
        },
        {
            // R14
            field<Estimate, &Estimate::pier_form_half_sacks>(),
            field<Estimate, &Estimate::pier_form_half_sack_cost>(),
            field<Estimate, &Estimate::pier_form_half_sack_labor>(),
            field<Estimate, &Estimate::pier_form_half_sack_unused_b>(),
            field<Estimate, &Estimate::pier_form_two_thirds_sacks>(),
            field<Estimate, &Estimate::pier_form_two_thirds_sack_cost>(),
            field<Estimate, &Estimate::pier_form_two_thirds_sack_labor>(),
            field<Estimate, &Estimate::pier_form_two_thirds_sack_unused_b>(),
            field<Estimate, &Estimate::pier_form_yards>(),
            field<Estimate, &Estimate::pier_form_yards_cost>(),
            field<Estimate, &Estimate::pier_form_yards_labor>(),
            common::spare_field<Estimate>(),
            field<Estimate, &Estimate::pier_form_half_sack_listed_qty>(),
            field<Estimate, &Estimate::pier_form_two_thirds_sack_listed_qty>(),
        },
        {
            // R15
            field<Estimate, &Estimate::rafter_section1_wood_cost>(),
            field<Estimate, &Estimate::rafter_section1_labor_cost>(),
            field<Estimate, &Estimate::rafter_section1_wood_feet>(),
            field<Estimate, &Estimate::rafter_section1_count>(),
            field<Estimate, &Estimate::rafter_section1_length>(),
            field<Estimate, &Estimate::rafter_section1_size_2x4>(),
            field<Estimate, &Estimate::rafter_section1_size_2x6>(),
            field<Estimate, &Estimate::rafter_section1_size_2x8>(),
            field<Estimate, &Estimate::rafter_section1_size_2x10>(),
            field<Estimate, &Estimate::rafter_section1_size_2x12>(),
            field<Estimate, &Estimate::rafter_section1_size_4x4>(),
            field<Estimate, &Estimate::rafter_section1_size_4x6>(),
        },
        {
            // R16
            field<Estimate, &Estimate::rafter_section2_wood_cost>(),
            field<Estimate, &Estimate::rafter_section2_labor_cost>(),
            field<Estimate, &Estimate::rafter_section2_wood_feet>(),
            field<Estimate, &Estimate::rafter_section2_count>(),
            field<Estimate, &Estimate::rafter_section2_length>(),
            field<Estimate, &Estimate::rafter_section2_size_2x4>(),
            field<Estimate, &Estimate::rafter_section2_size_2x6>(),
            field<Estimate, &Estimate::rafter_section2_size_2x8>(),
            field<Estimate, &Estimate::rafter_section2_size_2x10>(),
            field<Estimate, &Estimate::rafter_section2_size_2x12>(),
            field<Estimate, &Estimate::rafter_section2_size_4x4>(),
            field<Estimate, &Estimate::rafter_section2_size_4x6>(),
        },
        {
            // R17
            field<Estimate, &Estimate::roofsheet_section1_sheets>(),
            field<Estimate, &Estimate::roofsheet_section1_sheet_cost>(),
            field<Estimate, &Estimate::roofsheet_section1_labor_cost>(),
            field<Estimate, &Estimate::roofsheet_section1_other_linear_feet>(),
            field<Estimate, &Estimate::roofsheet_section1_other_wood_cost>(),
            field<Estimate, &Estimate::roofsheet_section1_other_labor_cost>(),
            field<Estimate, &Estimate::roofsheet_section1_sheets>(),
            field<Estimate, &Estimate::roofsheet_section2_sheet_cost>(),
            field<Estimate, &Estimate::roofsheet_section2_labor_cost>(),
            field<Estimate, &Estimate::roofsheet_section2_sheets>(),
            field<Estimate, &Estimate::roofsheet_section2_other_linear_feet>(),
        },
        {
            // R18
            field<Estimate, &Estimate::roofsheet_section1_other_linear_feet>(),
            field<Estimate, &Estimate::roofsheet_section2_other_wood_cost>(),
            field<Estimate, &Estimate::roofsheet_section2_other_labor_cost>(),
            field<Estimate, &Estimate::columns_column_cost_4x4>(),
            field<Estimate, &Estimate::columns_column_cost_4x6>(),
            field<Estimate, &Estimate::columns_column_cost_6x6>(),
            field<Estimate, &Estimate::columns_column_feet_4x4>(),
            field<Estimate, &Estimate::columns_column_feet_4x6>(),
            field<Estimate, &Estimate::columns_column_feet_6x6>(),
            field<Estimate, &Estimate::columns_column_labor>(),
            field<Estimate, &Estimate::columns_column_count>(),
            field<Estimate, &Estimate::columns_column_length_feet>(),
            field<Estimate, &Estimate::columns_beam_length_feet>(),
        },
        {
            // R19
            field<Estimate, &Estimate::columns_beam_cost_2x6>(),
            field<Estimate, &Estimate::columns_beam_cost_2x8>(),
            field<Estimate, &Estimate::columns_beam_cost_2x10>(),
            field<Estimate, &Estimate::columns_beam_cost_4x4>(),
            field<Estimate, &Estimate::columns_beam_cost_4x6>(),
            field<Estimate, &Estimate::columns_beam_cost_6x6>(),
            field<Estimate, &Estimate::columns_beam_count>(),
            field<Estimate, &Estimate::columns_beam_feet_2x6>(),
            field<Estimate, &Estimate::columns_beam_feet_2x8>(),
            field<Estimate, &Estimate::columns_beam_feet_2x10>(),
            field<Estimate, &Estimate::columns_beam_feet_4x4>(),
            field<Estimate, &Estimate::columns_beam_feet_4x6>(),
            field<Estimate, &Estimate::columns_beam_feet_6x6>(),
            field<Estimate, &Estimate::columns_beam_labor>(),
        },
        {
            // R20
            field<Estimate, &Estimate::stair_form_stringer_length_feet>(),
            field<Estimate, &Estimate::stair_form_stringer_count>(),
            field<Estimate, &Estimate::stair_form_width_inches>(),
            field<Estimate, &Estimate::stair_form_tread_feet>(),
            field<Estimate, &Estimate::stair_form_tread_boards>(),
            field<Estimate, &Estimate::stair_form_labor_cost>(),
            field<Estimate, &Estimate::stair_form_wood_cost>(),
            field<Estimate, &Estimate::stair_form_2x10_chosen>(),
            field<Estimate, &Estimate::stair_form_2x12_chosen>(),
        },
        {
            // R21
            field<Estimate, &Estimate::form1_joist_hangers_cost>(),
            field<Estimate, &Estimate::form1_joist_hangers_labor>(),
            field<Estimate, &Estimate::form1_joist_hangers_qty>(),
            field<Estimate, &Estimate::form1_metal_post_brackets_cost>(),
            field<Estimate, &Estimate::form1_metal_post_brackets_labor>(),
            field<Estimate, &Estimate::form1_metal_post_brackets_qty>(),
        },
        {
            // R22
            field<Estimate, &Estimate::form1_nails_cost>(),
            field<Estimate, &Estimate::form1_nails_labor>(),
            field<Estimate, &Estimate::form1_nails_qty>(),
            field<Estimate, &Estimate::form1_screws_cost>(),
            field<Estimate, &Estimate::form1_screws_labor>(),
            field<Estimate, &Estimate::form1_screws_qty>(),
            field<Estimate, &Estimate::form1_bolts_cost>(),
            field<Estimate, &Estimate::form1_bolts_labor>(),
            field<Estimate, &Estimate::form1_bolts_qty>(),
        },
        {
            // R23
            field<Estimate, &Estimate::form1_misc_hardware_cost>(),
            field<Estimate, &Estimate::form1_misc_hardware_labor>(),
            field<Estimate, &Estimate::form1_misc_hardware_qty>(),
            field<Estimate, &Estimate::form1_paint_cost>(),
            field<Estimate, &Estimate::form1_paint_labor>(),
            field<Estimate, &Estimate::form1_paint_qty>(),
            field<Estimate, &Estimate::form1_stain_cost>(),
            field<Estimate, &Estimate::form1_stain_labor>(),
            field<Estimate, &Estimate::form1_stain_qty>(),
        },
        {
            // R24
            field<Estimate, &Estimate::form1_deck_sealer_cost>(),
            field<Estimate, &Estimate::form1_deck_sealer_labor>(),
            field<Estimate, &Estimate::form1_deck_sealer_qty>(),
            field<Estimate, &Estimate::form1_labor_digging_cost>(),
            field<Estimate, &Estimate::form1_labor_digging_labor>(),
            field<Estimate, &Estimate::form1_labor_digging_qty>(),
            field<Estimate, &Estimate::form1_labor_misc_cost>(),
            field<Estimate, &Estimate::form1_labor_misc_labor>(),
            field<Estimate, &Estimate::form1_labor_misc_qty>(),
        },
        {
            // R25
            field<Estimate, &Estimate::form1_labor_layout_cost>(),
            field<Estimate, &Estimate::form1_labor_layout_labor>(),
            field<Estimate, &Estimate::form1_labor_layout_qty>(),
            field<Estimate, &Estimate::form1_store_bought_piers_cost>(),
            field<Estimate, &Estimate::form1_store_bought_piers_labor>(),
            field<Estimate, &Estimate::form1_store_bought_piers_qty>(),
            field<Estimate, &Estimate::form1_blueprints_cost>(),
            field<Estimate, &Estimate::form1_blueprints_labor>(),
            field<Estimate, &Estimate::form1_blueprints_qty>(),
        },
        {
            // R26
            field<Estimate, &Estimate::form1_building_permit_cost>(),
            field<Estimate, &Estimate::form1_building_permit_labor>(),
            field<Estimate, &Estimate::form1_building_permit_qty>(),
            common::spare_field<Estimate>(),
            common::spare_field<Estimate>(),
            common::spare_field<Estimate>(),
            field<Estimate, &Estimate::form1_facia_wood_cost>(),
            field<Estimate, &Estimate::form1_facia_wood_labor>(),
            field<Estimate, &Estimate::form1_facia_wood_qty>(),
        },
        {
            // R27
            field<Estimate, &Estimate::pier_form_pier_count>(),
            field<Estimate, &Estimate::ver_railing_lattice_length_2x8>(),
            field<Estimate, &Estimate::ver_railing_lattice_length_4x8>(),
            field<Estimate, &Estimate::stair_form_stringer_feet>(),
            field<Estimate, &Estimate::roofing_squares>(),
            user_row_field<3, &user_row::cost>(),
            user_row_field<3, &user_row::labor>(),
            user_row_field<3, &user_row::qty>(),
        },
        {
            // R28
            user_row_field<4, &user_row::cost>(),
            user_row_field<4, &user_row::labor>(),
            user_row_field<4, &user_row::qty>(),
            user_row_field<5, &user_row::cost>(),
            user_row_field<5, &user_row::labor>(),
            user_row_field<5, &user_row::qty>(),
            user_row_field<6, &user_row::cost>(),
            user_row_field<6, &user_row::labor>(),
            user_row_field<6, &user_row::qty>(),
        },
        {
            // R29
            user_row_field<7, &user_row::cost>(),
            user_row_field<7, &user_row::labor>(),
            user_row_field<7, &user_row::qty>(),
            user_row_field<8, &user_row::cost>(),
            user_row_field<8, &user_row::labor>(),
            user_row_field<8, &user_row::qty>(),
            user_row_field<9, &user_row::cost>(),
            user_row_field<9, &user_row::labor>(),
            user_row_field<9, &user_row::qty>(),
        },
        {
            // R30
            user_row_field<10, &user_row::cost>(),
            user_row_field<10, &user_row::labor>(),
            user_row_field<10, &user_row::qty>(),
            field<Estimate, &Estimate::project_name_square_feet>(),
        },
        {
            // R31
            field<Estimate, &Estimate::flojoist_included>(),
            field<Estimate, &Estimate::ver_railing_included>(),
            field<Estimate, &Estimate::form_decking_included>(),
            field<Estimate, &Estimate::slab_included>(),
            field<Estimate, &Estimate::pier_form_included>(),
            field<Estimate, &Estimate::post_form_included>(),
            field<Estimate, &Estimate::rafter_included>(),
        },
        {
            // R32
            field<Estimate, &Estimate::roofing_included>(),
            field<Estimate, &Estimate::roofsheet_included>(),
            field<Estimate, &Estimate::columns_included>(),
            field<Estimate, &Estimate::railing_form_included>(),
            field<Estimate, &Estimate::stair_form_included>(),
        },
        {
            // R33
            empty_text_field(),
            field<Estimate, &Estimate::project_name_project_name>(),
            field<Estimate, &Estimate::project_name_customer_name>(),
            field<Estimate, &Estimate::project_name_address>(),
        },
        {
            // R34
            field<Estimate, &Estimate::project_name_city>(),
            field<Estimate, &Estimate::project_name_state>(),
            field<Estimate, &Estimate::project_name_zip_code>(),
            field<Estimate, &Estimate::project_name_phone>(),
        },
        {
            // R35
            field<Estimate, &Estimate::project_name_fax>(),
            user_row_field<5, &user_row::unit>(),
            user_row_field<5, &user_row::name>(),
            user_row_field<5, &user_row::unit>(),
        },
        {
            // R36
            user_row_field<6, &user_row::name>(),
            user_row_field<6, &user_row::unit>(),
            user_row_field<7, &user_row::name>(),
            user_row_field<7, &user_row::unit>(),
        },
        {
            // R37
            user_row_field<8, &user_row::name>(),
            user_row_field<8, &user_row::unit>(),
            user_row_field<9, &user_row::name>(),
            user_row_field<9, &user_row::unit>(),
        },
        {
            // R38
            user_row_field<10, &user_row::name>(),
            user_row_field<10, &user_row::unit>(),
        },
    };
    // Callers get a reference to the one static table. Write and read share it, which is what
    // keeps the two sides in step.
    return layout;
}

// The file is produced in three parts, always in the same order: every record of the layout, then
// the materials grid cells, then the labour grid cells. read_estimate_file consumes the parts in
// exactly this order, so the sequence here and there must change together.
QByteArray estimate_file_bytes(const deck_estimate& e) {
    // A single writer collects all three parts, so the grid cells follow straight after the last
    // record, R38.
    common::RecordWriter w;
    // write_records emits the records in table order and writes each field from the member it is
    // bound to. A member that appears twice is written in both places with the same value.
    common::write_records(w, estimate_file_layout(), e);
    // The materials grid comes first, ahead of the labour grid.
    common::write_list_cells(w, e.materials_items);
    common::write_list_cells(w, e.labor_mat_items);
    // The bytes are the whole file. save_estimate_file hands this function to the platform save
    // inside a lambda, which runs it on the current process-wide estimate.
    return w.bytes();
}

// Fills e from r in the same order estimate_file_bytes wrote. The open command runs it on a copy
// that clear_before_reading has already cleared, so a refused file leaves the live estimate as it
// was. It returns false only when the stamp check fails. Any other exception that read_records or
// the grid readers throw is not caught here and passes on to the caller.
bool read_estimate_file(common::RecordReader& r, deck_estimate& e) {
    try {
        // The same static table drives the read. For a member that stands twice, the later field
        // read overwrites the earlier one.
        common::read_records(r, estimate_file_layout(), e);
    } catch (const not_a_deck_estimate&) {
        // The grids are not touched on this path, so the copy keeps whatever grid contents it had
        // before.
        return false;
    }
    // The grids are read straight after the last record, materials and then labour, which matches
    // the write order. Swapping these two calls would load each grid with the other's cells.
    common::read_list_cells(r, e.materials_items);
    common::read_list_cells(r, e.labor_mat_items);
    // Getting here means every record and both grids have been read into e.
    return true;
}

} // namespace trellan
