/*
 * Builds the printed unit-cost worksheet in two forms from one price_sheet layout. One form is
 * filled with the current house costs; the other has underscores where prices are to be written by
 * hand. Both are returned as lists of print lines in page order. worksheet_document describes the
 * page they print on. The cost print dialog chooses one list and requests that document.
 */
#include "estimator/printing/cost_worksheet.h"

#include "common/print/price_sheet.h"

#include <optional>

namespace estimator {

using common::platform::PrintLine;
using common::print::section_title;
using common::print::text_line;

namespace {

// This is the second of the sheet's five columns. The " Cost worksheet" title line on both sheets
// also starts at this column.
constexpr int labour_1 = 32;

// The five numbers are print columns, listed from left to right; 73 is the column that the widest
// rows end at. The two strings are handed to price_sheet with the columns. Rows, blank rows and
// column titles are all laid out from this one object.
const common::print::price_sheet sheet({23, labour_1, 42, 65, 73, QStringLiteral("#,###,#00.00"),
                                        QStringLiteral("______   ______")});
// Passed where an item has no labour price, for example wire mesh, blocks of rebar and the
// electrical panels, so that the row's labour cell stays empty.
constexpr std::nullopt_t no_value = std::nullopt;

// Both worksheets use the same Cost and Labor titles. The titles are laid out by the sheet, so
// they line up with its value columns.
PrintLine column_titles() {
    return sheet.column_titles(QStringLiteral("Cost"), QStringLiteral("Labor"));
}

// The sheet with costs ends its titles with two blanks.
PrintLine column_titles_and_blanks() {
    // The titles line is copied and then extended, so the blank worksheet keeps the plain form.
    PrintLine line = column_titles();
    // The extra piece sits at column 0 and holds only spaces.
    line.push_back({0, QStringLiteral("  ")});
    return line;
}

} // namespace

// Each row prints a cost and a labour price for an item. Most rows pair two items, so the
// right-hand item's values follow on the same line. Labels for the custom insulation and the
// user-size panel come from the name fields of the cost table. The three half-inch sheetrock rows
// read the same half-inch labour field, and the five-eighths rows do the same with theirs.
std::vector<PrintLine> worksheet_with_costs(const house_unit_costs& c) {
    // Page order: a line of spaces, the title, two spacer lines, the titles with trailing blanks,
    // and the general rows. After those come the insulation, sheetrock, paint, plumbing and
    // electric groups. Each group except paint starts with a section_title at width 64 or 65.
    return {
        text_line(QStringLiteral("   ")),
        {{labour_1, QStringLiteral(" Cost worksheet")}},
        text_line(QStringLiteral("  ")),
        text_line(QStringLiteral("  ")),
        column_titles_and_blanks(),
        sheet.row("Concrete footings", c.cost_concrete_footings_per_yard, c.cost_concrete_footings_labor_per_yard,
                  "Wood for 2x4 walls", c.cost_wood_2x4_wall_per_foot, c.cost_wood_2x4_wall_labor_per_foot),
        sheet.row("Concrete stem wall", c.cost_concrete_stemwall_per_yard, c.cost_concrete_stemwall_labor_per_yard,
                  "Wood for 2x6 walls", c.cost_wood_2x6_wall_per_foot, c.cost_wood_2x6_wall_labor_per_foot),
        sheet.row("Concrete slab", c.cost_concrete_slab_per_yard, c.cost_concrete_slab_labor_per_yard,
                  "Wood for rafters", c.cost_wood_rafter_per_foot, c.cost_wood_rafter_labor_per_foot),
        sheet.row("Wire mesh sq. ft.", c.cost_wire_mesh_slab_per_sqft, no_value),
        sheet.row("Stucco", c.cost_stucco_per_yard, c.cost_stucco_labor_per_yard),
        sheet.row("Wire mesh sq. ft.", c.cost_wire_mesh_stucco_per_sqft, no_value),
        sheet.row("Grout", c.cost_grout_per_yard, c.cost_grout_labor_per_yard, "Wood ceiling joist",
                  c.cost_wood_ceiling_joist_per_foot, c.cost_wood_ceiling_joist_labor_per_foot),
        sheet.row("Grout block", c.cost_grout_block_per_yard, no_value, "Wood floorjoist",
                  c.cost_wood_floor_joist_per_foot, c.cost_wood_floor_joist_labor_per_foot),
        sheet.row("Rebar footing", c.cost_rebar_footing_per_foot, no_value, "Roof sheeting",
                  c.cost_roof_sheeting_per_sheet, c.cost_roof_sheeting_labor_per_sqft),
        sheet.row("Rebar stem wall", c.cost_rebar_stemwall_per_foot, no_value, "Roof sheeting other",
                  c.cost_roof_sheeting_other_per_foot, c.cost_roof_sheeting_other_labor_per_foot),
        sheet.row("Rebar block wall", c.cost_rebar_blockwall_per_foot, no_value, "Floor sheeting",
                  c.cost_floor_sheeting_per_sheet, c.cost_floor_sheeting_labor_per_sqft),
        sheet.row("Rebar other", c.cost_rebar_other_per_foot, c.cost_rebar_other_labor_per_foot, "Floor sheeting other",
                  c.cost_floor_sheeting_other_per_foot, c.cost_floor_sheeting_other_labor_per_foot),
        sheet.row("Blocks", c.cost_block_each, c.cost_block_labor_each, "Wall siding 4x8", c.cost_siding_4x8_per_sheet,
                  c.cost_siding_4x8_labor_per_sqft),
        sheet.row("Roofing", c.cost_roofing_per_square, c.cost_roofing_labor_per_square, "Wall siding 4x9",
                  c.cost_siding_4x9_per_sheet, c.cost_siding_4x9_labor_per_sqft),
        sheet.row("Roofing paper", c.cost_roofing_paper_per_sqft, c.cost_roofing_paper_labor, "Wall siding other",
                  c.cost_siding_other_per_foot, c.cost_siding_other_labor_per_foot),
        sheet.row("Trench soil", c.cost_trench_tractor_per_hour, c.cost_trench_labor_per_hour),
        sheet.row("Basement soil", c.cost_basement_tractor_per_hour, c.cost_basement_labor_per_hour),
        text_line(QStringLiteral("  ")),
        text_line(section_title(QStringLiteral("Insulation section"), 64)),
        sheet.row("Insulation R11", c.insulat_cost_r11_per_sqft, no_value, "Insulation R19",
                  c.insulat_cost_r19_per_sqft),
        sheet.row(c.insulat_cost_custom_name.text(), c.insulat_cost_custom_per_sqft, no_value),
        text_line(QStringLiteral(" ")),
        text_line(section_title(QStringLiteral("Sheetrock section"), 64)),
        sheet.row("Sheetrock 1/2  4x8", c.rockcost_half_4x8_per_sheet, c.rockcost_half_labor_per_sqft,
                  "Sheetrock 5/8  4x8", c.rockcost_five_eighths_4x8_per_sheet, c.rockcost_five_eighths_labor_per_sqft),
        sheet.row("Sheetrock 1/2  4x10", c.rockcost_half_4x10_per_sheet, c.rockcost_half_labor_per_sqft,
                  "Sheetrock 5/8  4x10", c.rockcost_five_eighths_4x10_per_sheet,
                  c.rockcost_five_eighths_labor_per_sqft),
        sheet.row("Sheetrock 1/2  4x12", c.rockcost_half_4x12_per_sheet, c.rockcost_half_labor_per_sqft,
                  "Sheetrock 5/8  4x12", c.rockcost_five_eighths_4x12_per_sheet,
                  c.rockcost_five_eighths_labor_per_sqft),
        text_line(QStringLiteral(" ")),
        sheet.row("Paint interior.", c.cost_paint_inside_per_gallon, c.cost_paint_inside_labor_per_sqft),
        sheet.row("Paint exterior.", c.cost_paint_outside_per_gallon, c.cost_paint_outside_labor_per_sqft),
        text_line(QStringLiteral("   ")),
        text_line(section_title(QStringLiteral("Plumbing section"), 65)),
        sheet.row("Kitchen sink +", c.plumcost_kitchen_sink_each, c.plumcost_kitchen_sink_labor_each, "Bathroom sink +",
                  c.plumcost_bathroom_sink_each, c.plumcost_bathroom_sink_labor_each),
        sheet.row("Shower stall +", c.plumcost_shower_stall_each, c.plumcost_shower_stall_labor_each, "Bathtub +",
                  c.plumcost_bathtub_each, c.plumcost_bathtub_labor_each),
        sheet.row("Toilet +", c.plumcost_toilet_each, c.plumcost_toilet_labor_each),
        sheet.row("1.5 inch abs pipe", c.plumcost_abs_1_5in_per_foot, c.plumcost_abs_1_5in_labor_per_foot,
                  "2 inch ABS pipe", c.plumcost_abs_2in_per_foot, c.plumcost_abs_2in_labor_per_foot),
        sheet.row("3 inch abs pipe", c.plumcost_abs_3in_per_foot, c.plumcost_abs_3in_labor_per_foot, "4 inch ABS pipe",
                  c.plumcost_abs_4in_per_foot, c.plumcost_abs_4in_labor_per_foot),
        sheet.row("1/2 inch copper", c.plumcost_copper_0_5in_per_foot, c.plumcost_copper_0_5in_labor_per_foot),
        text_line(QStringLiteral(" ")),
        text_line(section_title(QStringLiteral("Electric section"), 65)),
        sheet.row("Outlet cost", c.electcost_outlet_each, no_value, "Switch cost", c.electcost_switch_each),
        sheet.row("Single gang box", c.electcost_gang_box_each, no_value),
        sheet.row("#14 wire", c.electcost_wire14_per_foot, c.electcost_wire14_labor_per_foot, "#12 wire",
                  c.electcost_wire12_per_foot, c.electcost_wire12_labor_per_foot),
        sheet.row("#10 wire", c.electcost_wire10_per_foot, c.electcost_wire10_labor_per_foot, "#8 wire",
                  c.electcost_wire8_per_foot, c.electcost_wire8_labor_per_foot),
        sheet.row("#6 wire", c.electcost_wire6_per_foot, c.electcost_wire6_labor_per_foot, "Panel wire",
                  c.electcost_panel_wire_per_foot, c.electcost_panel_wire_labor_per_foot),
        sheet.row("100 amp panel", c.electcost_panel_100a, no_value, "125 amp panel", c.electcost_panel_125a),
        sheet.row("150 amp panel", c.electcost_panel_150a, no_value, "200 amp panel", c.electcost_panel_200a),
        sheet.row("400 amp panel", c.electcost_panel_400a, no_value, c.electcost_panel_user_name.text(),
                  c.electcost_panel_user),
        sheet.row("Electric dryer", c.electcost_dryer_each, no_value, "Electric stove", c.electcost_stove_each),
        sheet.row("Hot water heater", c.electcost_water_heater_each, no_value),
    };
}

// Covers the same items as the costs sheet, but the layout is built independently. The title comes
// first, and a spacer line follows the column titles. Sheetrock sizes are paired by thickness,
// paint exterior comes before interior, and the plumbing and electrical groups open with plain
// text instead of section_title. Passing std::nullopt leaves a blank to the sheet's own pattern.
std::vector<PrintLine> blank_worksheet() {
    // Used in the first blank slot, which is the left-hand item, for the panels, appliances,
    // user-size insulation and water heater. This string keeps a trailing space.
    const QString one = QStringLiteral("______ ");
    // Used in the second blank slot, which is the right-hand item, for the switch, panels and
    // stove. This string has no trailing space.
    const QString single = QStringLiteral("______");
    return {
        {{labour_1, QStringLiteral(" Cost worksheet")}},
        text_line(QStringLiteral("  ")),
        text_line(QStringLiteral("  ")),
        column_titles(),
        text_line(QStringLiteral("  ")),
        sheet.blank_row("Concrete footings", std::nullopt, "Wood for 2x4 walls"),
        sheet.blank_row("Concrete stem wall", std::nullopt, "Wood for 2x6 walls"),
        sheet.blank_row("Concrete slab", std::nullopt, "Wood for rafters"),
        sheet.blank_row("Wire mesh sq. ft."),
        sheet.blank_row("Stucco"),
        sheet.blank_row("Wire mesh sq. ft."),
        sheet.blank_row("Grout", std::nullopt, "Wood ceiling joist"),
        sheet.blank_row("Grout Block ", std::nullopt, "Wood floor joist"),
        sheet.blank_row("Rebar footing", std::nullopt, "Roof sheeting"),
        sheet.blank_row("Rebar stem wall", std::nullopt, "Roof sheeting other"),
        sheet.blank_row("Rebar block wall", std::nullopt, "Floor sheeting"),
        sheet.blank_row("Rebar other", std::nullopt, "Floor sheeting other"),
        sheet.blank_row("Blocks", std::nullopt, "Wall siding 4x8"),
        sheet.blank_row("Roofing", std::nullopt, "Wall siding 4x9"),
        sheet.blank_row("Roofing paper", std::nullopt, "Wall siding other"),
        sheet.blank_row("Trench soil"),
        sheet.blank_row("Basement soil"),
        sheet.blank_row("Insulation r11", std::nullopt, "Insulation r19"),
        sheet.blank_row("Insulation usersize", one),
        text_line(QStringLiteral(" ")),
        sheet.blank_row("sheetrock 1/2 4x8", std::nullopt, "sheetrock 1/2 4x10"),
        sheet.blank_row("sheetrock 1/2 4x12"),
        sheet.blank_row("sheetrock 5/8 4x8", std::nullopt, "sheetrock 5/8 4x10"),
        sheet.blank_row("sheetrock 5/8 4x12"),
        text_line(QStringLiteral("  ")),
        sheet.blank_row("Paint exterior"),
        sheet.blank_row("Paint interior"),
        text_line(QStringLiteral("  ")),
        text_line(QStringLiteral("Plumbing cost")),
        sheet.blank_row("Kitchen sink +", std::nullopt, "Bathroom sink + "),
        sheet.blank_row("Shower stall + ", std::nullopt, "Bathtub + "),
        sheet.blank_row("Toilet + "),
        sheet.blank_row("1.5 inch ABS pipe", std::nullopt, " 2 inch ABS pipe"),
        sheet.blank_row("3 inch ABS pipe", std::nullopt, "4 inch ABS pipe"),
        sheet.blank_row("1/2 inch copper"),
        text_line(QStringLiteral("  ")),
        text_line(QStringLiteral("Electrical cost")),
        sheet.blank_row("Outlet cost", std::nullopt, "Switch cost", single),
        sheet.blank_row("Single gang box"),
        sheet.blank_row("#14 wire", std::nullopt, "#12 wire"),
        sheet.blank_row("#10 wire", std::nullopt, "#8 wire"),
        sheet.blank_row("#6 wire"),
        sheet.blank_row("Panel wire"),
        sheet.blank_row("100 amp panel", one, "125 amp panel", single),
        sheet.blank_row("150 amp panel", one, " 200 amp panel", single),
        sheet.blank_row("400 amp panel", one, "User size panel", single),
        sheet.blank_row("Electric dryer", one, "Electric stove", single),
        sheet.blank_row("Hot water heater ", one),
    };
}

// The folder is used as given; the cost print dialog passes the program directory.
common::platform::DocumentRequest worksheet_document(const QString& folder) {
    // The widest rows end with a value at column 73; the page breaks where the paper ends.
    return {QStringLiteral("Cost worksheet"), folder, 90, 0};
}

} // namespace estimator
