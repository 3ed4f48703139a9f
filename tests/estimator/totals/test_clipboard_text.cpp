/*
 * Checks clipboard_text, which turns a house estimate, its unit costs, a title and a date into
 * CRLF-ended, tab-separated text. It also returns the cost per square foot and the row where the
 * user lists stopped. Two tests compare the whole text byte for byte. The table-driven item_lines
 * test fills one trade or list per case from body_cases, and compares only the lines between the
 * column headings and the totals, which body_of cuts out and lines_of rebuilds. Further tests
 * cover the 100-row list limit, a list without a first unit cost, the cost-per-square-foot line,
 * and out-of-range figures, which must raise common::RunTimeError.
 */
#include "common/run_time_error.h"
#include "estimator/totals/clipboard_text.h"
#include "tests/support/test_registry.h"

#include <QTest>
#include <functional>
#include <vector>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using Estimate = house_estimate;
using Costs = house_unit_costs;

namespace {

// Both heading lines end in CRLF, and the second has a blank before its CRLF; body_of searches for
// this exact string.
const QString headings =
    QStringLiteral("                                                          Labor          Cost\r\n"
                   "                                                         -------        ------ \r\n");

// The lines between the column headings and the empty line before the totals.
QString body_of(const QString& text) {
    // The body starts right after the headings and ends at the CRLF of the empty line before
    // Totals, so every body line keeps its own CRLF. With no item lines, start and end meet and
    // the body is empty.
    const qsizetype start = text.indexOf(headings) + headings.size();
    const qsizetype end = text.lastIndexOf(QStringLiteral("\r\n\t\t\t\t\t\tTotals "));
    return text.mid(start, end - start);
}

QString lines_of(const QStringList& lines) {
    // Builds the expected body in the same shape: each line followed by CRLF. An empty list gives
    // an empty string, which matches an empty body.
    return lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Writes one user-list row. The first field stays empty, and the rest are texts as typed, so
// numbers come as strings such as "1,000" or a blank.
void fill_list(item_grid& grid, int row, const char* description, const char* quantity, const char* unit,
               const char* unit_cost) {
    grid[size_t(row)] = {QString(), QString::fromUtf8(description), QString::fromUtf8(quantity),
                         QString::fromUtf8(unit), QString::fromUtf8(unit_cost)};
}

// One item_lines case. name becomes the QTest row tag, fill sets fields on a fresh estimate and
// unit costs, and lines is the expected body without its CRLFs.
struct body_case {
    const char* name;
    std::function<void(Estimate&, Costs&)> fill;
    QStringList lines;
};

// Built once on the first call and kept, so item_lines_data and item_lines index the same vector.
const std::vector<body_case>& body_cases() {
    static const std::vector<body_case> cases = {
        {"foundations",
         [](Estimate& e, Costs&) {
             // A trade with a cost gets one main line with labor, then cost, in whole dollars with
             // thousands commas (1250 prints as $1,250). Indented rebar lines follow it, and only
             // the horizontal-feet line carries the rebar cost.
             e.footing_concrete_cost = 1250;
             e.footing_concrete_yards = 12;
             e.footing_labor_cost = 340;
             e.footing_vertical_bars = 12;
             e.footing_vertical_bar_length = 30;
             e.footing_horizontal_feet = 200;
             e.footing_rebar_cost = 90;
             e.stemwall_concrete_cost = 900;
             e.stemwall_concrete_yards = 8;
             e.stemwall_labor_cost = 210;
             e.stemwall_vertical_bars = 10;
             e.stemwall_vertical_bar_length = 24;
             e.stemwall_horizontal_feet = 150;
             e.stemwall_rebar_cost = 75;
         },
         {"Concrete footings \t12 yards \t\t\t$340\t\t$1,250", "  Rebar (footing)  \t12 bars 30 inches long",
          "  Rebar (footing)  \t200 horizontal feet\t\t\t\t$90", "Concrete stem wall\t8 yards  \t\t\t$210\t\t$900",
          "  Rebar (stem wall)\t10 bars 24 inches long", "  Rebar (stem wall)\t150 horizontal feet\t\t\t\t$75"}},
        {"slab mesh after the stucco",
         [](Estimate& e, Costs&) {
             // The slab is set before the stucco, yet the expected slab-mesh line follows the
             // stucco lines.
             e.slab_concrete_cost = 2000;
             e.slab_concrete_yards = 20;
             e.slab_labor_cost = 500;
             e.slab_mesh_sqft = 1000;
             e.slab_mesh_cost = 150;
             e.stucco_yards = 3;
             e.stucco_labor_cost = 600;
             e.stucco_stucco_cost = 450;
             e.stucco_mesh_sqft = 800;
             e.stucco_mesh_cost = 96;
         },
         {"Concrete slab\t\t20 yards  \t\t\t$500\t\t$2,000", "Concrete Stucco\t3 yards   \t\t\t$600\t\t$450",
          "Wire mesh (stucco)\t800 square feet       \t\t\t\t$96",
          "  Wire mesh (slab)\t1,000 square feet\t\t\t\t$150"}},
        {"block walls",
         [](Estimate& e, Costs&) {
             // The rebar and grout of a block wall come as indented lines under the wall line,
             // each with its own cost.
             e.block_count = 400;
             e.block_labor_cost = 800;
             e.block_block_cost = 600;
             e.block_vertical_bars = 20;
             e.block_vertical_bar_length = 96;
             e.block_horizontal_feet = 300;
             e.block_rebar_cost = 90;
             e.block_grout_yards = 4;
             e.block_grout_cost = 320;
         },
         {"Block wall\t\t400 blocks \t\t\t$800\t\t$600", "  Rebar (Block wall)\t20 bars 96 inches long",
          "  Rebar (Block wall)\t300 horizontal feet\t\t\t\t$90", "  Grout (Block wall)\t4 yards\t\t\t\t\t$320"}},
        {"grout and rebar",
         [](Estimate& e, Costs&) {
             e.grout_yards = 5;
             e.grout_labor_cost = 100;
             e.grout_grout_cost = 400;
             e.rebar_vertical_bars = 6;
             e.rebar_vertical_bar_length = 48;
             e.rebar_horizontal_feet = 120;
             e.rebar_labor_cost = 45;
             e.rebar_rebar_cost = 60;
         },
         {"Grout\t\t\t5 yards\t\t\t\t$100\t\t$400", "Rebar \t\t\t6 bars 48 inches long",
          "Rebar \t\t\t120 horizontal feet\t\t$45\t\t$60"}},
        {"ceiling joists",
         [](Estimate& e, Costs&) {
             // Each joist line is followed by a total-feet line that has no amounts.
             e.ceiling_one_joists = 20;
             e.ceiling_one_total_feet = 240;
             e.ceiling_one_labor_cost = 120;
             e.ceiling_one_wood_cost = 300;
             e.ceiling_two_joists = 10;
             e.ceiling_two_total_feet = 100;
             e.ceiling_two_labor_cost = 50;
             e.ceiling_two_wood_cost = 150;
         },
         {"Ceiling joist  (one)   \t20 joists \t\t\t$120\t\t$300", "Total feet of wood\t240 feet ",
          "Ceiling joist  (two)   \t10 joists \t\t\t$50\t\t$150", "Total feet of wood\t100 feet "}},
        {"wood walls",
         [](Estimate& e, Costs&) {
             // The 2x4 studs take their length from shared_height_feet (8), while the 2x6 studs
             // use their own length field (9).
             e.woodwall_2x4_studs = 100;
             e.shared_height_feet = 8;
             e.woodwall_2x4_labor_cost = 700;
             e.woodwall_2x4_wood_cost = 900;
             e.woodwall_2x4_plate_length = 400;
             e.woodwall_2x4_wood_length = 1200;
             e.woodwall_2x6_studs = 50;
             e.woodwall_2x6_stud_length = 9;
             e.woodwall_2x6_labor_cost = 400;
             e.woodwall_2x6_wood_cost = 600;
             e.woodwall_2x6_plate_length = 200;
             e.woodwall_2x6_wood_length = 650;
         },
         {"Wood walls 2x4   \t100 Studs   8 feet long \t$700\t\t$900", "Plates   \t\t400 ft. Total ft. 1,200",
          "Wood walls 2x6   \t50 Studs   9 feet long \t\t$400\t\t$600", "plates   \t\t200 ft. Total ft. 650"}},
        {"insulation",
         [](Estimate& e, Costs& c) {
             // Wall insulation lists R11 for the 2x4 walls and R19 for the 2x6 walls. The custom
             // name from the unit costs, R30, labels each "other" ceiling insulation line, and
             // every line shows its own square feet.
             c.insulat_cost_custom_name = QStringLiteral("R30");
             e.woodwall_2x4_insulation_cost = 250;
             e.woodwall_2x4_insulation_sqft = 1200;
             e.woodwall_2x6_insulation_cost = 300;
             e.woodwall_2x6_insulation_sqft = 900;
             e.ceiling_one_r19_cost = 200;
             e.ceiling_one_other_insulation_cost = 220;
             e.ceiling_one_insulation_sqft = 1000;
             e.ceiling_two_r19_cost = 100;
             e.ceiling_two_other_insulation_cost = 110;
             e.ceiling_two_insulation_sqft = 500;
             e.flojoist_one_r11_cost = 120;
             e.flojoist_one_r19_cost = 180;
             e.flojoist_one_insulation_sqft = 600;
             e.flojoist_two_r11_cost = 60;
             e.flojoist_two_r19_cost = 90;
             e.flojoist_two_insulation_sqft = 300;
         },
         {"Insulation R11\t\t1,200 sq. ft. (walls)\t\t\t\t$250", "Insulation R19\t\t900 sq. ft. (walls)  \t\t\t\t$300",
          "Insulation R19 \t\t1,000 sq. ft. (ceiling 1)\t\t\t\t$200",
          "Insulation R30   \t1,000 sq. ft. (ceiling 1)\t\t\t\t$220",
          "Insulation R19 \t\t500 sq. ft. (ceiling 2)\t\t\t$100",
          "Insulation  R30   \t500 sq. ft. (ceiling 2)\t\t\t\t$110",
          "Insulation R11\t\t600 sq. ft. (floor 1)\t\t\t\t$120", "Insulation R19\t\t600 sq. ft. (floor 1)\t\t\t\t$180",
          "Insulation R11\t\t300 sq. ft. (floor 2)\t\t\t\t$60", "Insulation R19\t\t300 sq. ft. (floor 2)\t\t\t\t$90"}},
        {"floor joists and sheathing",
         [](Estimate& e, Costs&) {
             // Floor sheathing gives a 4x8 sheet line and an "other" board line built from linear
             // feet and wood width: 400 feet, 6 inches wide.
             e.flojoist_one_joists = 30;
             e.flojoist_one_total_feet = 480;
             e.flojoist_one_labor_cost = 200;
             e.flojoist_one_wood_cost = 700;
             e.flojoist_two_joists = 15;
             e.flojoist_two_total_feet = 240;
             e.flojoist_two_labor_cost = 100;
             e.flojoist_two_wood_cost = 350;
             e.flosheet_sheets = 40;
             e.flosheet_sheet_labor_cost = 320;
             e.flosheet_sheet_wood_cost = 1000;
             e.flosheet_other_wood_cost = 500;
             e.flosheet_other_labor_cost = 150;
             e.flosheet_other_linear_feet = 400;
             e.flosheet_other_wood_width = 6;
         },
         {"Floor joist  (one)   \t30 joists \t\t\t$200\t\t$700", "Total feet \t\t480 feet ",
          "Floor joist  (two)   \t15 joists \t\t\t$100\t\t$350", "Total feet \t\t240 feet ",
          "Floor sheet 4x8\t\t40  4x8 sheets \t\t\t$320\t\t$1,000",
          "Floor sheet other   \t400 feet 6 inches wide \t$150\t\t$500"}},
        {"siding",
         [](Estimate& e, Costs&) {
             e.siding_4x8_sheets = 30;
             e.siding_4x8_labor_cost = 240;
             e.siding_4x8_wood_cost = 750;
             e.siding_4x9_sheets = 20;
             e.siding_4x9_labor_cost = 160;
             e.siding_4x9_wood_cost = 600;
             e.siding_other_wood_cost = 450;
             e.siding_other_labor_cost = 90;
             e.siding_other_linear_feet = 300;
             e.siding_wood_width = 8;
         },
         {"Wall siding 4x8\t\t30  4x8 sheets \t\t\t$240\t\t$750",
          "Wall siding 4x9\t\t20  4x9 sheets \t\t\t$160\t\t$600",
          "Wall siding other   \t300 feet 8 inches wide  \t$90\t\t$450"}},
        {"sheetrock",
         [](Estimate& e, Costs&) {
             // Twelve lines lettered A to F, walls first and then ceiling: 1/2 thick in 4x8, 4x10
             // and 4x12, then 5/8 thick in the same sizes.
             e.sheetrock_walls_half_4x8_sheets = 50;
             e.sheetrock_walls_half_4x8_labor = 400;
             e.sheetrock_walls_half_4x8_cost = 500;
             e.sheetrock_walls_half_4x10_sheets = 51;
             e.sheetrock_walls_half_4x10_labor = 410;
             e.sheetrock_walls_half_4x10_cost = 510;
             e.sheetrock_walls_half_4x12_sheets = 52;
             e.sheetrock_walls_half_4x12_labor = 420;
             e.sheetrock_walls_half_4x12_cost = 520;
             e.sheetrock_walls_five_eighths_4x8_sheets = 53;
             e.sheetrock_walls_five_eighths_4x8_labor = 430;
             e.sheetrock_walls_five_eighths_4x8_cost = 530;
             e.sheetrock_walls_five_eighths_4x10_sheets = 54;
             e.sheetrock_walls_five_eighths_4x10_labor = 440;
             e.sheetrock_walls_five_eighths_4x10_cost = 540;
             e.sheetrock_walls_five_eighths_4x12_sheets = 55;
             e.sheetrock_walls_five_eighths_4x12_labor = 450;
             e.sheetrock_walls_five_eighths_4x12_cost = 550;
             e.sheetrock_ceiling_half_4x8_sheets = 56;
             e.sheetrock_ceiling_half_4x8_labor = 460;
             e.sheetrock_ceiling_half_4x8_cost = 560;
             e.sheetrock_ceiling_half_4x10_sheets = 57;
             e.sheetrock_ceiling_half_4x10_labor = 470;
             e.sheetrock_ceiling_half_4x10_cost = 570;
             e.sheetrock_ceiling_half_4x12_sheets = 58;
             e.sheetrock_ceiling_half_4x12_labor = 480;
             e.sheetrock_ceiling_half_4x12_cost = 580;
             e.sheetrock_ceiling_five_eighths_4x8_sheets = 59;
             e.sheetrock_ceiling_five_eighths_4x8_labor = 490;
             e.sheetrock_ceiling_five_eighths_4x8_cost = 590;
             e.sheetrock_ceiling_five_eighths_4x10_sheets = 60;
             e.sheetrock_ceiling_five_eighths_4x10_labor = 500;
             e.sheetrock_ceiling_five_eighths_4x10_cost = 600;
             e.sheetrock_ceiling_five_eighths_4x12_sheets = 61;
             e.sheetrock_ceiling_five_eighths_4x12_labor = 510;
             e.sheetrock_ceiling_five_eighths_4x12_cost = 610;
         },
         {"Sheetrock wall (A)\t50  4x8 sheets 1/2 thick  \t$400\t\t$500",
          "Sheetrock wall (B)\t51  4x10 sheets 1/2 thick \t$410\t\t$510",
          "Sheetrock wall (C)\t52  4x12 sheets 1/2 thick \t$420\t\t$520",
          "Sheetrock wall (D)\t53  4x8 sheets 5/8 thick  \t$430\t\t$530",
          "Sheetrock wall (E)\t54  4x10 sheets 5/8 thick \t$440\t\t$540",
          "Sheetrock wall (F)\t55  4x12 sheets 5/8 thick\t$450\t\t$550",
          "Sheetrock ceil (A)\t56  4x8 sheets 1/2 thick\t$460\t\t$560",
          "Sheetrock ceil (B)\t57  4x10 sheets 1/2 thick\t$470\t\t$570",
          "Sheetrock ceil (C)\t58  4x12 sheets 1/2 thick\t$480\t\t$580",
          "Sheetrock ceil (D)\t59  4x8 sheets 5/8 thick\t$490\t\t$590",
          "Sheetrock ceil (E)\t60  4x10 sheets 5/8 thick\t$500\t\t$600",
          "Sheetrock ceil (F)\t61  4x12 sheets 5/8 thick\t$510\t\t$610"}},
        {"paint",
         [](Estimate& e, Costs&) {
             e.paint_exterior_paint_cost = 400;
             e.paint_exterior_gallons = 20;
             // Labor of 1500.5 prints as $1,501, rounded to a whole dollar.
             e.paint_exterior_labor_cost = 1500.5;
             e.paint_interior_paint_cost = 600;
             e.paint_interior_gallons = 30;
             e.paint_interior_labor_cost = 2000;
         },
         {"Paint exterior\t20 gallons   \t\t\t$1,501\t\t$400", "Paint interior\t30 gallons   \t\t\t$2,000\t\t$600"}},
        {"roof",
         [](Estimate& e, Costs&) {
             // Roof sheets, the other roof boards, roofing squares and tar paper each get their
             // own line, with the tar paper listed by its square feet.
             e.roofsheet_sheets = 60;
             e.roofsheet_labor_cost = 480;
             e.roofsheet_sheet_cost = 900;
             e.roofsheet_other_wood_cost = 250;
             e.roofsheet_other_labor_cost = 100;
             e.roofsheet_other_linear_feet = 250;
             e.roofing_roofing_cost = 2500;
             e.roofing_squares = 25;
             e.roofing_labor_cost = 1000;
             e.roofing_tar_paper_cost = 125;
             e.roofing_tar_paper_sqft = 2500;
         },
         {"Roof sheet 4x8\t\t60  4x8 sheets \t\t\t$480\t\t$900",
          "Roof sheet other   \t\t250 linear feet \t\t$100\t$250",
          "Roofing       \t\t25  squares \t\t\t$1,000\t\t$2,500",
          "Tar paper        \t\t2,500  square feet \t\t\t\t\t$125"}},
        // The roof window's board flag stays 1 after a reset or a deletion: the board line goes by its cost.
        {"roof board flag without a cost",
         [](Estimate& e, Costs&) {
             e.roofsheet_other_used = 1;
             e.roofsheet_other_linear_feet = 250;
         },
         {}},
        {"rafters",
         [](Estimate& e, Costs&) {
             e.rafter_section1_count = 24;
             e.rafter_section1_length = 14;
             e.rafter_section1_wood_feet = 336;
             e.rafter_section1_labor_cost = 170;
             e.rafter_section1_wood_cost = 400;
             e.rafter_section2_count = 12;
             e.rafter_section2_length = 10;
             e.rafter_section2_wood_feet = 120;
             e.rafter_section2_labor_cost = 60;
             e.rafter_section2_wood_cost = 150;
         },
         {"Rafters (A) \t\t24 Rafters   14 feet long \t$170\t\t$400", "\t\t\tTotal feet\t336 feet ",
          "Rafters (B) \t\t12 Rafters   10 feet long \t$60\t\t$150", "\t\t\tTotal feet\t120 feet "}},
        {"excavation",
         [](Estimate& e, Costs&) {
             // As the expected lines show, 2.5 excavation hours print as 3, while 0.25 hours print
             // as .25.
             e.basement_excavation_cost = 300;
             e.basement_soil_yards = 150;
             e.basement_excavation_hours = 2.5;
             e.basement_labor_cost = 200;
             e.trench_excavation_cost = 80;
             e.trench_soil_yards = 40;
             e.trench_excavation_hours = 0.25;
             e.trench_labor_cost = 50;
         },
         {"Basement        \t\t150 yards 3 hrs.\t\t$200\t\t$300", "Trench        \t\t40 yards .25 hrs.\t\t$50\t\t$80"}},
        {"electrical devices and wires",
         [](Estimate& e, Costs&) {
             // Switches, outlets and boxes share one devices line with a single cost. Each wire
             // gauge with a cost gets its own line of labor and material.
             e.elect_devices_cost = 220;
             e.elect_switches = 10;
             e.elect_outlets = 30;
             e.elect_boxes = 40;
             e.elect_feet_14 = 500;
             e.elect_labor_14 = 150;
             e.elect_material_14 = 60;
             e.elect_feet_12 = 400;
             e.elect_labor_12 = 140;
             e.elect_material_12 = 70;
             e.elect_feet_10 = 300;
             e.elect_labor_10 = 130;
             e.elect_material_10 = 80;
             e.elect_feet_8 = 200;
             e.elect_labor_8 = 120;
             e.elect_material_8 = 90;
             e.elect_feet_6 = 100;
             e.elect_labor_6 = 110;
             e.elect_material_6 = 95;
         },
         {"Electrical  \t\t10 Switches  30 Outlets 40 Boxes\t\t$220", "  #14 wire    \t\t500 feet\t\t\t$150\t\t$60",
          "  #12 wire    \t\t400 feet\t\t\t$140\t\t$70", "  #10 wire    \t\t300 feet\t\t\t\t$130\t\t$80",
          "  #8 wire      \t\t200 feet\t\t\t\t$120\t\t$90", "  #6 wire      \t\t100 feet\t\t\t\t$110\t\t$95"}},
        {"service panels go by their price",
         [](Estimate& e, Costs&) {
             // No panel is chosen, yet every panel with a price gets a line whose amount adds the
             // wire material: 250 + 40 gives $290, up to 1000 + 40 giving $1,040. The other panel
             // also shows its amps (60) and 500 + 40 = $540.
             e.elect_panel_wire_size = QStringLiteral("2");
             e.elect_panel_wire_feet = 50;
             e.elect_panel_wire_material = 40;
             e.elect_panel_100_cost = 250;
             e.elect_panel_125_cost = 300;
             e.elect_panel_150_cost = 350;
             e.elect_panel_200_cost = 450;
             e.elect_panel_400_cost = 1000;
             e.elect_panel_other_cost = 500;
             e.elect_other_amps = 60;
         },
         {"  #2 wire   \t\t50 feet\t100 amp panel\t\t\t\t$290", "  #2 wire   \t\t50 feet\t125 amp panel\t\t\t\t$340",
          "  #2 wire   \t\t50 feet\t150 amp panel\t\t\t\t$390", "  #2 wire   \t\t50 feet\t200 amp panel\t\t\t\t$490",
          "  #2 wire   \t\t50 feet\t400 amp panel\t\t\t\t$1,040", "  #2 wire   \t\t50  feet\t60 amp panel\t\t\t$540"}},
        {"a chosen panel priced at 0 has no line",
         [](Estimate& e, Costs&) {
             // Choosing the 100 amp panel does not list it while its price is 0, even with wire
             // feet and wire material set.
             e.elect_panel_100_chosen = 1;
             e.elect_panel_wire_feet = 50;
             e.elect_panel_wire_material = 40;
         },
         {}},
        {"appliance circuits",
         [](Estimate& e, Costs&) {
             // Each appliance circuit with a cost gets one line with only that cost.
             e.elect_water_heater_cost = 300;
             e.elect_dryer_cost = 150;
             e.elect_stove_cost = 200;
         },
         {"  Hotwater heater\t\t\t\t\t\t\t$300", "  Dryer \t\t\t\t\t\t\t\t\t$150", "  Stove \t\t\t\t\t\t\t\t\t$200"}},
        {"plumbing",
         [](Estimate& e, Costs&) {
             // The overall plumbing cost and labor make a Plumbing (all) line ahead of the pipe
             // lines.
             e.plumbing_cost = 3000;
             e.plumbing_labor = 1500;
             e.plumbing_abs_1_5_feet = 80;
             e.plumbing_abs_1_5_labor = 40;
             e.plumbing_abs_1_5_material = 90;
             e.plumbing_abs_2_feet = 70;
             e.plumbing_abs_2_labor = 35;
             e.plumbing_abs_2_material = 85;
             e.plumbing_abs_3_feet = 60;
             e.plumbing_abs_3_labor = 30;
             e.plumbing_abs_3_material = 120;
             e.plumbing_abs_4_feet = 50;
             e.plumbing_abs_4_labor = 25;
             e.plumbing_abs_4_material = 150;
             e.plumbing_copper_feet = 40;
             e.plumbing_copper_labor = 30;
             e.plumbing_copper_material = 50;
         },
         {"Plumbing (all)\t\t\t\t\t\t$1,500\t\t$3,000", "  1.5 inch abs pipe\t80 feet\t\t\t\t$40\t\t$90",
          "  2 inch abs pipe\t70 feet\t\t\t\t$35\t\t$85", "  3 inch abs pipe  \t60 feet\t\t\t\t$30\t\t$120",
          "  4 inch abs pipe  \t50 feet\t\t\t$25\t\t$150", "  .5 inch copper pipe \t40 feet\t\t\t$30\t\t$50"}},
        {"fixtures",
         [](Estimate& e, Costs&) {
             // Each fixture line shows the count, then labor, then material; for example, 2
             // kitchen sinks show $100 and $300.
             e.plumbing_kitchen_sinks = 2;
             e.plumbing_kitchen_sink_material = 300;
             e.plumbing_kitchen_sink_labor = 100;
             e.plumbing_showers = 1;
             e.plumbing_shower_material = 400;
             e.plumbing_shower_labor = 80;
             e.plumbing_bathroom_sinks = 3;
             e.plumbing_bathroom_sink_material = 270;
             e.plumbing_bathroom_sink_labor = 90;
             e.plumbing_bathtubs = 1;
             e.plumbing_bathtub_material = 650;
             e.plumbing_bathtub_labor = 200;
             e.plumbing_toilets = 2;
             e.plumbing_toilet_material = 380;
             e.plumbing_toilet_labor = 120;
         },
         {"  Kitchen sink \t\t2 Quantity\t\t\t$100\t\t$300", "  Shower        \t1 Quantity\t\t\t\t$80\t\t$400",
          "  Bathroom sink   \t3 Quantity\t\t\t$90\t\t$270", "  Bathtub       \t\t1 Quantity\t\t\t$200\t\t$650",
          "  Toilet     \t\t2 Quantity\t\t\t$120\t\t$380"}},
        {"fixed-list items, the first before the others",
         [](Estimate& e, Costs&) {
             // Tapping mud is set first here, but its expected line comes last. Doors (inside)
             // leads the lines, and the others follow in the fixed list's own order.
             e.form1_tapping_mud_sheetrock_cost = 300;
             e.form1_tapping_mud_sheetrock_labor = 900;
             e.form1_doors_inside_qty = 6;
             e.form1_doors_inside_labor = 200;
             e.form1_doors_inside_cost = 900;
             e.form1_doors_sliding_glass_qty = 2;
             e.form1_doors_sliding_glass_labor = 150;
             e.form1_doors_sliding_glass_cost = 1800;
             e.form1_windows_miscellaneous_qty = 4;
             e.form1_windows_miscellaneous_labor = 80;
             e.form1_windows_miscellaneous_cost = 640;
             e.form1_sink_faucet_qty = 2;
             e.form1_sink_faucet_labor = 60;
             e.form1_sink_faucet_cost = 180;
             e.form1_bathroom_heater_qty = 2;
             e.form1_bathroom_heater_labor = 40;
             e.form1_bathroom_heater_cost = 120;
             e.form1_flooring_kitchen_qty = 180;
             e.form1_flooring_kitchen_labor = 360;
             e.form1_flooring_kitchen_cost = 720;
             e.form1_carpet_all_qty = 90;
             e.form1_carpet_all_labor = 450;
             e.form1_carpet_all_cost = 2700;
             e.form1_heating_qty = 1;
             e.form1_heating_labor = 500;
             e.form1_heating_cost = 2000;
             e.form1_sewer_line_hookup_qty = 120;
             e.form1_sewer_line_hookup_labor = 600;
             e.form1_sewer_line_hookup_cost = 1500;
             e.form1_septic_tank_system_qty = 1000;
             e.form1_septic_tank_system_labor = 1200;
             e.form1_septic_tank_system_cost = 4500;
             e.form1_water_line_hookup_qty = 80;
             e.form1_water_line_hookup_labor = 300;
             e.form1_water_line_hookup_cost = 900;
             e.form1_well_pump_tank_labor = 800;
             e.form1_well_pump_tank_cost = 6000;
             e.form1_inside_paint_qty = 26;
             e.form1_inside_paint_cost = 520;
             e.form1_garage_doors_qty = 2;
             e.form1_garage_doors_labor = 250;
             e.form1_garage_doors_cost = 1600;
             e.form1_molding_labor = 50; // no cost: no line
             // 0.3 is above 0, so Blueprints is listed, but both of its amounts come out blank.
             // Inside paint, with no labor set, shows only the $ in its labor column.
             e.form1_blueprints_cost = 0.3f;
         },
         {"Doors (inside)  \t\t\t6\t\t\t$200\t\t$900", "Doors (sliding glass)\t\t2\t\t\t$150\t\t$1,800",
          "Windows (miscellaneous)\t4\t\t\t$80\t\t$640", "Sink faucet \t\t2\t\t\t$60\t\t$180",
          "Bathroom heater\t\t2\t\t\t$40\t\t$120", "Flooring kitchen    \t\t180 sq. ft.\t\t$360\t\t$720",
          "Carpet (all)\t\t\t90 yards.\t\t$450\t\t$2,700", "Heating\t\t\t\t\t\t\t$500\t\t$2,000",
          "Sewer line hookup\t\t120 feet\t\t$600\t\t$1,500",
          "Septic tank & system\t\t1,000 Gallon tank\t$1,200\t\t$4,500", "Water line hookup\t\t80\t\t\t$300\t\t$900",
          "Well, pump & tank\t\t\t\t\t$800\t\t$6,000", "Blueprints\t\t\t\t\t\t$\t\t$",
          "Inside paint\t\t\t26 Gallons\t\t$\t\t$520", "Garage doors\t\t\t2\t\t\t$250\t\t$1,600",
          "Tapping mud (sheetrock)\t\t\t\t$900\t\t$300"}},
        {"user rows go by their cost",
         [](Estimate& e, Costs&) {
             // Fields go cost, labor, quantity, name, unit. The first row lists with a blank labor
             // amount. Rows with a cost of 0, or a cost left at its default, list nothing.
             // user_rows[9], with quantity 0.4 and a blank unit, leaves its column as 16 blanks,
             // and its cost of 1200.5 prints as $1,201.
             e.user_rows[0] = {250.0, 0.0, 3, QStringLiteral("Dumpster"), QStringLiteral("loads")};
             e.user_rows[1] = {0.0, 50.0, 1, QStringLiteral("Permit"), QStringLiteral("each")};
             e.user_rows[2] = {{}, 80.0, 1, QStringLiteral("Survey"), QStringLiteral("each")};
             e.user_rows[9] = {1200.5, 300.0, 0.4f, QStringLiteral("Cleanup"), QStringLiteral(" ")};
         },
         {"Dumpster       \t\t\t3 loads          \t\t$\t\t$250",
          "Cleanup        \t\t\t" + QString(1 + 15, QLatin1Char(' ')) + "\t\t$300\t\t$1,201"}},
        {"user lists stop at the first row without a unit cost",
         [](Estimate& e, Costs&) {
             // Row 3's unit cost is a blank, so the materials list stops there and Screws in row 4
             // never shows. 3 × 12.25 = 36.75 prints as $37. The quantity "a box" is not a number,
             // so its line shows only the unit and leaves the amount blank.
             fill_list(e.materials_items, 1, "2x4 studs", "3", "pcs", "12.25");
             fill_list(e.materials_items, 2, "Nails", "a box", "box", "0.25");
             fill_list(e.materials_items, 3, "Glue", "2", "tube", " ");
             fill_list(e.materials_items, 4, "Screws", "5", "box", "9");
             fill_list(e.labor_mat_items, 1, "Framing crew", "8", "hrs", "45");
             // Thousands commas are read in both texts: 1,000 × 1,250.5 = 1,250,500, and the unit
             // cost prints with two decimals as $1,250.50.
             fill_list(e.labor_mat_items, 2, "Helper", "1,000", "hrs", "1,250.5");
         },
         {"2x4 studs\t\t\t3 pcs\t\t$12.25\t\t$37", "Nails\t\t\t box\t\t$.25\t\t$",
          "Framing crew\t\t\t8 hrs\t\t$45.00\t\t$360", "Helper\t\t\t1,000 hrs\t\t$1,250.50\t\t$1,250,500"}},
        {"the first item stands before the user lists",
         [](Estimate& e, Costs&) {
             // Doors (inside), the first fixed-list item, stands before both user lists, and Doors
             // (outside) follows them. With no labor set, their labor columns show only the $.
             e.form1_doors_inside_qty = 6;
             e.form1_doors_inside_cost = 900;
             e.form1_doors_outside_qty = 2;
             e.form1_doors_outside_cost = 800;
             fill_list(e.materials_items, 1, "Trim", "40", "ft", "2");
             fill_list(e.labor_mat_items, 1, "Painter", "10", "hrs", "35");
         },
         {"Doors (inside)  \t\t\t6\t\t\t$\t\t$900", "Trim\t\t\t40 ft\t\t$2.00\t\t$80",
          "Painter\t\t\t10 hrs\t\t$35.00\t\t$350", "Doors (outside)  \t\t\t2\t\t\t$\t\t$800"}},
        {"tabs and line breaks in the user's texts become blanks",
         [](Estimate& e, Costs& c) {
             // A tab becomes one blank and CR LF becomes two, so the trim description prints as
             // "Oak trim  stained". The custom insulation name, the wire size, the unit and the
             // user row's texts are blanked the same way.
             c.insulat_cost_custom_name = QStringLiteral("R\t30");
             e.ceiling_one_other_insulation_cost = 220;
             e.ceiling_one_insulation_sqft = 1000;
             e.elect_panel_wire_size = QStringLiteral("2\t0");
             e.elect_panel_100_cost = 250;
             e.elect_panel_wire_feet = 50;
             fill_list(e.materials_items, 1, "Oak\ttrim\r\nstained", "3", "lin\nft", "4");
             e.user_rows[0] = {250.0, 0.0, 3, QStringLiteral("Bin\trental"), QStringLiteral("per\r\nweek")};
         },
         {"Insulation R 30  \t1,000 sq. ft. (ceiling 1)\t\t\t\t$220",
          "  #2 0 wire   \t\t50 feet\t100 amp panel\t\t\t\t$250", "Oak trim  stained\t\t\t3 lin ft\t\t$4.00\t\t$12",
          "Bin rental     \t\t\t3 per  week      \t\t$\t\t$250"}},
        {"gates of exactly 0 and below list nothing",
         [](Estimate& e, Costs&) {
             // Nothing lists here. The footing has yards and labor but no cost. Negative costs and
             // wire feet of -1 stay out, and plumbing labor alone does not make a line.
             e.footing_concrete_yards = 12;
             e.footing_labor_cost = 340;
             e.slab_concrete_cost = -5;
             e.sheetrock_walls_half_4x8_cost = -0.5;
             e.plumbing_labor = 50;
             e.elect_feet_14 = -1;
         },
         {}},
    };
    return cases;
}

} // namespace

class TestClipboardText : public QObject {
    Q_OBJECT
private slots:
    // Takes one estimate through the whole text: seven header lines, an empty line, the headings,
    // the item lines, the totals, the grand total and the cost per square foot.
    void a_small_estimate_byte_for_byte() {
        Estimate e;
        Costs c;
        e.project_name_address = QStringLiteral("12 Oak St");
        e.project_name_city = QStringLiteral("Bend");
        e.project_name_state = QStringLiteral("OR");
        e.project_name_phone = QStringLiteral("541-555-0101");
        e.project_name_fax = QStringLiteral(" ");
        e.project_name_customer_name = QStringLiteral("Dana Miller"); // not part of the text
        e.project_name_zip_code = QStringLiteral("97701");            // nor this
        e.footing_concrete_cost = 1250;
        e.footing_concrete_yards = 12;
        e.footing_labor_cost = 340;
        e.plumbing_toilets = 2;
        e.plumbing_toilet_material = 380;
        e.plumbing_toilet_labor = 120;
        e.form1_doors_inside_qty = 6;
        e.form1_doors_inside_labor = 200;
        e.form1_doors_inside_cost = 900;
        e.form1_heating_labor = 500;
        e.form1_heating_cost = 2000;
        fill_list(e.materials_items, 1, "2x4 studs", "3", "pcs", "12.25");
        fill_list(e.labor_mat_items, 1, "Framing crew", "8", "hrs", "45");
        e.user_rows[0] = {250.0, 0.0, 3, QStringLiteral("Dumpster"), QStringLiteral("loads")};
        e.estimate1_labor_total = 1234;
        e.estimate1_materials_total = 5678.4f;
        e.estimate1_grand_total = 6912;
        e.project_name_square_feet = 2000;
        const clipboard_copy copy =
            clipboard_text(e, c, QStringLiteral("Miller house"), QStringLiteral("Tuesday, March 02, 2010"));
        // Every header line starts with four tabs. The item order is footing, toilet, the first
        // fixed-list item, both user lists, the remaining fixed items, and the user rows last.
        const QString expected = QStringLiteral("\t\t\t\tMiller house\r\n"
                                                "\t\t\t\tTuesday, March 02, 2010\r\n"
                                                "\t\t\t\t12 Oak St\r\n"
                                                "\t\t\t\tBend\r\n"
                                                "\t\t\t\tOR\r\n"
                                                "\t\t\t\t541-555-0101\r\n"
                                                "\t\t\t\t \r\n"
                                                "\r\n") +
                                 headings +
                                 QStringLiteral("Concrete footings \t12 yards \t\t\t$340\t\t$1,250\r\n"
                                                "  Toilet     \t\t2 Quantity\t\t\t$120\t\t$380\r\n"
                                                "Doors (inside)  \t\t\t6\t\t\t$200\t\t$900\r\n"
                                                "2x4 studs\t\t\t3 pcs\t\t$12.25\t\t$37\r\n"
                                                "Framing crew\t\t\t8 hrs\t\t$45.00\t\t$360\r\n"
                                                "Heating\t\t\t\t\t\t\t$500\t\t$2,000\r\n"
                                                "Dumpster       \t\t\t3 loads          \t\t$\t\t$250\r\n"
                                                "\r\n"
                                                "\t\t\t\t\t\tTotals 1,234\t5,678\r\n"
                                                "\r\n"
                                                "\t\t\t\t\t\tGrand total  6,912\r\n"
                                                "\t\t\tCost per square foot  \t$3.46");
        QCOMPARE(copy.text, expected);
        // 6912 over 2000 square feet gives 3.456, printed as $3.46 but returned unrounded; the
        // 5678.4 materials total prints as 5,678.
        QCOMPARE(copy.per_square_foot.value_or(0), 3.456f);
        // Both user lists filled only row 1, so the stop row reported is 2.
        QCOMPARE(copy.list_stop_row, 2.0f);
    }

