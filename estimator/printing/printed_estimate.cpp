#include "estimator/printing/printed_estimate.h"

#include "common/item_lines.h"
#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/core/listed_items.h"

#include <optional>

namespace estimator {

using common::format_pattern;
using common::store_single;

using common::whole_number;
using common::print::blank_line;

namespace {

// The columns of the printed estimate.
constexpr int quantity_column = 40;
constexpr int unit_cost_column = 73;
constexpr int labour_column = 93;
constexpr int cost_column = 113;
constexpr int heading_column = 50;

QString two_decimals(double v) {
    return format_pattern(v, QStringLiteral("#,###,###.00"));
}
QString dollars(double v) {
    return format_pattern(v, QStringLiteral("$ #,###,###"));
}

// A trade or item line: the label at the line start, the other texts at their columns; nothing where absent.
using maybe = std::optional<QString>;
constexpr std::nullopt_t none = std::nullopt;
printed_line item(const QString& label, const maybe& quantity, const maybe& labour, const maybe& cost) {
    printed_line line;
    if (!label.isEmpty()) line.pieces.push_back({0, label});
    if (quantity) line.pieces.push_back({quantity_column, *quantity});
    if (labour) line.pieces.push_back({labour_column, *labour});
    if (cost) line.pieces.push_back({cost_column, *cost});
    return line;
}

void heading_block(printed_lines& out, const house_estimate& e, const QString& print_date,
                   const heading_choice& choice) {
    auto at_heading = [&](const QString& text) { out.push_back({{{heading_column, text}}}); };
    if (choice.project_name) {
        out.push_back(blank_line());
        at_heading(e.project_name_project_name);
    }
    if (choice.date) at_heading(print_date);
    if (choice.address)
        for (const QString* text :
             {&e.project_name_customer_name, &e.project_name_address, &e.project_name_city, &e.project_name_state,
              &e.project_name_zip_code, &e.project_name_phone, &e.project_name_fax})
            at_heading(*text);
    out.push_back(blank_line(false));
    out.push_back(blank_line(false));
    out.push_back({{{2, QStringLiteral("Project")},
                    {quantity_column, QStringLiteral("Quantity")},
                    {labour_column, QStringLiteral("Labor")},
                    {cost_column, QStringLiteral(" Cost")}}});
    out.push_back({{{2, QStringLiteral("-----------")},
                    {quantity_column, QStringLiteral("-------------")},
                    {labour_column, QStringLiteral("-------")},
                    {cost_column, QStringLiteral("------")}}});
}

void trade_lines(printed_lines& out, const house_estimate& e, const house_unit_costs& c) {
    auto add = [&](bool priced, const QString& label, const maybe& quantity, const maybe& labour, const maybe& cost) {
        if (priced) out.push_back(item(label, quantity, labour, cost));
    };
    add(e.footing_concrete_yards > 0, "Concrete footings", whole_number(e.footing_concrete_yards) + " yards",
        dollars(e.footing_labor_cost), format_pattern(e.footing_concrete_cost, QStringLiteral("$ ###,###")));
    add(e.footing_vertical_bars > 0, "   Rebar (footing)",
        whole_number(e.footing_vertical_bars) + " bars " + whole_number(e.footing_vertical_bar_length) + " inches long",
        none, none);
    add(e.footing_horizontal_feet > 0, "   Rebar (footing)",
        whole_number(e.footing_horizontal_feet) + " horizontal feet ", none,
        format_pattern(e.footing_rebar_cost, QStringLiteral("$  #,###,###")));
    add(e.stemwall_concrete_yards > 0, "Concrete stem wall", whole_number(e.stemwall_concrete_yards) + " yards ",
        dollars(e.stemwall_labor_cost), format_pattern(e.stemwall_concrete_cost, QStringLiteral("$ ###,###")));
    add(e.stemwall_vertical_bars > 0, "   Rebar (stem wall)",
        whole_number(e.stemwall_vertical_bars) + " bars " + whole_number(e.stemwall_vertical_bar_length) +
            " inches long",
        none, none);
    add(e.stemwall_horizontal_feet > 0, "  Rebar (stem wall)",
        whole_number(e.stemwall_horizontal_feet) + " horizontal feet ", none, dollars(e.stemwall_rebar_cost));
    add(e.slab_concrete_yards > 0, "Concrete slab", whole_number(e.slab_concrete_yards) + " yards",
        dollars(e.slab_labor_cost), format_pattern(e.slab_concrete_cost, QStringLiteral("$ ###,###")));
    add(e.slab_mesh_sqft > 0, "   Wire mesh (slab)", whole_number(e.slab_mesh_sqft) + " square feet", none,
        dollars(e.slab_mesh_cost));
    add(e.stucco_yards > 0, "Stucco        ", whole_number(e.stucco_yards) + " yards", dollars(e.stucco_labor_cost),
        format_pattern(e.stucco_stucco_cost, QStringLiteral("$ ###,###")));
    add(e.stucco_mesh_sqft > 0, "   Wire mesh (stucco)", whole_number(e.stucco_mesh_sqft) + " square feet", none,
        dollars(e.stucco_mesh_cost));
    add(e.block_count > 0, "Block wall   ", whole_number(e.block_count) + " blocks ", dollars(e.block_labor_cost),
        dollars(e.block_block_cost));
    add(e.block_vertical_bars > 0, "   Rebar (block wall)",
        whole_number(e.block_vertical_bars) + " bars " + whole_number(e.block_vertical_bar_length) + " inches long",
        none, none);
    add(e.block_horizontal_feet > 0, "   Rebar (block wall)",
        whole_number(e.block_horizontal_feet) + " horizontal feet", none, dollars(e.block_rebar_cost));
    add(e.block_grout_yards > 0, "   Grout (block wall)", whole_number(e.block_grout_yards) + " yards", none,
        dollars(e.block_grout_cost));
    add(e.grout_yards > 0, "Grout", two_decimals(e.grout_yards) + " yards", dollars(e.grout_labor_cost),
        dollars(e.grout_grout_cost));
    add(e.rebar_vertical_bars > 0, " Rebar ",
        whole_number(e.rebar_vertical_bars) + " bars " + whole_number(e.rebar_vertical_bar_length) + " inches long",
        none, none);
    add(e.rebar_horizontal_feet > 0, " Rebar ", whole_number(e.rebar_horizontal_feet) + " horizontal feet",
        dollars(e.rebar_labor_cost), format_pattern(e.rebar_rebar_cost, QStringLiteral("$ #,###,###,##")));
    add(e.ceiling_one_joists > 0, "Ceiling joist (one)", whole_number(e.ceiling_one_joists) + " joists ",
        dollars(e.ceiling_one_labor_cost), dollars(e.ceiling_one_wood_cost));
    add(e.ceiling_one_joists > 0, QString(), whole_number(e.ceiling_one_total_feet) + " total feet ", none, none);
    add(e.ceiling_two_joists > 0, "Ceiling joist (two)", whole_number(e.ceiling_two_joists) + " joists ",
        dollars(e.ceiling_two_labor_cost), dollars(e.ceiling_two_wood_cost));
    add(e.ceiling_two_joists > 0, QString(), whole_number(e.ceiling_two_total_feet) + " total feet ", none, none);
    add(e.woodwall_2x4_studs > 0, "Wood walls 2x4",
        whole_number(e.woodwall_2x4_studs) + " Studs   " + whole_number(e.shared_height_feet) + " feet long ",
        dollars(e.woodwall_2x4_labor_cost), dollars(e.woodwall_2x4_wood_cost));
    add(e.woodwall_2x4_wood_length > 0, QString(),
        whole_number(e.woodwall_2x4_plate_length) + " ft. plates, " + whole_number(e.woodwall_2x4_wood_length) +
            " total ft. ",
        none, none);
    add(e.woodwall_2x6_studs > 0, "Wood walls 2x6",
        whole_number(e.woodwall_2x6_studs) + " Studs   " + whole_number(e.woodwall_2x6_stud_length) + " feet long ",
        dollars(e.woodwall_2x6_labor_cost), dollars(e.woodwall_2x6_wood_cost));
    add(e.woodwall_2x6_wood_length > 0, QString(),
        whole_number(e.woodwall_2x6_plate_length) + " ft. plates, " + whole_number(e.woodwall_2x6_wood_length) +
            " total ft. ",
        none, none);
    add(e.woodwall_2x4_insulation_cost > 0, "Insulation R11",
        whole_number(e.woodwall_2x4_insulation_sqft) + " sq. ft. (walls)", none,
        dollars(e.woodwall_2x4_insulation_cost));
    add(e.woodwall_2x6_insulation_cost > 0, "Insulation R19",
        whole_number(e.woodwall_2x6_insulation_sqft) + " sq. ft. (walls)", none,
        dollars(e.woodwall_2x6_insulation_cost));
    const QString custom_insulation = QStringLiteral("Insulation ") + c.insulat_cost_custom_name.text();
    add(e.ceiling_one_r19_cost > 0, "Insulation R19",
        whole_number(e.ceiling_one_insulation_sqft) + " sq. ft. ceiling one", none, dollars(e.ceiling_one_r19_cost));
    add(e.ceiling_one_other_insulation_cost > 0, custom_insulation,
        whole_number(e.ceiling_one_insulation_sqft) + " sq. ft. (ceiling one)", none,
        dollars(e.ceiling_one_other_insulation_cost));
    add(e.ceiling_two_r19_cost > 0, "Insulation R19 ",
        whole_number(e.ceiling_two_insulation_sqft) + " sq. ft. (ceiling two)", none, dollars(e.ceiling_two_r19_cost));
    add(e.ceiling_two_other_insulation_cost > 0, custom_insulation,
        whole_number(e.ceiling_two_insulation_sqft) + " sq. ft. (ceiling two)", none,
        dollars(e.ceiling_two_other_insulation_cost));
    add(e.flojoist_one_r11_cost > 0, "Insulation R11",
        whole_number(e.flojoist_one_insulation_sqft) + " sq. ft. (floor one)", none, dollars(e.flojoist_one_r11_cost));
    add(e.flojoist_one_r19_cost > 0, "Insulation R19",
        whole_number(e.flojoist_one_insulation_sqft) + " sq. ft. (floor one)", none, dollars(e.flojoist_one_r19_cost));
    add(e.flojoist_two_r11_cost > 0, "Insulation R11",
        whole_number(e.flojoist_two_insulation_sqft) + " sq. ft. (floor two)", none, dollars(e.flojoist_two_r11_cost));
    add(e.flojoist_two_r19_cost > 0, "Insulation R19",
        whole_number(e.flojoist_two_insulation_sqft) + " sq. ft. (floor two)", none, dollars(e.flojoist_two_r19_cost));
    add(e.flojoist_one_joists > 0, "Floor joist (one)", whole_number(e.flojoist_one_joists) + " joists ",
        dollars(e.flojoist_one_labor_cost), dollars(e.flojoist_one_wood_cost));
    add(e.flojoist_one_joists > 0, QString(), whole_number(e.flojoist_one_total_feet) + " total ft. ", none, none);
    add(e.flojoist_two_joists > 0, "Floor joist (two)", whole_number(e.flojoist_two_joists) + " joists ",
        dollars(e.flojoist_two_labor_cost), dollars(e.flojoist_two_wood_cost));
    add(e.flojoist_two_joists > 0, QString(), whole_number(e.flojoist_two_total_feet) + " total ft. ", none, none);
    add(e.flosheet_sheets > 0, "Floor sheet 4x8", whole_number(e.flosheet_sheets) + "  4x8 sheets ",
        dollars(e.flosheet_sheet_labor_cost), dollars(e.flosheet_sheet_wood_cost));
    add(e.flosheet_other_wood_cost > 0, "Floor sheet other",
        whole_number(e.flosheet_other_linear_feet) + " ft. " + whole_number(e.flosheet_other_wood_width) +
            " inches wide ",
        dollars(e.flosheet_other_labor_cost), dollars(e.flosheet_other_wood_cost));
    add(e.siding_4x8_sheets > 0, "Wall siding 4x8", whole_number(e.siding_4x8_sheets) + "  4x8 sheets ",
        dollars(e.siding_4x8_labor_cost), dollars(e.siding_4x8_wood_cost));
    add(e.siding_4x9_sheets > 0, "Wall siding 4x9", whole_number(e.siding_4x9_sheets) + "  4x9 sheets ",
        dollars(e.siding_4x9_labor_cost), dollars(e.siding_4x9_wood_cost));
    add(e.siding_other_wood_cost > 0, "Wall siding other",
        whole_number(e.siding_other_linear_feet) + " ft. " + whole_number(e.siding_wood_width) + "  inches wide ",
        dollars(e.siding_other_labor_cost), dollars(e.siding_other_wood_cost));

    for (const sheetrock_item& item : sheetrock_items)
        add(e.*item.cost > 0, item.label, whole_number(e.*item.sheets) + item.size, dollars(e.*item.labour),
            dollars(e.*item.cost));

    add(e.paint_exterior_paint_cost > 0, "Paint exterior", whole_number(e.paint_exterior_gallons) + " gallons   ",
        dollars(e.paint_exterior_labor_cost), format_pattern(e.paint_exterior_paint_cost, QStringLiteral("$ ###,###")));
    add(e.paint_interior_paint_cost > 0, "Paint interior", whole_number(e.paint_interior_gallons) + " gallons   ",
        dollars(e.paint_interior_labor_cost), format_pattern(e.paint_interior_paint_cost, QStringLiteral("$ ###,###")));
    add(e.roofsheet_sheet_cost > 0, "Roof sheet 4x8", whole_number(e.roofsheet_sheets) + "  4x8 sheets ",
        dollars(e.roofsheet_labor_cost), dollars(e.roofsheet_sheet_cost));
    // Gated on the boards' wood cost, as the totals window lists them: the calculator's "used" mark can stay set
    // after the boards were taken out of the estimate.
    add(e.roofsheet_other_wood_cost > 0, "Roof sheet other   ",
        whole_number(e.roofsheet_other_linear_feet) + " linear feet ", dollars(e.roofsheet_other_labor_cost),
        dollars(e.roofsheet_other_wood_cost));
    add(e.roofing_roofing_cost > 0, "Roofing", whole_number(e.roofing_squares) + "  squares ",
        dollars(e.roofing_labor_cost), dollars(e.roofing_roofing_cost));
    add(e.roofing_tar_paper_cost > 0, " Tar paper", whole_number(e.roofing_tar_paper_sqft) + "  square feet ", none,
        dollars(e.roofing_tar_paper_cost));
    add(e.rafter_section1_wood_cost > 0, "Rafter (A)",
        whole_number(e.rafter_section1_count) + "  Rafters " + whole_number(e.rafter_section1_length) + " feet long",
        dollars(e.rafter_section1_labor_cost), dollars(e.rafter_section1_wood_cost));
    add(e.rafter_section2_wood_cost > 0, "Rafter (B",
        whole_number(e.rafter_section2_count) + "  Rafters " + whole_number(e.rafter_section2_length) + "feet long",
        dollars(e.rafter_section2_labor_cost), dollars(e.rafter_section2_wood_cost));
    add(e.basement_excavation_cost > 0, "Basement",
        whole_number(e.basement_soil_yards) + " yards  " + two_decimals(e.basement_excavation_hours) + " hrs.",
        dollars(e.basement_labor_cost), dollars(e.basement_excavation_cost));
    add(e.trench_excavation_cost > 0, "Trench",
        whole_number(e.trench_soil_yards) + " yards  " + two_decimals(e.trench_excavation_hours) + " hrs.",
        dollars(e.trench_labor_cost), dollars(e.trench_excavation_cost));
    add(e.elect_devices_cost > 0, "Electrical",
        whole_number(e.elect_switches) + " Switches " + whole_number(e.elect_outlets) + " Outlets " +
            whole_number(e.elect_boxes) + " Boxes ",
        none, dollars(e.elect_devices_cost));
    add(e.elect_feet_14 > 0, "   #14 wire", whole_number(e.elect_feet_14) + " feet", dollars(e.elect_labor_14),
        dollars(e.elect_material_14));
    add(e.elect_feet_12 > 0, "   #12 wire", whole_number(e.elect_feet_12) + " feet", dollars(e.elect_labor_12),
        dollars(e.elect_material_12));
    add(e.elect_feet_10 > 0, "   #10 wire", whole_number(e.elect_feet_10) + " feet", dollars(e.elect_labor_10),
        dollars(e.elect_material_10));
    add(e.elect_feet_8 > 0, "   #8 wire", whole_number(e.elect_feet_8) + " feet", dollars(e.elect_labor_8),
        dollars(e.elect_material_8));
    add(e.elect_feet_6 > 0, "   #6 wire", whole_number(e.elect_feet_6) + " feet", dollars(e.elect_labor_6),
        dollars(e.elect_material_6));

    const QString panel_wire = QStringLiteral("  #") + e.elect_panel_wire_size + QStringLiteral(" wire   ");
    // The panel's own cost and its wire's material are added as a single before they are shown.
    auto panel_line = [&](float panel_cost, const QString& quantity, const char* labour_pattern) {
        if (!(panel_cost > 0)) return;
        out.push_back(item(panel_wire, quantity,
                           format_pattern(e.elect_panel_wire_labor, QString::fromLatin1(labour_pattern)),
                           dollars(store_single(double(panel_cost) + double(e.elect_panel_wire_material)))));
    };
    const QString wire_feet = whole_number(e.elect_panel_wire_feet);
    for (const fixed_panel& panel : fixed_panels)
        panel_line(e.*panel.cost, wire_feet + " feet   " + panel.amps + " amp panel", "$#,###,###");
    panel_line(e.elect_panel_other_cost, wire_feet + "  feet" + whole_number(e.elect_other_amps) + " amp panel",
               " $#,###,###");

    add(e.elect_water_heater_cost > 0, "   Hotwater heater", none, none, dollars(e.elect_water_heater_cost));
    add(e.elect_dryer_cost > 0, "   Dryer ", none, none, dollars(e.elect_dryer_cost));
    add(e.elect_stove_cost > 0, "   Stove ", none, none, dollars(e.elect_stove_cost));
    add(e.pluming_cost > 0, "Plumbing (all)", none, dollars(e.pluming_labor), dollars(e.pluming_cost));
    add(e.pluming_abs_1_5_feet > 0, "   1.5 inch abs pipe", whole_number(e.pluming_abs_1_5_feet) + " feet",
        dollars(e.pluming_abs_1_5_labor), dollars(e.pluming_abs_1_5_material));
    add(e.pluming_abs_2_feet > 0, "   2 inch abs pipe", whole_number(e.pluming_abs_2_feet) + " feet",
        dollars(e.pluming_abs_2_labor), dollars(e.pluming_abs_2_material));
    add(e.pluming_abs_3_feet > 0, "   3 inch abs pipe", whole_number(e.pluming_abs_3_feet) + " feet",
        dollars(e.pluming_abs_3_labor), dollars(e.pluming_abs_3_material));
    add(e.pluming_abs_4_feet > 0, "   4 inch abs pipe", whole_number(e.pluming_abs_4_feet) + " feet",
        dollars(e.pluming_abs_4_labor), dollars(e.pluming_abs_4_material));
    add(e.pluming_copper_feet > 0, "   1/2 inch copper", whole_number(e.pluming_copper_feet) + " feet",
        dollars(e.pluming_copper_labor), dollars(e.pluming_copper_material));
    add(e.pluming_kitchen_sink_material > 0, "   Kitchen sink ", whole_number(e.pluming_kitchen_sinks) + " quantity",
        dollars(e.pluming_kitchen_sink_labor), dollars(e.pluming_kitchen_sink_material));
    add(e.pluming_shower_material > 0, "   Shower & hardware  ", whole_number(e.pluming_showers) + " quantity",
        dollars(e.pluming_shower_labor), dollars(e.pluming_shower_material));
    add(e.pluming_bathroom_sink_material > 0, "   Bathroom sink ", whole_number(e.pluming_bathroom_sinks) + " quantity",
        dollars(e.pluming_bathroom_sink_labor), dollars(e.pluming_bathroom_sink_material));
    add(e.pluming_bathtub_material > 0, "   Bathtub & hardware ", whole_number(e.pluming_bathtubs) + " quantity",
        dollars(e.pluming_bathtub_labor), dollars(e.pluming_bathtub_material));
    add(e.pluming_toilet_material > 0, "   Toilet & hardware ", whole_number(e.pluming_toilets) + " quantity",
        dollars(e.pluming_toilet_labor), dollars(e.pluming_toilet_material));
}

// A fixed-list item as printed: its label, and the text after its quantity (nullptr: no quantity is printed).
struct printed_item {
    const char* label;
    float house_estimate::*cost;
    float house_estimate::*labor;
    float house_estimate::*qty;
    const char* quantity_suffix;
};

#define ITEM(label, name, suffix)                                                                                      \
    printed_item {                                                                                                     \
        label, &house_estimate::form1_##name##_cost, &house_estimate::form1_##name##_labor,                            \
            &house_estimate::form1_##name##_qty, suffix                                                                \
    }

const printed_item general_item_lines[] = {
    ITEM("Doors (inside)", doors_inside, ""),
    ITEM("Doors (outside)", doors_outside, ""),
    ITEM("Doors (sliding glass)", doors_sliding_glass, ""),
    ITEM("Doors (miscellaneous)", doors_miscellaneous, ""),
    ITEM("Windows (bedroom)", windows_bedroom, ""),
    ITEM("Windows (bathroom)", windows_bathroom, ""),
    ITEM("Windows (family room)", windows_family_room, ""),
    ITEM("Windows (miscellaneous)", windows_miscellaneous, ""),
    ITEM("Mirror bathroom", mirror_bathroom, ""),
    ITEM("Vanity bathroom", vanity_bathroom, ""),
    ITEM("Vanity top (sink)", vanity_top_sink, ""),
    ITEM("Medicine cabinet", medicine_cabinet, ""),
    ITEM("Sink faucet", sink_faucet, ""),
    ITEM("Shower_door", shower_door, ""),
    ITEM("Bathtub door", bathtub_door, ""),
    ITEM("Bathtub faucet", bathtub_faucet, ""),
    ITEM("Shower faucet", shower_faucet, ""),
    ITEM("Bathroom fans", bathroom_fans, ""),
    ITEM("Bathroom heater", bathroom_heater, ""),
    ITEM("Bathroom light", bathroom_light, ""),
    ITEM("Bathroom (miscellaneous)", bathroom_miscellaneous, ""),
    ITEM("Kitchen cabinets", kitchen_cabinets, ""),
    ITEM("Kitchen faucet", kitchen_faucet, ""),
    ITEM("Kitchen light", kitchen_light, ""),
    ITEM("Kitchen (miscellaneous)", kitchen_miscellaneous, nullptr),
    ITEM("Flooring kitchen", flooring_kitchen, " square feet"),
    ITEM("Flooring bathroom", flooring_bathroom, " square feet"),
    ITEM("Flooring entrance", flooring_entrance, " square feet"),
    ITEM("Flooring other", flooring_other, " square feet"),
    ITEM("Carpet (all)", carpet_all, " yards"),
    ITEM("Linoleum (all)", linoleum_all, " square feet"),
    ITEM("Tile (all)", tile_all, " square feet"),
    ITEM("Heating", heating, nullptr),
    ITEM("Air conditioning", air_conditioning, nullptr),
    ITEM("Dirt work", dirt_work, nullptr),
    ITEM("Site leveling", site_leveling, nullptr),
    ITEM("Sewer line hookup", sewer_line_hookup, " feet"),
    ITEM("Septic tank & system", septic_tank_system, " Gallon tank"),
    ITEM("Water line hookup", water_line_hookup, " feet"),
    ITEM("Well, pump & tank", well_pump_tank, nullptr),
    ITEM("Blueprints", blueprints, nullptr),
    ITEM("Wood for forms", wood_for_forms, nullptr),
    ITEM("Inside paint", inside_paint, " Gallons"),
    ITEM("Outside paint", outside_paint, " Gallons"),
    ITEM("Nails & hardware", nails_hardware, nullptr),
    ITEM("Molding", molding, nullptr),
    ITEM("Garage doors", garage_doors, ""),
    ITEM("Fireplace & hardware", fireplace_hardware, nullptr),
    ITEM("Roof trusses", roof_trusses, " trusses"),
    ITEM("Tapping mud (sheetrock)", tapping_mud_sheetrock, " boxes"),
};

#undef ITEM

void list_heading(printed_lines& out, const char* title, const char* quantity_title, const char* title_rule,
                  const char* quantity_rule, const char* unit_cost_rule, bool empty_move_to_labour) {
    out.push_back(blank_line(false));
    printed_line heading{{{1, title}, {quantity_column, quantity_title}, {unit_cost_column, "Unit Cost"}}};
    printed_line rule{{{1, title_rule}, {quantity_column, quantity_rule}, {unit_cost_column, unit_cost_rule}}};
    if (empty_move_to_labour) {
        heading.pieces.push_back({labour_column, QString()});
        rule.pieces.push_back({labour_column, QString()});
    }
    out.push_back(heading);
    out.push_back(rule);
}

void supplies_heading(printed_lines& out) {
    list_heading(out, "Supplies/Materials", "Quantity", "------------------", "---------", "---------", false);
}

// The rows of a user list that count, with the list's running sum stored as its total after every row read.
void list_rows(printed_lines& out, const item_grid& grid, int total_column, float& total, float& cursor) {
    double sum = 0;
    common::for_each_list_row(grid, cursor, [&](const common::list_row& row) {
        sum += row.amount;
        total = store_single(sum);
        out.push_back({{{1, row.description},
                        {quantity_column, whole_number(row.quantity) + row.unit + QStringLiteral(" ")},
                        {unit_cost_column, format_pattern(row.unit_cost, QStringLiteral("$ #,###.00"))},
                        {total_column, dollars(row.amount)}}});
    });
    // Stored once more, so that a list stopped at its first row has a total of 0.
    total = store_single(sum);
}

bool list_has_rows(const item_grid& grid) {
    return common::leading_number(grid[1][4]) != 0;
}

} // namespace

common::print::print_run& estimate_print_run() {
    static common::print::print_run run;
    return run;
}

int line_feed_count(const QString& typed) {
    return common::print::line_feed_count(typed, estimate_page);
}

printed_lines first_half_lines(const house_estimate& e, const house_unit_costs& c, const QString& print_date,
                               const heading_choice& choice) {
    printed_lines out;
    heading_block(out, e, print_date, choice);
    trade_lines(out, e, c);
    return out;
}

printed_lines second_half_lines(house_estimate& e) {
    printed_lines out;
    bool supplies_heading_printed = false;
    if (e.estimate1_general_materials_total > 0) {
        supplies_heading(out);
        supplies_heading_printed = true;
    }
    for (const printed_item& it : general_item_lines) {
        if (!(e.*it.cost > 0)) continue;
        const std::optional<QString> quantity =
            it.quantity_suffix ? std::optional<QString>(whole_number(e.*it.qty) + it.quantity_suffix) : std::nullopt;
        out.push_back(item(it.label, quantity, dollars(e.*it.labor), dollars(e.*it.cost)));
    }
    if (list_has_rows(e.materails_items)) {
        // The materials list goes on under the supplies heading where there is one.
        if (supplies_heading_printed)
            supplies_heading_printed = false;
        else
            supplies_heading(out);
        list_rows(out, e.materails_items, cost_column, e.materails_total, e.shared_grid_row);
    }
    if (list_has_rows(e.labor_mat_items)) {
        list_heading(out, "Labor", "Hours", "--------------", "-------", "-----------", true);
        list_rows(out, e.labor_mat_items, labour_column, e.labor_mat_total, e.shared_grid_row);
    }
    out.push_back(blank_line(false));
    out.push_back(blank_line(false));
    out.push_back({{{60, QStringLiteral("Totals")},
                    {labour_column, dollars(e.estimate1_labor_total)},
                    {cost_column, dollars(e.estimate1_materials_total)}}});
    out.push_back(blank_line());
    out.push_back({{{83, QStringLiteral("Grand total")}, {cost_column, dollars(e.estimate1_grand_total)}}});
    out.push_back(blank_line());
    return out;
}

void next_page(common::platform::PrintDevice& device, int16_t& line_count) {
    common::print::next_page(device, line_count, estimate_page);
}

void print_counted(common::platform::PrintDevice& device, int16_t& line_count, const printed_lines& lines) {
    common::print::print_counted(device, line_count, lines, estimate_page);
}

common::platform::DocumentRequest estimate_document(const house_estimate& e, const QString& folder) {
    return common::print::counted_document(e.project_name_project_name, folder, estimate_page);
}

} // namespace estimator
