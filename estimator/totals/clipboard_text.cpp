#include "estimator/totals/clipboard_text.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/totals/total_lines.h"

namespace estimator {

using common::format_pattern;
using common::store_single;

using common::user_text;

namespace {

using Estimate = house_estimate;

const QString crlf = QStringLiteral("\r\n");

// One fixed-list item's line: its quantity text is left out where it has no quantity field.
struct item_row {
    const char* label;
    int t1;
    float Estimate::*qty;
    const char* unit;
    int t2;
    float Estimate::*cost; // the gate too
    float Estimate::*labor;
};

const item_row item_rows[] = {
    {"Doors (inside)  ", 3, &Estimate::form1_doors_inside_qty, "", 3, &Estimate::form1_doors_inside_cost,
     &Estimate::form1_doors_inside_labor},
    {"Doors (outside)  ", 3, &Estimate::form1_doors_outside_qty, "", 3, &Estimate::form1_doors_outside_cost,
     &Estimate::form1_doors_outside_labor},
    {"Doors (sliding glass)", 2, &Estimate::form1_doors_sliding_glass_qty, "", 3,
     &Estimate::form1_doors_sliding_glass_cost, &Estimate::form1_doors_sliding_glass_labor},
    {"Doors (miscellaneous)", 2, &Estimate::form1_doors_miscellaneous_qty, "", 3,
     &Estimate::form1_doors_miscellaneous_cost, &Estimate::form1_doors_miscellaneous_labor},
    {"Windows (bedroom)", 2, &Estimate::form1_windows_bedroom_qty, "", 3, &Estimate::form1_windows_bedroom_cost,
     &Estimate::form1_windows_bedroom_labor},
    {"Windows (bathroom)", 2, &Estimate::form1_windows_bathroom_qty, "", 3, &Estimate::form1_windows_bathroom_cost,
     &Estimate::form1_windows_bathroom_labor},
    {"Windows (family room)", 2, &Estimate::form1_windows_family_room_qty, "", 3,
     &Estimate::form1_windows_family_room_cost, &Estimate::form1_windows_family_room_labor},
    {"Windows (miscellaneous)", 1, &Estimate::form1_windows_miscellaneous_qty, "", 3,
     &Estimate::form1_windows_miscellaneous_cost, &Estimate::form1_windows_miscellaneous_labor},
    {"Mirror bathroom", 3, &Estimate::form1_mirror_bathroom_qty, "", 3, &Estimate::form1_mirror_bathroom_cost,
     &Estimate::form1_mirror_bathroom_labor},
    {"Vanity bathroom", 2, &Estimate::form1_vanity_bathroom_qty, "", 3, &Estimate::form1_vanity_bathroom_cost,
     &Estimate::form1_vanity_bathroom_labor},
    {"Vanity top (sink)", 2, &Estimate::form1_vanity_top_sink_qty, "", 3, &Estimate::form1_vanity_top_sink_cost,
     &Estimate::form1_vanity_top_sink_labor},
    {"Medicine cabinet", 2, &Estimate::form1_medicine_cabinet_qty, "", 3, &Estimate::form1_medicine_cabinet_cost,
     &Estimate::form1_medicine_cabinet_labor},
    {"Sink faucet ", 2, &Estimate::form1_sink_faucet_qty, "", 3, &Estimate::form1_sink_faucet_cost,
     &Estimate::form1_sink_faucet_labor},
    {"Shower door", 2, &Estimate::form1_shower_door_qty, "", 3, &Estimate::form1_shower_door_cost,
     &Estimate::form1_shower_door_labor},
    {"Bathtub door", 3, &Estimate::form1_bathtub_door_qty, "", 3, &Estimate::form1_bathtub_door_cost,
     &Estimate::form1_bathtub_door_labor},
    {"Bathtub faucet", 2, &Estimate::form1_bathtub_faucet_qty, "", 3, &Estimate::form1_bathtub_faucet_cost,
     &Estimate::form1_bathtub_faucet_labor},
    {"Shower faucet", 3, &Estimate::form1_shower_faucet_qty, "", 3, &Estimate::form1_shower_faucet_cost,
     &Estimate::form1_shower_faucet_labor},
    {"Bathroom fans", 3, &Estimate::form1_bathroom_fans_qty, "", 3, &Estimate::form1_bathroom_fans_cost,
     &Estimate::form1_bathroom_fans_labor},
    {"Bathroom heater", 2, &Estimate::form1_bathroom_heater_qty, "", 3, &Estimate::form1_bathroom_heater_cost,
     &Estimate::form1_bathroom_heater_labor},
    {"Bathroom light", 3, &Estimate::form1_bathroom_light_qty, "", 3, &Estimate::form1_bathroom_light_cost,
     &Estimate::form1_bathroom_light_labor},
    {"Bathroom miscellaneous", 1, &Estimate::form1_bathroom_miscellaneous_qty, "", 3,
     &Estimate::form1_bathroom_miscellaneous_cost, &Estimate::form1_bathroom_miscellaneous_labor},
    {"Kitchen cabinets", 2, &Estimate::form1_kitchen_cabinets_qty, "", 3, &Estimate::form1_kitchen_cabinets_cost,
     &Estimate::form1_kitchen_cabinets_labor},
    {"Kitchen faucet", 3, &Estimate::form1_kitchen_faucet_qty, "", 3, &Estimate::form1_kitchen_faucet_cost,
     &Estimate::form1_kitchen_faucet_labor},
    {"Kitchen light", 3, &Estimate::form1_kitchen_light_qty, "", 3, &Estimate::form1_kitchen_light_cost,
     &Estimate::form1_kitchen_light_labor},
    {"Kitchen miscellaneous", 2, &Estimate::form1_kitchen_miscellaneous_qty, "", 3,
     &Estimate::form1_kitchen_miscellaneous_cost, &Estimate::form1_kitchen_miscellaneous_labor},
    {"Flooring kitchen    ", 2, &Estimate::form1_flooring_kitchen_qty, " sq. ft.", 2,
     &Estimate::form1_flooring_kitchen_cost, &Estimate::form1_flooring_kitchen_labor},
    {"Flooring bathroom    ", 2, &Estimate::form1_flooring_bathroom_qty, " sq. ft.", 2,
     &Estimate::form1_flooring_bathroom_cost, &Estimate::form1_flooring_bathroom_labor},
    {"Flooring entrance", 2, &Estimate::form1_flooring_entrance_qty, " sq. ft.", 2,
     &Estimate::form1_flooring_entrance_cost, &Estimate::form1_flooring_entrance_labor},
    {"Flooring other", 3, &Estimate::form1_flooring_other_qty, " sq. ft.", 2, &Estimate::form1_flooring_other_cost,
     &Estimate::form1_flooring_other_labor},
    {"Carpet (all)", 3, &Estimate::form1_carpet_all_qty, " yards.", 2, &Estimate::form1_carpet_all_cost,
     &Estimate::form1_carpet_all_labor},
    {"Linoleum (all)", 3, &Estimate::form1_linoleum_all_qty, " sq. ft.", 2, &Estimate::form1_linoleum_all_cost,
     &Estimate::form1_linoleum_all_labor},
    {"Tile (all)", 4, &Estimate::form1_tile_all_qty, " sq. ft.", 2, &Estimate::form1_tile_all_cost,
     &Estimate::form1_tile_all_labor},
    {"Heating", 7, nullptr, "", 0, &Estimate::form1_heating_cost, &Estimate::form1_heating_labor},
    {"Air conditioning", 6, nullptr, "", 0, &Estimate::form1_air_conditioning_cost,
     &Estimate::form1_air_conditioning_labor},
    {"Dirt work", 6, nullptr, "", 0, &Estimate::form1_dirt_work_cost, &Estimate::form1_dirt_work_labor},
    {"Site leveling", 6, nullptr, "", 0, &Estimate::form1_site_leveling_cost, &Estimate::form1_site_leveling_labor},
    {"Sewer line hookup", 2, &Estimate::form1_sewer_line_hookup_qty, " feet", 2,
     &Estimate::form1_sewer_line_hookup_cost, &Estimate::form1_sewer_line_hookup_labor},
    {"Septic tank & system", 2, &Estimate::form1_septic_tank_system_qty, " Gallon tank", 1,
     &Estimate::form1_septic_tank_system_cost, &Estimate::form1_septic_tank_system_labor},
    {"Water line hookup", 2, &Estimate::form1_water_line_hookup_qty, "", 3, &Estimate::form1_water_line_hookup_cost,
     &Estimate::form1_water_line_hookup_labor},
    {"Well, pump & tank", 5, nullptr, "", 0, &Estimate::form1_well_pump_tank_cost,
     &Estimate::form1_well_pump_tank_labor},
    {"Blueprints", 6, nullptr, "", 0, &Estimate::form1_blueprints_cost, &Estimate::form1_blueprints_labor},
    {"Wood for forms", 6, nullptr, "", 0, &Estimate::form1_wood_for_forms_cost, &Estimate::form1_wood_for_forms_labor},
    {"Inside paint", 3, &Estimate::form1_inside_paint_qty, " Gallons", 2, &Estimate::form1_inside_paint_cost,
     &Estimate::form1_inside_paint_labor},
    {"Outside paint", 3, &Estimate::form1_outside_paint_qty, " Gallons", 2, &Estimate::form1_outside_paint_cost,
     &Estimate::form1_outside_paint_labor},
    {"Nails & hardware", 5, nullptr, "", 0, &Estimate::form1_nails_hardware_cost,
     &Estimate::form1_nails_hardware_labor},
    {"Molding", 6, nullptr, "", 0, &Estimate::form1_molding_cost, &Estimate::form1_molding_labor},
    {"Garage doors", 3, &Estimate::form1_garage_doors_qty, "", 3, &Estimate::form1_garage_doors_cost,
     &Estimate::form1_garage_doors_labor},
    {"Fireplace & hardware", 6, nullptr, "", 0, &Estimate::form1_fireplace_hardware_cost,
     &Estimate::form1_fireplace_hardware_labor},
    {"Roof trusses", 6, nullptr, "", 0, &Estimate::form1_roof_trusses_cost, &Estimate::form1_roof_trusses_labor},
    {"Tapping mud (sheetrock)", 4, nullptr, "", 0, &Estimate::form1_tapping_mud_sheetrock_cost,
     &Estimate::form1_tapping_mud_sheetrock_labor},
};

QString item_row_line(const Estimate& e, const item_row& row) {
    const QString quantity = row.qty ? whole_number(e.*row.qty) + QLatin1String(row.unit) : QString();
    return priced_line(QLatin1String(row.label), row.t1, quantity, row.t2, e.*row.labor, e.*row.cost) + crlf;
}

QString header_lines(const Estimate& e, const QString& name_box, const QString& date_box) {
    QString text;
    for (const QString* piece : {&name_box, &date_box, &e.project_name_address, &e.project_name_city,
                                 &e.project_name_state, &e.project_name_phone, &e.project_name_fax})
        text += tabs(4) + user_text(*piece) + crlf;
    text += crlf;
    text += QString(58, QLatin1Char(' ')) + QLatin1String("Labor") + QString(10, QLatin1Char(' ')) +
            QLatin1String("Cost") + crlf;
    text += QString(57, QLatin1Char(' ')) + QLatin1String("-------") + QString(8, QLatin1Char(' ')) +
            QLatin1String("------ ") + crlf;
    return text;
}

QString trade_lines(const Estimate& e, const house_unit_costs& c) {
    QString text;
    if (e.footing_concrete_cost > 0)
        text += priced_line("Concrete footings ", 1, whole_number(e.footing_concrete_yards) + " yards ", 3,
                            e.footing_labor_cost, e.footing_concrete_cost) +
                crlf;
    if (e.footing_vertical_bars > 0)
        text += note_line("  Rebar (footing)  ", 1,
                          whole_number(e.footing_vertical_bars) + " bars " +
                              whole_number(e.footing_vertical_bar_length) + " inches long") +
                crlf;
    if (e.footing_horizontal_feet > 0)
        text += item_line("  Rebar (footing)  ", 1, whole_number(e.footing_horizontal_feet) + " horizontal feet", 4,
                          QString(), 0, format_pattern(e.footing_rebar_cost, QStringLiteral("$#,###,###,##"))) +
                crlf;
    if (e.stemwall_concrete_cost > 0)
        text += priced_line("Concrete stem wall", 1, whole_number(e.stemwall_concrete_yards) + " yards  ", 3,
                            e.stemwall_labor_cost, e.stemwall_concrete_cost) +
                crlf;
    if (e.stemwall_vertical_bars > 0)
        text += note_line("  Rebar (stem wall)", 1,
                          whole_number(e.stemwall_vertical_bars) + " bars " +
                              whole_number(e.stemwall_vertical_bar_length) + " inches long") +
                crlf;
    if (e.stemwall_horizontal_feet > 0)
        text += item_line("  Rebar (stem wall)", 1, whole_number(e.stemwall_horizontal_feet) + " horizontal feet", 4,
                          QString(), 0, format_pattern(e.stemwall_rebar_cost, QStringLiteral("$#,###,###,##"))) +
                crlf;
    if (e.slab_concrete_cost > 0)
        text += priced_line("Concrete slab", 2, whole_number(e.slab_concrete_yards) + " yards  ", 3, e.slab_labor_cost,
                            e.slab_concrete_cost) +
                crlf;
    if (e.stucco_yards > 0)
        text += priced_line("Concrete Stucco", 1, whole_number(e.stucco_yards) + " yards   ", 3, e.stucco_labor_cost,
                            e.stucco_stucco_cost) +
                crlf;
    if (e.stucco_mesh_sqft > 0)
        text += cost_line("Wire mesh (stucco)", 1, whole_number(e.stucco_mesh_sqft) + " square feet       ", 4,
                          e.stucco_mesh_cost) +
                crlf;
    if (e.slab_mesh_sqft > 0)
        text +=
            cost_line("  Wire mesh (slab)", 1, whole_number(e.slab_mesh_sqft) + " square feet", 4, e.slab_mesh_cost) +
            crlf;
    if (e.block_count > 0)
        text += priced_line("Block wall", 2, whole_number(e.block_count) + " blocks ", 3, e.block_labor_cost,
                            e.block_block_cost) +
                crlf;
    if (e.block_vertical_bars > 0)
        text += note_line("  Rebar (Block wall)", 1,
                          whole_number(e.block_vertical_bars) + " bars " + whole_number(e.block_vertical_bar_length) +
                              " inches long") +
                crlf;
    if (e.block_horizontal_feet > 0)
        text += item_line("  Rebar (Block wall)", 1, whole_number(e.block_horizontal_feet) + " horizontal feet", 4,
                          QString(), 0, format_pattern(e.block_rebar_cost, QStringLiteral("$#,###,###,##"))) +
                crlf;
    if (e.block_grout_yards > 0)
        text +=
            cost_line("  Grout (Block wall)", 1, whole_number(e.block_grout_yards) + " yards", 5, e.block_grout_cost) +
            crlf;
    if (e.grout_yards > 0)
        text +=
            priced_line("Grout", 3, whole_number(e.grout_yards) + " yards", 4, e.grout_labor_cost, e.grout_grout_cost) +
            crlf;
    if (e.rebar_vertical_bars > 0)
        text += note_line("Rebar ", 3,
                          whole_number(e.rebar_vertical_bars) + " bars " + whole_number(e.rebar_vertical_bar_length) +
                              " inches long") +
                crlf;
    if (e.rebar_horizontal_feet > 0)
        text += item_line("Rebar ", 3, whole_number(e.rebar_horizontal_feet) + " horizontal feet", 2,
                          whole_dollars(e.rebar_labor_cost), 2,
                          format_pattern(e.rebar_rebar_cost, QStringLiteral("$#,###,###,##"))) +
                crlf;
    if (e.ceiling_one_joists > 0)
        text += priced_line("Ceiling joist  (one)   ", 1, whole_number(e.ceiling_one_joists) + " joists ", 3,
                            e.ceiling_one_labor_cost, e.ceiling_one_wood_cost) +
                crlf;
    if (e.ceiling_one_joists > 0)
        text += note_line("Total feet of wood", 1, whole_number(e.ceiling_one_total_feet) + " feet ") + crlf;
    if (e.ceiling_two_joists > 0)
        text += priced_line("Ceiling joist  (two)   ", 1, whole_number(e.ceiling_two_joists) + " joists ", 3,
                            e.ceiling_two_labor_cost, e.ceiling_two_wood_cost) +
                crlf;
    if (e.ceiling_two_joists > 0)
        text += note_line("Total feet of wood", 1, whole_number(e.ceiling_two_total_feet) + " feet ") + crlf;
    if (e.woodwall_2x4_studs > 0)
        text += priced_line("Wood walls 2x4   ", 1,
                            whole_number(e.woodwall_2x4_studs) + " Studs   " + whole_number(e.shared_height_feet) +
                                " feet long ",
                            1, e.woodwall_2x4_labor_cost, e.woodwall_2x4_wood_cost) +
                crlf;
    if (e.woodwall_2x4_wood_length > 0)
        text += note_line("Plates   ", 2,
                          whole_number(e.woodwall_2x4_plate_length) + " ft. Total ft. " +
                              whole_number(e.woodwall_2x4_wood_length)) +
                crlf;
    if (e.woodwall_2x6_studs > 0)
        text += priced_line("Wood walls 2x6   ", 1,
                            whole_number(e.woodwall_2x6_studs) + " Studs   " +
                                whole_number(e.woodwall_2x6_stud_length) + " feet long ",
                            2, e.woodwall_2x6_labor_cost, e.woodwall_2x6_wood_cost) +
                crlf;
    if (e.woodwall_2x6_wood_length > 0)
        text += note_line("plates   ", 2,
                          whole_number(e.woodwall_2x6_plate_length) + " ft. Total ft. " +
                              whole_number(e.woodwall_2x6_wood_length)) +
                crlf;
    if (e.woodwall_2x4_insulation_cost > 0)
        text += cost_line("Insulation R11", 2, whole_number(e.woodwall_2x4_insulation_sqft) + " sq. ft. (walls)", 4,
                          e.woodwall_2x4_insulation_cost) +
                crlf;
    if (e.woodwall_2x6_insulation_cost > 0)
        text += cost_line("Insulation R19", 2, whole_number(e.woodwall_2x6_insulation_sqft) + " sq. ft. (walls)  ", 4,
                          e.woodwall_2x6_insulation_cost) +
                crlf;
    if (e.ceiling_one_r19_cost > 0)
        text += cost_line("Insulation R19 ", 2, whole_number(e.ceiling_one_insulation_sqft) + " sq. ft. (ceiling 1)", 4,
                          e.ceiling_one_r19_cost) +
                crlf;
    if (e.ceiling_one_other_insulation_cost > 0)
        text += cost_line(QString("Insulation ") + user_text(c.insulat_cost_custom_name.text()), 1,
                          whole_number(e.ceiling_one_insulation_sqft) + " sq. ft. (ceiling 1)", 4,
                          e.ceiling_one_other_insulation_cost) +
                crlf;
    if (e.ceiling_two_r19_cost > 0)
        text += cost_line("Insulation R19 ", 2, whole_number(e.ceiling_two_insulation_sqft) + " sq. ft. (ceiling 2)", 3,
                          e.ceiling_two_r19_cost) +
                crlf;
    if (e.ceiling_two_other_insulation_cost > 0)
        text += cost_line(QString("Insulation  ") + user_text(c.insulat_cost_custom_name.text()), 1,
                          whole_number(e.ceiling_two_insulation_sqft) + " sq. ft. (ceiling 2)", 4,
                          e.ceiling_two_other_insulation_cost) +
                crlf;
    if (e.flojoist_one_r11_cost > 0)
        text += cost_line("Insulation R11", 2, whole_number(e.flojoist_one_insulation_sqft) + " sq. ft. (floor 1)", 4,
                          e.flojoist_one_r11_cost) +
                crlf;
    if (e.flojoist_one_r19_cost > 0)
        text += cost_line("Insulation R19", 2, whole_number(e.flojoist_one_insulation_sqft) + " sq. ft. (floor 1)", 4,
                          e.flojoist_one_r19_cost) +
                crlf;
    if (e.flojoist_two_r11_cost > 0)
        text += cost_line("Insulation R11", 2, whole_number(e.flojoist_two_insulation_sqft) + " sq. ft. (floor 2)", 4,
                          e.flojoist_two_r11_cost) +
                crlf;
    if (e.flojoist_two_r19_cost > 0)
        text += cost_line("Insulation R19", 2, whole_number(e.flojoist_two_insulation_sqft) + " sq. ft. (floor 2)", 4,
                          e.flojoist_two_r19_cost) +
                crlf;
    if (e.flojoist_one_joists > 0)
        text += priced_line("Floor joist  (one)   ", 1, whole_number(e.flojoist_one_joists) + " joists ", 3,
                            e.flojoist_one_labor_cost, e.flojoist_one_wood_cost) +
                crlf;
    if (e.flojoist_one_joists > 0)
        text += note_line("Total feet ", 2, whole_number(e.flojoist_one_total_feet) + " feet ") + crlf;
    if (e.flojoist_two_joists > 0)
        text += priced_line("Floor joist  (two)   ", 1, whole_number(e.flojoist_two_joists) + " joists ", 3,
                            e.flojoist_two_labor_cost, e.flojoist_two_wood_cost) +
                crlf;
    if (e.flojoist_two_joists > 0)
        text += note_line("Total feet ", 2, whole_number(e.flojoist_two_total_feet) + " feet ") + crlf;
    if (e.flosheet_sheets > 0)
        text += priced_line("Floor sheet 4x8", 2, whole_number(e.flosheet_sheets) + "  4x8 sheets ", 3,
                            e.flosheet_sheet_labor_cost, e.flosheet_sheet_wood_cost) +
                crlf;
    if (e.flosheet_other_wood_cost > 0)
        text += priced_line("Floor sheet other   ", 1,
                            whole_number(e.flosheet_other_linear_feet) + " feet " +
                                whole_number(e.flosheet_other_wood_width) + " inches wide ",
                            1, e.flosheet_other_labor_cost, e.flosheet_other_wood_cost) +
                crlf;
    if (e.siding_4x8_sheets > 0)
        text += priced_line("Wall siding 4x8", 2, whole_number(e.siding_4x8_sheets) + "  4x8 sheets ", 3,
                            e.siding_4x8_labor_cost, e.siding_4x8_wood_cost) +
                crlf;
    if (e.siding_4x9_sheets > 0)
        text += priced_line("Wall siding 4x9", 2, whole_number(e.siding_4x9_sheets) + "  4x9 sheets ", 3,
                            e.siding_4x9_labor_cost, e.siding_4x9_wood_cost) +
                crlf;
    if (e.siding_other_wood_cost > 0)
        text += priced_line("Wall siding other   ", 1,
                            whole_number(e.siding_other_linear_feet) + " feet " + whole_number(e.siding_wood_width) +
                                " inches wide  ",
                            1, e.siding_other_labor_cost, e.siding_other_wood_cost) +
                crlf;
    for (const sheetrock_item& item : sheetrock_items)
        if (e.*item.cost > 0)
            text += priced_line(QLatin1String(item.label), 1,
                                whole_number(e.*item.sheets) + item.size + item.clipboard_padding, 1, e.*item.labour,
                                e.*item.cost) +
                    crlf;
    if (e.paint_exterior_paint_cost > 0)
        text += priced_line("Paint exterior", 1, whole_number(e.paint_exterior_gallons) + " gallons   ", 3,
                            e.paint_exterior_labor_cost, e.paint_exterior_paint_cost) +
                crlf;
    if (e.paint_interior_paint_cost > 0)
        text += priced_line("Paint interior", 1, whole_number(e.paint_interior_gallons) + " gallons   ", 3,
                            e.paint_interior_labor_cost, e.paint_interior_paint_cost) +
                crlf;
    if (e.roofsheet_sheet_cost > 0)
        text += priced_line("Roof sheet 4x8", 2, whole_number(e.roofsheet_sheets) + "  4x8 sheets ", 3,
                            e.roofsheet_labor_cost, e.roofsheet_sheet_cost) +
                crlf;
    // Boards go by their cost, not by the roof window's board flag, which neither a reset nor a deletion clears.
    if (e.roofsheet_other_wood_cost > 0)
        text += item_line("Roof sheet other   ", 2, whole_number(e.roofsheet_other_linear_feet) + " linear feet ", 2,
                          whole_dollars(e.roofsheet_other_labor_cost), 1, whole_dollars(e.roofsheet_other_wood_cost)) +
                crlf;
    if (e.roofing_roofing_cost > 0)
        text += priced_line("Roofing       ", 2, whole_number(e.roofing_squares) + "  squares ", 3,
                            e.roofing_labor_cost, e.roofing_roofing_cost) +
                crlf;
    if (e.roofing_tar_paper_cost > 0)
        text += cost_line("Tar paper        ", 2, whole_number(e.roofing_tar_paper_sqft) + "  square feet ", 5,
                          e.roofing_tar_paper_cost) +
                crlf;
    if (e.rafter_section1_count > 0)
        text += priced_line("Rafters (A) ", 2,
                            whole_number(e.rafter_section1_count) + " Rafters   " +
                                whole_number(e.rafter_section1_length) + " feet long ",
                            1, e.rafter_section1_labor_cost, e.rafter_section1_wood_cost) +
                crlf;
    if (e.rafter_section1_count > 0)
        text += note_line(tabs(3) + "Total feet", 1, whole_number(e.rafter_section1_wood_feet) + " feet ") + crlf;
    if (e.rafter_section2_count > 0)
        text += priced_line("Rafters (B) ", 2,
                            whole_number(e.rafter_section2_count) + " Rafters   " +
                                whole_number(e.rafter_section2_length) + " feet long ",
                            1, e.rafter_section2_labor_cost, e.rafter_section2_wood_cost) +
                crlf;
    if (e.rafter_section2_count > 0)
        text += note_line(tabs(3) + "Total feet", 1, whole_number(e.rafter_section2_wood_feet) + " feet ") + crlf;
    if (e.basement_excavation_cost > 0)
        text += priced_line("Basement        ", 2,
                            whole_number(e.basement_soil_yards) + " yards " +
                                whole_number(e.basement_excavation_hours) + " hrs.",
                            2, e.basement_labor_cost, e.basement_excavation_cost) +
                crlf;
    if (e.trench_excavation_cost > 0)
        text += priced_line("Trench        ", 2,
                            whole_number(e.trench_soil_yards) + " yards " +
                                format_pattern(e.trench_excavation_hours, QStringLiteral("#,###,###.00")) + " hrs.",
                            2, e.trench_labor_cost, e.trench_excavation_cost) +
                crlf;
    if (e.elect_devices_cost > 0)
        text += cost_line("Electrical  ", 2,
                          whole_number(e.elect_switches) + " Switches  " + whole_number(e.elect_outlets) + " Outlets " +
                              whole_number(e.elect_boxes) + " Boxes",
                          2, e.elect_devices_cost) +
                crlf;
    if (e.elect_feet_14 > 0)
        text += priced_line("  #14 wire    ", 2, whole_number(e.elect_feet_14) + " feet", 3, e.elect_labor_14,
                            e.elect_material_14) +
                crlf;
    if (e.elect_feet_12 > 0)
        text += priced_line("  #12 wire    ", 2, whole_number(e.elect_feet_12) + " feet", 3, e.elect_labor_12,
                            e.elect_material_12) +
                crlf;
    if (e.elect_feet_10 > 0)
        text += priced_line("  #10 wire    ", 2, whole_number(e.elect_feet_10) + " feet", 4, e.elect_labor_10,
                            e.elect_material_10) +
                crlf;
    if (e.elect_feet_8 > 0)
        text += priced_line("  #8 wire      ", 2, whole_number(e.elect_feet_8) + " feet", 4, e.elect_labor_8,
                            e.elect_material_8) +
                crlf;
    if (e.elect_feet_6 > 0)
        text += priced_line("  #6 wire      ", 2, whole_number(e.elect_feet_6) + " feet", 4, e.elect_labor_6,
                            e.elect_material_6) +
                crlf;
    for (const fixed_panel& panel : fixed_panels)
        if (e.*panel.cost > 0)
            text += cost_line(QString("  #") + user_text(e.elect_panel_wire_size) + " wire   ", 2,
                              whole_number(e.elect_panel_wire_feet) + " feet" + tabs(1) + panel.amps + " amp panel", 4,
                              store_single(double(e.*panel.cost) + e.elect_panel_wire_material)) +
                    crlf;
    if (e.elect_panel_other_cost > 0)
        text += cost_line(QString("  #") + user_text(e.elect_panel_wire_size) + " wire   ", 2,
                          whole_number(e.elect_panel_wire_feet) + "  feet" + tabs(1) +
                              whole_number(e.elect_other_amps) + " amp panel",
                          3, store_single(double(e.elect_panel_other_cost) + e.elect_panel_wire_material)) +
                crlf;
    if (e.elect_water_heater_cost > 0)
        text += cost_line("  Hotwater heater", 7, QString(), 0, e.elect_water_heater_cost) + crlf;
    if (e.elect_dryer_cost > 0) text += cost_line("  Dryer ", 9, QString(), 0, e.elect_dryer_cost) + crlf;
    if (e.elect_stove_cost > 0) text += cost_line("  Stove ", 9, QString(), 0, e.elect_stove_cost) + crlf;
    if (e.pluming_cost > 0)
        text += priced_line("Plumbing (all)", 6, QString(), 0, e.pluming_labor, e.pluming_cost) + crlf;
    if (e.pluming_abs_1_5_feet > 0)
        text += priced_line("  1.5 inch abs pipe", 1, whole_number(e.pluming_abs_1_5_feet) + " feet", 4,
                            e.pluming_abs_1_5_labor, e.pluming_abs_1_5_material) +
                crlf;
    if (e.pluming_abs_2_feet > 0)
        text += priced_line("  2 inch abs pipe", 1, whole_number(e.pluming_abs_2_feet) + " feet", 4,
                            e.pluming_abs_2_labor, e.pluming_abs_2_material) +
                crlf;
    if (e.pluming_abs_3_feet > 0)
        text += priced_line("  3 inch abs pipe  ", 1, whole_number(e.pluming_abs_3_feet) + " feet", 4,
                            e.pluming_abs_3_labor, e.pluming_abs_3_material) +
                crlf;
    if (e.pluming_abs_4_feet > 0)
        text += priced_line("  4 inch abs pipe  ", 1, whole_number(e.pluming_abs_4_feet) + " feet", 3,
                            e.pluming_abs_4_labor, e.pluming_abs_4_material) +
                crlf;
    if (e.pluming_copper_feet > 0)
        text += priced_line("  .5 inch copper pipe ", 1, whole_number(e.pluming_copper_feet) + " feet", 3,
                            e.pluming_copper_labor, e.pluming_copper_material) +
                crlf;
    if (e.pluming_kitchen_sink_material > 0)
        text += priced_line("  Kitchen sink ", 2, whole_number(e.pluming_kitchen_sinks) + " Quantity", 3,
                            e.pluming_kitchen_sink_labor, e.pluming_kitchen_sink_material) +
                crlf;
    if (e.pluming_shower_material > 0)
        text += priced_line("  Shower        ", 1, whole_number(e.pluming_showers) + " Quantity", 4,
                            e.pluming_shower_labor, e.pluming_shower_material) +
                crlf;
    if (e.pluming_bathroom_sink_material > 0)
        text += priced_line("  Bathroom sink   ", 1, whole_number(e.pluming_bathroom_sinks) + " Quantity", 3,
                            e.pluming_bathroom_sink_labor, e.pluming_bathroom_sink_material) +
                crlf;
    if (e.pluming_bathtub_material > 0)
        text += priced_line("  Bathtub       ", 2, whole_number(e.pluming_bathtubs) + " Quantity", 3,
                            e.pluming_bathtub_labor, e.pluming_bathtub_material) +
                crlf;
    if (e.pluming_toilet_material > 0)
        text += priced_line("  Toilet     ", 2, whole_number(e.pluming_toilets) + " Quantity", 3,
                            e.pluming_toilet_labor, e.pluming_toilet_material) +
                crlf;
    return text;
}

// The rows of a user list that count, with the row cursor left where the walk stopped.
QString user_list_lines(const item_grid& grid, float& row_cursor) {
    QString text;
    common::for_each_list_row(grid, row_cursor, [&](const common::list_row& row) {
        text += user_text(row.description) + tabs(3) + whole_number(row.quantity) + QLatin1Char(' ') +
                user_text(row.unit) + tabs(2) + format_pattern(row.unit_cost, QStringLiteral("$#,###.00")) + tabs(2) +
                whole_dollars(row.amount) + crlf;
    });
    return text;
}

QString user_row_lines(const Estimate& e) {
    QString text;
    for (const user_row& row : e.user_rows) {
        const double cost = common::amount_or_zero(row.cost);
        if (!(cost > 0)) continue;
        text += user_text(row.name) + tabs(3) + format_pattern(row.qty, QStringLiteral("#,###,### ")) +
                user_text(row.unit) + tabs(2) + whole_dollars(common::amount_or_zero(row.labor)) + tabs(2) +
                whole_dollars(cost) + crlf;
    }
    return text;
}

} // namespace

clipboard_copy clipboard_text(const Estimate& e, const house_unit_costs& c, const QString& name_box,
                              const QString& date_box) {
    clipboard_copy copy;
    QString& text = copy.text;
    text += header_lines(e, name_box, date_box);
    text += trade_lines(e, c);
    // The first fixed-list item stands apart, before the user lists.
    if (e.*item_rows[0].cost > 0) text += item_row_line(e, item_rows[0]);
    float cursor = 1;
    text += user_list_lines(e.materails_items, cursor);
    text += user_list_lines(e.labor_mat_items, cursor);
    copy.list_stop_row = cursor;
    for (size_t i = 1; i < std::size(item_rows); ++i)
        if (e.*item_rows[i].cost > 0) text += item_row_line(e, item_rows[i]);
    text += user_row_lines(e);
    text += crlf;
    text += tabs(6) + QLatin1String("Totals ") + whole_number(e.estimate1_labor_total) + tabs(1) +
            whole_number(e.estimate1_materials_total) + crlf;
    text += crlf;
    text += tabs(6) + QLatin1String("Grand total  ") + whole_number(e.estimate1_grand_total) + crlf;
    copy.per_square_foot = cost_per_square_foot(e);
    if (copy.per_square_foot && *copy.per_square_foot > 0)
        text += tabs(3) + QLatin1String("Cost per square foot  ") + tabs(1) +
                format_pattern(*copy.per_square_foot, QStringLiteral("$#,###,###.00"));
    return copy;
}

} // namespace estimator