    void an_empty_estimate_byte_for_byte() {
        Estimate e;
        // As a reset leaves it: project texts a single blank, user rows at 0.
        for (QString* text : {&e.project_name_project_name, &e.project_name_address, &e.project_name_city,
                              &e.project_name_state, &e.project_name_phone, &e.project_name_fax})
            *text = QStringLiteral(" ");
        for (user_row& row : e.user_rows)
            row = {0.0, 0.0, 0, QStringLiteral("User input"), QStringLiteral(" ")};
        // With a blank title and no items, the totals and grand-total lines keep their labels with
        // nothing after them. With 0 square feet, no cost-per-square-foot line follows.
        const clipboard_copy copy =
            clipboard_text(e, Costs{}, QStringLiteral(" "), QStringLiteral("Monday, December 14, 2026"));
        const QString expected = QStringLiteral("\t\t\t\t \r\n"
                                                "\t\t\t\tMonday, December 14, 2026\r\n"
                                                "\t\t\t\t \r\n"
                                                "\t\t\t\t \r\n"
                                                "\t\t\t\t \r\n"
                                                "\t\t\t\t \r\n"
                                                "\t\t\t\t \r\n"
                                                "\r\n") +
                                 headings +
                                 QStringLiteral("\r\n"
                                                "\t\t\t\t\t\tTotals \t\r\n"
                                                "\r\n"
                                                "\t\t\t\t\t\tGrand total  \r\n");
        QCOMPARE(copy.text, expected);
        QVERIFY(!copy.per_square_foot);
        // With no user-list rows filled, the stop row is 1, the first list row.
        QCOMPARE(copy.list_stop_row, 1.0f);
    }

