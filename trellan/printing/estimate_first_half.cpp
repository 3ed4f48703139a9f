#include "trellan/printing/printed_estimate.h"

#include "common/item_lines.h"

#include <array>

namespace trellan {

using common::whole_number;

namespace {

using field = float deck_estimate::*;

// A line holding only a text at the heading column, counted and checked.
printed_line at_heading(const QString& text) {
    return {{{heading_column, text}}};
}

void heading_block(printed_lines& out, const deck_estimate& e, const QString& print_date,
                   const heading_choice& choice) {
    if (choice.project_name) {
        out.push_back(blank(true));
        out.push_back(at_heading(e.project_name_project_name));
    }
    if (choice.date) out.push_back(at_heading(print_date));
    if (choice.address) {
        out.push_back(at_heading(e.project_name_customer_name));
        out.push_back(at_heading(e.project_name_address));
        out.push_back(at_heading(e.project_name_city));
        // The state's line moves on to the labour column and prints nothing there.
        out.push_back({{{heading_column, e.project_name_state}, {labour_column, QString()}}});
        out.push_back(at_heading(e.project_name_zip_code));
        out.push_back(at_heading(e.project_name_phone));
        out.push_back(at_heading(e.project_name_fax));
    }
    out.push_back(blank(true));
    out.push_back(blank(true));
    out.push_back({{{2, QStringLiteral("Project")},
                    {quantity_column, QStringLiteral("Quantity")},
                    {labour_column, QStringLiteral("Labor")},
                    {cost_column, QStringLiteral(" Cost")}}});
    out.push_back({{{2, QStringLiteral("-----------")},
                    {quantity_column, QStringLiteral("-------------")},
                    {labour_column, QStringLiteral("---------")},
                    {cost_column, QStringLiteral("--------")}}});
    out.push_back(blank(false));
}

// An item line, and the detail line under it where there is one, printed only when `gate` is above 0.
void item(printed_lines& out, bool gate, const QString& label, const QString& quantity, double labour, double cost) {
    if (gate) out.push_back(item_line(label, quantity, labour, cost));
}
void item(printed_lines& out, bool gate, const QString& label, const QString& quantity, double labour, double cost,
          const QString& detail, bool detail_counted) {
    if (!gate) return;
    out.push_back(item_line(label, quantity, labour, cost));
    out.push_back(detail_line(detail, detail_counted));
}

// A joist set's figures; every size value of the set above 0 prints them once more.
struct joist_set {
    field joists, total_feet, labor_cost, wood_cost;
};
constexpr joist_set joists_one{&deck_estimate::flojoist_one_joists, &deck_estimate::flojoist_one_total_feet,
                               &deck_estimate::flojoist_one_labor_cost, &deck_estimate::flojoist_one_wood_cost};
constexpr joist_set joists_two{&deck_estimate::flojoist_two_joists, &deck_estimate::flojoist_two_total_feet,
                               &deck_estimate::flojoist_two_labor_cost, &deck_estimate::flojoist_two_wood_cost};

struct joist_row {
    const joist_set& set;
    field size;
    const char* label;
    const char* joists_text;
    const char* feet_text;
    bool feet_counted;
};

// The labels and texts are not uniform from size to size; they are printed as they stand.
const std::array<joist_row, 14> joist_rows{{
    {joists_one, &deck_estimate::flojoist_one_size_2x4, "Floor joist  (one)", " 2x4 joists ", " Total feet of 2x4 ",
     false},
    {joists_one, &deck_estimate::flojoist_one_size_2x6, "Floor joist  (one", " 2x6 joists ", " feet of 2x6 ", false},
    {joists_one, &deck_estimate::flojoist_one_size_2x8, "Floor joist  (one)", " 2x8 joists ", " Total feet of 2x8 ",
     false},
    {joists_one, &deck_estimate::flojoist_one_size_2x10, "Floor joist  (one)", " 2x10 joists ", " feet of 2x10 ",
     false},
    {joists_one, &deck_estimate::flojoist_one_size_2x12, "Floor joist  (one)", " 2x12 joists ", " Total feet of 2x12 ",
     false},
    {joists_one, &deck_estimate::flojoist_one_size_4x4, "Floor joist  (one)", " 4x4 joists ", " feet of 4x4 ", false},
    {joists_one, &deck_estimate::flojoist_one_size_4x6, "Floor joist  (one)", " 4x6 joists ", " Total feet of 4x6 ",
     true},
    {joists_two, &deck_estimate::flojoist_two_size_2x4, "Floor joist  (two)", " 2x4 joists ", " Totalfeet of 2x4 ",
     false},
    {joists_two, &deck_estimate::flojoist_two_size_2x6, "Floor joist  (two)", " 2x6 joists ", " Total feet of 2x6 ",
     false},
    {joists_two, &deck_estimate::flojoist_two_size_2x8, "Floor joist  (two)", " 2x8 joists ", " Total feet of 2x8 ",
     false},
    {joists_two, &deck_estimate::flojoist_two_size_2x10, "Floor joist  (two)", " 2x10 joists ", " Total feet of 2x10 ",
     false},
    {joists_two, &deck_estimate::flojoist_two_size_2x12, "Floor joist  (two)", " 2x12 joists ", " feet of 2x12 ",
     false},
    {joists_two, &deck_estimate::flojoist_two_size_4x4, "Floor joist  (two)", " 4x4 joists ", " Total feet of 4x4 ",
     false},
    {joists_two, &deck_estimate::flojoist_two_size_4x6, "Floor joist  (two)", " 4x6 joists ", " Total feet of 4x6 ",
     true},
}};

// Posts of the foundation and of the railing, and the railing's midposts: pieces of one length, priced by their
// wood, with their feet under them.
struct post_row {
    const char* label;
    field pieces, length, feet, labour, wood;
    bool feet_counted;
};

const std::array<post_row, 3> foundation_post_rows{{
    {"Post 4x4 foundation  ", &deck_estimate::post_form_pieces_4x4, &deck_estimate::post_form_post_length_4x4,
     &deck_estimate::post_form_feet_4x4, &deck_estimate::post_form_labor_cost_4x4,
     &deck_estimate::post_form_wood_cost_4x4, true},
    {"Post 4x6 foundation  ", &deck_estimate::post_form_pieces_4x6, &deck_estimate::post_form_post_length_4x6,
     &deck_estimate::post_form_feet_4x6, &deck_estimate::post_form_labor_cost_4x6,
     &deck_estimate::post_form_wood_cost_4x6, false},
    {"Post 6x6 foundation  ", &deck_estimate::post_form_pieces_6x6, &deck_estimate::post_form_post_length_6x6,
     &deck_estimate::post_form_feet_6x6, &deck_estimate::post_form_labor_cost_6x6,
     &deck_estimate::post_form_wood_cost_6x6, false},
}};

const std::array<post_row, 8> railing_post_rows{{
    {"Post 2x4 railing  ", &deck_estimate::ver_railing_main_posts_2x4, &deck_estimate::ver_railing_main_post_length_2x4,
     &deck_estimate::ver_railing_main_feet_2x4, &deck_estimate::ver_railing_main_labor_2x4,
     &deck_estimate::ver_railing_main_wood_2x4, false},
    {"Post 2x6 railing  ", &deck_estimate::ver_railing_main_posts_2x6, &deck_estimate::ver_railing_main_post_length_2x6,
     &deck_estimate::ver_railing_main_feet_2x6, &deck_estimate::ver_railing_main_labor_2x6,
     &deck_estimate::ver_railing_main_wood_2x6, false},
    {"Post 4x4 railing  ", &deck_estimate::ver_railing_main_posts_4x4, &deck_estimate::ver_railing_main_post_length_4x4,
     &deck_estimate::ver_railing_main_feet_4x4, &deck_estimate::ver_railing_main_labor_4x4,
     &deck_estimate::ver_railing_main_wood_4x4, false},
    {"Post 4x6 railing  ", &deck_estimate::ver_railing_main_posts_4x6, &deck_estimate::ver_railing_main_post_length_4x6,
     &deck_estimate::ver_railing_main_feet_4x6, &deck_estimate::ver_railing_main_labor_4x6,
     &deck_estimate::ver_railing_main_wood_4x6, false},
    {"Post 6x6 railing  ", &deck_estimate::ver_railing_main_posts_6x6, &deck_estimate::ver_railing_main_post_length_6x6,
     &deck_estimate::ver_railing_main_feet_6x6, &deck_estimate::ver_railing_main_labor_6x6,
     &deck_estimate::ver_railing_main_wood_6x6, false},
    {"Midpost 2x2 railing  ", &deck_estimate::ver_railing_mid_pieces_2x2, &deck_estimate::ver_railing_mid_length_2x2,
     &deck_estimate::ver_railing_mid_feet_2x2, &deck_estimate::ver_railing_mid_labor_2x2,
     &deck_estimate::ver_railing_mid_wood_2x2, false},
    {"Midpost 2x4 railing  ", &deck_estimate::ver_railing_mid_pieces_2x4, &deck_estimate::ver_railing_mid_length_2x4,
     &deck_estimate::ver_railing_mid_feet_2x4, &deck_estimate::ver_railing_mid_labor_2x4,
     &deck_estimate::ver_railing_mid_wood_2x4, false},
    {"Midpost 4x4 railing  ", &deck_estimate::ver_railing_mid_pieces_4x4, &deck_estimate::ver_railing_mid_length_4x4,
     &deck_estimate::ver_railing_mid_feet_4x4, &deck_estimate::ver_railing_mid_labor_4x4,
     &deck_estimate::ver_railing_mid_wood_4x4, false},
}};

void post_lines(printed_lines& out, const deck_estimate& e, const post_row& row) {
    item(out, e.*row.wood > 0, row.label,
         whole_number(e.*row.pieces) + QStringLiteral(" Posts ") + whole_number(e.*row.length) +
             QStringLiteral(" inches long"),
         e.*row.labour, e.*row.wood, whole_number(e.*row.feet) + QStringLiteral(" Total feet "), row.feet_counted);
}

void stairs_lines(printed_lines& out, const deck_estimate& e, bool chosen, const char* stringer, bool treads_counted) {
    item(out, chosen, QStringLiteral("Stairs "),
         whole_number(e.stair_form_stringer_count) + QLatin1String(stringer) +
             two_places(e.stair_form_stringer_length_feet) + QStringLiteral(" feet long"),
         e.stair_form_labor_cost, e.stair_form_wood_cost,
         whole_number(e.stair_form_tread_boards) + QStringLiteral("  2x6  at ") +
             whole_number(e.stair_form_width_inches) + QStringLiteral(" inches long (treds) "),
         treads_counted);
}

void railing_line(printed_lines& out, const char* label, float feet, double cost, float labour) {
    item(out, cost > 0, QLatin1String(label), whole_number(feet) + QStringLiteral(" Total feet "), labour, cost);
}

void lattice_lines(printed_lines& out, const char* label, const char* sheets_text, float sheets, float sqft,
                   float labour, float cost) {
    item(out, cost > 0, QLatin1String(label), whole_number(sheets) + QLatin1String(sheets_text), labour, cost,
         whole_number(sqft) + QStringLiteral(" Total square feet "), false);
}

void item_group(printed_lines& out, const deck_estimate& e) {
    item(out, e.slab_concrete_yards > 0, QStringLiteral("Concrete Slab"),
         whole_number(e.slab_concrete_yards) + QStringLiteral(" Yards"), e.slab_labor_cost, e.slab_concrete_cost);

    for (const joist_row& row : joist_rows)
        item(out, e.*row.size > 0, QLatin1String(row.label),
             whole_number(e.*row.set.joists) + QLatin1String(row.joists_text), e.*row.set.labor_cost,
             e.*row.set.wood_cost, whole_number(e.*row.set.total_feet) + QLatin1String(row.feet_text),
             row.feet_counted);

    item(out, e.form_decking_wood_cost > 0, QStringLiteral("Decking"),
         whole_number(e.form_decking_wood_length_feet) + QStringLiteral(" Total feet ") +
             whole_number(e.form_decking_board_width_inches) + QStringLiteral(" inches wide "),
         e.form_decking_labor_cost, e.form_decking_wood_cost);

    // The two stringer sizes print from the same stairs figures; the calculator's marks alone decide which print.
    stairs_lines(out, e, e.stair_form_2x10_chosen > 0, "  2x10  at ", false);
    stairs_lines(out, e, e.stair_form_2x12_chosen > 0, "  2x12  at ", true);

    for (const post_row& row : foundation_post_rows)
        post_lines(out, e, row);

    railing_line(out, "Railing for 2x4", e.railing_form_feet_2x4, e.railing_form_cost_2x4, e.railing_form_labor_2x4);
    railing_line(out, "Railing for 2x6", e.railing_form_feet_2x6, e.railing_form_cost_2x6, e.railing_form_labor_2x6);
    railing_line(out, "Railing for 2x8", e.railing_form_feet_2x8, common::amount_or_zero(e.railing_form_cost_2x8),
                 e.railing_form_labor_2x8);

    for (const post_row& row : railing_post_rows)
        post_lines(out, e, row);

    lattice_lines(out, "2x8 lattice  ", "  2x8 lattice ", e.ver_railing_lattice_sheets_2x8,
                  e.ver_railing_lattice_sqft_2x8, e.ver_railing_lattice_labor_2x8, e.ver_railing_lattice_cost_2x8);
    lattice_lines(out, "4x8 lattice  ", "  4x8 lattice ", e.ver_railing_lattice_sheets_4x8,
                  e.ver_railing_lattice_sqft_4x8, e.ver_railing_lattice_labor_4x8, e.ver_railing_lattice_cost_4x8);
}

} // namespace

printed_lines first_half_lines(const deck_estimate& e, const QString& print_date, const heading_choice& choice) {
    printed_lines out;
    heading_block(out, e, print_date, choice);
    item_group(out, e);
    return out;
}

} // namespace trellan
