#include "trellan/totals/total_lines.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "trellan/totals/listed_items.h"

namespace trellan {

using common::cost_line;
using common::item_line;
using common::note_line;
using common::priced_line;
using common::tabs;
using common::whole_dollars;
using common::whole_number;

namespace {

QString two_places(double value) {
    return common::format_pattern(value, QStringLiteral("#,###,###.00"));
}

QString linear_feet(float value) {
    return " Total linear feet:" + tabs(1) + whole_number(value);
}

void add_joist_lines(const deck_estimate& e, const listed::sized_section& set, const char* label, float joists,
                     float total_feet, float labour, float wood, const char* short_name, totals_listing& out) {
    for (size_t i = 0; i < set.sizes.size(); ++i) {
        if (!(e.*set.sizes[i] > 0)) continue;
        const QString size = QLatin1String(listed::section_sizes[i]);
        out.lines << priced_line(QLatin1String(label), 2, whole_number(joists) + " " + size + " joists ", 2, labour,
                                 wood);
        out.short_names << QLatin1String(short_name);
        out.lines << linear_feet(total_feet) + " feet of " + size + " ";
    }
}

void add_stairs_lines(const deck_estimate& e, const char* size, totals_listing& out) {
    out.lines << priced_line(QStringLiteral("Stairs "), 2,
                             whole_number(e.stair_form_stringer_count) + "  " + size + "  at " +
                                 two_places(e.stair_form_stringer_length_feet) + " feet long",
                             2, e.stair_form_labor_cost, e.stair_form_wood_cost);
    out.short_names << QStringLiteral("Stairs");
    out.lines << note_line(QString(), 2,
                           whole_number(e.stair_form_tread_boards) + "  2x6  at " +
                               whole_number(e.stair_form_width_inches) + " inches long (treds) ");
}

template <size_t N>
void add_post_lines(const deck_estimate& e, const std::array<listed::post_item, N>& posts, totals_listing& out) {
    for (const listed::post_item& p : posts) {
        if (!(e.*p.wood > 0)) continue;
        out.lines << priced_line(QLatin1String(p.label), 0,
                                 whole_number(e.*p.count) + " Posts " + whole_number(e.*p.length) + " inches long", 2,
                                 e.*p.labour, e.*p.wood);
        out.short_names << QLatin1String(p.short_name);
        out.lines << note_line(tabs(2) + "Total linear feet:", 1, whole_number(e.*p.feet) + " feet ");
    }
}

void add_rafter_lines(const deck_estimate& e, const listed::sized_section& section, const char* label, float count,
                      float length, float wood_feet, float labour, float wood, const char* short_name,
                      totals_listing& out) {
    for (size_t i = 0; i < section.sizes.size(); ++i) {
        if (!(e.*section.sizes[i] > 0)) continue;
        const QString size = QLatin1String(listed::section_sizes[i]);
        out.lines << priced_line(QLatin1String(label), 1,
                                 whole_number(count) + " " + size + " Rafters " + whole_number(length) + " feet long",
                                 2, labour, wood);
        out.short_names << QLatin1String(short_name);
        out.lines << note_line(tabs(2) + "Total linear feet:", 1, whole_number(wood_feet) + " feet " + size);
    }
}

void add_frame_lines(const char* label, int t1, float count, float length, float labour, const deck_estimate& e,
                     const listed::frame_size& size, const char* short_name, totals_listing& out) {
    if (!(e.*size.cost > 0)) return;
    out.lines << priced_line(QLatin1String(label), t1,
                             whole_number(count) + " " + size.size + " DF " + whole_number(length) + " feet long", 2,
                             labour, e.*size.cost);
    out.short_names << QLatin1String(short_name);
    out.lines << note_line(tabs(2) + "Total linear feet:", 1, whole_number(e.*size.feet) + " feet " + size.size);
}

} // namespace

void add_first_item_lines(const deck_estimate& e, totals_listing& out) {
    if (e.slab_concrete_yards > 0) {
        out.lines << priced_line(QStringLiteral("Concrete Slab"), 1, whole_number(e.slab_concrete_yards) + " Yards", 4,
                                 e.slab_labor_cost, e.slab_concrete_cost);
        out.short_names << QStringLiteral("Slab");
    }
    if (e.slab_mesh_sqft > 0)
        out.lines << cost_line(QStringLiteral("Wire mesh (slab)"), 1, whole_number(e.slab_mesh_sqft) + " square feet",
                               3 + 2, e.slab_mesh_cost);
    add_joist_lines(e, listed::joists_one, "Floor joist  (one)   ", e.flojoist_one_joists, e.flojoist_one_total_feet,
                    e.flojoist_one_labor_cost, e.flojoist_one_wood_cost, "Floor joist 1", out);
    add_joist_lines(e, listed::joists_two, "Floor joist  (two)   ", e.flojoist_two_joists, e.flojoist_two_total_feet,
                    e.flojoist_two_labor_cost, e.flojoist_two_wood_cost, "Floor joist 2", out);
    if (e.form_decking_wood_cost > 0) {
        out.lines << priced_line(QStringLiteral("Decking"), 6, QString(), 0, e.form_decking_labor_cost,
                                 e.form_decking_wood_cost);
        out.short_names << QStringLiteral("Decking");
        out.lines << linear_feet(e.form_decking_wood_length_feet) + " feet " +
                         whole_number(e.form_decking_board_width_inches) + "  inches wide ";
    }
    if (e.stair_form_2x10_chosen > 0) add_stairs_lines(e, "2x10", out);
    if (e.stair_form_2x12_chosen > 0) add_stairs_lines(e, "2x12", out);
    add_post_lines(e, listed::foundation_posts, out);
    for (const listed::rail_size& rail : listed::rail_sizes(e)) {
        if (!(rail.cost > 0)) continue;
        out.lines << priced_line(QStringLiteral("Railing for ") + rail.size, 1,
                                 "Total linear feet:" + tabs(1) + whole_number(rail.feet) + " feet ", 2, rail.labour,
                                 rail.cost);
        out.short_names << QStringLiteral("Railing ") + rail.size;
    }
    add_post_lines(e, listed::railing_posts, out);
    add_post_lines(e, listed::mid_posts, out);
    for (const listed::lattice_item& l : listed::lattices) {
        if (!(e.*l.cost > 0)) continue;
        out.lines << priced_line(QStringLiteral(" ") + l.size + " lattice  ", 1,
                                 whole_number(e.*l.sheets) + "  " + l.size + " lattice ", 3, e.*l.labour, e.*l.cost);
        out.short_names << QLatin1String(l.short_name);
        out.lines << note_line(tabs(2) + "Total square feet:", 1, whole_number(e.*l.sqft) + " feet ");
    }
}

void add_second_item_lines(const deck_estimate& e, totals_listing& out) {
    const struct {
        float quantity;
        const char* unit;
        float cost;
        float labour;
        const char* short_name;
    } piers[] = {
        {e.pier_form_half_sacks, " 1/2 cu. ft. Sacks  ", e.pier_form_half_sack_cost, e.pier_form_half_sack_labor,
         "Pier 1/2 cu. ft. sacks"},
        {e.pier_form_two_thirds_sacks, " 2/3 cu. ft. Sacks  ", e.pier_form_two_thirds_sack_cost,
         e.pier_form_two_thirds_sack_labor, "Pier 2/3 cu. ft. sacks"},
        {e.pier_form_yards, " Cubic yards        ", e.pier_form_yards_cost, e.pier_form_yards_labor, "Pier cubic yard"},
    };
    for (const auto& pier : piers) {
        if (!(pier.cost > 0)) continue;
        out.lines << priced_line(QStringLiteral("Pier concrete "), 1, two_places(pier.quantity) + pier.unit, 2,
                                 pier.labour, pier.cost);
        out.short_names << QLatin1String(pier.short_name);
    }
    if (e.awning_roof_forms_opened > 0)
        out.lines << QStringLiteral("  ") << QLatin1String(listed::cover_heading) << QStringLiteral("  ");
    add_rafter_lines(e, listed::rafters_one, "Rafters (A) ", e.rafter_section1_count, e.rafter_section1_length,
                     e.rafter_section1_wood_feet, e.rafter_section1_labor_cost, e.rafter_section1_wood_cost,
                     "Rafter (A)", out);
    add_rafter_lines(e, listed::rafters_two, "Rafters (B) ", e.rafter_section2_count, e.rafter_section2_length,
                     e.rafter_section2_wood_feet, e.rafter_section2_labor_cost, e.rafter_section2_wood_cost,
                     "Rafter (B)", out);
    for (const listed::roof_sheet_section& s : listed::roof_sheet_sections(e)) {
        const QString sheet_name = QStringLiteral("Roof sheet (") + s.section + ") 4x8";
        if (s.sheet_cost > 0) {
            out.lines << priced_line(sheet_name, 2, whole_number(s.sheets) + "  4x8 sheets ", 2, s.sheet_labour,
                                     s.sheet_cost);
            out.short_names << sheet_name;
        }
        const QString board_name = QStringLiteral("Roof sheet (") + s.section + ") other";
        if (s.board_cost > 0) {
            out.lines << priced_line(board_name, 1,
                                     common::format_pattern(s.board_feet, QStringLiteral("#,###,### ft.")) + " " +
                                         whole_number(e.roofsheet_wood_width) + " inches wide",
                                     1, s.board_labour, s.board_cost);
            out.short_names << board_name;
        }
    }
    if (e.roofing_roofing_cost > 0) {
        out.lines << priced_line(QStringLiteral("Roofing       "), 2, whole_number(e.roofing_squares) + "  squares ", 2,
                                 e.roofing_labor_cost, e.roofing_roofing_cost);
        out.short_names << QStringLiteral("Roofing");
    }
    if (e.roofing_tar_paper_cost > 0)
        out.lines << cost_line(QStringLiteral("Tar paper        "), 2,
                               whole_number(e.roofing_tar_paper_sqft) + "  square feet ", 2 + 2,
                               e.roofing_tar_paper_cost);
    for (const listed::frame_size& size : listed::column_sizes)
        add_frame_lines("Columns ", 2, e.columns_column_count, e.columns_column_length_feet, e.columns_column_labor, e,
                        size, "Columns", out);
    for (const listed::frame_size& size : listed::beam_sizes)
        add_frame_lines("Main Beam ", 1, e.columns_beam_count, e.columns_beam_length_feet, e.columns_beam_labor, e,
                        size, "Beam", out);
    out.lines << QStringLiteral(" ");
    out.lines << cost_line(QStringLiteral("Materials total cost (User Defined Materials) "), 2, QString(), 2,
                           e.materails_total);
    out.lines << QStringLiteral("Materials total cost (User Defined Labor) ") + tabs(2) +
                     whole_dollars(e.labor_mat_total);
    out.lines << priced_line(QStringLiteral("Materials total cost (General) "), 3, QString(), 0,
                             e.estimate1_general_labor_total, e.estimate1_general_materials_total);
    out.short_names << erase_all_totals_entry;
}

totals_listing totals_lines(const deck_estimate& e) {
    totals_listing out;
    add_first_item_lines(e, out);
    add_second_item_lines(e, out);
    return out;
}

std::optional<float> cost_per_square_foot(const deck_estimate& e) {
    if (e.project_name_square_feet == 0) return std::nullopt;
    return common::store_single(double(e.estimate1_grand_total) / double(e.project_name_square_feet));
}

QString cost_per_square_foot_text(float figure) {
    return whole_dollars(figure) + QStringLiteral(" per sq ft.");
}

} // namespace trellan
