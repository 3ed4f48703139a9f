#include "trellan/printing/printed_estimate.h"

#include "common/item_lines.h"
#include "common/numbers.h"
#include "common/patterns.h"

#include <initializer_list>

namespace trellan {

namespace {

using common::whole_number;
using F = float deck_estimate::*;

constexpr int unit_cost_column = 73;

// An item line with its quantity text built by the caller, printed when its gate is above 0.
void add_item(printed_lines& out, float gate, const QString& label, const QString& quantity, float labour, float cost) {
    if (gate > 0) out.push_back(item_line(label, quantity, labour, cost));
}

struct pier_option {
    F cost;
    F quantity;
    F labour;
    const char* unit;
};

const pier_option pier_options[] = {
    {&deck_estimate::pier_form_half_sack_cost, &deck_estimate::pier_form_half_sacks,
     &deck_estimate::pier_form_half_sack_labor, " 1/2 cu. ft. Sacks  "},
    {&deck_estimate::pier_form_two_thirds_sack_cost, &deck_estimate::pier_form_two_thirds_sacks,
     &deck_estimate::pier_form_two_thirds_sack_labor, " 2/3 cu. ft. Sacks  "},
    {&deck_estimate::pier_form_yards_cost, &deck_estimate::pier_form_yards, &deck_estimate::pier_form_yards_labor,
     " Cubic yards        "},
};

// A lumber size printed when its value is above 0: a size value (rafters) or the size's cost (columns, beams).
struct lumber_size {
    const char* size;
    F value;
    F feet = nullptr; // the size's own total feet, where each size keeps one
};

// One rafter section: a line pair for every size value above 0, all with the section's count, length and prices.
struct rafter_section {
    const char* label;
    F count, length, feet, cost, labour;
    lumber_size sizes[7];
};

#define RAFTER_SECTION(label, n)                                                                                       \
    rafter_section {                                                                                                   \
        label, &deck_estimate::rafter_section##n##_count, &deck_estimate::rafter_section##n##_length,                  \
            &deck_estimate::rafter_section##n##_wood_feet, &deck_estimate::rafter_section##n##_wood_cost,              \
            &deck_estimate::rafter_section##n##_labor_cost, {                                                          \
            {"2x4", &deck_estimate::rafter_section##n##_size_2x4, nullptr},                                            \
                {"2x6", &deck_estimate::rafter_section##n##_size_2x6, nullptr},                                        \
                {"2x8", &deck_estimate::rafter_section##n##_size_2x8, nullptr},                                        \
                {"2x10", &deck_estimate::rafter_section##n##_size_2x10, nullptr},                                      \
                {"2x12", &deck_estimate::rafter_section##n##_size_2x12, nullptr},                                      \
                {"4x4", &deck_estimate::rafter_section##n##_size_4x4, nullptr},                                        \
                {"4x6", &deck_estimate::rafter_section##n##_size_4x6, nullptr},                                        \
        }                                                                                                              \
    }

const rafter_section rafter_sections[] = {RAFTER_SECTION("Rafters (A) ", 1), RAFTER_SECTION("Rafters (B) ", 2)};

#undef RAFTER_SECTION

// A count of pieces of one length "<count> <size> <what> <length> feet long", and its detail line.
QString pieces_text(float count, const char* size, const char* what, float length) {
    return whole_number(count) + QStringLiteral(" ") + size + what + whole_number(length) +
           QStringLiteral(" feet long");
}
printed_line total_feet_line(float feet, const char* size) {
    return detail_line(whole_number(feet) + QStringLiteral(" Total feet ") + size, false);
}

void rafter_lines(printed_lines& out, const deck_estimate& e) {
    for (const rafter_section& s : rafter_sections)
        for (const lumber_size& z : s.sizes) {
            if (!(e.*z.value > 0)) continue;
            out.push_back(
                item_line(s.label, pieces_text(e.*s.count, z.size, " Rafters ", e.*s.length), e.*s.labour, e.*s.cost));
            out.push_back(total_feet_line(e.*s.feet, z.size));
        }
}

// Columns and main beams: a line pair for every size with a cost above 0.
void lumber_lines(printed_lines& out, const deck_estimate& e, const char* label, float count, float length,
                  float labour, std::initializer_list<lumber_size> sizes) {
    for (const lumber_size& z : sizes) {
        const float cost = e.*z.value;
        if (!(cost > 0)) continue;
        out.push_back(item_line(label, pieces_text(count, z.size, " DF ", length), labour, cost));
        out.push_back(total_feet_line(e.*z.feet, z.size));
    }
}

void cover_lines(printed_lines& out, const deck_estimate& e) {
    rafter_lines(out, e);
    add_item(out, e.roofsheet_section1_sheet_cost, QStringLiteral("Roof sheet (A) 4x8"),
             whole_number(e.roofsheet_section1_sheets) + QStringLiteral("  4x8 sheets "),
             e.roofsheet_section1_labor_cost, e.roofsheet_section1_sheet_cost);
    add_item(out, e.roofsheet_section1_other_wood_cost, QStringLiteral("Roof sheet (A) other"),
             whole_number(e.roofsheet_section1_other_linear_feet) + QStringLiteral(" Linear feet "),
             e.roofsheet_section1_other_labor_cost, e.roofsheet_section1_other_wood_cost);
    add_item(out, e.roofsheet_section2_sheet_cost, QStringLiteral("Roof sheet (B) 4x8"),
             whole_number(e.roofsheet_section2_sheets) + QStringLiteral("  4x8 sheets "),
             e.roofsheet_section2_labor_cost, e.roofsheet_section2_sheet_cost);
    add_item(out, e.roofsheet_section2_other_wood_cost, QStringLiteral("Roof sheet (B) other"),
             whole_number(e.roofsheet_section2_other_linear_feet) + QStringLiteral(" Linear feet "),
             e.roofsheet_section2_other_labor_cost, e.roofsheet_section2_other_wood_cost);
    add_item(out, e.roofing_roofing_cost, QStringLiteral("Roofing "),
             whole_number(e.roofing_squares) + QStringLiteral("  squares "), e.roofing_labor_cost,
             e.roofing_roofing_cost);
    // The tar paper is priced with the roofing and has no labour of its own; the page does not count its line.
    if (e.roofing_tar_paper_cost > 0)
        out.push_back({{{0, QStringLiteral(" Tar paper")},
                        {quantity_column, whole_number(e.roofing_tar_paper_sqft) + QStringLiteral("  square feet ")},
                        {cost_column, common::whole_dollars(e.roofing_tar_paper_cost)}},
                       false,
                       false});
    lumber_lines(out, e, "Columns ", e.columns_column_count, e.columns_column_length_feet, e.columns_column_labor,
                 {{"4x4", &deck_estimate::columns_column_cost_4x4, &deck_estimate::columns_column_feet_4x4},
                  {"4x6", &deck_estimate::columns_column_cost_4x6, &deck_estimate::columns_column_feet_4x6},
                  {"6x6", &deck_estimate::columns_column_cost_6x6, &deck_estimate::columns_column_feet_6x6}});
    lumber_lines(out, e, "Main Beam ", e.columns_beam_count, e.columns_beam_length_feet, e.columns_beam_labor,
                 {{"2x6", &deck_estimate::columns_beam_cost_2x6, &deck_estimate::columns_beam_feet_2x6},
                  {"2x8", &deck_estimate::columns_beam_cost_2x8, &deck_estimate::columns_beam_feet_2x8},
                  {"2x10", &deck_estimate::columns_beam_cost_2x10, &deck_estimate::columns_beam_feet_2x10},
                  {"4x4", &deck_estimate::columns_beam_cost_4x4, &deck_estimate::columns_beam_feet_4x4},
                  {"4x6", &deck_estimate::columns_beam_cost_4x6, &deck_estimate::columns_beam_feet_4x6},
                  {"6x6", &deck_estimate::columns_beam_cost_6x6, &deck_estimate::columns_beam_feet_6x6}});
}

// A general item as printed: its label, and the unit text after its quantity.
struct general_item {
    const char* label;
    F cost, labour, quantity;
    const char* unit;
};

#define ITEM(label, name, unit)                                                                                        \
    general_item {                                                                                                     \
        label, &deck_estimate::form1_##name##_cost, &deck_estimate::form1_##name##_labor,                              \
            &deck_estimate::form1_##name##_qty, unit                                                                   \
    }

const general_item general_items[] = {
    ITEM("Joist hangers  ", joist_hangers, ""),
    ITEM("Metal post brackets  ", metal_post_brackets, ""),
    ITEM("Nails", nails, " lbs."),
    ITEM("Screws", screws, " lbs."),
    ITEM("Bolts", bolts, ""),
    ITEM("Misc. hardware", misc_hardware, ""),
    ITEM("Paint", paint, " gallons"),
    ITEM("Stain", stain, " gallons"),
    ITEM("Deck sealer", deck_sealer, " gallons"),
    ITEM("Labor (digging)", labor_digging, ""),
    ITEM("Labor (misc)", labor_misc, ""),
    ITEM("Labor (layout)", labor_layout, ""),
    ITEM("Store bought piers", store_bought_piers, " piers"),
    ITEM("Blueprints", blueprints, ""),
    ITEM("Building permit", building_permit, ""),
    ITEM("Facia wood", facia_wood, " feet"),
};

#undef ITEM

printed_line list_heading(const char* title, const char* quantity_title) {
    return {{{1, title}, {quantity_column, quantity_title}, {unit_cost_column, QStringLiteral("Unit Cost")}}};
}

bool list_has_rows(const item_grid& grid) {
    return common::leading_number(grid[1][4]) != 0;
}

// The rows of a user list up to its first free row, with the running sum stored as the list's total after every
// row read.
void list_rows(printed_lines& out, const item_grid& grid, int description_column, int total_column, float& total,
               float& cursor) {
    double sum = 0;
    common::for_each_list_row(grid, cursor, [&](const common::list_row& row) {
        sum += row.amount;
        total = common::store_single(sum);
        out.push_back({{{description_column, row.description},
                        {quantity_column, whole_number(row.quantity) + QStringLiteral(" ") + row.unit},
                        {unit_cost_column, common::format_pattern(row.unit_cost, QStringLiteral("$#,###.00"))},
                        {total_column, common::whole_dollars(row.amount)}}});
    });
}

} // namespace

printed_lines second_half_lines(deck_estimate& e) {
    printed_lines out;
    for (const pier_option& p : pier_options)
        add_item(out, e.*p.cost, QStringLiteral("Pier concrete "), two_places(e.*p.quantity) + p.unit, e.*p.labour,
                 e.*p.cost);
    cover_lines(out, e);

    bool supplies_heading_printed = false;
    if (e.estimate1_general_materials_total > 0) {
        out.push_back(blank(false));
        out.push_back(list_heading("Supplies/Materials", "Quantity"));
        out.push_back({{{1, QStringLiteral("------------------")},
                        {quantity_column, QStringLiteral("---------")},
                        {unit_cost_column, QStringLiteral("------------")}}});
        supplies_heading_printed = true;
    }
    for (const general_item& g : general_items)
        add_item(out, e.*g.cost, g.label, whole_number(e.*g.quantity) + g.unit, e.*g.labour, e.*g.cost);

    if (list_has_rows(e.materails_items)) {
        // The rows go on under the general items' heading where there is one; their own heading has no rule.
        if (!supplies_heading_printed) {
            out.push_back(blank(false));
            out.push_back(list_heading("Supplies/Materials", "Quantity"));
        }
        list_rows(out, e.materails_items, 1, cost_column, e.materails_total, e.shared_grid_row);
    }
    if (list_has_rows(e.labor_mat_items)) {
        out.push_back(blank(false));
        out.push_back(list_heading("Labor", "Hours"));
        out.push_back(blank(false));
        list_rows(out, e.labor_mat_items, 2, labour_column, e.labor_mat_total, e.shared_grid_row);
    }

    out.push_back(blank(false));
    out.push_back(blank(false));
    out.push_back({{{60, QStringLiteral("Totals")},
                    {labour_column, common::whole_dollars(e.estimate1_labor_total)},
                    {cost_column, common::whole_dollars(e.estimate1_materials_total)}}});
    out.push_back(blank(false));
    out.push_back(
        {{{83, QStringLiteral("Grand total")}, {cost_column, common::whole_dollars(e.estimate1_grand_total)}}});
    out.push_back(blank(false));
    return out;
}

} // namespace trellan