    void item_lines_data() {
        QTest::addColumn<int>("index");
        // One data row per case, tagged with its name and carrying its index into body_cases.
        for (size_t i = 0; i < body_cases().size(); ++i)
            QTest::newRow(body_cases()[i].name) << int(i);
    }
    void item_lines() {
        QFETCH(int, index);
        const body_case& c = body_cases()[size_t(index)];
        Estimate e;
        Costs costs;
        c.fill(e, costs);
        // Title and date are left empty, because only the body is compared.
        const QString text = clipboard_text(e, costs, QString(), QString()).text;
        QCOMPARE(body_of(text), lines_of(c.lines));
    }

    void a_full_list_is_listed_to_its_100th_row() {
        Estimate e;
        // Row 101 of both lists is filled too, yet only 100 lines of each appear, and the stop row
        // reports 101.
        for (int r = 1; r <= 101; ++r) {
            fill_list(e.materials_items, r, "m", "1", "u", "2");
            fill_list(e.labor_mat_items, r, "l", "1", "h", "3");
        }
        const clipboard_copy copy = clipboard_text(e, Costs{}, QString(), QString());
        const QString body = body_of(copy.text);
        QCOMPARE(body.count(QStringLiteral("m\t\t\t1 u\t\t$2.00\t\t$2\r\n")), 100);
        QCOMPARE(body.count(QStringLiteral("l\t\t\t1 h\t\t$3.00\t\t$3\r\n")), 100);
        QCOMPARE(copy.list_stop_row, 101.0f);
    }

