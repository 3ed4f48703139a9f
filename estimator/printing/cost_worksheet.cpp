#include "estimator/printing/cost_worksheet.h"

#include "estimator/core/storing.h"

#include <optional>

namespace estimator {

using common::platform::PrintLine;

namespace {

constexpr int cost_1 = 23, labour_1 = 32, label_2 = 42, cost_2 = 65, labour_2 = 73;

QString price_text(double value) {
    return format(value, "#,###,#00.00");
}

using maybe = std::optional<double>;
constexpr std::nullopt_t none = std::nullopt;

// A row of up to two items: label, cost and labour of each; an empty second label leaves the second item out.
PrintLine row(const QString& label, double cost, const maybe& labour, const QString& second = QString(),
              const maybe& second_cost = none, const maybe& second_labour = none) {
    PrintLine line{{0, label}, {cost_1, price_text(cost)}};
    if (labour) line.push_back({labour_1, price_text(*labour)});
    if (!second.isEmpty()) {
        line.push_back({label_2, second});
        if (second_cost) line.push_back({cost_2, price_text(*second_cost)});
        if (second_labour) line.push_back({labour_2, price_text(*second_labour)});
    }
    return line;
}

PrintLine text(const QString& t) {
    return {{0, t}};
}

QString section(const char* title, int hyphens) {
    return QString::fromLatin1(title) + QLatin1Char(' ') + QString(hyphens, QLatin1Char('-'));
}

const QString blank_pair = QStringLiteral("______   ______");

// A row of the blank worksheet: the first label and its blank, and the second where there is one.
PrintLine blank_row(const QString& label, const QString& blank = blank_pair, const QString& second = QString(),
                    const QString& second_blank = blank_pair) {
    PrintLine line{{0, label}, {cost_1, blank}};
    if (!second.isEmpty()) {
        line.push_back({label_2, second});
        line.push_back({cost_2, second_blank});
    }
    return line;
}

} // namespace

std::vector<PrintLine> worksheet_with_costs(const house_unit_costs& c) {
    return {
        text(QStringLiteral("   ")),
        {{labour_1, QStringLiteral(" Cost worksheet")}},
        text(QStringLiteral("  ")),
        text(QStringLiteral("  ")),
        {{cost_1, QStringLiteral("Cost")},
         {labour_1, QStringLiteral("Labor")},
         {cost_2, QStringLiteral("Cost")},
         {labour_2, QStringLiteral("Labor")},
         {0, QStringLiteral("  ")}},
        row("Concrete footings", c.cost_concrete_footings_per_yard, c.cost_concrete_footings_labor_per_yard,
            "Wood for 2x4 walls", c.cost_wood_2x4_wall_per_foot, c.cost_wood_2x4_wall_labor_per_foot),
        row("Concrete stem wall", c.cost_concrete_stemwall_per_yard, c.cost_concrete_stemwall_labor_per_yard,
            "Wood for 2x6 walls", c.cost_wood_2x6_wall_per_foot, c.cost_wood_2x6_wall_labor_per_foot),
        row("Concrete slab", c.cost_concrete_slab_per_yard, c.cost_concrete_slab_labor_per_yard, "Wood for rafters",
            c.cost_wood_rafter_per_foot, c.cost_wood_rafter_labor_per_foot),
        row("Wire mesh sq. ft.", c.cost_wire_mesh_slab_per_sqft, none),
        row("Stucco", c.cost_stucco_per_yard, c.cost_stucco_labor_per_yard),
        row("Wire mesh sq. ft.", c.cost_wire_mesh_stucco_per_sqft, none),
        row("Grout", c.cost_grout_per_yard, c.cost_grout_labor_per_yard, "Wood ceiling joist",
            c.cost_wood_ceiling_joist_per_foot, c.cost_wood_ceiling_joist_labor_per_foot),
        row("Grout block", c.cost_grout_block_per_yard, none, "Wood floorjoist", c.cost_wood_floor_joist_per_foot,
            c.cost_wood_floor_joist_labor_per_foot),
        row("Rebar footing", c.cost_rebar_footing_per_foot, none, "Roof sheeting", c.cost_roof_sheeting_per_sheet,
            c.cost_roof_sheeting_labor_per_sqft),
        row("Rebar stem wall", c.cost_rebar_stemwall_per_foot, none, "Roof sheeting other",
            c.cost_roof_sheeting_other_per_foot, c.cost_roof_sheeting_other_labor_per_foot),
        row("Rebar block wall", c.cost_rebar_blockwall_per_foot, none, "Floor sheeting",
            c.cost_floor_sheeting_per_sheet, c.cost_floor_sheeting_labor_per_sqft),
        row("Rebar other", c.cost_rebar_other_per_foot, c.cost_rebar_other_labor_per_foot, "Floor sheeting other",
            c.cost_floor_sheeting_other_per_foot, c.cost_floor_sheeting_other_labor_per_foot),
        row("Blocks", c.cost_block_each, c.cost_block_labor_each, "Wall siding 4x8", c.cost_siding_4x8_per_sheet,
            c.cost_siding_4x8_labor_per_sqft),
        row("Roofing", c.cost_roofing_per_square, c.cost_roofing_labor_per_square, "Wall siding 4x9",
            c.cost_siding_4x9_per_sheet, c.cost_siding_4x9_labor_per_sqft),
        row("Roofing paper", c.cost_roofing_paper_per_sqft, c.cost_roofing_paper_labor, "Wall siding other",
            c.cost_siding_other_per_foot, c.cost_siding_other_labor_per_foot),
        row("Trench soil", c.cost_trench_tractor_per_hour, c.cost_trench_labor_per_hour),
        row("Basement soil", c.cost_basement_tractor_per_hour, c.cost_basement_labor_per_hour),
        text(QStringLiteral("  ")),
        text(section("Insulation section", 64)),
        row("Insulation R11", c.insulat_cost_r11_per_sqft, none, "Insulation R19", c.insulat_cost_r19_per_sqft),
        row(c.insulat_cost_custom_name.text(), c.insulat_cost_custom_per_sqft, none),
        text(QStringLiteral(" ")),
        text(section("Sheetrock section", 64)),
        row("Sheetrock 1/2  4x8", c.rockcost_half_4x8_per_sheet, c.rockcost_half_labor_per_sqft, "Sheetrock 5/8  4x8",
            c.rockcost_five_eighths_4x8_per_sheet, c.rockcost_five_eighths_labor_per_sqft),
        row("Sheetrock 1/2  4x10", c.rockcost_half_4x10_per_sheet, c.rockcost_half_labor_per_sqft,
            "Sheetrock 5/8  4x10", c.rockcost_five_eighths_4x10_per_sheet, c.rockcost_five_eighths_labor_per_sqft),
        row("Sheetrock 1/2  4x12", c.rockcost_half_4x12_per_sheet, c.rockcost_half_labor_per_sqft,
            "Sheetrock 5/8  4x12", c.rockcost_five_eighths_4x12_per_sheet, c.rockcost_five_eighths_labor_per_sqft),
        text(QStringLiteral(" ")),
        row("Paint interior.", c.cost_paint_inside_per_gallon, c.cost_paint_inside_labor_per_sqft),
        row("Paint exterior.", c.cost_paint_outside_per_gallon, c.cost_paint_outside_labor_per_sqft),
        text(QStringLiteral("   ")),
        text(section("Plumbing section", 65)),
        row("Kitchen sink +", c.plumcost_kitchen_sink_each, c.plumcost_kitchen_sink_labor_each, "Bathroom sink +",
            c.plumcost_bathroom_sink_each, c.plumcost_bathroom_sink_labor_each),
        row("Shower stall +", c.plumcost_shower_stall_each, c.plumcost_shower_stall_labor_each, "Bathtub +",
            c.plumcost_bathtub_each, c.plumcost_bathtub_labor_each),
        row("Toilet +", c.plumcost_toilet_each, c.plumcost_toilet_labor_each),
        row("1.5 inch abs pipe", c.plumcost_abs_1_5in_per_foot, c.plumcost_abs_1_5in_labor_per_foot, "2 inch ABS pipe",
            c.plumcost_abs_2in_per_foot, c.plumcost_abs_2in_labor_per_foot),
        row("3 inch abs pipe", c.plumcost_abs_3in_per_foot, c.plumcost_abs_3in_labor_per_foot, "4 inch ABS pipe",
            c.plumcost_abs_4in_per_foot, c.plumcost_abs_4in_labor_per_foot),
        row("1/2 inch copper", c.plumcost_copper_0_5in_per_foot, c.plumcost_copper_0_5in_labor_per_foot),
        text(QStringLiteral(" ")),
        text(section("Electric section", 65)),
        row("Outlet cost", c.electcost_outlet_each, none, "Switch cost", c.electcost_switch_each),
        row("Single gang box", c.electcost_gang_box_each, none),
        row("#14 wire", c.electcost_wire14_per_foot, c.electcost_wire14_labor_per_foot, "#12 wire",
            c.electcost_wire12_per_foot, c.electcost_wire12_labor_per_foot),
        row("#10 wire", c.electcost_wire10_per_foot, c.electcost_wire10_labor_per_foot, "#8 wire",
            c.electcost_wire8_per_foot, c.electcost_wire8_labor_per_foot),
        row("#6 wire", c.electcost_wire6_per_foot, c.electcost_wire6_labor_per_foot, "Panel wire",
            c.electcost_panel_wire_per_foot, c.electcost_panel_wire_labor_per_foot),
        row("100 amp panel", c.electcost_panel_100a, none, "125 amp panel", c.electcost_panel_125a),
        row("150 amp panel", c.electcost_panel_150a, none, "200 amp panel", c.electcost_panel_200a),
        row("400 amp panel", c.electcost_panel_400a, none, c.electcost_panel_user_name.text(), c.electcost_panel_user),
        row("Electric dryer", c.electcost_dryer_each, none, "Electric stove", c.electcost_stove_each),
        row("Hot water heater", c.electcost_water_heater_each, none),
    };
}

std::vector<PrintLine> blank_worksheet() {
    const QString one = QStringLiteral("______ ");
    const QString single = QStringLiteral("______");
    return {
        {{labour_1, QStringLiteral(" Cost worksheet")}},
        text(QStringLiteral("  ")),
        text(QStringLiteral("  ")),
        {{cost_1, QStringLiteral("Cost")},
         {labour_1, QStringLiteral("Labor")},
         {cost_2, QStringLiteral("Cost")},
         {labour_2, QStringLiteral("Labor")}},
        text(QStringLiteral("  ")),
        blank_row("Concrete footings", blank_pair, "Wood for 2x4 walls"),
        blank_row("Concrete stem wall", blank_pair, "Wood for 2x6 walls"),
        blank_row("Concrete slab", blank_pair, "Wood for rafters"),
        blank_row("Wire mesh sq. ft."),
        blank_row("Stucco"),
        blank_row("Wire mesh sq. ft."),
        blank_row("Grout", blank_pair, "Wood ceiling joist"),
        blank_row("Grout Block ", blank_pair, "Wood floor joist"),
        blank_row("Rebar footing", blank_pair, "Roof sheeting"),
        blank_row("Rebar stem wall", blank_pair, "Roof sheeting other"),
        blank_row("Rebar block wall", blank_pair, "Floor sheeting"),
        blank_row("Rebar other", blank_pair, "Floor sheeting other"),
        blank_row("Blocks", blank_pair, "Wall siding 4x8"),
        blank_row("Roofing", blank_pair, "Wall siding 4x9"),
        blank_row("Roofing paper", blank_pair, "Wall siding other"),
        blank_row("Trench soil"),
        blank_row("Basement soil"),
        blank_row("Insulation r11", blank_pair, "Insulation r19"),
        blank_row("Insulation usersize", one),
        text(QStringLiteral(" ")),
        blank_row("sheetrock 1/2 4x8", blank_pair, "sheetrock 1/2 4x10"),
        blank_row("sheetrock 1/2 4x12"),
        blank_row("sheetrock 5/8 4x8", blank_pair, "sheetrock 5/8 4x10"),
        blank_row("sheetrock 5/8 4x12"),
        text(QStringLiteral("  ")),
        blank_row("Paint exterior"),
        blank_row("Paint interior"),
        text(QStringLiteral("  ")),
        text(QStringLiteral("Plumbing cost")),
        blank_row("Kitchen sink +", blank_pair, "Bathroom sink + "),
        blank_row("Shower stall + ", blank_pair, "Bathtub + "),
        blank_row("Toilet + "),
        blank_row("1.5 inch ABS pipe", blank_pair, " 2 inch ABS pipe"),
        blank_row("3 inch ABS pipe", blank_pair, "4 inch ABS pipe"),
        blank_row("1/2 inch copper"),
        text(QStringLiteral("  ")),
        text(QStringLiteral("Electrical cost")),
        blank_row("Outlet cost", blank_pair, "Switch cost", single),
        blank_row("Single gang box"),
        blank_row("#14 wire", blank_pair, "#12 wire"),
        blank_row("#10 wire", blank_pair, "#8 wire"),
        blank_row("#6 wire"),
        blank_row("Panel wire"),
        blank_row("100 amp panel", one, "125 amp panel", single),
        blank_row("150 amp panel", one, " 200 amp panel", single),
        blank_row("400 amp panel", one, "User size panel", single),
        blank_row("Electric dryer", one, "Electric stove", single),
        blank_row("Hot water heater ", one),
    };
}

common::platform::DocumentRequest worksheet_document(const QString& folder) {
    // The widest rows end with a value at column 73; the page breaks where the paper ends.
    return {QStringLiteral("Cost worksheet"), folder, 90, 0};
}

} // namespace estimator
