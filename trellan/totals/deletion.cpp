#include "trellan/totals/deletion.h"

#include "trellan/core/cover_count.h"

#include <variant>
#include <vector>

namespace trellan {

namespace {

using E = deck_estimate;
using number_field = std::variant<float E::*, std::int16_t E::*, common::Variant E::*>;

struct deletion {
    const char* short_name;
    std::vector<number_field> fields;
    std::int16_t E::*flag; // nullptr: the trade stays included
    bool cover_item = false;
};

// The piers follow the record's own fields: there is no extra cost, and the listed quantities belong to the piers
// window alone.
const std::vector<deletion>& deletions() {
    static const std::vector<deletion> table = {
        {"Slab",
         {&E::slab_concrete_yards, &E::slab_concrete_cost, &E::slab_labor_cost, &E::slab_mesh_sqft, &E::slab_mesh_cost},
         &E::slab_included},
        {"Floor joist 1",
         {&E::flojoist_one_joists, &E::flojoist_one_total_feet, &E::flojoist_one_wood_cost, &E::flojoist_one_labor_cost,
          &E::flojoist_one_size_2x4, &E::flojoist_one_size_2x6, &E::flojoist_one_size_2x8, &E::flojoist_one_size_2x10,
          &E::flojoist_one_size_2x12, &E::flojoist_one_size_4x4, &E::flojoist_one_size_4x6},
         &E::flojoist_included},
        {"Floor joist 2",
         {&E::flojoist_two_joists, &E::flojoist_two_total_feet, &E::flojoist_two_wood_cost, &E::flojoist_two_labor_cost,
          &E::flojoist_two_size_2x4, &E::flojoist_two_size_2x6, &E::flojoist_two_size_2x8, &E::flojoist_two_size_2x10,
          &E::flojoist_two_size_2x12, &E::flojoist_two_size_4x4, &E::flojoist_two_size_4x6},
         &E::flojoist_included},
        {"Stairs",
         {&E::stair_form_stringer_length_feet, &E::stair_form_width_inches, &E::stair_form_tread_feet,
          &E::stair_form_labor_cost, &E::stair_form_wood_cost, &E::stair_form_2x10_chosen, &E::stair_form_2x12_chosen},
         &E::stair_form_included},
        {"Decking",
         {&E::form_decking_wood_cost, &E::form_decking_labor_cost, &E::form_decking_wood_length_feet},
         &E::form_decking_included},
        {"Post 4x4 foundation",
         {&E::post_form_pieces_4x4, &E::post_form_post_length_4x4, &E::post_form_feet_4x4, &E::post_form_wood_cost_4x4,
          &E::post_form_labor_cost_4x4},
         &E::post_form_included},
        {"Post 4x6 foundation",
         {&E::post_form_pieces_4x6, &E::post_form_post_length_4x6, &E::post_form_feet_4x6, &E::post_form_wood_cost_4x6,
          &E::post_form_labor_cost_4x6},
         &E::post_form_included},
        {"Post 6x6 foundation",
         {&E::post_form_pieces_6x6, &E::post_form_post_length_6x6, &E::post_form_feet_6x6, &E::post_form_wood_cost_6x6,
          &E::post_form_labor_cost_6x6},
         &E::post_form_included},
        {"Railing 2x4",
         {&E::railing_form_labor_2x4, &E::railing_form_cost_2x4, &E::railing_form_feet_2x4},
         &E::railing_form_included},
        {"Railing 2x6",
         {&E::railing_form_labor_2x6, &E::railing_form_cost_2x6, &E::railing_form_feet_2x6},
         &E::railing_form_included},
        {"Railing 2x8",
         {&E::railing_form_labor_2x8, &E::railing_form_cost_2x8, &E::railing_form_feet_2x8},
         &E::railing_form_included},
        {"Post 2x4 railing",
         {&E::ver_railing_main_wood_2x4, &E::ver_railing_main_feet_2x4, &E::ver_railing_main_labor_2x4,
          &E::ver_railing_main_post_length_2x4, &E::ver_railing_main_posts_2x4},
         &E::ver_railing_included},
        {"Post 2x6 railing",
         {&E::ver_railing_main_wood_2x6, &E::ver_railing_main_feet_2x6, &E::ver_railing_main_labor_2x6,
          &E::ver_railing_main_post_length_2x6, &E::ver_railing_main_posts_2x6},
         &E::ver_railing_included},
        {"Post 4x4 railing",
         {&E::ver_railing_main_wood_4x4, &E::ver_railing_main_feet_4x4, &E::ver_railing_main_labor_4x4,
          &E::ver_railing_main_post_length_4x4, &E::ver_railing_main_posts_4x4},
         &E::ver_railing_included},
        {"Post 4x6 railing",
         {&E::ver_railing_main_wood_4x6, &E::ver_railing_main_feet_4x6, &E::ver_railing_main_labor_4x6,
          &E::ver_railing_main_post_length_4x6, &E::ver_railing_main_posts_4x6},
         &E::ver_railing_included},
        {"Post 6x6 railing",
         {&E::ver_railing_main_wood_6x6, &E::ver_railing_main_feet_6x6, &E::ver_railing_main_labor_6x6,
          &E::ver_railing_main_post_length_6x6, &E::ver_railing_main_posts_6x6},
         &E::ver_railing_included},
        {"Midpost 2x2 railing",
         {&E::ver_railing_mid_wood_2x2, &E::ver_railing_mid_feet_2x2, &E::ver_railing_mid_labor_2x2,
          &E::ver_railing_mid_length_2x2, &E::ver_railing_mid_pieces_2x2},
         &E::ver_railing_included},
        {"Midpost 2x4 railing",
         {&E::ver_railing_mid_wood_2x4, &E::ver_railing_mid_feet_2x4, &E::ver_railing_mid_labor_2x4,
          &E::ver_railing_mid_length_2x4, &E::ver_railing_mid_pieces_2x4},
         &E::ver_railing_included},
        {"Midpost 4x4 railing",
         {&E::ver_railing_mid_wood_4x4, &E::ver_railing_mid_feet_4x4, &E::ver_railing_mid_labor_4x4,
          &E::ver_railing_mid_length_4x4, &E::ver_railing_mid_pieces_4x4},
         &E::ver_railing_included},
        {"Lattice 2x8",
         {&E::ver_railing_lattice_cost_2x8, &E::ver_railing_lattice_sheets_2x8, &E::ver_railing_lattice_sqft_2x8,
          &E::ver_railing_lattice_labor_2x8, &E::ver_railing_lattice_length_2x8},
         nullptr},
        {"Lattice 4x8",
         {&E::ver_railing_lattice_cost_4x8, &E::ver_railing_lattice_sheets_4x8, &E::ver_railing_lattice_sqft_4x8,
          &E::ver_railing_lattice_labor_4x8, &E::ver_railing_lattice_length_4x8},
         nullptr},
        {"Pier 1/2 cu. ft. sacks",
         {&E::pier_form_half_sacks, &E::pier_form_half_sack_cost, &E::pier_form_half_sack_unused_b,
          &E::pier_form_half_sack_labor},
         &E::pier_form_included},
        {"Pier 2/3 cu. ft. sacks",
         {&E::pier_form_two_thirds_sacks, &E::pier_form_two_thirds_sack_cost, &E::pier_form_two_thirds_sack_unused_b,
          &E::pier_form_two_thirds_sack_labor},
         &E::pier_form_included},
        {"Pier cubic yard",
         {&E::pier_form_yards, &E::pier_form_yards_cost, &E::pier_form_yards_labor},
         &E::pier_form_included},
        {"Rafter (A)",
         {&E::rafter_section1_size_2x4, &E::rafter_section1_size_2x6, &E::rafter_section1_size_2x8,
          &E::rafter_section1_size_2x10, &E::rafter_section1_size_2x12, &E::rafter_section1_size_4x4,
          &E::rafter_section1_size_4x6, &E::rafter_section1_wood_cost, &E::rafter_section1_labor_cost,
          &E::rafter_section1_wood_feet, &E::rafter_section1_count, &E::rafter_section1_length},
         &E::rafter_included,
         true},
        {"Rafter (B)",
         {&E::rafter_section2_size_2x4, &E::rafter_section2_size_2x6, &E::rafter_section2_size_2x8,
          &E::rafter_section2_size_2x10, &E::rafter_section2_size_2x12, &E::rafter_section2_size_4x4,
          &E::rafter_section2_size_4x6, &E::rafter_section2_wood_cost, &E::rafter_section2_labor_cost,
          &E::rafter_section2_wood_feet, &E::rafter_section2_count, &E::rafter_section2_length},
         &E::rafter_included},
        {"Roof sheet (A) 4x8",
         {&E::roofsheet_section1_sheets, &E::roofsheet_section1_sheet_cost, &E::roofsheet_section1_labor_cost},
         &E::roofsheet_included,
         true},
        {"Roof sheet (A) other",
         {&E::roofsheet_section1_other_linear_feet, &E::roofsheet_section1_other_wood_cost,
          &E::roofsheet_section1_other_labor_cost},
         &E::roofsheet_included},
        {"Roof sheet (B) 4x8",
         {&E::roofsheet_section2_sheets, &E::roofsheet_section2_sheet_cost, &E::roofsheet_section2_labor_cost},
         &E::roofsheet_included},
        {"Roof sheet (B) other",
         {&E::roofsheet_section2_other_linear_feet, &E::roofsheet_section2_other_wood_cost,
          &E::roofsheet_section2_other_labor_cost},
         &E::roofsheet_included},
        {"Roofing",
         {&E::roofing_roofing_cost, &E::roofing_squares, &E::roofing_labor_cost, &E::roofing_tar_paper_cost,
          &E::roofing_tar_paper_sqft},
         &E::roofing_included,
         true},
        {"Columns",
         {&E::columns_column_cost_4x4, &E::columns_column_cost_4x6, &E::columns_column_cost_6x6,
          &E::columns_column_feet_4x4, &E::columns_column_feet_4x6, &E::columns_column_feet_6x6,
          &E::columns_column_labor, &E::columns_column_count},
         &E::columns_included,
         true},
        // One double-click on "Beam" carries out both of its rows.
        {"Beam",
         {&E::columns_beam_cost_2x6, &E::columns_beam_cost_2x8, &E::columns_beam_cost_2x10, &E::columns_beam_cost_4x4,
          &E::columns_beam_cost_4x6, &E::columns_beam_cost_6x6, &E::columns_beam_count},
         &E::columns_included},
        {"Beam",
         {&E::columns_beam_feet_2x6, &E::columns_beam_feet_2x8, &E::columns_beam_feet_2x10, &E::columns_beam_feet_4x4,
          &E::columns_beam_feet_4x6, &E::columns_beam_feet_6x6, &E::columns_beam_labor},
         &E::columns_included},
    };
    return table;
}

struct set_to_zero {
    deck_estimate& e;
    void operator()(float E::*m) const { e.*m = 0; }
    void operator()(std::int16_t E::*m) const { e.*m = 0; }
    void operator()(common::Variant E::*m) const { e.*m = 0.0; }
};

} // namespace

bool delete_item(deck_estimate& e, const QString& short_name) {
    bool found = false;
    for (const deletion& d : deletions()) {
        if (short_name != QLatin1String(d.short_name)) continue;
        found = true;
        for (const number_field& f : d.fields)
            std::visit(set_to_zero{e}, f);
        if (d.flag) e.*d.flag = 0;
        if (d.cover_item) count_cover_item_deleted(e);
    }
    return found;
}

} // namespace trellan