    void a_list_without_a_first_unit_cost_adds_nothing() {
        Estimate e;
        // Materials row 1 has no unit cost, so Trim in row 2 is never reached. The labor list
        // gives two lines, 10 × 35 = $350 and 4 × 20 = $80, and stops at row 3.
        fill_list(e.materials_items, 2, "Trim", "40", "ft", "2");
        fill_list(e.labor_mat_items, 1, "Painter", "10", "hrs", "35");
        fill_list(e.labor_mat_items, 2, "Helper", "4", "hrs", "20");
        const clipboard_copy copy = clipboard_text(e, Costs{}, QString(), QString());
        QCOMPARE(body_of(copy.text), QStringLiteral("Painter\t\t\t10 hrs\t\t$35.00\t\t$350\r\n"
                                                    "Helper\t\t\t4 hrs\t\t$20.00\t\t$80\r\n"));
        QCOMPARE(copy.list_stop_row, 3.0f);
    }

    void cost_per_square_foot_line_data() {
        QTest::addColumn<float>("grand_total");
        QTest::addColumn<float>("square_feet");
        QTest::addColumn<QString>("ending");
        // 900 / 9 = 100 prints as $100.00, and 900 / 1800 = 0.5 prints as $.50 with no leading
        // zero. A floor area of 0 or below ends the text right after the grand total line.
        QTest::newRow("900 over 9") << 900.0f << 9.0f << "Grand total  900\r\n\t\t\tCost per square foot  \t$100.00";
        QTest::newRow("below one dollar")
            << 900.0f << 1800.0f << "Grand total  900\r\n\t\t\tCost per square foot  \t$.50";
        QTest::newRow("no floor area") << 900.0f << 0.0f << "Grand total  900\r\n";
        QTest::newRow("negative figure") << 900.0f << -9.0f << "Grand total  900\r\n";
    }
    void cost_per_square_foot_line() {
        QFETCH(float, grand_total);
        QFETCH(float, square_feet);
        QFETCH(QString, ending);
        Estimate e;
        e.estimate1_grand_total = grand_total;
        e.project_name_square_feet = square_feet;
        const QString text = clipboard_text(e, Costs{}, QString(), QString()).text;
        // The six tabs in front of the ending pin where the grand total line starts; on failure,
        // the last 60 characters of the text are shown.
        QVERIFY2(text.endsWith(QStringLiteral("\t\t\t\t\t\t") + ending), qPrintable(text.right(60)));
    }

    void a_figure_beyond_its_precision_raises() {
        Estimate e;
        // 1e10 over 1e-37 square feet gives 1e47, and the 100 amp panel line adds 3e38 + 3e38 =
        // 6e38. Both are beyond what a float holds, and each must raise common::RunTimeError
        // instead of giving text.
        e.estimate1_grand_total = 1e10f;
        e.project_name_square_feet = 1e-37f;
        QVERIFY_THROWS_EXCEPTION(common::RunTimeError, clipboard_text(e, Costs{}, QString(), QString()));
        Estimate f;
        f.elect_panel_100_cost = 3e38f;
        f.elect_panel_wire_material = 3e38f;
        QVERIFY_THROWS_EXCEPTION(common::RunTimeError, clipboard_text(f, Costs{}, QString(), QString()));
    }
};

REGISTER_TEST(TestClipboardText)

} // namespace TEST_FILE_SCOPE

#include "test_clipboard_text.moc"
