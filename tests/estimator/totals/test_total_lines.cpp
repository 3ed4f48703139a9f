/*
 * Checks the totals listing. add_item_lines turns a house_estimate and its house_unit_costs into
 * tab-separated display lines, with labour and material columns, plus short names that match the
 * deletion keys; closing_lines builds the subtotal footer; cost_per_square_foot and its text form
 * give the price per floor area. listing_cases is a table in which each case fills fresh default
 * records through a lambda, and item_lines compares both output lists exactly. The cases pin the
 * gates that decide whether an item lists, whole-dollar rounding with thousands commas, blank
 * amounts below one half, the fixed listing order, and the common::RunTimeError thrown when a sum
 * leaves the float range.
 */
#include "common/run_time_error.h"
#include "estimator/totals/total_lines.h"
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

// One small record with the gate of one item block above zero, and the lines and short names it must list.
struct listing_case {
    // Row tag Qt Test prints when the case fails.
    const char* name;
    // Sets fields on a default estimate and default unit costs; only the two custom insulation
    // cases touch the costs.
    std::function<void(Estimate&, Costs&)> fill;
    // Expected listing lines in order, compared exactly, tabs and blanks included.
    QStringList lines;
    // Expected short names: an item adds one name however many lines it writes, while sub-lines
    // such as rebar, mesh and tar paper add none.
    QStringList short_names;
};

