#include "trellan/totals/clipboard_text.h"

#include "common/item_lines.h"
#include "common/patterns.h"
#include "trellan/totals/listed_items.h"

#include <array>

namespace trellan {

using common::cost_line;
using common::item_line;
using common::priced_line;
using common::tabs;
using common::user_text;
using common::whole_dollars;
using common::whole_number;

namespace {

using E = deck_estimate;

const QString crlf = QStringLiteral("\r\n");

QString two_places_text(double value) {
    return common::format_pattern(value, QStringLiteral("#,###,###.00"));
}

// A line that tells more of the item above it, under the quantity column.
QString detail(const QString& text) {
    return tabs(4) + text + crlf;
}

// The column headings: 95 blanks before each of the two.
QString heading_lines() {
    const QString indent(95, QLatin1Char(' '));
    return indent + "Labor" + QString(12, QLatin1Char(' ')) + "Cost" + crlf + indent + "-------" +
           QString(9, QLatin1Char(' ')) + "------ " + crlf;
}

QString joist_lines(const E& e, const listed::sized_section& set, const char* label, float joists, float total_feet,
                    float labour, float wood) {
    QString text;
    for (size_t i = 0; i < set.sizes.size(); ++i) {
        if (!(e.*set.sizes[i] > 0)) continue;
        const QString size = QLatin1String(listed::section_sizes[i]);
        text += priced_line(QLatin1String(label), 2, whole_number(joists) + " " + size + " joists ", 3, labour, wood) +
                crlf;
        text += detail(whole_number(total_feet) + " feet of " + size + " ");
    }
    return text;
}

QString stairs_lines(const E& e, const char* size, int t1) {
    return priced_line(QStringLiteral("Stairs "), t1,
                       whole_number(e.stair_form_stringer_count) + "  " + size + "  at " +
                           two_places_text(e.stair_form_stringer_length_feet) + " feet long",
                       1, e.stair_form_labor_cost, e.stair_form_wood_cost) +
           crlf +
           detail(whole_number(e.stair_form_tread_boards) + "  2x6  at " + whole_number(e.stair_form_width_inches) +
                  " inches long (treds) ");
}

template <size_t N> QString post_lines(const E& e, const std::array<listed::post_item, N>& posts, int before_labour) {
    QString text;
    for (const listed::post_item& p : posts) {
        if (!(e.*p.wood > 0)) continue;
        text += priced_line(QLatin1String(p.label), 2,
                            whole_number(e.*p.count) + " Posts " + whole_number(e.*p.length) + " inches long",
                            before_labour, e.*p.labour, e.*p.wood) +
                crlf;
        text += detail(whole_number(e.*p.feet) + " feet ");
    }
    return text;
}

QString rafter_lines(const E& e, const listed::sized_section& section, const char* label, float count, float length,
                     float wood_feet, float labour, float wood) {
    QString text;
    for (size_t i = 0; i < section.sizes.size(); ++i) {
        if (!(e.*section.sizes[i] > 0)) continue;
        const QString size = QLatin1String(listed::section_sizes[i]);
        text += priced_line(QLatin1String(label), 3,
                            whole_number(count) + " " + size + " Rafters " + whole_number(length) + " feet long", 1,
                            labour, wood) +
                crlf;
        text += detail(whole_number(wood_feet) + " feet " + size);
    }
    return text;
}

QString frame_pair(const char* label, float count, float length, float labour, const E& e,
                   const listed::frame_size& size) {
    if (!(e.*size.cost > 0)) return QString();
    return priced_line(QLatin1String(label), 3,
                       whole_number(count) + " " + size.size + " DF " + whole_number(length) + " feet long", 2, labour,
                       e.*size.cost) +
           crlf + detail(whole_number(e.*size.feet) + " feet " + size.size);
}

// The lines of the deck's own trades and the cover, in the order the text lists them.
QString trade_lines(const E& e) {
    QString text;
    if (e.slab_concrete_yards > 0)
        text += priced_line(QStringLiteral("Concrete slab"), 3, whole_number(e.slab_concrete_yards) + " Yards", 4,
                            e.slab_labor_cost, e.slab_concrete_cost) +
                crlf;
    if (e.project_name_square_feet > 0) text += "Squarefoot " + whole_number(e.project_name_square_feet) + crlf;
    text += joist_lines(e, listed::joists_one, "Floor joist  (one)   ", e.flojoist_one_joists,
                        e.flojoist_one_total_feet, e.flojoist_one_labor_cost, e.flojoist_one_wood_cost);
    text += joist_lines(e, listed::joists_two, "Floor joist  (two)   ", e.flojoist_two_joists,
                        e.flojoist_two_total_feet, e.flojoist_two_labor_cost, e.flojoist_two_wood_cost);
    if (e.form_decking_wood_cost > 0)
        text += priced_line(QStringLiteral("Decking"), 3,
                            whole_number(e.form_decking_wood_length_feet) + " feet " +
                                whole_number(e.form_decking_board_width_inches) + "  inches wide ",
                            2, e.form_decking_labor_cost, e.form_decking_wood_cost) +
                crlf;
    if (e.stair_form_2x10_chosen > 0) text += stairs_lines(e, "2x10", 4);
    if (e.stair_form_2x12_chosen > 0) text += stairs_lines(e, "2x12", 5);
    text += post_lines(e, listed::foundation_posts, 2);
    for (const listed::rail_size& rail : listed::rail_sizes(e))
        if (rail.cost > 0)
            text += priced_line(QStringLiteral("Railing for ") + rail.size, 3, whole_number(rail.feet) + " feet ", 3,
                                rail.labour, rail.cost) +
                    crlf;
    text += post_lines(e, listed::railing_posts, 2);
    text += post_lines(e, listed::mid_posts, 1);
    for (const listed::lattice_item& l : listed::lattices)
        if (e.*l.cost > 0)
            text += priced_line(QStringLiteral(" ") + l.size + " lattice  ", 3,
                                whole_number(e.*l.sheets) + "  " + l.size + " lattice ", 3, e.*l.labour, e.*l.cost) +
                    crlf + detail(whole_number(e.*l.sqft) + " feet ");
    const struct {
        float quantity;
        const char* unit;
        float cost;
        float labour;
    } piers[] = {
        {e.pier_form_half_sacks, " 1/2 cu. ft. Sacks  ", e.pier_form_half_sack_cost, e.pier_form_half_sack_labor},
        {e.pier_form_two_thirds_sacks, " 2/3 cu. ft. Sacks  ", e.pier_form_two_thirds_sack_cost,
         e.pier_form_two_thirds_sack_labor},
        {e.pier_form_yards, " Cubic yards  ", e.pier_form_yards_cost, e.pier_form_yards_labor},
    };
    for (const auto& pier : piers)
        if (pier.cost > 0)
            text += priced_line(QStringLiteral("Pier concrete "), 3, two_places_text(pier.quantity) + pier.unit, 2,
                                pier.labour, pier.cost) +
                    crlf;
    if (e.awning_roof_forms_opened > 0)
        text += QStringLiteral("  ") + crlf + QLatin1String(listed::cover_heading) + crlf + QStringLiteral("  ") + crlf;
    text += rafter_lines(e, listed::rafters_one, "Rafters (A) ", e.rafter_section1_count, e.rafter_section1_length,
                         e.rafter_section1_wood_feet, e.rafter_section1_labor_cost, e.rafter_section1_wood_cost);
    text += rafter_lines(e, listed::rafters_two, "Rafters (B) ", e.rafter_section2_count, e.rafter_section2_length,
                         e.rafter_section2_wood_feet, e.rafter_section2_labor_cost, e.rafter_section2_wood_cost);
    for (const listed::roof_sheet_section& s : listed::roof_sheet_sections(e)) {
        if (s.sheet_cost > 0)
            text += priced_line(QStringLiteral("Roof sheet (") + s.section + ") 4x8", 2,
                                whole_number(s.sheets) + "  4x8 sheets ", 3, s.sheet_labour, s.sheet_cost) +
                    crlf;
        if (s.board_cost > 0)
            text += priced_line(QStringLiteral("Roof sheet (") + s.section + ") other", 2,
                                whole_number(s.board_feet) + " Linear feet ", 2, s.board_labour, s.board_cost) +
                    crlf;
    }
    if (e.roofing_roofing_cost > 0)
        text += item_line(QStringLiteral("Roofing       "), 3, whole_number(e.roofing_squares) + "  squares ", 3,
                          whole_dollars(e.roofing_labor_cost), 1, whole_dollars(e.roofing_roofing_cost)) +
                crlf;
    if (e.roofing_tar_paper_cost > 0)
        text += cost_line(QStringLiteral("Tar paper        "), 3,
                          whole_number(e.roofing_tar_paper_sqft) + "  square feet ", 3, e.roofing_tar_paper_cost) +
                crlf;
    for (const listed::frame_size& size : listed::column_sizes)
        text += frame_pair("Columns ", e.columns_column_count, e.columns_column_length_feet, e.columns_column_labor, e,
                           size);
    for (const listed::frame_size& size : listed::beam_sizes)
        text +=
            frame_pair("Main Beam ", e.columns_beam_count, e.columns_beam_length_feet, e.columns_beam_labor, e, size);
    return text;
}

struct general_row {
    const char* label;
    int a;
    int b;
    float E::*qty;
    float E::*labour;
    float E::*cost; // the gate
};
const general_row general_rows[] = {
    {"Joist hangers  ", 3, 4, &E::form1_joist_hangers_qty, &E::form1_joist_hangers_labor, &E::form1_joist_hangers_cost},
    {"Metal post brackets  ", 3, 3, &E::form1_metal_post_brackets_qty, &E::form1_metal_post_brackets_labor,
     &E::form1_metal_post_brackets_cost},
    {"Nails", 4, 4, &E::form1_nails_qty, &E::form1_nails_labor, &E::form1_nails_cost},
    {"Screws", 4, 4, &E::form1_screws_qty, &E::form1_screws_labor, &E::form1_screws_cost},
    {"Bolts", 4, 4, &E::form1_bolts_qty, &E::form1_bolts_labor, &E::form1_bolts_cost},
    {"Misc. hardware", 3, 4, &E::form1_misc_hardware_qty, &E::form1_misc_hardware_labor, &E::form1_misc_hardware_cost},
    {"Paint", 4, 4, &E::form1_paint_qty, &E::form1_paint_labor, &E::form1_paint_cost},
    {"Stain", 4, 4, &E::form1_stain_qty, &E::form1_stain_labor, &E::form1_stain_cost},
    {"Deck sealer", 3, 4, &E::form1_deck_sealer_qty, &E::form1_deck_sealer_labor, &E::form1_deck_sealer_cost},
    {"Labor (digging)", 3, 4, &E::form1_labor_digging_qty, &E::form1_labor_digging_labor, &E::form1_labor_digging_cost},
    {"Labor (misc.)", 3, 4, &E::form1_labor_misc_qty, &E::form1_labor_misc_labor, &E::form1_labor_misc_cost},
    {"Labor (layout)", 3, 4, &E::form1_labor_layout_qty, &E::form1_labor_layout_labor, &E::form1_labor_layout_cost},
    {"Store bought piers", 2, 4, &E::form1_store_bought_piers_qty, &E::form1_store_bought_piers_labor,
     &E::form1_store_bought_piers_cost},
    {"Blueprints", 3, 4, &E::form1_blueprints_qty, &E::form1_blueprints_labor, &E::form1_blueprints_cost},
    {"Building permit", 3, 4, &E::form1_building_permit_qty, &E::form1_building_permit_labor,
     &E::form1_building_permit_cost},
    {"Facia wood", 3, 4, &E::form1_facia_wood_qty, &E::form1_facia_wood_labor, &E::form1_facia_wood_cost},
};

// The rows of a user list that count, with the row cursor left where the walk stopped.
QString user_list_lines(const item_grid& grid, float& row_cursor) {
    QString text;
    common::for_each_list_row(grid, row_cursor, [&](const common::list_row& row) {
        text += user_text(row.description) + tabs(3) + whole_number(row.quantity) + QLatin1Char(' ') +
                user_text(row.unit) + tabs(2) + common::format_pattern(row.unit_cost, QStringLiteral("$#,###.00")) +
                tabs(2) + whole_dollars(row.amount) + crlf;
    });
    return text;
}

} // namespace

clipboard_copy clipboard_text(const E& e, const QString& name_box, const QString& date_box) {
    clipboard_copy copy;
    QString& text = copy.text;
    text += tabs(4) + user_text(name_box) + crlf;
    text += tabs(4) + user_text(date_box) + crlf;
    for (const QString* field : {&e.project_name_address, &e.project_name_city, &e.project_name_state,
                                 &e.project_name_phone, &e.project_name_fax})
        text += tabs(4) + user_text(*field) + crlf;
    text += crlf;
    text += heading_lines();
    text += trade_lines(e);
    for (const general_row& g : general_rows)
        if (e.*g.cost > 0)
            text +=
                priced_line(QLatin1String(g.label), g.a, whole_number(e.*g.qty), g.b, e.*g.labour, e.*g.cost) + crlf;
    float cursor = 1;
    text += user_list_lines(e.materails_items, cursor);
    text += user_list_lines(e.labor_mat_items, cursor);
    copy.list_stop_row = cursor;
    text += tabs(6) + "Totals " + whole_number(e.estimate1_labor_total) + tabs(1) +
            whole_number(e.estimate1_materials_total) + crlf;
    text += crlf;
    text += tabs(6) + "Grand total  " + whole_number(e.estimate1_grand_total);
    return copy;
}

} // namespace trellan
