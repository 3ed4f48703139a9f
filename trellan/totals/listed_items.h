#pragma once

#include "common/item_lines.h"
#include "trellan/core/deck_estimate.h"

#include <array>
#include <cstdint>

// The sizes and sections the totals and the clipboard text list alike, each with the fields its lines show.
namespace trellan::listed {

using E = deck_estimate;

// A joist set or a rafter section: seven lumber sizes, each gating its own pair of lines.
struct sized_section {
    std::array<float E::*, 7> sizes; // 2x4, 2x6, 2x8, 2x10, 2x12, 4x4, 4x6
};
inline constexpr std::array<const char*, 7> section_sizes = {"2x4", "2x6", "2x8", "2x10", "2x12", "4x4", "4x6"};

inline const sized_section joists_one = {
    {&E::flojoist_one_size_2x4, &E::flojoist_one_size_2x6, &E::flojoist_one_size_2x8, &E::flojoist_one_size_2x10,
     &E::flojoist_one_size_2x12, &E::flojoist_one_size_4x4, &E::flojoist_one_size_4x6}};
inline const sized_section joists_two = {
    {&E::flojoist_two_size_2x4, &E::flojoist_two_size_2x6, &E::flojoist_two_size_2x8, &E::flojoist_two_size_2x10,
     &E::flojoist_two_size_2x12, &E::flojoist_two_size_4x4, &E::flojoist_two_size_4x6}};
inline const sized_section rafters_one = {{&E::rafter_section1_size_2x4, &E::rafter_section1_size_2x6,
                                           &E::rafter_section1_size_2x8, &E::rafter_section1_size_2x10,
                                           &E::rafter_section1_size_2x12, &E::rafter_section1_size_4x4,
                                           &E::rafter_section1_size_4x6}};
inline const sized_section rafters_two = {{&E::rafter_section2_size_2x4, &E::rafter_section2_size_2x6,
                                           &E::rafter_section2_size_2x8, &E::rafter_section2_size_2x10,
                                           &E::rafter_section2_size_2x12, &E::rafter_section2_size_4x4,
                                           &E::rafter_section2_size_4x6}};

// A foundation post, a vertical-railing post or a mid-post: count, length of one (inches), feet, wood, labour.
struct post_item {
    const char* label;
    const char* short_name;
    float E::*count;
    float E::*length;
    float E::*feet;
    float E::*wood; // the gate
    float E::*labour;
};
inline const std::array<post_item, 3> foundation_posts = {{
    {"Post 4x4 foundation  ", "Post 4x4 foundation", &E::post_form_pieces_4x4, &E::post_form_post_length_4x4,
     &E::post_form_feet_4x4, &E::post_form_wood_cost_4x4, &E::post_form_labor_cost_4x4},
    {"Post 4x6 foundation  ", "Post 4x6 foundation", &E::post_form_pieces_4x6, &E::post_form_post_length_4x6,
     &E::post_form_feet_4x6, &E::post_form_wood_cost_4x6, &E::post_form_labor_cost_4x6},
    {"Post 6x6 foundation  ", "Post 6x6 foundation", &E::post_form_pieces_6x6, &E::post_form_post_length_6x6,
     &E::post_form_feet_6x6, &E::post_form_wood_cost_6x6, &E::post_form_labor_cost_6x6},
}};
inline const std::array<post_item, 5> railing_posts = {{
    {"Post 2x4 railing  ", "Post 2x4 railing", &E::ver_railing_main_posts_2x4, &E::ver_railing_main_post_length_2x4,
     &E::ver_railing_main_feet_2x4, &E::ver_railing_main_wood_2x4, &E::ver_railing_main_labor_2x4},
    {"Post 2x6 railing  ", "Post 2x6 railing", &E::ver_railing_main_posts_2x6, &E::ver_railing_main_post_length_2x6,
     &E::ver_railing_main_feet_2x6, &E::ver_railing_main_wood_2x6, &E::ver_railing_main_labor_2x6},
    {"Post 4x4 railing  ", "Post 4x4 railing", &E::ver_railing_main_posts_4x4, &E::ver_railing_main_post_length_4x4,
     &E::ver_railing_main_feet_4x4, &E::ver_railing_main_wood_4x4, &E::ver_railing_main_labor_4x4},
    {"Post 4x6 railing  ", "Post 4x6 railing", &E::ver_railing_main_posts_4x6, &E::ver_railing_main_post_length_4x6,
     &E::ver_railing_main_feet_4x6, &E::ver_railing_main_wood_4x6, &E::ver_railing_main_labor_4x6},
    {"Post 6x6 railing  ", "Post 6x6 railing", &E::ver_railing_main_posts_6x6, &E::ver_railing_main_post_length_6x6,
     &E::ver_railing_main_feet_6x6, &E::ver_railing_main_wood_6x6, &E::ver_railing_main_labor_6x6},
}};
inline const std::array<post_item, 3> mid_posts = {{
    {" Midpost 2x2 railing  ", "Midpost 2x2 railing", &E::ver_railing_mid_pieces_2x2, &E::ver_railing_mid_length_2x2,
     &E::ver_railing_mid_feet_2x2, &E::ver_railing_mid_wood_2x2, &E::ver_railing_mid_labor_2x2},
    {" Midpost 2x4 railing  ", "Midpost 2x4 railing", &E::ver_railing_mid_pieces_2x4, &E::ver_railing_mid_length_2x4,
     &E::ver_railing_mid_feet_2x4, &E::ver_railing_mid_wood_2x4, &E::ver_railing_mid_labor_2x4},
    {" Midpost 4x4 railing  ", "Midpost 4x4 railing", &E::ver_railing_mid_pieces_4x4, &E::ver_railing_mid_length_4x4,
     &E::ver_railing_mid_feet_4x4, &E::ver_railing_mid_wood_4x4, &E::ver_railing_mid_labor_4x4},
}};

// A lattice sheet size: sheets, square feet, cost (the gate), labour.
struct lattice_item {
    const char* size;
    const char* short_name;
    float E::*sheets;
    float E::*sqft;
    float E::*cost;
    float E::*labour;
};
inline const std::array<lattice_item, 2> lattices = {{
    {"2x8", "Lattice 2x8", &E::ver_railing_lattice_sheets_2x8, &E::ver_railing_lattice_sqft_2x8,
     &E::ver_railing_lattice_cost_2x8, &E::ver_railing_lattice_labor_2x8},
    {"4x8", "Lattice 4x8", &E::ver_railing_lattice_sheets_4x8, &E::ver_railing_lattice_sqft_4x8,
     &E::ver_railing_lattice_cost_4x8, &E::ver_railing_lattice_labor_4x8},
}};

// A column or main-beam size: its cost (the gate) and feet.
struct frame_size {
    const char* size;
    float E::*cost;
    float E::*feet;
};
inline const std::array<frame_size, 3> column_sizes = {{
    {"4x4", &E::columns_column_cost_4x4, &E::columns_column_feet_4x4},
    {"4x6", &E::columns_column_cost_4x6, &E::columns_column_feet_4x6},
    {"6x6", &E::columns_column_cost_6x6, &E::columns_column_feet_6x6},
}};
inline const std::array<frame_size, 6> beam_sizes = {{
    {"2x6", &E::columns_beam_cost_2x6, &E::columns_beam_feet_2x6},
    {"2x8", &E::columns_beam_cost_2x8, &E::columns_beam_feet_2x8},
    {"2x10", &E::columns_beam_cost_2x10, &E::columns_beam_feet_2x10},
    {"4x4", &E::columns_beam_cost_4x4, &E::columns_beam_feet_4x4},
    {"4x6", &E::columns_beam_cost_4x6, &E::columns_beam_feet_4x6},
    {"6x6", &E::columns_beam_cost_6x6, &E::columns_beam_feet_6x6},
}};

// A top-railing size: feet, cost (the gate; the 2x8 cost may hold other than a number, which lists as 0) and labour.
struct rail_size {
    const char* size;
    float feet;
    double cost;
    float labour;
};
inline std::array<rail_size, 3> rail_sizes(const deck_estimate& e) {
    return {
        {{"2x4", e.railing_form_feet_2x4, e.railing_form_cost_2x4, e.railing_form_labor_2x4},
         {"2x6", e.railing_form_feet_2x6, e.railing_form_cost_2x6, e.railing_form_labor_2x6},
         {"2x8", e.railing_form_feet_2x8, common::amount_or_zero(e.railing_form_cost_2x8), e.railing_form_labor_2x8}}};
}

// A roof-sheet section: its 4x8 sheets and its other boards, each with its quantity, cost (the gate) and labour.
struct roof_sheet_section {
    const char* section;
    float sheets, sheet_cost, sheet_labour;
    float board_feet, board_cost, board_labour;
};
inline std::array<roof_sheet_section, 2> roof_sheet_sections(const deck_estimate& e) {
    return {{
        {"A", e.roofsheet_section1_sheets, e.roofsheet_section1_sheet_cost, e.roofsheet_section1_labor_cost,
         e.roofsheet_section1_other_linear_feet, e.roofsheet_section1_other_wood_cost,
         e.roofsheet_section1_other_labor_cost},
        {"B", e.roofsheet_section2_sheets, e.roofsheet_section2_sheet_cost, e.roofsheet_section2_labor_cost,
         e.roofsheet_section2_other_linear_feet, e.roofsheet_section2_other_wood_cost,
         e.roofsheet_section2_other_labor_cost},
    }};
}

// The cover heading stands between two lines of two blanks while a cover window was opened.
inline const char* const cover_heading = "###############   Awning/Roof listed below #############  ";

} // namespace trellan::listed