// Built once on first call and kept for the run, so item_lines_data and item_lines can refer to
// the same case by its index.
const std::vector<listing_case>& listing_cases() {
    static const std::vector<listing_case> cases = {
        // Foundations
        {"footing",
         [](Estimate& e, Costs&) {
             // Footing concrete cost gates the footing line: in the gate case further down, yards
             // and labour without it list nothing. Amounts round to whole dollars with a thousands
             // comma, so 1250 prints as $1,250.
             e.footing_concrete_cost = 1250;
             e.footing_concrete_yards = 12;
             e.footing_labor_cost = 340;
         },
         {"Concrete footings \t12 yards     \t\t\t$340\t\t$1,250"},
         {"Footing"}},
        {"footing bars without concrete",
         [](Estimate& e, Costs&) {
             // Bar lines list without any concrete cost and carry no short name; count and length
             // print as whole numbers.
             e.footing_vertical_bars = 12;
             e.footing_vertical_bar_length = 30;
         },
         {"Rebar (footing)\t12 bars 30 inches long"},
         {}},
        {"footing horizontal rebar",
         [](Estimate& e, Costs&) {
             e.footing_horizontal_feet = 200;
             // 1234.5 rounds up to $1,235 on the horizontal rebar line.
             e.footing_rebar_cost = 1234.5f;
         },
         {"Rebar (footing)\t200 horizontal feet   rebar cost\t\t\t$1,235"},
         {}},
        {"stem wall",
         [](Estimate& e, Costs&) {
             e.stemwall_concrete_cost = 900;
             e.stemwall_concrete_yards = 8;
             e.stemwall_labor_cost = 210;
         },
         {"Stem wall \t8 yards     \t\t\t$210\t\t$900"},
         {"Stem wall"}},
        {"stem wall bars",
         [](Estimate& e, Costs&) {
             e.stemwall_vertical_bars = 10;
             e.stemwall_vertical_bar_length = 24;
         },
         {"Rebar (stem wall)\t10 bars 24 inches long"},
         {}},
        {"stem wall horizontal rebar",
         [](Estimate& e, Costs&) {
             e.stemwall_horizontal_feet = 150;
             e.stemwall_rebar_cost = 75;
         },
         {"Rebar (stem wall)\t150 horizontal feet  rebar cost\t\t\t$75"},
         {}},
        {"slab",
         [](Estimate& e, Costs&) {
             e.slab_concrete_yards = 20;
             e.slab_labor_cost = 500;
             e.slab_concrete_cost = 2000;
         },
         {"Concrete Slab\t20 yards   \t\t\t\t$500\t\t$2,000"},
         {"Slab"}},
        {"slab mesh alone",
         [](Estimate& e, Costs&) {
             // Mesh lines appear without the slab itself and add no short name; 1000 square feet
             // prints as 1,000.
             e.slab_mesh_sqft = 1000;
             e.slab_mesh_cost = 150;
         },
         {"Wire mesh (slab)\t1,000 square feet       \t\t\t\t$150"},
         {}},
        {"stucco",
         [](Estimate& e, Costs&) {
             // Labour prints before material, $600 then $450, whatever order the fields are set
             // in.
             e.stucco_yards = 3;
             e.stucco_labor_cost = 600;
             e.stucco_stucco_cost = 450;
         },
         {"Stucco\t\t3 yards    \t\t\t$600\t\t$450"},
         {"Stucco"}},
        {"stucco mesh",
         [](Estimate& e, Costs&) {
             // 800.4 square feet prints as 800, so quantities are rounded like the dollar amounts.
             e.stucco_mesh_sqft = 800.4;
             e.stucco_mesh_cost = 96;
         },
         {"Wire mesh\t800 square feet       \t\t\t\t$96"},
         {}},
        {"block wall",
         [](Estimate& e, Costs&) {
             // The block line shows the block count, then labour, then block cost, in the same
             // labour-then-material column order as the other items.
             e.block_count = 400;
             e.block_labor_cost = 800;
             e.block_block_cost = 600;
         },
         {"Block wall   \t400 blocks \t\t\t$800\t\t$600"},
         {"Block wall"}},
        {"block bars",
         [](Estimate& e, Costs&) {
             e.block_vertical_bars = 20;
             e.block_vertical_bar_length = 96;
         },
         {"Rebar (Block wall)\t20 bars 96 inches long"},
         {}},
        {"block horizontal rebar",
         [](Estimate& e, Costs&) {
             e.block_horizontal_feet = 300;
             e.block_rebar_cost = 90;
         },
         {"Rebar (Block wall)\t300 horizontal feet\t\t\t\t\t$90"},
         {}},
        {"block grout",
         [](Estimate& e, Costs&) {
             e.block_grout_yards = 4;
             e.block_grout_cost = 320;
         },
         {"Grout (Block wall)\t4 yards\t\t\t\t\t\t$320"},
         {}},
        {"grout",
         [](Estimate& e, Costs&) {
             e.grout_yards = 5;
             e.grout_labor_cost = 100;
             e.grout_grout_cost = 400;
         },
         {"Grout\t\t5 yards\t\t\t\t$100\t\t$400"},
         {"Grout"}},
        {"rebar without labour",
         [](Estimate& e, Costs&) {
             // A rebar cost without labour lists only the bars line, under the Rebar short name;
             // the 120 horizontal feet set here are not shown.
             e.rebar_rebar_cost = 60;
             e.rebar_vertical_bars = 6;
             e.rebar_vertical_bar_length = 48;
             e.rebar_horizontal_feet = 120;
         },
         {"Rebar \t\t6 bars 48 inches long"},
         {"Rebar"}},
        {"rebar labour",
         [](Estimate& e, Costs&) {
             // The labour line lists while rebar_rebar_cost is 0, so its material column is a bare
             // $ and no short name is added.
             e.rebar_labor_cost = 45;
             e.rebar_horizontal_feet = 120;
         },
         {"Rebar   \t\t120 horizontal feet   \t\t$45\t\t$"},
         {}},
        // Framing
        {"ceiling joists one",
         [](Estimate& e, Costs&) {
             // Joist items write two lines, the second with the total feet, but add only one short
             // name.
             e.ceiling_one_joists = 20;
             e.ceiling_one_total_feet = 240;
             e.ceiling_one_labor_cost = 120;
             e.ceiling_one_wood_cost = 300;
         },
         {"Ceiling joist  (one) \t20 joists\t\t\t\t$120\t\t$300", "Total linear feet:\t240 feet "},
         {"Ceiling joist 1"}},
        {"ceiling joists two",
         [](Estimate& e, Costs&) {
             e.ceiling_two_joists = 10;
             e.ceiling_two_total_feet = 100;
             e.ceiling_two_labor_cost = 50;
             e.ceiling_two_wood_cost = 150;
         },
         {"Ceiling joist  (two) \t10 joists\t\t\t\t$50\t\t$150", "Total linear feet:\t100 feet "},
         {"Ceiling joist 2"}},
        {"2x4 walls show the shared height",
         [](Estimate& e, Costs&) {
             // The 2x4 line takes its length from shared_height_feet, whereas the 2x6 case below
             // uses its own stud length.
             e.woodwall_2x4_studs = 100;
             e.shared_height_feet = 8;
             e.woodwall_2x4_labor_cost = 700;
             e.woodwall_2x4_wood_cost = 900;
         },
         {"Wood walls 2x4   \t100 Studs   8 feet long \t\t$700\t\t$900"},
         {"Walls 2x4"}},
        {"2x6 walls",
         [](Estimate& e, Costs&) {
             e.woodwall_2x6_studs = 50;
             e.woodwall_2x6_stud_length = 9;
             e.woodwall_2x6_labor_cost = 400;
             e.woodwall_2x6_wood_cost = 600;
         },
         {"Wood walls 2x6   \t50 Studs   9 feet long \t\t$400\t\t$600"},
         {"Walls 2x6"}},
        {"R11 walls",
         [](Estimate& e, Costs&) {
             e.woodwall_2x4_insulation_cost = 250;
             e.woodwall_2x4_insulation_sqft = 1200;
         },
         {"Insulation R11 walls\t1,200 square feet\t\t\t\t$250"},
         {"Insulation R11 walls"}},
        {"R19 walls",
         [](Estimate& e, Costs&) {
             e.woodwall_2x6_insulation_cost = 300;
             e.woodwall_2x6_insulation_sqft = 900;
         },
         {"Insulation R19 walls\t900 square feet\t\t\t\t$300"},
         {"Insulation R19 walls"}},
        {"R19 ceiling one",
         [](Estimate& e, Costs&) {
             e.ceiling_one_r19_cost = 200;
             e.ceiling_one_insulation_sqft = 1000;
         },
         {"Insulation R19 ceiling one \t1,000 square feet\t\t\t\t$200"},
         {"Insulation R19 ceiling one"}},
        {"custom insulation ceiling one",
         [](Estimate& e, Costs& c) {
             // The custom insulation name comes from the unit costs and follows "Insulation" with
             // no blank, giving InsulationR30; the ceiling two line has one more blank before its
             // tab.
             c.insulat_cost_custom_name = QStringLiteral("R30");
             e.ceiling_one_other_insulation_cost = 220;
             e.ceiling_one_insulation_sqft = 1000;
         },
         {"InsulationR30    ceiling one \t1,000 square feet\t\t\t\t$220"},
         {"Insulation other ceiling one"}},
        {"R19 ceiling two",
         [](Estimate& e, Costs&) {
             e.ceiling_two_r19_cost = 100;
             e.ceiling_two_insulation_sqft = 500;
         },
         {"Insulation R19 ceiling two \t500 square feet\t\t\t\t$100"},
         {"Insulation R19 ceiling two"}},
        {"custom insulation ceiling two",
         [](Estimate& e, Costs& c) {
             c.insulat_cost_custom_name = QStringLiteral("R38");
             e.ceiling_two_other_insulation_cost = 110;
             e.ceiling_two_insulation_sqft = 500;
         },
         {"InsulationR38    ceiling two  \t500 square feet\t\t\t\t$110"},
         {"Insulation other ceiling two"}},
        {"R11 floor one",
         [](Estimate& e, Costs&) {
             e.flojoist_one_r11_cost = 120;
             e.flojoist_one_insulation_sqft = 600;
         },
         {"Insulation R11 floor one \t600 square feet\t\t\t\t$120"},
         {"Insulation R11 floor one"}},
        {"R19 floor one",
         [](Estimate& e, Costs&) {
             e.flojoist_one_r19_cost = 180;
             e.flojoist_one_insulation_sqft = 600;
         },
         {"Insulation R19 floor one \t600 square feet\t\t\t\t$180"},
         {"Insulation R19 floor one"}},
        {"R11 floor two",
         [](Estimate& e, Costs&) {
             e.flojoist_two_r11_cost = 60;
             e.flojoist_two_insulation_sqft = 300;
         },
         {"Insulation R11 floor two \t300 square feet\t\t\t\t$60"},
         {"Insulation R11 floor two"}},
        {"R19 floor two",
         [](Estimate& e, Costs&) {
             e.flojoist_two_r19_cost = 90;
             e.flojoist_two_insulation_sqft = 300;
         },
         {"Insulation R19 floor two \t300 square feet\t\t\t\t$90"},
         {"Insulation R19 floor two"}},
        {"floor joists one",
         [](Estimate& e, Costs&) {
             e.flojoist_one_joists = 30;
             e.flojoist_one_total_feet = 480;
             e.flojoist_one_labor_cost = 200;
             e.flojoist_one_wood_cost = 700;
         },
         {"Floor joist  (one)   \t\t30 joists    \t\t$200\t\t$700", "Total linear feet:\t480 feet "},
         {"Floor joist 1"}},
        {"floor joists two",
         [](Estimate& e, Costs&) {
             e.flojoist_two_joists = 15;
             e.flojoist_two_total_feet = 240;
             e.flojoist_two_labor_cost = 100;
             e.flojoist_two_wood_cost = 350;
         },
         {"Floor joist  (two)   \t\t15 joists    \t\t$100\t\t$350", "Total linear feet:\t240 feet "},
         {"Floor joist 2"}},
        {"floor sheets",
         [](Estimate& e, Costs&) {
             e.flosheet_sheets = 40;
             e.flosheet_sheet_labor_cost = 320;
             e.flosheet_sheet_wood_cost = 1000;
         },
         {"Floor sheet 4x8\t40  4x8 sheets \t\t\t$320\t\t$1,000"},
         {"Floor sheet 4x8"}},
        {"floor boards",
         [](Estimate& e, Costs&) {
             e.flosheet_other_wood_cost = 500;
             e.flosheet_other_labor_cost = 150;
             e.flosheet_other_linear_feet = 400;
             // The board width prints on the second line after the feet; floor boards read
             // flosheet_other_wood_width, while siding and roof boards read siding_wood_width and
             // roofsheet_wood_width.
             e.flosheet_other_wood_width = 6;
         },
         {"Floor sheet other   \t\t\t\t\t$150\t\t$500", "Total linear feet:\t400 feet 6  inches wide "},
         {"Floor sheet other"}},
        {"siding 4x8",
         [](Estimate& e, Costs&) {
             e.siding_4x8_wood_cost = 750;
             e.siding_4x8_sheets = 30;
             e.siding_4x8_labor_cost = 240;
         },
         {"Wall siding 4x8\t30  4x8 sheets \t\t\t$240\t\t$750"},
         {"Wall siding 4x8"}},
        {"siding 4x9",
         [](Estimate& e, Costs&) {
             e.siding_4x9_wood_cost = 600;
             e.siding_4x9_sheets = 20;
             e.siding_4x9_labor_cost = 160;
         },
         {"Wall siding 4x9\t20  4x9 sheets \t\t\t$160\t\t$600"},
         {"Wall siding 4x9"}},
        {"siding boards",
         [](Estimate& e, Costs&) {
             e.siding_other_wood_cost = 450;
             e.siding_other_labor_cost = 90;
             e.siding_other_linear_feet = 300;
             e.siding_wood_width = 8;
         },
         {"Wall siding other   \t\t\t\t\t$90\t\t$450", "Total linear feet:\t300 feet 8  inches wide "},
         {"Wall siding other"}},
        // Sheetrock: each of the twelve kinds reads its own three fields
        {"sheetrock wall A",
         [](Estimate& e, Costs&) {
             e.sheetrock_walls_half_4x8_cost = 500;
             e.sheetrock_walls_half_4x8_sheets = 50;
             e.sheetrock_walls_half_4x8_labor = 400;
         },
         {"Sheetrock wall (A)\t50  4x8 sheets 1/2 thick\t\t$400\t\t$500"},
         {"Sheetrock wall (A)"}},
        {"sheetrock wall B",
         [](Estimate& e, Costs&) {
             e.sheetrock_walls_half_4x10_cost = 510;
             e.sheetrock_walls_half_4x10_sheets = 51;
             e.sheetrock_walls_half_4x10_labor = 410;
         },
         {"Sheetrock wall (B)\t51  4x10 sheets 1/2 thick\t\t$410\t\t$510"},
         {"Sheetrock wall (B)"}},
        {"sheetrock wall C",
         [](Estimate& e, Costs&) {
             e.sheetrock_walls_half_4x12_cost = 520;
             e.sheetrock_walls_half_4x12_sheets = 52;
             e.sheetrock_walls_half_4x12_labor = 420;
         },
         {"Sheetrock wall (C)\t52  4x12 sheets 1/2 thick\t\t$420\t\t$520"},
         {"Sheetrock wall (C)"}},
        {"sheetrock wall D",
         [](Estimate& e, Costs&) {
             e.sheetrock_walls_five_eighths_4x8_cost = 530;
             e.sheetrock_walls_five_eighths_4x8_sheets = 53;
             e.sheetrock_walls_five_eighths_4x8_labor = 430;
         },
         {"Sheetrock wall (D)\t53  4x8 sheets 5/8 thick\t\t$430\t\t$530"},
         {"Sheetrock wall (D)"}},
        {"sheetrock wall E",
         [](Estimate& e, Costs&) {
             e.sheetrock_walls_five_eighths_4x10_cost = 540;
             e.sheetrock_walls_five_eighths_4x10_sheets = 54;
             e.sheetrock_walls_five_eighths_4x10_labor = 440;
         },
         {"Sheetrock wall (E)\t54  4x10 sheets 5/8 thick\t\t$440\t\t$540"},
         {"Sheetrock wall (E)"}},
        {"sheetrock wall F",
         [](Estimate& e, Costs&) {
             e.sheetrock_walls_five_eighths_4x12_cost = 550;
             e.sheetrock_walls_five_eighths_4x12_sheets = 55;
             e.sheetrock_walls_five_eighths_4x12_labor = 450;
         },
         {"Sheetrock wall (F)\t55  4x12 sheets 5/8 thick\t\t$450\t\t$550"},
         {"Sheetrock wall (F)"}},
        {"sheetrock ceiling A",
         [](Estimate& e, Costs&) {
             e.sheetrock_ceiling_half_4x8_cost = 560;
             e.sheetrock_ceiling_half_4x8_sheets = 56;
             e.sheetrock_ceiling_half_4x8_labor = 460;
         },
         {"Sheetrock ceil (A)\t56  4x8 sheets 1/2 thick\t\t$460\t\t$560"},
         {"Sheetrock ceil (A)"}},
        {"sheetrock ceiling B",
         [](Estimate& e, Costs&) {
             e.sheetrock_ceiling_half_4x10_cost = 570;
             e.sheetrock_ceiling_half_4x10_sheets = 57;
             e.sheetrock_ceiling_half_4x10_labor = 470;
         },
         {"Sheetrock ceil (B)\t57  4x10 sheets 1/2 thick\t\t$470\t\t$570"},
         {"Sheetrock ceil (B)"}},
        {"sheetrock ceiling C",
         [](Estimate& e, Costs&) {
             e.sheetrock_ceiling_half_4x12_cost = 580;
             e.sheetrock_ceiling_half_4x12_sheets = 58;
             e.sheetrock_ceiling_half_4x12_labor = 480;
         },
         {"Sheetrock ceil (C)\t58  4x12 sheets 1/2 thick\t\t$480\t\t$580"},
         {"Sheetrock ceil (C)"}},
        {"sheetrock ceiling D",
         [](Estimate& e, Costs&) {
             e.sheetrock_ceiling_five_eighths_4x8_cost = 590;
             e.sheetrock_ceiling_five_eighths_4x8_sheets = 59;
             e.sheetrock_ceiling_five_eighths_4x8_labor = 490;
         },
         {"Sheetrock ceil (D)\t59  4x8 sheets 5/8 thick\t\t$490\t\t$590"},
         {"Sheetrock ceil (D)"}},
        {"sheetrock ceiling E",
         [](Estimate& e, Costs&) {
             e.sheetrock_ceiling_five_eighths_4x10_cost = 600;
             e.sheetrock_ceiling_five_eighths_4x10_sheets = 60;
             e.sheetrock_ceiling_five_eighths_4x10_labor = 500;
         },
         {"Sheetrock ceil (E)\t60  4x10 sheets 5/8 thick\t\t$500\t\t$600"},
         {"Sheetrock ceil (E)"}},
        {"sheetrock ceiling F at a cost below one half",
         [](Estimate& e, Costs&) {
             // A cost of 0.3 still lets the line list, but it rounds to nothing and prints as a
             // bare $; sheets and labour show normally.
             e.sheetrock_ceiling_five_eighths_4x12_cost = 0.3;
             e.sheetrock_ceiling_five_eighths_4x12_sheets = 61;
             e.sheetrock_ceiling_five_eighths_4x12_labor = 510;
         },
         {"Sheetrock ceil (F)\t61  4x12 sheets 5/8 thick\t\t$510\t\t$"},
         {"Sheetrock ceil (F)"}},
        // Paint and roof
        {"exterior paint, labour rounded from its double value",
         [](Estimate& e, Costs&) {
             e.paint_exterior_paint_cost = 400;
             e.paint_exterior_gallons = 20;
             // The double 1500.5 rounds up to $1,501.
             e.paint_exterior_labor_cost = 1500.5;
         },
         {"Paint exterior\t20 gallons   \t\t\t$1,501\t\t$400"},
         {"Paint exterior"}},
        {"interior paint",
         [](Estimate& e, Costs&) {
             // Gallons alone do not list paint: the case after this one sets 3 gallons with no
             // paint cost and expects no lines.
             e.paint_interior_paint_cost = 600;
             e.paint_interior_gallons = 30;
             e.paint_interior_labor_cost = 2000;
         },
         {"Paint interior\t30 gallons   \t\t\t$2,000\t\t$600"},
         {"Paint interior"}},
        {"paint gallons without a paint cost", [](Estimate& e, Costs&) { e.paint_exterior_gallons = 3; }, {}, {}},
        {"roof sheets",
         [](Estimate& e, Costs&) {
             e.roofsheet_sheet_cost = 900;
             e.roofsheet_sheets = 60;
             e.roofsheet_labor_cost = 480;
         },
         {"Roof sheet 4x8\t\t60  4x8 sheets \t\t$480\t\t$900"},
         {"Roof sheet 4x8"}},
        {"roof boards",
         [](Estimate& e, Costs&) {
             e.roofsheet_other_wood_cost = 250;
             e.roofsheet_other_labor_cost = 100;
             e.roofsheet_other_linear_feet = 120;
             // The second board line repeats the item label instead of "Total linear feet:".
             e.roofsheet_wood_width = 6;
         },
         {"Roof sheet other   \t\t\t\t\t$100\t\t$250", "Roof sheet other\t120 feet 6  inches wide "},
         {"Roof sheet other"}},
        // The roof window's board flag stays 1 after a reset or a deletion: the board lines go by their cost.
        {"roof board flag without a cost",
         [](Estimate& e, Costs&) {
             e.roofsheet_other_used = 1;
             e.roofsheet_other_linear_feet = 120;
             e.roofsheet_wood_width = 6;
         },
         {},
         {}},
        {"roofing",
         [](Estimate& e, Costs&) {
             e.roofing_roofing_cost = 2500;
             e.roofing_squares = 25;
             e.roofing_labor_cost = 1000;
         },
         {"Roofing       \t25  squares \t\t\t$1,000\t\t$2,500"},
         {"Roofing"}},
        {"tar paper without roofing",
         [](Estimate& e, Costs&) {
             // Tar paper lists on its own cost without any roofing and adds no short name; 2500
             // prints as 2,500.
             e.roofing_tar_paper_cost = 125;
             e.roofing_tar_paper_sqft = 2500;
         },
         {"Tar paper        2,500  square feet \t\t\t\t\t$125"},
         {}},
        {"rafters A",
         [](Estimate& e, Costs&) {
             e.rafter_section1_count = 24;
             e.rafter_section1_length = 14;
             // The second line prints rafter_section1_wood_feet as set; 24 rafters at 14 feet give
             // the same 336.
             e.rafter_section1_wood_feet = 336;
             e.rafter_section1_labor_cost = 170;
             e.rafter_section1_wood_cost = 400;
         },
         {"Rafters (A) \t24 Rafters   14 feet long \t\t$170\t\t$400", "\t\tTotal linear feet\t336 feet "},
         {"Rafter (A)"}},
        {"rafters B",
         [](Estimate& e, Costs&) {
             e.rafter_section2_count = 12;
             e.rafter_section2_length = 10;
             e.rafter_section2_wood_feet = 120;
             e.rafter_section2_labor_cost = 60;
             e.rafter_section2_wood_cost = 150;
         },
         {"Rafters (B) \t12 Rafters   10 feet long \t\t$60\t\t$150", "\t\tTotal linear feet\t120 feet "},
         {"Rafter (B)"}},
        {"basement",
         [](Estimate& e, Costs&) {
             e.basement_excavation_cost = 300;
             e.basement_soil_yards = 150;
             // Hours print with two decimals, 2.5 as 2.50.
             e.basement_excavation_hours = 2.5;
             e.basement_labor_cost = 200;
         },
         {"Basement        \t150 yards  2.50 hrs.      \t\t$200\t\t$300"},
         {"Basement"}},
        {"trench, hours below one",
         [](Estimate& e, Costs&) {
             e.trench_excavation_cost = 80;
             e.trench_soil_yards = 40;
             // Below one the hours drop the leading zero, 0.25 printing as .25.
             e.trench_excavation_hours = 0.25;
             e.trench_labor_cost = 50;
         },
         {"Trench          \t40 yards  .25 hrs.      \t\t$50\t\t$80"},
         {"Trench"}},
        // Electrical
        {"electrical devices",
         [](Estimate& e, Costs&) {
             // The devices line has a single amount column and carries the short name for the
             // whole electrical block.
             e.elect_devices_cost = 220;
             e.elect_switches = 10;
             e.elect_outlets = 30;
             e.elect_boxes = 40;
         },
         {"Electrical  \t10 Switches  30 Outlets  40 Boxes \t\t\t$220"},
         {"Electrical (all)"}},
        {"#14 wire",
         [](Estimate& e, Costs&) {
             // Each wire line prints feet, then labour, then the material field of its own size.
             e.elect_feet_14 = 500;
             e.elect_labor_14 = 150;
             e.elect_material_14 = 60;
         },
         {"  #14 wire\t500 feet    \t\t\t$150\t\t$60"},
         {"14 wire"}},
        {"#12 wire",
         [](Estimate& e, Costs&) {
             e.elect_feet_12 = 400;
             e.elect_labor_12 = 140;
             e.elect_material_12 = 70;
         },
         {"  #12 wire\t400 feet    \t\t\t$140\t\t$70"},
         {"12 wire"}},
        {"#10 wire",
         [](Estimate& e, Costs&) {
             e.elect_feet_10 = 300;
             e.elect_labor_10 = 130;
             e.elect_material_10 = 80;
         },
         {"  #10 wire\t300 feet    \t\t\t$130\t\t$80"},
         {"10 wire"}},
        {"#8 wire",
         [](Estimate& e, Costs&) {
             e.elect_feet_8 = 200;
             e.elect_labor_8 = 120;
             e.elect_material_8 = 90;
         },
         {"  #8 wire \t200 feet    \t\t\t$120\t\t$90"},
         {"8 wire"}},
        {"#6 wire",
         [](Estimate& e, Costs&) {
             e.elect_feet_6 = 100;
             e.elect_labor_6 = 110;
             e.elect_material_6 = 95;
         },
         {"  #6 wire \t100 feet    \t\t\t$110\t\t$95"},
         {"6 wire"}},
        {"100 amp panel",
         [](Estimate& e, Costs&) {
             // The material column adds the panel cost and the panel wire material: 500 + 120 =
             // 620. The wire size text follows the # sign.
             e.elect_panel_100_chosen = 1;
             e.elect_panel_100_cost = 500;
             e.elect_panel_wire_material = 120;
             e.elect_panel_wire_size = QStringLiteral("2");
             e.elect_panel_wire_feet = 50;
             e.elect_panel_wire_labor = 75;
         },
         {"  #2 wire   \t50 feet\t100 amp panel\t\t$75\t\t$620"},
         {"Panel 100"}},
        {"125 amp panel",
         [](Estimate& e, Costs&) {
             e.elect_panel_125_chosen = 1;
             e.elect_panel_125_cost = 600;
             e.elect_panel_wire_material = 120;
             e.elect_panel_wire_size = QStringLiteral("2");
             e.elect_panel_wire_feet = 50;
             e.elect_panel_wire_labor = 75;
         },
         {"  #2 wire   \t50 feet\t125 amp panel\t\t$75\t\t$720"},
         {"Panel 125"}},
        {"150 amp panel",
         [](Estimate& e, Costs&) {
             e.elect_panel_150_chosen = 1;
             e.elect_panel_150_cost = 500;
             e.elect_panel_wire_material = 120;
             // Wire size is free text, so "1/0" prints unchanged.
             e.elect_panel_wire_size = QStringLiteral("1/0");
             e.elect_panel_wire_feet = 50;
             e.elect_panel_wire_labor = 75;
         },
         {"  #1/0 wire   \t50 feet\t150 amp panel\t\t$75\t\t$620"},
         {"Panel 150"}},
        {"200 amp panel",
         [](Estimate& e, Costs&) {
             e.elect_panel_200_chosen = 1;
             e.elect_panel_200_cost = 800;
             e.elect_panel_wire_material = 120;
             e.elect_panel_wire_size = QStringLiteral("2");
             e.elect_panel_wire_feet = 50;
             e.elect_panel_wire_labor = 75;
         },
         {"  #2 wire   \t50 feet\t200 amp panel\t\t$75\t\t$920"},
         {"Panel 200"}},
        {"400 amp panel, wire size never typed",
         [](Estimate& e, Costs&) {
             // With no size set the text is empty and the line reads "# wire"; 1500 + 120 prints
             // as $1,620.
             e.elect_panel_400_chosen = 1;
             e.elect_panel_400_cost = 1500;
             e.elect_panel_wire_material = 120;
             e.elect_panel_wire_feet = 50;
             e.elect_panel_wire_labor = 75;
         },
         {"  # wire   \t50 feet\t400 amp panel\t\t$75\t\t$1,620"},
         {"Panel 400"}},
        {"user-sized panel",
         [](Estimate& e, Costs&) {
             e.elect_panel_other_chosen = 1;
             e.elect_panel_other_cost = 450;
             // For the user-sized panel the amps come from elect_other_amps, 60 here, and the
             // material is 450 + 120 = 570.
             e.elect_other_amps = 60;
             e.elect_panel_wire_material = 120;
             e.elect_panel_wire_size = QStringLiteral("4");
             e.elect_panel_wire_feet = 50;
             e.elect_panel_wire_labor = 75;
         },
         {"  #4 wire   \t50 feet\t60 amp panel\t\t$75\t\t$570"},
         {"Panel other"}},
        {"chosen panel priced at 0 shows its wire",
         [](Estimate& e, Costs&) {
             // A chosen panel lists even at cost 0, so the material column is just the wire
             // material, 40.
             e.elect_panel_100_chosen = 1;
             e.elect_panel_wire_material = 40;
             e.elect_panel_wire_size = QStringLiteral("2");
             e.elect_panel_wire_feet = 50;
             e.elect_panel_wire_labor = 75;
         },
         {"  #2 wire   \t50 feet\t100 amp panel\t\t$75\t\t$40"},
         {"Panel 100"}},
        {"panel marks other than 1 list nothing",
         [](Estimate& e, Costs&) {
             // None of these marks is exactly 1, so no panel line appears, even with panel costs
             // and wire feet set.
             e.elect_panel_100_chosen = 0.5f;
             e.elect_panel_125_chosen = 2;
             e.elect_panel_150_chosen = 1.5f;
             e.elect_panel_200_chosen = 0.999f;
             e.elect_panel_400_chosen = 3;
             e.elect_panel_other_chosen = 1.0001f;
             e.elect_panel_100_cost = 500;
             e.elect_panel_200_cost = 800;
             e.elect_panel_wire_feet = 50;
         },
         {},
         {}},
        {"water heater",
         [](Estimate& e, Costs&) { e.elect_water_heater_cost = 300; },
         {"  Hotwater heater\t\t\t\t\t\t\t$300"},
         {"Hotwater"}},
        {"dryer", [](Estimate& e, Costs&) { e.elect_dryer_cost = 150; }, {"  Dryer \t\t\t\t\t\t\t\t$150"}, {"Dryer"}},
        {"stove", [](Estimate& e, Costs&) { e.elect_stove_cost = 200; }, {"  Stove \t\t\t\t\t\t\t\t$200"}, {"Stove"}},
        // Plumbing
        {"plumbing",
         [](Estimate& e, Costs&) {
             // The plumbing block line has no quantity and carries the whole block's short name.
             e.plumbing_cost = 3000;
             e.plumbing_labor = 1500;
         },
         {"Plumbing (all)\t\t\t\t\t$1,500\t\t$3,000"},
         {"Plumbing (all)"}},
        {"1.5 inch pipe",
         [](Estimate& e, Costs&) {
             // The 1.5 inch pipe's short name is "1 abs", the same text as its deletion key.
             e.plumbing_abs_1_5_feet = 80;
             e.plumbing_abs_1_5_labor = 40;
             e.plumbing_abs_1_5_material = 90;
         },
         {"  1.5 inch abs pipe\t80 feet     \t\t\t$40\t\t$90"},
         {"1 abs"}},
        {"2 inch pipe",
         [](Estimate& e, Costs&) {
             e.plumbing_abs_2_feet = 70;
             e.plumbing_abs_2_labor = 35;
             e.plumbing_abs_2_material = 85;
         },
         {"  2 inch abs pipe \t70 feet     \t\t\t$35\t\t$85"},
         {"2 abs"}},
        {"3 inch pipe",
         [](Estimate& e, Costs&) {
             e.plumbing_abs_3_feet = 60;
             e.plumbing_abs_3_labor = 30;
             e.plumbing_abs_3_material = 120;
         },
         {"  3 inch abs pipe  \t60 feet     \t\t\t$30\t\t$120"},
         {"3 abs"}},
        {"4 inch pipe",
         [](Estimate& e, Costs&) {
             e.plumbing_abs_4_feet = 50;
             e.plumbing_abs_4_labor = 25;
             e.plumbing_abs_4_material = 150;
         },
         {"  4 inch abs pipe  \t50 feet     \t\t\t$25\t\t$150"},
         {"4 abs"}},
        {"copper pipe",
         [](Estimate& e, Costs&) {
             e.plumbing_copper_feet = 40;
             e.plumbing_copper_labor = 30;
             e.plumbing_copper_material = 50;
         },
         {"  1/2 inch copper pipe \t40 feet     \t\t$30\t\t$50"},
         {"copper"}},
        {"kitchen sinks",
         [](Estimate& e, Costs&) {
             // Fixture lines print the count as a quantity, then labour, then material.
             e.plumbing_kitchen_sink_material = 300;
             e.plumbing_kitchen_sinks = 2;
             e.plumbing_kitchen_sink_labor = 100;
         },
         {"  Kitchen sink & hardware 2 quantity\t\t\t$100\t\t$300"},
         {"Kitchen sink"}},
        {"showers",
         [](Estimate& e, Costs&) {
             e.plumbing_shower_material = 400;
             e.plumbing_showers = 1;
             e.plumbing_shower_labor = 80;
         },
         {"  Shower & hardware  1 quantity\t\t\t$80\t\t$400"},
         {"Showers"}},
        {"bathroom sinks",
         [](Estimate& e, Costs&) {
             e.plumbing_bathroom_sink_material = 270;
             e.plumbing_bathroom_sinks = 3;
             e.plumbing_bathroom_sink_labor = 90;
         },
         {"  Bathroom sink/hardware 3 quantity\t\t\t$90\t\t$270"},
         {"Bathroom sinks"}},
        {"bathtubs",
         [](Estimate& e, Costs&) {
             e.plumbing_bathtub_material = 650;
             e.plumbing_bathtubs = 1;
             e.plumbing_bathtub_labor = 200;
         },
         {"  Bathtub & hardware 1 quantity\t\t\t$200\t\t$650"},
         {"Bathtubs"}},
        {"toilets",
         [](Estimate& e, Costs&) {
             e.plumbing_toilet_material = 380;
             e.plumbing_toilets = 2;
             e.plumbing_toilet_labor = 120;
         },
         {"  Toilet & hardware 2 quantity\t\t\t$120\t\t$380"},
         {"Toilets"}},
        // Gates and order
        {"a gate of exactly 0 lists nothing",
         [](Estimate& e, Costs&) {
             // Yards and labour without a footing concrete cost list no footing, and plumbing
             // labour without a plumbing cost lists no plumbing line.
             e.footing_concrete_yards = 12;
             e.footing_labor_cost = 340;
             e.plumbing_labor = 50;
         },
         {},
         {}},
        {"negative gates list nothing",
         [](Estimate& e, Costs&) {
             // Gates below zero count as unset.
             e.slab_concrete_yards = -1;
             e.roofing_roofing_cost = -5;
         },
         {},
         {}},
        {"a cost below one half and a quantity below one half",
         [](Estimate& e, Costs&) {
             // 0.2 is above 0, so the line lists and Footing is named, yet the cost and the 0.4
             // yards both round to nothing and print blank.
             e.footing_concrete_cost = 0.2f;
             e.footing_concrete_yards = 0.4f;
         },
         {"Concrete footings \t yards     \t\t\t$\t\t$"},
         {"Footing"}},
        {"lines and names keep the list order",
         [](Estimate& e, Costs&) {
             // Fields are set from the last item to the first, yet output follows the fixed
             // listing order: footing, its two rebar lines, stucco, toilets. Unset labour columns
             // print as a bare $, and the rebar lines add no names.
             e.plumbing_toilet_material = 380;
             e.plumbing_toilets = 2;
             e.footing_concrete_cost = 1250;
             e.footing_concrete_yards = 12;
             e.footing_vertical_bars = 12;
             e.footing_vertical_bar_length = 30;
             e.footing_horizontal_feet = 200;
             e.footing_rebar_cost = 90;
             e.stucco_yards = 3;
         },
         {"Concrete footings \t12 yards     \t\t\t$\t\t$1,250", "Rebar (footing)\t12 bars 30 inches long",
          "Rebar (footing)\t200 horizontal feet   rebar cost\t\t\t$90", "Stucco\t\t3 yards    \t\t\t$\t\t$",
          "  Toilet & hardware 2 quantity\t\t\t$\t\t$380"},
         {"Footing", "Stucco", "Toilets"}},
    };
    return cases;
}

} // namespace

