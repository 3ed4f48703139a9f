#include "estimator/totals/total_lines.h"

#include "common/numbers.h"
#include "common/patterns.h"

namespace estimator {

using common::format_pattern;
using common::store_single;

void add_item_lines(const house_estimate& e, const house_unit_costs& c, totals_listing& out) {
    if (e.footing_concrete_cost > 0) {
        out.lines << priced_line("Concrete footings ", 1, whole_number(e.footing_concrete_yards) + " yards     ", 3,
                                 e.footing_labor_cost, e.footing_concrete_cost);
        out.short_names << QStringLiteral("Footing");
    }
    if (e.footing_vertical_bars > 0)
        out.lines << note_line("Rebar (footing)", 1,
                               whole_number(e.footing_vertical_bars) + " bars " +
                                   whole_number(e.footing_vertical_bar_length) + " inches long");
    if (e.footing_horizontal_feet > 0)
        out.lines << item_line("Rebar (footing)", 1,
                               whole_number(e.footing_horizontal_feet) + " horizontal feet   rebar cost", 3, QString(),
                               0, format_pattern(e.footing_rebar_cost, QStringLiteral("$#,###,###,##")));
    if (e.stemwall_concrete_cost > 0) {
        out.lines << priced_line("Stem wall ", 1, whole_number(e.stemwall_concrete_yards) + " yards     ", 3,
                                 e.stemwall_labor_cost, e.stemwall_concrete_cost);
        out.short_names << QStringLiteral("Stem wall");
    }
    if (e.stemwall_vertical_bars > 0)
        out.lines << note_line("Rebar (stem wall)", 1,
                               whole_number(e.stemwall_vertical_bars) + " bars " +
                                   whole_number(e.stemwall_vertical_bar_length) + " inches long");
    if (e.stemwall_horizontal_feet > 0)
        out.lines << item_line("Rebar (stem wall)", 1,
                               whole_number(e.stemwall_horizontal_feet) + " horizontal feet  rebar cost", 3, QString(),
                               0, format_pattern(e.stemwall_rebar_cost, QStringLiteral("$#,###,###,##")));
    if (e.slab_concrete_yards > 0) {
        out.lines << priced_line("Concrete Slab", 1, whole_number(e.slab_concrete_yards) + " yards   ", 4,
                                 e.slab_labor_cost, e.slab_concrete_cost);
        out.short_names << QStringLiteral("Slab");
    }
    if (e.slab_mesh_sqft > 0)
        out.lines << cost_line("Wire mesh (slab)", 1, whole_number(e.slab_mesh_sqft) + " square feet       ", 4,
                               e.slab_mesh_cost);
    if (e.stucco_yards > 0) {
        out.lines << priced_line("Stucco", 2, whole_number(e.stucco_yards) + " yards    ", 3, e.stucco_labor_cost,
                                 e.stucco_stucco_cost);
        out.short_names << QStringLiteral("Stucco");
    }
    if (e.stucco_mesh_sqft > 0)
        out.lines << cost_line("Wire mesh", 1, whole_number(e.stucco_mesh_sqft) + " square feet       ", 4,
                               e.stucco_mesh_cost);
    if (e.block_count > 0) {
        out.lines << priced_line("Block wall   ", 1, whole_number(e.block_count) + " blocks ", 3, e.block_labor_cost,
                                 e.block_block_cost);
        out.short_names << QStringLiteral("Block wall");
    }
    if (e.block_vertical_bars > 0)
        out.lines << note_line("Rebar (Block wall)", 1,
                               whole_number(e.block_vertical_bars) + " bars " +
                                   whole_number(e.block_vertical_bar_length) + " inches long");
    if (e.block_horizontal_feet > 0)
        out.lines << item_line("Rebar (Block wall)", 1, whole_number(e.block_horizontal_feet) + " horizontal feet", 5,
                               QString(), 0, format_pattern(e.block_rebar_cost, QStringLiteral("$#,###,###,##")));
    if (e.block_grout_yards > 0)
        out.lines << cost_line("Grout (Block wall)", 1, whole_number(e.block_grout_yards) + " yards", 6,
                               e.block_grout_cost);
    if (e.grout_yards > 0) {
        out.lines << priced_line("Grout", 2, whole_number(e.grout_yards) + " yards", 4, e.grout_labor_cost,
                                 e.grout_grout_cost);
        out.short_names << QStringLiteral("Grout");
    }
    if (e.rebar_rebar_cost > 0) {
        out.lines << note_line("Rebar ", 2,
                               whole_number(e.rebar_vertical_bars) + " bars " +
                                   whole_number(e.rebar_vertical_bar_length) + " inches long");
        out.short_names << QStringLiteral("Rebar");
    }
    if (e.rebar_labor_cost > 0)
        out.lines << item_line("Rebar   ", 2, whole_number(e.rebar_horizontal_feet) + " horizontal feet   ", 2,
                               whole_dollars(e.rebar_labor_cost), 2,
                               format_pattern(e.rebar_rebar_cost, QStringLiteral("$#,###,###,##")));
    if (e.ceiling_one_joists > 0) {
        out.lines << priced_line("Ceiling joist  (one) ", 1, whole_number(e.ceiling_one_joists) + " joists", 4,
                                 e.ceiling_one_labor_cost, e.ceiling_one_wood_cost);
        out.short_names << QStringLiteral("Ceiling joist 1");
    }
    if (e.ceiling_one_joists > 0)
        out.lines << note_line("Total linear feet:", 1, whole_number(e.ceiling_one_total_feet) + " feet ");
    if (e.ceiling_two_joists > 0) {
        out.lines << priced_line("Ceiling joist  (two) ", 1, whole_number(e.ceiling_two_joists) + " joists", 4,
                                 e.ceiling_two_labor_cost, e.ceiling_two_wood_cost);
        out.short_names << QStringLiteral("Ceiling joist 2");
    }
    if (e.ceiling_two_joists > 0)
        out.lines << note_line("Total linear feet:", 1, whole_number(e.ceiling_two_total_feet) + " feet ");
    if (e.woodwall_2x4_studs > 0) {
        out.lines << priced_line("Wood walls 2x4   ", 1,
                                 whole_number(e.woodwall_2x4_studs) + " Studs   " + whole_number(e.shared_height_feet) +
                                     " feet long ",
                                 2, e.woodwall_2x4_labor_cost, e.woodwall_2x4_wood_cost);
        out.short_names << QStringLiteral("Walls 2x4");
    }
    if (e.woodwall_2x6_studs > 0) {
        out.lines << priced_line("Wood walls 2x6   ", 1,
                                 whole_number(e.woodwall_2x6_studs) + " Studs   " +
                                     whole_number(e.woodwall_2x6_stud_length) + " feet long ",
                                 2, e.woodwall_2x6_labor_cost, e.woodwall_2x6_wood_cost);
        out.short_names << QStringLiteral("Walls 2x6");
    }
    if (e.woodwall_2x4_insulation_cost > 0) {
        out.lines << cost_line("Insulation R11 walls", 1, whole_number(e.woodwall_2x4_insulation_sqft) + " square feet",
                               4, e.woodwall_2x4_insulation_cost);
        out.short_names << QStringLiteral("Insulation R11 walls");
    }
    if (e.woodwall_2x6_insulation_cost > 0) {
        out.lines << cost_line("Insulation R19 walls", 1, whole_number(e.woodwall_2x6_insulation_sqft) + " square feet",
                               4, e.woodwall_2x6_insulation_cost);
        out.short_names << QStringLiteral("Insulation R19 walls");
    }
    if (e.ceiling_one_r19_cost > 0) {
        out.lines << cost_line("Insulation R19 ceiling one ", 1,
                               whole_number(e.ceiling_one_insulation_sqft) + " square feet", 4, e.ceiling_one_r19_cost);
        out.short_names << QStringLiteral("Insulation R19 ceiling one");
    }
    if (e.ceiling_one_other_insulation_cost > 0) {
        out.lines << cost_line(QString("Insulation") + c.insulat_cost_custom_name.text() + " ceiling one ", 1,
                               whole_number(e.ceiling_one_insulation_sqft) + " square feet", 4,
                               e.ceiling_one_other_insulation_cost);
        out.short_names << QStringLiteral("Insulation other ceiling one");
    }
    if (e.ceiling_two_r19_cost > 0) {
        out.lines << cost_line("Insulation R19 ceiling two ", 1,
                               whole_number(e.ceiling_two_insulation_sqft) + " square feet", 4, e.ceiling_two_r19_cost);
        out.short_names << QStringLiteral("Insulation R19 ceiling two");
    }
    if (e.ceiling_two_other_insulation_cost > 0) {
        out.lines << cost_line(QString("Insulation") + c.insulat_cost_custom_name.text() + " ceiling two  ", 1,
                               whole_number(e.ceiling_two_insulation_sqft) + " square feet", 4,
                               e.ceiling_two_other_insulation_cost);
        out.short_names << QStringLiteral("Insulation other ceiling two");
    }
    if (e.flojoist_one_r11_cost > 0) {
        out.lines << cost_line("Insulation R11 floor one ", 1,
                               whole_number(e.flojoist_one_insulation_sqft) + " square feet", 4,
                               e.flojoist_one_r11_cost);
        out.short_names << QStringLiteral("Insulation R11 floor one");
    }
    if (e.flojoist_one_r19_cost > 0) {
        out.lines << cost_line("Insulation R19 floor one ", 1,
                               whole_number(e.flojoist_one_insulation_sqft) + " square feet", 4,
                               e.flojoist_one_r19_cost);
        out.short_names << QStringLiteral("Insulation R19 floor one");
    }
    if (e.flojoist_two_r11_cost > 0) {
        out.lines << cost_line("Insulation R11 floor two ", 1,
                               whole_number(e.flojoist_two_insulation_sqft) + " square feet", 4,
                               e.flojoist_two_r11_cost);
        out.short_names << QStringLiteral("Insulation R11 floor two");
    }
    if (e.flojoist_two_r19_cost > 0) {
        out.lines << cost_line("Insulation R19 floor two ", 1,
                               whole_number(e.flojoist_two_insulation_sqft) + " square feet", 4,
                               e.flojoist_two_r19_cost);
        out.short_names << QStringLiteral("Insulation R19 floor two");
    }
    if (e.flojoist_one_joists > 0) {
        out.lines << priced_line("Floor joist  (one)   ", 2, whole_number(e.flojoist_one_joists) + " joists    ", 2,
                                 e.flojoist_one_labor_cost, e.flojoist_one_wood_cost);
        out.short_names << QStringLiteral("Floor joist 1");
    }
    if (e.flojoist_one_joists > 0)
        out.lines << note_line("Total linear feet:", 1, whole_number(e.flojoist_one_total_feet) + " feet ");
    if (e.flojoist_two_joists > 0) {
        out.lines << priced_line("Floor joist  (two)   ", 2, whole_number(e.flojoist_two_joists) + " joists    ", 2,
                                 e.flojoist_two_labor_cost, e.flojoist_two_wood_cost);
        out.short_names << QStringLiteral("Floor joist 2");
    }
    if (e.flojoist_two_joists > 0)
        out.lines << note_line("Total linear feet:", 1, whole_number(e.flojoist_two_total_feet) + " feet ");
    if (e.flosheet_sheets > 0) {
        out.lines << priced_line("Floor sheet 4x8", 1, whole_number(e.flosheet_sheets) + "  4x8 sheets ", 3,
                                 e.flosheet_sheet_labor_cost, e.flosheet_sheet_wood_cost);
        out.short_names << QStringLiteral("Floor sheet 4x8");
    }
    if (e.flosheet_other_wood_cost > 0) {
        out.lines << priced_line("Floor sheet other   ", 5, QString(), 0, e.flosheet_other_labor_cost,
                                 e.flosheet_other_wood_cost);
        out.short_names << QStringLiteral("Floor sheet other");
    }
    if (e.flosheet_other_wood_cost > 0)
        out.lines << note_line("Total linear feet:", 1,
                               whole_number(e.flosheet_other_linear_feet) + " feet " +
                                   whole_number(e.flosheet_other_wood_width) + "  inches wide ");
    if (e.siding_4x8_wood_cost > 0) {
        out.lines << priced_line("Wall siding 4x8", 1, whole_number(e.siding_4x8_sheets) + "  4x8 sheets ", 3,
                                 e.siding_4x8_labor_cost, e.siding_4x8_wood_cost);
        out.short_names << QStringLiteral("Wall siding 4x8");
    }
    if (e.siding_4x9_wood_cost > 0) {
        out.lines << priced_line("Wall siding 4x9", 1, whole_number(e.siding_4x9_sheets) + "  4x9 sheets ", 3,
                                 e.siding_4x9_labor_cost, e.siding_4x9_wood_cost);
        out.short_names << QStringLiteral("Wall siding 4x9");
    }
    if (e.siding_other_wood_cost > 0) {
        out.lines << priced_line("Wall siding other   ", 5, QString(), 0, e.siding_other_labor_cost,
                                 e.siding_other_wood_cost);
        out.short_names << QStringLiteral("Wall siding other");
    }
    if (e.siding_other_wood_cost > 0)
        out.lines << note_line("Total linear feet:", 1,
                               whole_number(e.siding_other_linear_feet) + " feet " + whole_number(e.siding_wood_width) +
                                   "  inches wide ");
    for (const sheetrock_item& item : sheetrock_items)
        if (e.*item.cost > 0) {
            out.lines << priced_line(QLatin1String(item.label), 1, whole_number(e.*item.sheets) + item.size, 2,
                                     e.*item.labour, e.*item.cost);
            out.short_names << QLatin1String(item.label);
        }
    if (e.paint_exterior_paint_cost > 0) {
        out.lines << priced_line("Paint exterior", 1, whole_number(e.paint_exterior_gallons) + " gallons   ", 3,
                                 e.paint_exterior_labor_cost, e.paint_exterior_paint_cost);
        out.short_names << QStringLiteral("Paint exterior");
    }
    if (e.paint_interior_paint_cost > 0) {
        out.lines << priced_line("Paint interior", 1, whole_number(e.paint_interior_gallons) + " gallons   ", 3,
                                 e.paint_interior_labor_cost, e.paint_interior_paint_cost);
        out.short_names << QStringLiteral("Paint interior");
    }
    if (e.roofsheet_sheet_cost > 0) {
        out.lines << priced_line("Roof sheet 4x8", 2, whole_number(e.roofsheet_sheets) + "  4x8 sheets ", 2,
                                 e.roofsheet_labor_cost, e.roofsheet_sheet_cost);
        out.short_names << QStringLiteral("Roof sheet 4x8");
    }
    // Boards go by their cost, not by the roof window's board flag, which neither a reset nor a deletion clears.
    if (e.roofsheet_other_wood_cost > 0) {
        out.lines << priced_line("Roof sheet other   ", 5, QString(), 0, e.roofsheet_other_labor_cost,
                                 e.roofsheet_other_wood_cost);
        out.short_names << QStringLiteral("Roof sheet other");
    }
    if (e.roofsheet_other_wood_cost > 0)
        out.lines << note_line("Roof sheet other", 1,
                               whole_number(e.roofsheet_other_linear_feet) + " feet " +
                                   whole_number(e.roofsheet_wood_width) + "  inches wide ");
    if (e.roofing_roofing_cost > 0) {
        out.lines << priced_line("Roofing       ", 1, whole_number(e.roofing_squares) + "  squares ", 3,
                                 e.roofing_labor_cost, e.roofing_roofing_cost);
        out.short_names << QStringLiteral("Roofing");
    }
    if (e.roofing_tar_paper_cost > 0)
        out.lines << cost_line("Tar paper        ", 0, whole_number(e.roofing_tar_paper_sqft) + "  square feet ", 5,
                               e.roofing_tar_paper_cost);
    if (e.rafter_section1_count > 0) {
        out.lines << priced_line("Rafters (A) ", 1,
                                 whole_number(e.rafter_section1_count) + " Rafters   " +
                                     whole_number(e.rafter_section1_length) + " feet long ",
                                 2, e.rafter_section1_labor_cost, e.rafter_section1_wood_cost);
        out.short_names << QStringLiteral("Rafter (A)");
    }
    if (e.rafter_section1_count > 0)
        out.lines << note_line(tabs(2) + "Total linear feet", 1, whole_number(e.rafter_section1_wood_feet) + " feet ");
    if (e.rafter_section2_count > 0) {
        out.lines << priced_line("Rafters (B) ", 1,
                                 whole_number(e.rafter_section2_count) + " Rafters   " +
                                     whole_number(e.rafter_section2_length) + " feet long ",
                                 2, e.rafter_section2_labor_cost, e.rafter_section2_wood_cost);
        out.short_names << QStringLiteral("Rafter (B)");
    }
    if (e.rafter_section2_count > 0)
        out.lines << note_line(tabs(2) + "Total linear feet", 1, whole_number(e.rafter_section2_wood_feet) + " feet ");
    if (e.basement_excavation_cost > 0) {
        out.lines << priced_line("Basement        ", 1,
                                 whole_number(e.basement_soil_yards) + " yards  " +
                                     format_pattern(e.basement_excavation_hours, QStringLiteral("#,###,###.00")) +
                                     " hrs.      ",
                                 2, e.basement_labor_cost, e.basement_excavation_cost);
        out.short_names << QStringLiteral("Basement");
    }
    if (e.trench_excavation_cost > 0) {
        out.lines << priced_line("Trench          ", 1,
                                 whole_number(e.trench_soil_yards) + " yards  " +
                                     format_pattern(e.trench_excavation_hours, QStringLiteral("#,###,###.00")) +
                                     " hrs.      ",
                                 2, e.trench_labor_cost, e.trench_excavation_cost);
        out.short_names << QStringLiteral("Trench");
    }
    if (e.elect_devices_cost > 0) {
        out.lines << cost_line("Electrical  ", 1,
                               whole_number(e.elect_switches) + " Switches  " + whole_number(e.elect_outlets) +
                                   " Outlets  " + whole_number(e.elect_boxes) + " Boxes ",
                               3, e.elect_devices_cost);
        out.short_names << QStringLiteral("Electrical (all)");
    }
    if (e.elect_feet_14 > 0) {
        out.lines << priced_line("  #14 wire", 1, whole_number(e.elect_feet_14) + " feet    ", 3, e.elect_labor_14,
                                 e.elect_material_14);
        out.short_names << QStringLiteral("14 wire");
    }
    if (e.elect_feet_12 > 0) {
        out.lines << priced_line("  #12 wire", 1, whole_number(e.elect_feet_12) + " feet    ", 3, e.elect_labor_12,
                                 e.elect_material_12);
        out.short_names << QStringLiteral("12 wire");
    }
    if (e.elect_feet_10 > 0) {
        out.lines << priced_line("  #10 wire", 1, whole_number(e.elect_feet_10) + " feet    ", 3, e.elect_labor_10,
                                 e.elect_material_10);
        out.short_names << QStringLiteral("10 wire");
    }
    if (e.elect_feet_8 > 0) {
        out.lines << priced_line("  #8 wire ", 1, whole_number(e.elect_feet_8) + " feet    ", 3, e.elect_labor_8,
                                 e.elect_material_8);
        out.short_names << QStringLiteral("8 wire");
    }
    if (e.elect_feet_6 > 0) {
        out.lines << priced_line("  #6 wire ", 1, whole_number(e.elect_feet_6) + " feet    ", 3, e.elect_labor_6,
                                 e.elect_material_6);
        out.short_names << QStringLiteral("6 wire");
    }
    // A panel line goes by its chosen marker alone, so a chosen panel priced at 0 still shows its wire.
    for (const fixed_panel& panel : fixed_panels)
        if (e.*panel.chosen == 1) {
            out.lines << priced_line(
                QString("  #") + e.elect_panel_wire_size + " wire   ", 1,
                whole_number(e.elect_panel_wire_feet) + " feet" + tabs(1) + panel.amps + " amp panel", 2,
                e.elect_panel_wire_labor, store_single(double(e.*panel.cost) + e.elect_panel_wire_material));
            out.short_names << QString::fromLatin1(panel.short_name);
        }
    if (e.elect_panel_other_chosen == 1) {
        out.lines << priced_line(
            QString("  #") + e.elect_panel_wire_size + " wire   ", 1,
            whole_number(e.elect_panel_wire_feet) + " feet" + tabs(1) + whole_number(e.elect_other_amps) + " amp panel",
            2, e.elect_panel_wire_labor, store_single(double(e.elect_panel_other_cost) + e.elect_panel_wire_material));
        out.short_names << QStringLiteral("Panel other");
    }
    if (e.elect_water_heater_cost > 0) {
        out.lines << cost_line("  Hotwater heater", 7, QString(), 0, e.elect_water_heater_cost);
        out.short_names << QStringLiteral("Hotwater");
    }
    if (e.elect_dryer_cost > 0) {
        out.lines << cost_line("  Dryer ", 8, QString(), 0, e.elect_dryer_cost);
        out.short_names << QStringLiteral("Dryer");
    }
    if (e.elect_stove_cost > 0) {
        out.lines << cost_line("  Stove ", 8, QString(), 0, e.elect_stove_cost);
        out.short_names << QStringLiteral("Stove");
    }
    if (e.pluming_cost > 0) {
        out.lines << priced_line("Plumbing (all)", 5, QString(), 0, e.pluming_labor, e.pluming_cost);
        out.short_names << QStringLiteral("Plumbing (all)");
    }
    if (e.pluming_abs_1_5_feet > 0) {
        out.lines << priced_line("  1.5 inch abs pipe", 1, whole_number(e.pluming_abs_1_5_feet) + " feet     ", 3,
                                 e.pluming_abs_1_5_labor, e.pluming_abs_1_5_material);
        out.short_names << QStringLiteral("1 abs");
    }
    if (e.pluming_abs_2_feet > 0) {
        out.lines << priced_line("  2 inch abs pipe ", 1, whole_number(e.pluming_abs_2_feet) + " feet     ", 3,
                                 e.pluming_abs_2_labor, e.pluming_abs_2_material);
        out.short_names << QStringLiteral("2 abs");
    }
    if (e.pluming_abs_3_feet > 0) {
        out.lines << priced_line("  3 inch abs pipe  ", 1, whole_number(e.pluming_abs_3_feet) + " feet     ", 3,
                                 e.pluming_abs_3_labor, e.pluming_abs_3_material);
        out.short_names << QStringLiteral("3 abs");
    }
    if (e.pluming_abs_4_feet > 0) {
        out.lines << priced_line("  4 inch abs pipe  ", 1, whole_number(e.pluming_abs_4_feet) + " feet     ", 3,
                                 e.pluming_abs_4_labor, e.pluming_abs_4_material);
        out.short_names << QStringLiteral("4 abs");
    }
    if (e.pluming_copper_feet > 0) {
        out.lines << priced_line("  1/2 inch copper pipe ", 1, whole_number(e.pluming_copper_feet) + " feet     ", 2,
                                 e.pluming_copper_labor, e.pluming_copper_material);
        out.short_names << QStringLiteral("copper");
    }
    if (e.pluming_kitchen_sink_material > 0) {
        out.lines << priced_line("  Kitchen sink & hardware ", 0, whole_number(e.pluming_kitchen_sinks) + " quantity",
                                 3, e.pluming_kitchen_sink_labor, e.pluming_kitchen_sink_material);
        out.short_names << QStringLiteral("Kitchen sink");
    }
    if (e.pluming_shower_material > 0) {
        out.lines << priced_line("  Shower & hardware  ", 0, whole_number(e.pluming_showers) + " quantity", 3,
                                 e.pluming_shower_labor, e.pluming_shower_material);
        out.short_names << QStringLiteral("Showers");
    }
    if (e.pluming_bathroom_sink_material > 0) {
        out.lines << priced_line("  Bathroom sink/hardware ", 0, whole_number(e.pluming_bathroom_sinks) + " quantity",
                                 3, e.pluming_bathroom_sink_labor, e.pluming_bathroom_sink_material);
        out.short_names << QStringLiteral("Bathroom sinks");
    }
    if (e.pluming_bathtub_material > 0) {
        out.lines << priced_line("  Bathtub & hardware ", 0, whole_number(e.pluming_bathtubs) + " quantity", 3,
                                 e.pluming_bathtub_labor, e.pluming_bathtub_material);
        out.short_names << QStringLiteral("Bathtubs");
    }
    if (e.pluming_toilet_material > 0) {
        out.lines << priced_line("  Toilet & hardware ", 0, whole_number(e.pluming_toilets) + " quantity", 3,
                                 e.pluming_toilet_labor, e.pluming_toilet_material);
        out.short_names << QStringLiteral("Toilets");
    }
}

QStringList closing_lines(const house_estimate& e) {
    return {
        QStringLiteral(" "),
        QStringLiteral("Materials total cost (User defined materials) ") + tabs(4) + whole_dollars(e.materails_total),
        QStringLiteral("Materials total cost (User defined labor) ") + tabs(2) + whole_dollars(e.labor_mat_total),
        QStringLiteral("Materials total cost (General) ") + tabs(3) + whole_dollars(e.estimate1_general_labor_total) +
            tabs(2) + whole_dollars(e.estimate1_general_materials_total)};
}

std::optional<float> cost_per_square_foot(const house_estimate& e) {
    if (e.project_name_square_feet == 0) return std::nullopt;
    return store_single(double(e.estimate1_grand_total) / e.project_name_square_feet);
}

QString cost_per_square_foot_text(float figure) {
    return format_pattern(figure, QStringLiteral("$#,###,##0.00")) + QStringLiteral(" per sq. ft.");
}

} // namespace estimator
