/*
 * Tests, without any window, the builders that turn an estimate into printed lines:
 * first_half_lines (optional heading block, column heading, trade lines), second_half_lines
 * (general items, materials and labour lists, totals), line_feed_count with line_feed_lines, and
 * the page control through next_page and print_counted. Lines are compared in their shown form,
 * where a bracketed number is the column the next piece starts at. Table-driven slots cover each
 * trade case and each general item in print order. The other slots check when a list stops, the
 * totals the lists store back into the record, which blank lines skip the page check, and where
 * pages break at the 65-line mark.
 */
#include "common/run_time_error.h"
#include "estimator/printing/printed_estimate.h"
#include "tests/support/print_helpers.h"
#include "tests/support/test_registry.h"

#include <QTest>
#include <functional>
#include <memory>
#include <vector>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::shown_lines;
using Estimate = house_estimate;
using Costs = house_unit_costs;

namespace {

// The column heading and its rule, which every printed estimate carries.
const QStringList column_heading = {"  ", "  ", "[2]Project[40]Quantity[93]Labor[113] Cost",
                                    "[2]-----------[40]-------------[93]-------[113]------"};

// The totals block with every total 0.
const QStringList zero_totals = {"  ", "  ", "[60]Totals[93]$ [113]$ ", "  ", "[83]Grand total[113]$ ", "  "};

// All three heading parts are off, so first_half_lines gives only the column heading and the trade
// lines.
const heading_choice no_heading{false, false, false};

// The trade lines printed for a record that prices one item or a few.
QStringList trade_lines_of(const Estimate& e, const Costs& c) {
    // Drops the four column-heading lines, leaving only the trade lines.
    const QStringList all = shown_lines(first_half_lines(e, c, QString(), no_heading));
    return all.mid(column_heading.size());
}

// A data row: its name, a setter that prices one trade on an empty record and costs, and the trade
// lines that must result, in print order.
struct trade_case {
    const char* name;
    std::function<void(Estimate&, Costs&)> fill;
    QStringList lines;
};

// Built once, on first use. The data slot and the test slot both index it, so a row's index names
// the same case in each.
const std::vector<trade_case>& trade_cases() {
    static const std::vector<trade_case> cases = {
        {"footing concrete, half dollars round away from zero",
         [](Estimate& e, Costs&) {
             // Half dollars round away from zero: 339.5 prints as 340 and 1,234.5 as 1,235.
             e.footing_concrete_yards = 12;
             e.footing_labor_cost = 339.5f;
             e.footing_concrete_cost = 1234.5f;
         },
         {"Concrete footings[40]12 yards[93]$ 340[113]$ 1,235"}},
        {"footing bars and horizontal rebar",
         [](Estimate& e, Costs&) {
             // Bars and horizontal feet each take a line. Only the horizontal-feet line carries
             // the amount, with 1,234.25 printed as 1,234.
             e.footing_vertical_bars = 12;
             e.footing_vertical_bar_length = 30;
             e.footing_horizontal_feet = 200;
             e.footing_rebar_cost = 1234.25f;
         },
         {"   Rebar (footing)[40]12 bars 30 inches long", "   Rebar (footing)[40]200 horizontal feet [113]$  1,234"}},
        {"stem wall",
         [](Estimate& e, Costs&) {
             e.stemwall_concrete_yards = 8;
             e.stemwall_labor_cost = 210;
             e.stemwall_concrete_cost = 900;
             e.stemwall_vertical_bars = 10;
             e.stemwall_vertical_bar_length = 24;
             e.stemwall_horizontal_feet = 150;
             e.stemwall_rebar_cost = 75;
         },
         {"Concrete stem wall[40]8 yards [93]$ 210[113]$ 900", "   Rebar (stem wall)[40]10 bars 24 inches long",
          "  Rebar (stem wall)[40]150 horizontal feet [113]$ 75"}},
        {"slab and its mesh",
         [](Estimate& e, Costs&) {
             e.slab_concrete_yards = 20;
             e.slab_labor_cost = 500;
             e.slab_concrete_cost = 2000;
             e.slab_mesh_sqft = 1000;
             e.slab_mesh_cost = 150;
         },
         {"Concrete slab[40]20 yards[93]$ 500[113]$ 2,000", "   Wire mesh (slab)[40]1,000 square feet[113]$ 150"}},
        {"stucco and its mesh",
         [](Estimate& e, Costs&) {
             e.stucco_yards = 3;
             e.stucco_labor_cost = 600;
             e.stucco_stucco_cost = 450;
             // 800.4 square feet prints as 800, with no decimals.
             e.stucco_mesh_sqft = 800.4;
             e.stucco_mesh_cost = 96;
         },
         {"Stucco        [40]3 yards[93]$ 600[113]$ 450", "   Wire mesh (stucco)[40]800 square feet[113]$ 96"}},
        {"block wall with bars, rebar and grout",
         [](Estimate& e, Costs&) {
             // The block, rebar and grout lines follow one another; the bars line carries no
             // amount.
             e.block_count = 400;
             e.block_labor_cost = 800;
             e.block_block_cost = 600;
             e.block_vertical_bars = 20;
             e.block_vertical_bar_length = 96;
             e.block_horizontal_feet = 300;
             e.block_rebar_cost = 90;
             e.block_grout_yards = 2;
             e.block_grout_cost = 180;
         },
         {"Block wall   [40]400 blocks [93]$ 800[113]$ 600", "   Rebar (block wall)[40]20 bars 96 inches long",
          "   Rebar (block wall)[40]300 horizontal feet[113]$ 90", "   Grout (block wall)[40]2 yards[113]$ 180"}},
        {"grout yards with two decimals and no leading zero",
         [](Estimate& e, Costs&) {
             // Grout yards print with two decimals and no zero before the point, so 0.75 gives
             // .75.
             e.grout_yards = 0.75f;
             e.grout_labor_cost = 75;
             e.grout_grout_cost = 250;
         },
         {"Grout[40].75 yards[93]$ 75[113]$ 250"}},
        {"rebar trade",
         [](Estimate& e, Costs&) {
             e.rebar_vertical_bars = 24;
             e.rebar_vertical_bar_length = 48;
             e.rebar_horizontal_feet = 300;
             e.rebar_labor_cost = 45;
             // 1,234,567 shows that the thousands separators carry on into millions.
             e.rebar_rebar_cost = 1234567;
         },
         {" Rebar [40]24 bars 48 inches long", " Rebar [40]300 horizontal feet[93]$ 45[113]$ 1,234,567"}},
        {"ceiling joists with their total feet lines",
         [](Estimate& e, Costs&) {
             e.ceiling_one_joists = 42;
             e.ceiling_one_total_feet = 672;
             e.ceiling_one_labor_cost = 300;
             e.ceiling_one_wood_cost = 500;
             e.ceiling_two_joists = 18;
             e.ceiling_two_total_feet = 252;
             e.ceiling_two_labor_cost = 120;
             e.ceiling_two_wood_cost = 210;
         },
         {"Ceiling joist (one)[40]42 joists [93]$ 300[113]$ 500", "[40]672 total feet ",
          "Ceiling joist (two)[40]18 joists [93]$ 120[113]$ 210", "[40]252 total feet "}},
        {"2x4 studs without the plates line",
         [](Estimate& e, Costs&) {
             // Plate length alone does not bring the plates line. With no wood length, only the
             // studs line prints, and the shared height gives its 8 feet.
             e.woodwall_2x4_studs = 310;
             e.shared_height_feet = 8;
             e.woodwall_2x4_plate_length = 1100;
             e.woodwall_2x4_labor_cost = 900;
             e.woodwall_2x4_wood_cost = 1500;
         },
         {"Wood walls 2x4[40]310 Studs   8 feet long [93]$ 900[113]$ 1,500"}},
        {"2x4 plates line without the studs",
         [](Estimate& e, Costs&) {
             // With plates and wood length but no studs, the plates line prints on its own.
             e.woodwall_2x4_plate_length = 1100;
             e.woodwall_2x4_wood_length = 3580;
         },
         {"[40]1,100 ft. plates, 3,580 total ft. "}},
        {"2x6 walls",
         [](Estimate& e, Costs&) {
             e.woodwall_2x6_studs = 120;
             e.woodwall_2x6_stud_length = 9;
             e.shared_height_feet = 8;
             e.woodwall_2x6_labor_cost = 400;
             e.woodwall_2x6_wood_cost = 700;
             e.woodwall_2x6_plate_length = 420;
             e.woodwall_2x6_wood_length = 1500;
         },
         {"Wood walls 2x6[40]120 Studs   9 feet long [93]$ 400[113]$ 700", "[40]420 ft. plates, 1,500 total ft. "}},
        {"wall insulation",
         [](Estimate& e, Costs&) {
             e.woodwall_2x4_insulation_sqft = 2200;
             e.woodwall_2x4_insulation_cost = 990;
             e.woodwall_2x6_insulation_sqft = 900;
             e.woodwall_2x6_insulation_cost = 585;
         },
         {"Insulation R11[40]2,200 sq. ft. (walls)[113]$ 990", "Insulation R19[40]900 sq. ft. (walls)[113]$ 585"}},
        {"ceiling insulation with the custom name's trailing blanks",
         [](Estimate& e, Costs& c) {
             // The custom insulation name from the costs labels the second line of each ceiling,
             // followed by the blanks the expected lines show.
             c.insulat_cost_custom_name = QStringLiteral("R30");
             e.ceiling_one_insulation_sqft = 1400;
             e.ceiling_one_r19_cost = 910;
             e.ceiling_one_other_insulation_cost = 1190;
             e.ceiling_two_insulation_sqft = 600;
             e.ceiling_two_r19_cost = 390;
             e.ceiling_two_other_insulation_cost = 510;
         },
         {"Insulation R19[40]1,400 sq. ft. ceiling one[113]$ 910",
          "Insulation R30   [40]1,400 sq. ft. (ceiling one)[113]$ 1,190",
          "Insulation R19 [40]600 sq. ft. (ceiling two)[113]$ 390",
          "Insulation R30   [40]600 sq. ft. (ceiling two)[113]$ 510"}},
        {"floor insulation",
         [](Estimate& e, Costs&) {
             e.flojoist_one_insulation_sqft = 1200;
             e.flojoist_one_r11_cost = 540;
             e.flojoist_one_r19_cost = 780;
             e.flojoist_two_insulation_sqft = 500;
             e.flojoist_two_r11_cost = 225;
             e.flojoist_two_r19_cost = 325;
         },
         {"Insulation R11[40]1,200 sq. ft. (floor one)[113]$ 540",
          "Insulation R19[40]1,200 sq. ft. (floor one)[113]$ 780",
          "Insulation R11[40]500 sq. ft. (floor two)[113]$ 225",
          "Insulation R19[40]500 sq. ft. (floor two)[113]$ 325"}},
        {"floor joists and sheathing",
         [](Estimate& e, Costs&) {
             e.flojoist_one_joists = 36;
             e.flojoist_one_total_feet = 576;
             e.flojoist_one_labor_cost = 280;
             e.flojoist_one_wood_cost = 610;
             e.flojoist_two_joists = 20;
             e.flojoist_two_total_feet = 280;
             e.flojoist_two_labor_cost = 140;
             e.flojoist_two_wood_cost = 300;
             e.flosheet_sheets = 58;
             e.flosheet_sheet_labor_cost = 464;
             e.flosheet_sheet_wood_cost = 1653;
             e.flosheet_other_linear_feet = 320;
             e.flosheet_other_wood_width = 6;
             e.flosheet_other_labor_cost = 100;
             e.flosheet_other_wood_cost = 320;
         },
         {"Floor joist (one)[40]36 joists [93]$ 280[113]$ 610", "[40]576 total ft. ",
          "Floor joist (two)[40]20 joists [93]$ 140[113]$ 300", "[40]280 total ft. ",
          "Floor sheet 4x8[40]58  4x8 sheets [93]$ 464[113]$ 1,653",
          "Floor sheet other[40]320 ft. 6 inches wide [93]$ 100[113]$ 320"}},
        {"wall siding",
         [](Estimate& e, Costs&) {
             e.siding_4x8_sheets = 64;
             e.siding_4x8_labor_cost = 512;
             e.siding_4x8_wood_cost = 1856;
             e.siding_4x9_sheets = 22;
             e.siding_4x9_labor_cost = 176;
             e.siding_4x9_wood_cost = 704;
             e.siding_other_linear_feet = 450;
             e.siding_wood_width = 8;
             e.siding_other_labor_cost = 225;
             e.siding_other_wood_cost = 495;
         },
         {"Wall siding 4x8[40]64  4x8 sheets [93]$ 512[113]$ 1,856",
          "Wall siding 4x9[40]22  4x9 sheets [93]$ 176[113]$ 704",
          "Wall siding other[40]450 ft. 8  inches wide [93]$ 225[113]$ 495"}},
        {"sheetrock, first and last of the twelve",
         [](Estimate& e, Costs&) {
             e.sheetrock_walls_half_4x8_sheets = 24;
             e.sheetrock_walls_half_4x8_labor = 312;
             e.sheetrock_walls_half_4x8_cost = 287.76;
             e.sheetrock_walls_five_eighths_4x10_sheets = 3;
             e.sheetrock_walls_five_eighths_4x10_labor = 60;
             e.sheetrock_walls_five_eighths_4x10_cost = 45;
             e.sheetrock_ceiling_half_4x12_sheets = 5;
             e.sheetrock_ceiling_half_4x12_labor = 90;
             e.sheetrock_ceiling_half_4x12_cost = 70;
             e.sheetrock_ceiling_five_eighths_4x12_sheets = 10;
             e.sheetrock_ceiling_five_eighths_4x12_labor = 240;
             e.sheetrock_ceiling_five_eighths_4x12_cost = 155.5;
         },
         {"Sheetrock wall (A)[40]24  4x8 sheets 1/2 thick[93]$ 312[113]$ 288",
          "Sheetrock wall (E)[40]3  4x10 sheets 5/8 thick[93]$ 60[113]$ 45",
          "Sheetrock ceil (C)[40]5  4x12 sheets 1/2 thick[93]$ 90[113]$ 70",
          "Sheetrock ceil (F)[40]10  4x12 sheets 5/8 thick[93]$ 240[113]$ 156"}},
        {"paint",
         [](Estimate& e, Costs&) {
             e.paint_exterior_gallons = 18;
             e.paint_exterior_labor_cost = 1550.5;
             e.paint_exterior_paint_cost = 540;
             e.paint_interior_gallons = 26;
             e.paint_interior_labor_cost = 2080;
             e.paint_interior_paint_cost = 1234;
         },
         {"Paint exterior[40]18 gallons   [93]$ 1,551[113]$ 540",
          "Paint interior[40]26 gallons   [93]$ 2,080[113]$ 1,234"}},
        {"roof boards printed by their wood cost, the used mark aside",
         [](Estimate& e, Costs&) {
             // The used mark is 0, yet the line prints, because the wood cost is above 0.
             e.roofsheet_other_used = 0;
             e.roofsheet_other_linear_feet = 260;
             e.roofsheet_other_labor_cost = 130;
             e.roofsheet_other_wood_cost = 312;
         },
         {"Roof sheet other   [40]260 linear feet [93]$ 130[113]$ 312"}},
        {"roof boards marked used but without wood cost print nothing",
         [](Estimate& e, Costs&) {
             // Marked used, with feet and labour but no wood cost: no line prints.
             e.roofsheet_other_used = 1;
             e.roofsheet_other_linear_feet = 260;
             e.roofsheet_other_labor_cost = 130;
         },
         {}},
        {"roof sheets, roofing with no squares, tar paper",
         [](Estimate& e, Costs&) {
             e.roofsheet_sheets = 70;
             e.roofsheet_labor_cost = 560;
             e.roofsheet_sheet_cost = 1960;
             // Roofing with only a cost prints its squares and labour empty; tar paper prints a
             // line of its own.
             e.roofing_roofing_cost = 2040;
             e.roofing_tar_paper_sqft = 2400;
             e.roofing_tar_paper_cost = 120;
         },
         {"Roof sheet 4x8[40]70  4x8 sheets [93]$ 560[113]$ 1,960", "Roofing[40]  squares [93]$ [113]$ 2,040",
          " Tar paper[40]2,400  square feet [113]$ 120"}},
        {"rafters",
         [](Estimate& e, Costs&) {
             e.rafter_section1_count = 32;
             e.rafter_section1_length = 16;
             e.rafter_section1_labor_cost = 640;
             e.rafter_section1_wood_cost = 896;
             e.rafter_section2_count = 14;
             e.rafter_section2_length = 12;
             e.rafter_section2_labor_cost = 170;
             e.rafter_section2_wood_cost = 235;
         },
         {"Rafter (A)[40]32  Rafters 16 feet long[93]$ 640[113]$ 896",
          "Rafter (B[40]14  Rafters 12feet long[93]$ 170[113]$ 235"}},
        {"rafters counted and paid but without a wood cost print nothing",
         [](Estimate& e, Costs&) {
             // Counts, lengths and labour without a wood cost print no rafter line at all.
             e.rafter_section1_count = 32;
             e.rafter_section1_length = 16;
             e.rafter_section1_labor_cost = 640;
             e.rafter_section2_count = 14;
             e.rafter_section2_length = 12;
             e.rafter_section2_labor_cost = 170;
         },
         {}},
        {"excavation",
         [](Estimate& e, Costs&) {
             e.basement_soil_yards = 180;
             // Hours print with two decimals, and 162.5 and 227.5 round to 163 and 228.
             e.basement_excavation_hours = 14.5f;
             e.basement_labor_cost = 725;
             e.basement_excavation_cost = 1015;
             e.trench_soil_yards = 45;
             e.trench_excavation_hours = 3.25f;
             e.trench_labor_cost = 162.5f;
             e.trench_excavation_cost = 227.5f;
         },
         {"Basement[40]180 yards  14.50 hrs.[93]$ 725[113]$ 1,015",
          "Trench[40]45 yards  3.25 hrs.[93]$ 163[113]$ 228"}},
        {"electrical devices and wires",
         [](Estimate& e, Costs&) {
             e.elect_switches = 28;
             e.elect_outlets = 64;
             e.elect_boxes = 92;
             e.elect_devices_cost = 310;
             e.elect_feet_14 = 1200;
             e.elect_labor_14 = 240;
             e.elect_material_14 = 180;
             e.elect_feet_6 = 45;
             e.elect_labor_6 = 27;
             e.elect_material_6 = 81;
         },
         {"Electrical[40]28 Switches 64 Outlets 92 Boxes [113]$ 310", "   #14 wire[40]1,200 feet[93]$ 240[113]$ 180",
          "   #6 wire[40]45 feet[93]$ 27[113]$ 81"}},
        {"two panels each with the wire, the sum kept as a single",
         [](Estimate& e, Costs&) {
             e.elect_panel_wire_size = QStringLiteral("2/0");
             e.elect_panel_wire_feet = 40;
             e.elect_panel_wire_labor = 80.5f;
             e.elect_panel_wire_material = 1;
             // The wire material of 1 is added to each panel's cost in single precision.
             // 16,777,216 + 1 cannot be held as a float and stays 16,777,216, while 500 + 1 gives
             // 501; labour of 80.5 prints as $81.
             e.elect_panel_100_cost = 16777216;
             e.elect_panel_other_cost = 500;
             e.elect_other_amps = 300;
         },
         {"  #2/0 wire   [40]40 feet   100 amp panel[93]$81[113]$ 16,777,216",
          "  #2/0 wire   [40]40  feet300 amp panel[93] $81[113]$ 501"}},
        {"appliance circuits and plumbing",
         [](Estimate& e, Costs&) {
             e.elect_water_heater_cost = 180;
             e.elect_dryer_cost = 140;
             e.elect_stove_cost = 160;
             e.plumbing_cost = 5000;
             e.plumbing_labor = 2000;
             e.plumbing_abs_2_feet = 120;
             e.plumbing_abs_2_labor = 60;
             e.plumbing_abs_2_material = 144;
             e.plumbing_copper_feet = 240;
             e.plumbing_copper_labor = 120;
             e.plumbing_copper_material = 456;
             e.plumbing_showers = 2;
             e.plumbing_shower_labor = 300;
             e.plumbing_shower_material = 780;
             e.plumbing_toilets = 3;
             e.plumbing_toilet_labor = 270;
             e.plumbing_toilet_material = 690;
         },
         {"   Hotwater heater[113]$ 180", "   Dryer [113]$ 140", "   Stove [113]$ 160",
          "Plumbing (all)[93]$ 2,000[113]$ 5,000", "   2 inch abs pipe[40]120 feet[93]$ 60[113]$ 144",
          "   1/2 inch copper[40]240 feet[93]$ 120[113]$ 456",
          "   Shower & hardware  [40]2 quantity[93]$ 300[113]$ 780",
          "   Toilet & hardware [40]3 quantity[93]$ 270[113]$ 690"}},
        {"zero and negative gates print nothing",
         [](Estimate& e, Costs&) {
             // Each gate tests its own field. A negative or zero quantity, or a cost not above 0,
             // prints nothing even when other fields of the same trade are priced.
             e.footing_concrete_yards = -1;
             e.footing_concrete_cost = 500;
             e.footing_labor_cost = 100;
             e.slab_concrete_yards = 0;
             e.slab_concrete_cost = 900;
             e.elect_panel_200_cost = -5;
             e.plumbing_kitchen_sink_material = 0;
             e.plumbing_kitchen_sinks = 2;
         },
         {}},
    };
    return cases;
}

// One general item priced alone: which one, and its printed line.
using general_field = float Estimate::*;
// Holds pointers to the three float members of one general item, so one test slot can price any
// item through (*e).*field.
struct general_case {
    const char* name;
    general_field cost, labour, quantity;
    const char* line;
};

// Builds a case from an item name: #name names the data row, and the name pasted into
// form1_<name>_cost, _labor and _qty picks out the members.
#define GENERAL(name, line)                                                                                            \
    general_case {                                                                                                     \
#name, &Estimate::form1_##name##_cost, &Estimate::form1_##name##_labor, &Estimate::form1_##name##_qty, line    \
    }

// Each priced at $1,500 with $250 of labour and a quantity of 1,200, in print order.
const general_case general_cases[] = {
    GENERAL(doors_inside, "Doors (inside)[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(doors_outside, "Doors (outside)[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(doors_sliding_glass, "Doors (sliding glass)[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(doors_miscellaneous, "Doors (miscellaneous)[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(windows_bedroom, "Windows (bedroom)[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(windows_bathroom, "Windows (bathroom)[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(windows_family_room, "Windows (family room)[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(windows_miscellaneous, "Windows (miscellaneous)[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(mirror_bathroom, "Mirror bathroom[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(vanity_bathroom, "Vanity bathroom[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(vanity_top_sink, "Vanity top (sink)[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(medicine_cabinet, "Medicine cabinet[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(sink_faucet, "Sink faucet[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(shower_door, "Shower_door[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(bathtub_door, "Bathtub door[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(bathtub_faucet, "Bathtub faucet[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(shower_faucet, "Shower faucet[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(bathroom_fans, "Bathroom fans[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(bathroom_heater, "Bathroom heater[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(bathroom_light, "Bathroom light[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(bathroom_miscellaneous, "Bathroom (miscellaneous)[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(kitchen_cabinets, "Kitchen cabinets[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(kitchen_faucet, "Kitchen faucet[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(kitchen_light, "Kitchen light[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(kitchen_miscellaneous, "Kitchen (miscellaneous)[93]$ 250[113]$ 1,500"),
    GENERAL(flooring_kitchen, "Flooring kitchen[40]1,200 square feet[93]$ 250[113]$ 1,500"),
    GENERAL(flooring_bathroom, "Flooring bathroom[40]1,200 square feet[93]$ 250[113]$ 1,500"),
    GENERAL(flooring_entrance, "Flooring entrance[40]1,200 square feet[93]$ 250[113]$ 1,500"),
    GENERAL(flooring_other, "Flooring other[40]1,200 square feet[93]$ 250[113]$ 1,500"),
    GENERAL(carpet_all, "Carpet (all)[40]1,200 yards[93]$ 250[113]$ 1,500"),
    GENERAL(linoleum_all, "Linoleum (all)[40]1,200 square feet[93]$ 250[113]$ 1,500"),
    GENERAL(tile_all, "Tile (all)[40]1,200 square feet[93]$ 250[113]$ 1,500"),
    GENERAL(heating, "Heating[93]$ 250[113]$ 1,500"),
    GENERAL(air_conditioning, "Air conditioning[93]$ 250[113]$ 1,500"),
    GENERAL(dirt_work, "Dirt work[93]$ 250[113]$ 1,500"),
    GENERAL(site_leveling, "Site leveling[93]$ 250[113]$ 1,500"),
    GENERAL(sewer_line_hookup, "Sewer line hookup[40]1,200 feet[93]$ 250[113]$ 1,500"),
    GENERAL(septic_tank_system, "Septic tank & system[40]1,200 Gallon tank[93]$ 250[113]$ 1,500"),
    GENERAL(water_line_hookup, "Water line hookup[40]1,200 feet[93]$ 250[113]$ 1,500"),
    GENERAL(well_pump_tank, "Well, pump & tank[93]$ 250[113]$ 1,500"),
    GENERAL(blueprints, "Blueprints[93]$ 250[113]$ 1,500"),
    GENERAL(wood_for_forms, "Wood for forms[93]$ 250[113]$ 1,500"),
    GENERAL(inside_paint, "Inside paint[40]1,200 Gallons[93]$ 250[113]$ 1,500"),
    GENERAL(outside_paint, "Outside paint[40]1,200 Gallons[93]$ 250[113]$ 1,500"),
    GENERAL(nails_hardware, "Nails & hardware[93]$ 250[113]$ 1,500"),
    GENERAL(molding, "Molding[93]$ 250[113]$ 1,500"),
    GENERAL(garage_doors, "Garage doors[40]1,200[93]$ 250[113]$ 1,500"),
    GENERAL(fireplace_hardware, "Fireplace & hardware[93]$ 250[113]$ 1,500"),
    GENERAL(roof_trusses, "Roof trusses[40]1,200 trusses[93]$ 250[113]$ 1,500"),
    GENERAL(tapping_mud_sheetrock, "Tapping mud (sheetrock)[40]1,200 boxes[93]$ 250[113]$ 1,500"),
};

#undef GENERAL

// A recording printer whose lines are counted by the page control, as the print dialog prints.
struct counted_print {
    // Its printer records the pages. count is the line count kept across print calls, the way the
    // print dialog keeps it.
    test_support::Doubles doubles;
    int16_t count = 0;
    // Prints through print_counted, which updates count, so a later call continues on the same
    // page.
    void print(const printed_lines& lines) { print_counted(doubles.printer, count, lines); }
};

// A user list whose rows 1..n hold one piece at one dollar each.
void fill_list(item_grid& grid, int rows) {
    // Row 0 is left alone. Rows 1 to rows each price 1 piece at $1, so each row prints an amount
    // of $1 and adds 1 to the list's sum.
    for (int r = 1; r <= rows; ++r)
        grid[size_t(r)] = {QString(), QStringLiteral("Row %1").arg(r), QStringLiteral("1"), QStringLiteral("x"),
                           QStringLiteral("1")};
}

} // namespace

// A plain QObject: the builders take the record and costs as arguments, so no program fixture is
// needed.
class TestPrintedEstimate : public QObject {
    Q_OBJECT
private slots:
    void trade_lines_data() {
        QTest::addColumn<int>("index");
        // One row per trade case, named after the case and carrying only its index.
        for (size_t i = 0; i < trade_cases().size(); ++i)
            QTest::newRow(trade_cases()[i].name) << int(i);
    }
    void trade_lines() {
        QFETCH(int, index);
        const trade_case& t = trade_cases()[size_t(index)];
        // A fresh record and fresh costs for each row, so only the fields set by fill can print.
        auto e = std::make_unique<Estimate>();
        Costs c;
        t.fill(*e, c);
        QCOMPARE(trade_lines_of(*e, c), t.lines);
    }

    void every_trade_line_in_table_order() {
        // One line from the start, middle and end of the table: the order is the table's, not the record's.
        auto e = std::make_unique<Estimate>();
        Costs c;
        e->plumbing_toilets = 1;
        e->plumbing_toilet_material = 10;
        e->grout_yards = 1;
        e->footing_concrete_yards = 1;
        // With no costs set, the amounts print empty after their $ sign, and a whole yard of grout
        // prints as 1.00.
        QCOMPARE(trade_lines_of(*e, c),
                 (QStringList{"Concrete footings[40]1 yards[93]$ [113]$ ", "Grout[40]1.00 yards[93]$ [113]$ ",
                              "   Toilet & hardware [40]1 quantity[93]$ [113]$ 10"}));
    }

    void heading_block_data() {
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("address");
        QTest::addColumn<QStringList>("expected");
        // The seven address lines that the address choice brings, each at column 50.
        const QStringList address = {"[50]Dana Miller", "[50]1204 Cedar Lane", "[50]Springfield", "[50]OR",
                                     "[50]97477",       "[50]541-555-0134",    "[50]541-555-0135"};
        QTest::newRow("all") << true << true << true
                             << (QStringList{"  ", "[50]Miller residence", "[50]Monday, December 14, 2026"} + address +
                                 column_heading);
        // Without the project, the blank line that comes before the project name goes as well.
        QTest::newRow("no project") << false << true << true
                                    << (QStringList{"[50]Monday, December 14, 2026"} + address + column_heading);
        // The no-date row also turns the address off, leaving only the blank line and the project
        // name above the column heading.
        QTest::newRow("no date") << true << false << false
                                 << (QStringList{"  ", "[50]Miller residence"} + column_heading);
        QTest::newRow("address only") << false << false << true << (address + column_heading);
        QTest::newRow("none") << false << false << false << column_heading;
    }
    void heading_block() {
        QFETCH(bool, project);
        QFETCH(bool, date);
        QFETCH(bool, address);
        QFETCH(QStringList, expected);
        auto e = std::make_unique<Estimate>();
        e->project_name_project_name = QStringLiteral("Miller residence");
        e->project_name_customer_name = QStringLiteral("Dana Miller");
        e->project_name_address = QStringLiteral("1204 Cedar Lane");
        e->project_name_city = QStringLiteral("Springfield");
        e->project_name_state = QStringLiteral("OR");
        e->project_name_zip_code = QStringLiteral("97477");
        e->project_name_phone = QStringLiteral("541-555-0134");
        e->project_name_fax = QStringLiteral("541-555-0135");
        // The date is passed in as text and printed as given.
        const printed_lines lines =
            first_half_lines(*e, Costs{}, QStringLiteral("Monday, December 14, 2026"), {project, date, address});
        QCOMPARE(shown_lines(lines), expected);
        // The two blank lines before the column heading are the only ones without the page-break check.
        QStringList unchecked;
        for (const printed_line& line : lines)
            if (!line.checked) unchecked << test_support::shown(line.pieces);
        QCOMPARE(unchecked, (QStringList{"  ", "  "}));
    }

    // An empty record still prints the column heading and a totals block of empty amounts.
    void an_empty_estimate_prints_headings_and_zero_totals() {
        auto e = std::make_unique<Estimate>();
        QCOMPARE(shown_lines(first_half_lines(*e, Costs{}, QString(), no_heading)), column_heading);
        QCOMPARE(shown_lines(second_half_lines(*e)), zero_totals);
    }

    void general_items_lists_and_totals() {
        auto e = std::make_unique<Estimate>();
        // A general materials subtotal above 0 brings a blank line and the Supplies/Materials
        // heading before the general items.
        e->estimate1_general_materials_total = 3000;
        e->form1_doors_inside_cost = 1200;
        e->form1_doors_inside_labor = 300;
        e->form1_doors_inside_qty = 6;
        e->form1_shower_door_cost = 450;
        e->form1_shower_door_labor = 90;
        e->form1_shower_door_qty = 2;
        e->form1_kitchen_miscellaneous_cost = 800;
        e->form1_kitchen_miscellaneous_labor = 200;
        e->form1_kitchen_miscellaneous_qty = 3;
        e->form1_flooring_other_cost = 640;
        e->form1_flooring_other_labor = 160;
        e->form1_flooring_other_qty = 320;
        e->form1_septic_tank_system_cost = 4200;
        // With no labour, the septic line's labour amount prints empty.
        e->form1_septic_tank_system_qty = 1000;
        e->form1_tapping_mud_sheetrock_cost = 96;
        e->form1_tapping_mud_sheetrock_labor = 24;
        e->form1_tapping_mud_sheetrock_qty = 12;
        e->form1_heating_cost = -5; // not above 0: no line
        e->materials_items[1] = {QString(), "Lumber", "12", "pcs", "3.5"};
        // An unreadable quantity counts as 0. The row prints with no quantity and an empty amount,
        // and it does not stop the list.
        e->materials_items[2] = {QString(), "Nails", "abc", "box", "10"};
        // A unit cost of 0 stops the list here: Gravel is not printed and row 4 is never read.
        e->materials_items[3] = {QString(), "Gravel", "4", "tons", "0"};
        e->materials_items[4] = {QString(), "Never read", "1", "x", "99"};
        e->labor_mat_items[1] = {QString(), "Framing crew", "40", "hrs", "35"};
        // 2.5 hours at .5 comes to 1.25. The quantity prints rounded to 3 and the amount to $ 1,
        // while the stored sum keeps 1,400 + 1.25 = 1,401.25.
        e->labor_mat_items[2] = {QString(), "Helper", "2.5", "hrs", ".5"};
        // The totals block prints these stored totals, not the list sums.
        e->estimate1_labor_total = 1234;
        e->estimate1_materials_total = 5678;
        e->estimate1_grand_total = 6912;
        const printed_lines lines = second_half_lines(*e);
        QCOMPARE(shown_lines(lines), (QStringList{"  ",
                                                  "[1]Supplies/Materials[40]Quantity[73]Unit Cost",
                                                  "[1]------------------[40]---------[73]---------",
                                                  "Doors (inside)[40]6[93]$ 300[113]$ 1,200",
                                                  "Shower_door[40]2[93]$ 90[113]$ 450",
                                                  "Kitchen (miscellaneous)[93]$ 200[113]$ 800",
                                                  "Flooring other[40]320 square feet[93]$ 160[113]$ 640",
                                                  "Septic tank & system[40]1,000 Gallon tank[93]$ [113]$ 4,200",
                                                  "Tapping mud (sheetrock)[40]12 boxes[93]$ 24[113]$ 96",
                                                  "[1]Lumber[40]12pcs [73]$ 3.50[113]$ 42",
                                                  "[1]Nails[40]box [73]$ 10.00[113]$ ",
                                                  "  ",
                                                  "[1]Labor[40]Hours[73]Unit Cost[93]",
                                                  "[1]--------------[40]-------[73]-----------[93]",
                                                  "[1]Framing crew[40]40hrs [73]$ 35.00[93]$ 1,400",
                                                  "[1]Helper[40]3hrs [73]$ .50[93]$ 1",
                                                  "  ",
                                                  "  ",
                                                  "[60]Totals[93]$ 1,234[113]$ 5,678",
                                                  "  ",
                                                  "[83]Grand total[113]$ 6,912",
                                                  "  "}));
        // Sums over the rows read, the stopping row's zero included; the cursor stops at the labour list's end.
        QCOMPARE(e->materials_total, 42.0f);
        QCOMPARE(e->labor_mat_total, 1401.25f);
        QCOMPARE(e->shared_grid_row, 3.0f);
        QStringList unchecked;
        for (const printed_line& line : lines)
            if (!line.checked) unchecked << test_support::shown(line.pieces);
        // Four of the blank lines skip the page check, including the two before Totals that the
        // page-break test below relies on.
        QCOMPARE(unchecked, (QStringList{"  ", "  ", "  ", "  "}));
    }

    void each_general_item_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < std::size(general_cases); ++i)
            QTest::newRow(general_cases[i].name) << int(i);
    }
    void each_general_item() {
        QFETCH(int, index);
        const general_case& g = general_cases[size_t(index)];
        auto e = std::make_unique<Estimate>();
        (*e).*g.cost = 1500;
        (*e).*g.labour = 250;
        (*e).*g.quantity = 1200;
        // A matching subtotal, so the Supplies/Materials heading prints above the single line.
        e->estimate1_general_materials_total = 1500;
        QCOMPARE(shown_lines(second_half_lines(*e)),
                 (QStringList{"  ", "[1]Supplies/Materials[40]Quantity[73]Unit Cost",
                              "[1]------------------[40]---------[73]---------", g.line} +
                  zero_totals));
    }

    void materials_list_takes_its_own_heading_without_supplies() {
        auto e = std::make_unique<Estimate>();
        e->estimate1_general_materials_total = 0;
        e->form1_molding_cost = 50; // printed without the heading: the subtotal is not above 0
        e->form1_molding_labor = 20;
        e->materials_items[1] = {QString(), "Tile", "3", "box", "20"};
        // With the general subtotal at 0, the list brings its own blank line and
        // Supplies/Materials heading after the Molding line; Tile prices at 3 × 20 = $60.
        QCOMPARE(
            shown_lines(second_half_lines(*e)),
            (QStringList{"Molding[93]$ 20[113]$ 50", "  ", "[1]Supplies/Materials[40]Quantity[73]Unit Cost",
                         "[1]------------------[40]---------[73]---------", "[1]Tile[40]3box [73]$ 20.00[113]$ 60"} +
             zero_totals));
    }

    void supplies_heading_for_user_rows_alone() {
        auto e = std::make_unique<Estimate>();
        e->estimate1_general_materials_total = 75; // the user rows' costs: no line of their own
        QCOMPARE(shown_lines(second_half_lines(*e)),
                 (QStringList{"  ", "[1]Supplies/Materials[40]Quantity[73]Unit Cost",
                              "[1]------------------[40]---------[73]---------"} +
                  zero_totals));
    }

    void a_list_with_row_one_free_is_skipped() {
        auto e = std::make_unique<Estimate>();
        // Row 1's unit cost decides the whole list: 0 here, and an unreadable abc in the labour
        // list. Neither list prints, despite a priced row 2.
        e->materials_items[1] = {QString(), "Free", "3", "box", "0"};
        e->materials_items[2] = {QString(), "Priced", "3", "box", "20"};
        e->labor_mat_items[1] = {QString(), "Nobody", "3", "hrs", "abc"};
        e->labor_mat_items[2] = {QString(), "Somebody", "3", "hrs", "20"};
        e->materials_total = 77; // the recomputation's value stays
        e->labor_mat_total = 88;
        e->shared_grid_row = 9;
        QCOMPARE(shown_lines(second_half_lines(*e)), zero_totals);
        QCOMPARE(e->materials_total, 77.0f);
        QCOMPARE(e->labor_mat_total, 88.0f);
        // Skipping a list leaves the stored totals and the shared row cursor untouched.
        QCOMPARE(e->shared_grid_row, 9.0f);
    }

    void a_full_list_prints_its_hundred_rows() {
        auto e = std::make_unique<Estimate>();
        fill_list(e->labor_mat_items, 100);
        // Row 101 lies past the hundred rows the list prints, and it is never read.
        e->labor_mat_items[101] = {QString(), "Row 101", "1", "x", "1"};
        const QStringList lines = shown_lines(second_half_lines(*e));
        // Three list-heading lines, the hundred rows and the six totals lines.
        QCOMPARE(lines.size(), 3 + 100 + 6);
        QCOMPARE(lines[3], QStringLiteral("[1]Row 1[40]1x [73]$ 1.00[93]$ 1"));
        QCOMPARE(lines[102], QStringLiteral("[1]Row 100[40]1x [73]$ 1.00[93]$ 1"));
        QCOMPARE(e->labor_mat_total, 100.0f);
        // The cursor stops at 101, one past the last row read.
        QCOMPARE(e->shared_grid_row, 101.0f);
        // A second print leaves the totals as they were.
        second_half_lines(*e);
        QCOMPARE(e->labor_mat_total, 100.0f);
    }

    void a_panel_sum_beyond_a_single_is_an_overflow() {
        auto e = std::make_unique<Estimate>();
        // 3e38 + 3e38 is above the float maximum of about 3.4e38, so summing the panel cost with
        // the wire material raises Overflow.
        e->elect_panel_150_cost = 3e38f;
        e->elect_panel_wire_material = 3e38f;
        try {
            first_half_lines(*e, Costs{}, QString(), no_heading);
            // Reached only if no error was thrown.
            QFAIL("no overflow");
        } catch (const common::RunTimeError& error) {
            QCOMPARE(error.description(), QStringLiteral("Overflow"));
        }
    }

    void line_feed_count_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("words") << "abc" << 0;
        // Reading takes the leading number and ignores the words that follow it.
        QTest::newRow("3 with words") << "3 lines" << 3;
        // Leading blanks are skipped before the number is read.
        QTest::newRow("leading blanks") << "  7" << 7;
        // A fraction is cut down, so 2.5 gives 2.
        QTest::newRow("2.5") << "2.5" << 2;
        QTest::newRow("zero") << "0" << 0;
        // A negative count gives no feeds.
        QTest::newRow("negative") << "-4" << 0;
        QTest::newRow("a page less one") << "64" << 64;
        // 65 and above are capped at 64, one line short of the page mark.
        QTest::newRow("a page") << "65" << 64;
        QTest::newRow("a billion") << "1e9" << 64;
    }
    void line_feed_count() {
        QFETCH(QString, typed);
        QFETCH(int, count);
        QCOMPARE(estimator::line_feed_count(typed), count);
        // line_feed_lines makes that many blank lines, none of them checked.
        const printed_lines lines = line_feed_lines(count);
        QCOMPARE(int(lines.size()), count);
        for (const printed_line& line : lines) {
            QCOMPARE(test_support::shown(line.pieces), QStringLiteral("  "));
            QVERIFY(!line.checked);
        }
    }

    void the_page_breaks_at_the_sixty_fifth_line() {
        counted_print p;
        auto e = std::make_unique<Estimate>();
        // 70 rows on an otherwise empty record: 4 column-heading lines, 3 list-heading lines, 70
        // rows and 6 totals lines.
        fill_list(e->materials_items, 70);
        p.print(first_half_lines(*e, Costs{}, QString(), no_heading));
        p.print(second_half_lines(*e));
        const auto& doc = p.doubles.printer.documents.at(0);
        QCOMPARE(doc.pages.size(), size_t(2));
        // Four heading lines, the list's three heading lines, then rows 1 to 58 fill the 65 lines.
        const QList<QStringList> pages = test_support::shown_pages(doc);
        QCOMPARE(pages[0].size(), 65);
        QCOMPARE(pages[0][64], QStringLiteral("[1]Row 58[40]1x [73]$ 1.00[113]$ 1"));
        // The new page opens with two empty lines, which the count leaves out.
        QCOMPARE(pages[1].mid(0, 3), (QStringList{"", "", "[1]Row 59[40]1x [73]$ 1.00[113]$ 1"}));
        QCOMPARE(pages[1].size(), 2 + 12 + 6);
        // The first line on the new page carries the estimate's left scale again.
        QCOMPARE(doc.pages[1][2].scale_left, estimate_scale_left);
        // The count after the break is rows 59 to 70 (12 lines) plus the 6 totals lines.
        QCOMPARE(p.count, int16_t(12 + 6));
    }

    void lines_without_a_check_past_the_mark_still_break_the_page() {
        counted_print p;
        auto e = std::make_unique<Estimate>();
        fill_list(e->materials_items, 57); // the last row is the 64th line
        p.print(first_half_lines(*e, Costs{}, QString(), no_heading));
        p.print(second_half_lines(*e));
        const QList<QStringList> pages = test_support::shown_pages(p.doubles.printer.documents.at(0));
        QCOMPARE(pages.size(), 2);
        // The two blank lines bring the count to 66, the "Totals" line to 67: the page breaks after it.
        QCOMPARE(pages[0].size(), 67);
        QCOMPARE(pages[0].mid(63),
                 (QStringList{"[1]Row 57[40]1x [73]$ 1.00[113]$ 1", "  ", "  ", "[60]Totals[93]$ [113]$ "}));
        // Page two opens with two empty lines, then the blank, Grand total and blank lines that
        // follow Totals.
        QCOMPARE(pages[1], (QStringList{"", "", "  ", "[83]Grand total[113]$ ", "  "}));
    }

    void next_page_at_or_beyond_the_mark() {
        counted_print p;
        p.doubles.printer.begin_document({});
        int16_t count = 64;
        // 64 is below the mark: no new page, and the count is unchanged.
        next_page(p.doubles.printer, count);
        QCOMPARE(count, int16_t(64));
        QCOMPARE(p.doubles.printer.documents[0].pages.size(), size_t(1));
        count = 70;
        // 70 is past the mark: a new page opened by two empty lines, the count reset to 0, and the
        // left scale set to estimate_scale_left.
        next_page(p.doubles.printer, count);
        QCOMPARE(count, int16_t(0));
        QCOMPARE(p.doubles.printer.documents[0].pages.size(), size_t(2));
        QCOMPARE(test_support::shown_lines(p.doubles.printer.documents[0].pages[1]), (QStringList{"", ""}));
        QCOMPARE(p.doubles.printer.scale_left(), estimate_scale_left);
    }

    void the_document_offers_the_project_name() {
        auto e = std::make_unique<Estimate>();
        e->project_name_project_name = QStringLiteral("Miller residence");
        // The request takes its name from the project and its folder from the argument, as given.
        const common::platform::DocumentRequest r = estimate_document(*e, QStringLiteral("/work/jobs"));
        QCOMPARE(r.name, QStringLiteral("Miller residence"));
        QCOMPARE(r.folder, QStringLiteral("/work/jobs"));
        // Room for an amount after column 113 and for the 69 lines a page can hold.
        QVERIFY(r.columns >= 125);
        QCOMPARE(r.lines, 69);
    }
};

REGISTER_TEST(TestPrintedEstimate)
} // namespace TEST_FILE_SCOPE

#include "test_printed_estimate.moc"