// Covers the listing table, the footer lines, and the per-square-foot figure and text.
class TestTotalLines : public QObject {
    Q_OBJECT
private slots:
    void item_lines_data() {
        QTest::addColumn<int>("index");
        // Row tags are the case names and the only column is the table index, so the fill lambdas
        // stay in the static table instead of the QTest data.
        for (size_t i = 0; i < listing_cases().size(); ++i)
            QTest::newRow(listing_cases()[i].name) << int(i);
    }
    void item_lines() {
        QFETCH(int, index);
        const listing_case& c = listing_cases()[size_t(index)];
        Estimate e;
        Costs costs;
        // Any field the lambda leaves alone keeps the default of a freshly constructed record.
        c.fill(e, costs);
        totals_listing out;
        // out starts empty, so the lists compared below hold only what this call appended.
        add_item_lines(e, costs, out);
        QCOMPARE(out.lines, c.lines);
        QCOMPARE(out.short_names, c.short_names);
    }

    // The #14 wire line lists before the panel and stays in out after the throw; the water heater
    // comes after the panel and never appears. With feet only set, both dollar columns of that
    // wire line are a bare $.
    void a_panel_sum_beyond_single_keeps_the_lines_before_it() {
        Estimate e;
        e.elect_feet_14 = 500;
        e.elect_panel_125_chosen = 1;
        // 3e38 fits in a float alone; the panel material sum 3e38 + 1e38 = 4e38 is past the
        // largest float, so add_item_lines throws common::RunTimeError.
        e.elect_panel_125_cost = 3e38f;
        e.elect_panel_wire_material = 1e38f;
        e.elect_water_heater_cost = 300;
        totals_listing out;
        QVERIFY_THROWS_EXCEPTION(common::RunTimeError, add_item_lines(e, Costs{}, out));
        QCOMPARE(out.lines, QStringList{"  #14 wire\t500 feet    \t\t\t$\t\t$"});
        QCOMPARE(out.short_names, QStringList{"14 wire"});
    }

    // The footer starts with a one-blank spacer line. A zero user-labour total prints a bare $,
    // and 56.5 rounds up to $57 beside $10,000.
    void closing_lines_show_the_subtotals() {
        Estimate e;
        e.materials_total = 1234;
        e.labor_mat_total = 0;
        e.estimate1_general_labor_total = 56.5f;
        e.estimate1_general_materials_total = 10000;
        QCOMPARE(closing_lines(e), (QStringList{" ", "Materials total cost (User defined materials) \t\t\t\t$1,234",
                                                "Materials total cost (User defined labor) \t\t$",
                                                "Materials total cost (General) \t\t\t$57\t\t$10,000"}));
    }

    void cost_per_square_foot_data() {
        // Each row gives the grand total and floor area put in the record, whether a figure is
        // expected, and that figure.
        QTest::addColumn<float>("grand_total");
        QTest::addColumn<float>("square_feet");
        QTest::addColumn<bool>("has_figure");
        QTest::addColumn<float>("figure");
        QTest::newRow("900 over 9") << 900.0f << 9.0f << true << 100.0f;
        // 1000 / 3 = 333.333..., compared after rounding to single precision.
        QTest::newRow("rounded to single") << 1000.0f << 3.0f << true << 333.333333f;
        // Zero floor area gives no figure instead of a division.
        QTest::newRow("no floor area") << 900.0f << 0.0f << false << 0.0f;
        // Only zero is left out: a negative area still divides, giving -100.
        QTest::newRow("negative floor area") << 900.0f << -9.0f << true << -100.0f;
    }
    void cost_per_square_foot() {
        QFETCH(float, grand_total);
        QFETCH(float, square_feet);
        QFETCH(bool, has_figure);
        QFETCH(float, figure);
        Estimate e;
        e.estimate1_grand_total = grand_total;
        e.project_name_square_feet = square_feet;
        // The call is qualified with estimator:: because this test slot has the same name and
        // would hide the function.
        const std::optional<float> got = estimator::cost_per_square_foot(e);
        QCOMPARE(got.has_value(), has_figure);
        // The figure is read only when present, since dereferencing an empty optional is
        // undefined.
        if (has_figure) QCOMPARE(*got, figure);
    }
    // 1e10 / 1e-30 = 1e40, past the largest float, so the call throws common::RunTimeError.
    void cost_per_square_foot_overflows_near_a_zero_area() {
        Estimate e;
        e.estimate1_grand_total = 1e10f;
        e.project_name_square_feet = 1e-30f;
        QVERIFY_THROWS_EXCEPTION(common::RunTimeError, estimator::cost_per_square_foot(e));
    }
    // The text form always shows two decimals and a thousands comma: 0.5 as $0.50, and 1234.567
    // rounded to $1,234.57.
    void cost_per_square_foot_text() {
        QCOMPARE(estimator::cost_per_square_foot_text(100), QStringLiteral("$100.00 per sq. ft."));
        QCOMPARE(estimator::cost_per_square_foot_text(0.5f), QStringLiteral("$0.50 per sq. ft."));
        QCOMPARE(estimator::cost_per_square_foot_text(1234.567f), QStringLiteral("$1,234.57 per sq. ft."));
    }
};

// Makes TestTotalLines known to the shared test registry from test_registry.h.
REGISTER_TEST(TestTotalLines)

} // namespace TEST_FILE_SCOPE

#include "test_total_lines.moc"
