/*
 * Checks estimate_module::recompute_estimate against figures worked out by hand. priced_house
 * fills the shared estimate and unit-cost table with quantities and binary-fraction rates that all
 * differ, and each data row of Expected entries built by FIELD pairs a trade field with its exact
 * product. Other slots set only a few fields through Setup lambdas and read one result. They also
 * run the recomputation a second time to see that it repeats, and feed inputs that must fail with
 * an Overflow or Type mismatch message while the estimate stays as it was. The last slots check
 * reset_estimate and the single-precision group sums of the catalogue. Every slot works in place
 * on estimate_module's estimate() and costs(), and the failing-input slot reads the fixture's
 * message doubles.
 */
#include "estimator/model/estimate_module.h"
#include "estimator/model/general_items.h"
#include "estimator/model/house_catalogue.h"
#include "estimator/model/pricing.h"
#include "tests/estimator/core/golden/golden_fields.h"
#include "tests/estimator/totals/trade_fields.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QTest>
#include <functional>
#include <set>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::Answer;
using Setup = std::function<void(house_estimate&, house_unit_costs&)>;
using Result = std::function<double(const house_estimate&)>;

// A field the recomputation writes and the value worked out for it by hand.
struct Expected {
    // The member's name as text, made by FIELD's stringizing and used only in the failure message.
    const char* field;
    // Reads the member from an estimate and widens it to double, so float and double fields
    // compare the same way.
    double (*value)(const estimator::house_estimate&);
    // The hand-worked figure; the comparison is exact, so it must equal the product bit for bit.
    double expected;
};
using ExpectedFields = QList<Expected>;
// For FIELD(grout_grout_cost, 440) this yields {"grout_grout_cost", a lambda returning
// double(e.grout_grout_cost), 440}; the lambda captures nothing, so it converts to the plain
// function pointer in Expected.
#define FIELD(name, value)                                                                                             \
    Expected {                                                                                                         \
#name, [](const house_estimate& e) { return double(e.name); }, value                                           \
    }

namespace {

// Writes each pair into a list grid, with the quantity text in column 2 and the unit text in
// column 4. Row 0 is left untouched, and rows past the given pairs keep whatever they held.
void fill_list(item_grid& grid, const QList<QPair<QString, QString>>& rows) {
    // Rows are filled from 1 upward, so {{"2", "10"}, {"3", "12.5"}} fills rows 1 and 2.
    int r = 1;
    for (const auto& [qty, unit] : rows) {
        grid[size_t(r)][2] = qty;
        grid[size_t(r)][4] = unit;
        ++r;
    }
}

// A house with every trade priced: each quantity and each unit cost differs from the others, so a field priced
// with the wrong rate or quantity shows. Rates are in eighths and the like, so every product is exact.
void priced_house(house_estimate& e, house_unit_costs& c) {
    // Each trade's material and labour rates differ, so swapping them shows: footing concrete is
    // 12 x 90 = 1080, but 12 x 35 = 420 if the labour rate were used.
    c.cost_concrete_footings_per_yard = 90;
    c.cost_concrete_footings_labor_per_yard = 35;
    c.cost_concrete_stemwall_per_yard = 92;
    c.cost_concrete_stemwall_labor_per_yard = 37;
    c.cost_concrete_slab_per_yard = 94;
    c.cost_concrete_slab_labor_per_yard = 39;
    c.cost_grout_per_yard = 110;
    c.cost_grout_labor_per_yard = 45;
    c.cost_grout_block_per_yard = 120;
    // Four rebar rates, one for each trade that prices rebar; the expected rows pair footing with
    // .50, stem wall with .75, block with 1.25 and loose rebar with 1.50.
    c.cost_rebar_footing_per_foot = 0.5;
    c.cost_rebar_stemwall_per_foot = 0.75;
    c.cost_rebar_blockwall_per_foot = 1.25;
    c.cost_rebar_other_per_foot = 1.5;
    c.cost_rebar_other_labor_per_foot = 0.625;
    c.cost_block_each = 2.5;
    c.cost_block_labor_each = 1.75;
    c.rockcost_half_4x8_per_sheet = 8.5;
    c.rockcost_half_4x10_per_sheet = 10.5;
    c.rockcost_half_4x12_per_sheet = 12.5;
    c.rockcost_five_eighths_4x8_per_sheet = 9.5;
    c.rockcost_five_eighths_4x10_per_sheet = 11.5;
    c.rockcost_five_eighths_4x12_per_sheet = 13.5;
    c.rockcost_half_labor_per_sqft = 0.25;
    c.rockcost_five_eighths_labor_per_sqft = 0.375;
    c.cost_roofing_per_square = 60;
    c.cost_roofing_labor_per_square = 40;
    c.cost_roofing_paper_per_sqft = 0.125;
    c.cost_roofing_paper_labor = 7.75; // takes no part
    c.cost_wood_2x4_wall_per_foot = 0.875;
    c.cost_wood_2x4_wall_labor_per_foot = 1.125;
    c.cost_wood_2x6_wall_per_foot = 1.375;
    c.cost_wood_2x6_wall_labor_per_foot = 1.625;
    c.cost_wood_rafter_per_foot = 1.875;
    c.cost_wood_rafter_labor_per_foot = 2.125;
    c.cost_wood_ceiling_joist_per_foot = 2.25;
    c.cost_wood_ceiling_joist_labor_per_foot = 2.75;
    c.cost_wood_floor_joist_per_foot = 3.25;
    c.cost_wood_floor_joist_labor_per_foot = 3.75;
    c.cost_roof_sheeting_per_sheet = 14;
    c.cost_roof_sheeting_labor_per_sqft = 0.3125;
    c.cost_roof_sheeting_other_per_foot = 4.25;
    c.cost_roof_sheeting_other_labor_per_foot = 4.75;
    c.cost_floor_sheeting_per_sheet = 15;
    c.cost_floor_sheeting_labor_per_sqft = 0.4375;
    c.cost_floor_sheeting_other_per_foot = 5.25;
    c.cost_floor_sheeting_other_labor_per_foot = 5.75;
    c.cost_siding_4x8_per_sheet = 16;
    c.cost_siding_4x8_labor_per_sqft = 0.5625;
    c.cost_siding_other_per_foot = 6.25;
    c.cost_siding_other_labor_per_foot = 6.75;
    c.cost_siding_4x9_per_sheet = 17;
    c.cost_siding_4x9_labor_per_sqft = 0.6875;
    c.cost_trench_tractor_per_hour = 65;
    c.cost_trench_labor_per_hour = 25;
    c.cost_basement_tractor_per_hour = 70;
    c.cost_basement_labor_per_hour = 30;
    // Each f-suffixed rate is a short sum of powers of two, such as .15625 = 5/32, so storing it
    // in single precision loses nothing and the exact comparisons still hold.
    c.cost_wire_mesh_slab_per_sqft = 0.15625f;
    c.electcost_outlet_each = 3.5f;
    c.electcost_switch_each = 4.5f;
    c.electcost_gang_box_each = 0.9375f;
    c.electcost_wire14_per_foot = 0.21875f;
    c.electcost_wire12_per_foot = 0.28125f;
    c.electcost_wire10_per_foot = 0.40625f;
    c.electcost_wire8_per_foot = 0.65625f;
    c.electcost_wire6_per_foot = 0.90625f;
    c.electcost_wire14_labor_per_foot = 0.34375f;
    c.electcost_wire12_labor_per_foot = 0.46875f;
    c.electcost_wire10_labor_per_foot = 0.53125f;
    c.electcost_wire8_labor_per_foot = 0.59375f;
    c.electcost_wire6_labor_per_foot = 0.71875f;
    c.electcost_panel_wire_per_foot = 2.375f;
    c.electcost_panel_wire_labor_per_foot = 2.625f;
    c.electcost_panel_200a = 999; // panel and appliance prices are used as the calculator left them
    c.electcost_stove_each = 888;
    c.plumcost_toilet_each = 777; // so are the fixtures
    c.plumcost_toilet_labor_each = 666;
    c.plumcost_abs_1_5in_per_foot = 1.0625f;
    c.plumcost_abs_2in_per_foot = 1.3125f;
    c.plumcost_abs_3in_per_foot = 1.5625f;
    c.plumcost_abs_4in_per_foot = 1.8125f;
    c.plumcost_copper_0_5in_per_foot = 3.0625f;
    c.plumcost_abs_1_5in_labor_per_foot = 1.6875f;
    c.plumcost_abs_2in_labor_per_foot = 0.8125f;
    c.plumcost_abs_3in_labor_per_foot = 1.1875f;
    c.plumcost_abs_4in_labor_per_foot = 1.4375f;
    c.plumcost_copper_0_5in_labor_per_foot = 2.4375f;
    c.insulat_cost_r11_per_sqft = 0.1875f;
    // R19 at .2265625 = 29/128 keeps products exact even for odd areas: 256 x 29/128 = 58.
    c.insulat_cost_r19_per_sqft = 0.2265625f;
    c.insulat_cost_custom_per_sqft = 0.0859375f;
    c.cost_stucco_per_yard = 130;
    c.cost_stucco_labor_per_yard = 55;
    c.cost_wire_mesh_stucco_per_sqft = 0.09375f;
    c.cost_paint_inside_per_gallon = 22;
    c.cost_paint_inside_labor_per_sqft = 0.078125;
    c.cost_paint_outside_per_gallon = 28;
    c.cost_paint_outside_labor_per_sqft = 0.109375;

    // The quantities the recomputation prices; only bar counts, lengths, yards, feet, sheets,
    // hours and areas are set here, and the cost fields they feed are left to the recomputation.
    e.footing_vertical_bar_length = 36;
    e.footing_vertical_bars = 40;
    e.footing_horizontal_feet = 300;
    e.footing_concrete_yards = 12;
    e.stemwall_vertical_bar_length = 30;
    e.stemwall_vertical_bars = 24;
    e.stemwall_horizontal_feet = 200;
    e.stemwall_concrete_yards = 8;
    e.slab_mesh_sqft = 1600;
    e.slab_concrete_yards = 20;
    e.stucco_mesh_sqft = 960;
    e.stucco_yards = 6;
    e.block_count = 400;
    e.block_grout_yards = 3;
    e.block_vertical_bar_length = 48;
    e.block_vertical_bars = 18;
    e.block_horizontal_feet = 160;
    e.grout_yards = 4;
    e.rebar_vertical_bar_length = 60;
    e.rebar_vertical_bars = 16;
    e.rebar_horizontal_feet = 120;
    e.ceiling_one_total_feet = 400;
    e.ceiling_two_total_feet = 240;
    e.ceiling_one_insulation_sqft = 1024;
    e.ceiling_two_insulation_sqft = 512;
    // Insulation is repriced only where its cost is above 0.
    e.ceiling_one_r19_cost = 1;
    e.ceiling_one_other_insulation_cost = 1;
    e.ceiling_two_r19_cost = 1;
    e.ceiling_two_other_insulation_cost = 1;
    e.woodwall_2x4_wood_length = 800;
    e.woodwall_2x6_wood_length = 320;
    e.woodwall_2x4_insulation_sqft = 640;
    e.woodwall_2x6_insulation_sqft = 256;
    e.flojoist_one_total_feet = 600;
    e.flojoist_two_total_feet = 360;
    e.flojoist_one_insulation_sqft = 768;
    e.flojoist_two_insulation_sqft = 384;
    e.flojoist_one_r11_cost = 1;
    e.flojoist_one_r19_cost = 1;
    e.flojoist_two_r11_cost = 1;
    e.flojoist_two_r19_cost = 1;
    e.flosheet_sheets = 50;
    e.flosheet_other_linear_feet = 100;
    e.siding_4x8_sheets = 40;
    e.siding_4x9_sheets = 30;
    e.siding_other_linear_feet = 200;
    e.sheetrock_walls_half_4x8_sheets = 10;
    e.sheetrock_walls_half_4x10_sheets = 11;
    e.sheetrock_walls_half_4x12_sheets = 12;
    e.sheetrock_walls_five_eighths_4x8_sheets = 13;
    e.sheetrock_walls_five_eighths_4x10_sheets = 14;
    e.sheetrock_walls_five_eighths_4x12_sheets = 15;
    e.sheetrock_ceiling_half_4x8_sheets = 16;
    e.sheetrock_ceiling_half_4x10_sheets = 17;
    e.sheetrock_ceiling_half_4x12_sheets = 18;
    e.sheetrock_ceiling_five_eighths_4x8_sheets = 19;
    e.sheetrock_ceiling_five_eighths_4x10_sheets = 20;
    e.sheetrock_ceiling_five_eighths_4x12_sheets = 21;
    e.paint_interior_gallons = 12;
    e.paint_exterior_gallons = 9;
    e.paint_interior_sqft = 2560;
    e.paint_exterior_sqft = 1920;
    e.roofsheet_sheets = 45;
    e.roofsheet_other_linear_feet = 150;
    e.roofing_squares = 25;
    e.rafter_section1_wood_feet = 480;
    e.rafter_section2_wood_feet = 320;
    e.basement_excavation_hours = 10;
    e.trench_excavation_hours = 6;
    e.elect_outlets = 30;
    e.elect_switches = 12;
    e.elect_feet_14 = 500;
    e.elect_feet_12 = 400;
    e.elect_feet_10 = 100;
    e.elect_feet_8 = 64;
    e.elect_feet_6 = 32;
    e.elect_panel_wire_feet = 40;
    e.elect_extra_labor_cost = 175;
    // The six panel costs add to 11 + 13 + 17 + 400 + 19 + 450 = 910, the panels figure in the
    // totals slot; only the 450 of the other panel enters elect_cost.
    e.elect_panel_100_cost = 11;
    e.elect_panel_125_cost = 13;
    e.elect_panel_150_cost = 17;
    e.elect_panel_200_cost = 400;
    e.elect_panel_400_cost = 19;
    e.elect_panel_other_cost = 450;
    e.elect_stove_cost = 95;
    // Stove and water heater are wired with flag 1 and the dryer with 0, so 95 and 105 count in
    // the materials and the 85 does not.
    e.elect_stove_wired = 1;
    e.elect_dryer_cost = 85;
    e.elect_dryer_wired = 0;
    e.elect_water_heater_cost = 105;
    e.elect_water_heater_wired = 1;
    // The pipe lengths make materials of 635 and labour of 535 at the rates above.
    e.plumbing_abs_1_5_feet = 60;
    e.plumbing_abs_2_feet = 80;
    e.plumbing_abs_3_feet = 40;
    e.plumbing_abs_4_feet = 20;
    e.plumbing_copper_feet = 120;
    // The fixture materials add to 210 + 520 + 310 + 260 + 640 = 1940, and the fixture labour
    // below adds to 85 + 125 + 75 + 135 + 95 = 515.
    e.plumbing_kitchen_sink_material = 210;
    e.plumbing_shower_material = 520;
    e.plumbing_bathroom_sink_material = 310;
    e.plumbing_toilet_material = 260;
    e.plumbing_bathtub_material = 640;
    e.plumbing_kitchen_sink_labor = 85;
    e.plumbing_shower_labor = 125;
    e.plumbing_bathroom_sink_labor = 75;
    e.plumbing_bathtub_labor = 135;
    e.plumbing_toilet_labor = 95;

    // General item p (record order) costs 10p with labour p + 0.5; the quantities take no part.
    int p = 0;
// p is shared by every expansion, so each item gets the next number in the order GENERAL_ITEMS
// lists them. For p = 1 to 50 the costs add to 10 x 1275 = 12750 and the labour to 1275 + 25 =
// 1300, the figures the totals slot checks.
#define PRICE_ITEM(stem)                                                                                               \
    ++p;                                                                                                               \
    e.form1_##stem##_cost = float(10 * p);                                                                             \
    e.form1_##stem##_labor = float(p) + 0.5f;                                                                          \
    e.form1_##stem##_qty = float(1000 + p);
    // Expands PRICE_ITEM once for each general item stem, writing the form1_ cost, labour and
    // quantity fields.
    GENERAL_ITEMS(PRICE_ITEM)
#undef PRICE_ITEM
    // User rows: costs 3, "6.5", nothing, then 3k for rows 4 to 10; labour k.
    for (size_t k = 1; k <= 10; ++k) {
        e.user_rows[k - 1].cost = 3.0 * double(k);
        e.user_rows[k - 1].labor = double(k);
        e.user_rows[k - 1].qty = 50;
    }
    // The second row's cost is given as text, so the sum must convert "6.5" to a number.
    e.user_rows[1].cost = QStringLiteral("6.5");
    // The third row's cost is an empty Variant and must add nothing: 3 + 6.5 + 3 x (4 + ... + 10)
    // = 3 + 6.5 + 147 = 156.5.
    e.user_rows[2].cost = common::Variant{};
    // Materials count 2 x 10 + 3 x 12.5 = 57.5. Row 3 has no unit text, so the pass stops there
    // and row 4's 9 x 9 is not added.
    fill_list(e.materials_items, {{"2", "10"}, {"3", "12.5"}, {"1", ""}, {"9", "9"}});
    // Labour items count 4 x 25 + 2 x 30 = 160. Row 3 is priced 0, so the pass stops there, row
    // 4's 7 x 7 is not added, and the shared row cursor is left at 3.
    fill_list(e.labor_mat_items, {{"4", "25"}, {"2", "30"}, {"1", "0"}, {"7", "7"}});
}
} // namespace

// Each slot writes straight into estimate_module's estimate and unit costs and then calls
// recompute_estimate. The expected figures of the small cases hold only if the fields a case
// leaves alone are zero when it starts; the grand total row, for one, counts nothing else.
class TestRecompute : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    // Every trade repriced at once, each field against its value worked out by hand.
    void every_trade_repriced_data() {
        // Each row is one trade, so a failing row names the trade, and the message lists every
        // wrong field in it.
        QTest::addColumn<ExpectedFields>("fields");
        QTest::newRow("footing") << ExpectedFields{
            FIELD(footing_rebar_cost, 210),     // (36 in x 40 / 12 + 300 ft) x .50
            FIELD(footing_concrete_cost, 1080), // 12 yd x 90
            FIELD(footing_labor_cost, 420),     // 12 yd x 35
        };
        QTest::newRow("stem wall") << ExpectedFields{
            FIELD(stemwall_rebar_cost, 195),    // (30 x 24 / 12 + 200) x .75
            FIELD(stemwall_concrete_cost, 736), // 8 x 92
            FIELD(stemwall_labor_cost, 296),    // 8 x 37
        };
        QTest::newRow("slab") << ExpectedFields{
            FIELD(slab_mesh_cost, 250),      // 1600 sq ft x .15625
            FIELD(slab_concrete_cost, 1880), // 20 x 94
            FIELD(slab_labor_cost, 780),     // 20 x 39
        };
        QTest::newRow("stucco") << ExpectedFields{
            FIELD(stucco_mesh_cost, 90),    // .09375 x 960
            FIELD(stucco_stucco_cost, 780), // 6 x 130
            FIELD(stucco_labor_cost, 330),  // 6 x 55
        };
        QTest::newRow("block wall") << ExpectedFields{
            FIELD(block_block_cost, 1000), // 400 x 2.50
            FIELD(block_labor_cost, 700),  // 400 x 1.75
            FIELD(block_grout_cost, 360),  // 3 x 120
            FIELD(block_rebar_cost, 290),  // (48 x 18 / 12 + 160) x 1.25
        };
        QTest::newRow("grout") << ExpectedFields{
            FIELD(grout_grout_cost, 440), // 4 x 110
            FIELD(grout_labor_cost, 180), // 4 x 45
        };
        QTest::newRow("rebar") << ExpectedFields{
            FIELD(rebar_rebar_cost, 300), // (60 x 16 / 12 + 120) = 200 ft x 1.50
            FIELD(rebar_labor_cost, 125), // 200 x .625
        };
        // The four insulation costs were set to 1 in priced_house, so each is repriced here from
        // its area; R19 and the other insulation share one area per ceiling.
        QTest::newRow("ceiling joists") << ExpectedFields{
            FIELD(ceiling_one_wood_cost, 900),            // 400 x 2.25
            FIELD(ceiling_one_labor_cost, 1100),          // 400 x 2.75
            FIELD(ceiling_two_wood_cost, 540),            // 240 x 2.25
            FIELD(ceiling_two_labor_cost, 660),           // 240 x 2.75
            FIELD(ceiling_one_r19_cost, 232),             // 1024 x .2265625
            FIELD(ceiling_one_other_insulation_cost, 88), // .0859375 x 1024
            FIELD(ceiling_two_r19_cost, 116),             // 512 x .2265625
            FIELD(ceiling_two_other_insulation_cost, 44), // 512 x .0859375
        };
        // Wall insulation has no flag to pass: the 2x4 wall takes the R11 rate and the 2x6 wall
        // the R19 rate.
        QTest::newRow("wood walls") << ExpectedFields{
            FIELD(woodwall_2x4_wood_cost, 700),       // 800 x .875
            FIELD(woodwall_2x4_labor_cost, 900),      // 800 x 1.125
            FIELD(woodwall_2x6_wood_cost, 440),       // 320 x 1.375
            FIELD(woodwall_2x6_labor_cost, 520),      // 320 x 1.625
            FIELD(woodwall_2x4_insulation_cost, 120), // 640 x .1875 (R11)
            FIELD(woodwall_2x6_insulation_cost, 58),  // 256 x .2265625 (R19)
        };
        // Each floor joist run has both an R11 and an R19 cost set to 1, so both are priced on the
        // same area: 768 x .1875 and 768 x .2265625.
        QTest::newRow("floor joists") << ExpectedFields{
            FIELD(flojoist_one_r11_cost, 144),    // 768 x .1875
            FIELD(flojoist_one_r19_cost, 174),    // 768 x .2265625
            FIELD(flojoist_two_r11_cost, 72),     // 384 x .1875
            FIELD(flojoist_two_r19_cost, 87),     // 384 x .2265625
            FIELD(flojoist_one_wood_cost, 1950),  // 600 x 3.25
            FIELD(flojoist_one_labor_cost, 2250), // 600 x 3.75
            FIELD(flojoist_two_labor_cost, 1350), // 360 x 3.75
            FIELD(flojoist_two_wood_cost, 1170),  // 360 x 3.25
        };
        // Sheet labour is priced per square foot, counting 32 per sheet.
        QTest::newRow("floor sheathing") << ExpectedFields{
            FIELD(flosheet_sheet_wood_cost, 750),  // 50 x 15
            FIELD(flosheet_sheet_labor_cost, 700), // 50 x 32 sq ft x .4375
            FIELD(flosheet_other_labor_cost, 575), // 100 x 5.75
            FIELD(flosheet_other_wood_cost, 525),  // 100 x 5.25
        };
        // A 4X9 sheet's labour also counts 32 square feet and not 36: 30 x 32 x .6875 = 660.
        QTest::newRow("siding") << ExpectedFields{
            FIELD(siding_4x8_wood_cost, 640),     // 40 x 16
            FIELD(siding_4x8_labor_cost, 720),    // 40 x 32 x .5625
            FIELD(siding_4x9_wood_cost, 510),     // 30 x 17
            FIELD(siding_4x9_labor_cost, 660),    // 30 x 32 x .6875
            FIELD(siding_other_labor_cost, 1350), // 200 x 6.75
            FIELD(siding_other_wood_cost, 1250),  // 200 x 6.25
        };
        // Sheet areas are 32, 40 and 48 square feet. Walls and ceilings share the same sheet
        // prices and the one labour rate per thickness, .25 for 1/2 inch and .375 for 5/8 inch.
        QTest::newRow("sheetrock") << ExpectedFields{
            FIELD(sheetrock_walls_half_4x8_cost, 85),               // 10 x 8.50
            FIELD(sheetrock_walls_half_4x8_labor, 80),              // 10 x 32 x .25
            FIELD(sheetrock_walls_half_4x10_cost, 115.5),           // 11 x 10.50
            FIELD(sheetrock_walls_half_4x10_labor, 110),            // 11 x 40 x .25
            FIELD(sheetrock_walls_half_4x12_cost, 150),             // 12 x 12.50
            FIELD(sheetrock_walls_half_4x12_labor, 144),            // 12 x 48 x .25
            FIELD(sheetrock_walls_five_eighths_4x8_cost, 123.5),    // 13 x 9.50
            FIELD(sheetrock_walls_five_eighths_4x8_labor, 156),     // 13 x 32 x .375
            FIELD(sheetrock_walls_five_eighths_4x10_cost, 161),     // 14 x 11.50
            FIELD(sheetrock_walls_five_eighths_4x10_labor, 210),    // 14 x 40 x .375
            FIELD(sheetrock_walls_five_eighths_4x12_cost, 202.5),   // 15 x 13.50
            FIELD(sheetrock_walls_five_eighths_4x12_labor, 270),    // 15 x 48 x .375
            FIELD(sheetrock_ceiling_half_4x8_cost, 136),            // 16 x 8.50
            FIELD(sheetrock_ceiling_half_4x8_labor, 128),           // 16 x 32 x .25
            FIELD(sheetrock_ceiling_half_4x10_cost, 178.5),         // 17 x 10.50
            FIELD(sheetrock_ceiling_half_4x10_labor, 170),          // 17 x 40 x .25
            FIELD(sheetrock_ceiling_half_4x12_cost, 225),           // 18 x 12.50
            FIELD(sheetrock_ceiling_half_4x12_labor, 216),          // 18 x 48 x .25
            FIELD(sheetrock_ceiling_five_eighths_4x8_cost, 180.5),  // 19 x 9.50
            FIELD(sheetrock_ceiling_five_eighths_4x8_labor, 228),   // 19 x 32 x .375
            FIELD(sheetrock_ceiling_five_eighths_4x10_cost, 230),   // 20 x 11.50
            FIELD(sheetrock_ceiling_five_eighths_4x10_labor, 300),  // 20 x 40 x .375
            FIELD(sheetrock_ceiling_five_eighths_4x12_cost, 283.5), // 21 x 13.50
            FIELD(sheetrock_ceiling_five_eighths_4x12_labor, 378),  // 21 x 48 x .375
        };
        // Paint is priced by the gallon but its labour by the square foot.
        QTest::newRow("paint") << ExpectedFields{
            FIELD(paint_interior_paint_cost, 264), // 12 gal x 22
            FIELD(paint_interior_labor_cost, 200), // .078125 x 2560 sq ft
            FIELD(paint_exterior_paint_cost, 252), // 9 x 28
            FIELD(paint_exterior_labor_cost, 210), // .109375 x 1920
        };
        QTest::newRow("roof sheathing") << ExpectedFields{
            FIELD(roofsheet_sheet_cost, 630),         // 45 x 14
            FIELD(roofsheet_labor_cost, 450),         // 45 x 32 x .3125
            FIELD(roofsheet_other_wood_cost, 637.5),  // 150 x 4.25
            FIELD(roofsheet_other_labor_cost, 712.5), // 150 x 4.75
        };
        // The tar paper area is written by the recomputation at 100 square feet a square, and the
        // paper labour rate of 7.75 enters nowhere.
        QTest::newRow("roofing") << ExpectedFields{
            FIELD(roofing_roofing_cost, 1500),    // 25 squares x 60
            FIELD(roofing_labor_cost, 1000),      // 25 x 40
            FIELD(roofing_tar_paper_sqft, 2500),  // 25 x 100
            FIELD(roofing_tar_paper_cost, 312.5), // 2500 x .125
        };
        QTest::newRow("rafters") << ExpectedFields{
            FIELD(rafter_section1_wood_cost, 900),   // 480 x 1.875
            FIELD(rafter_section1_labor_cost, 1020), // 480 x 2.125
            FIELD(rafter_section2_wood_cost, 600),   // 320 x 1.875
            FIELD(rafter_section2_labor_cost, 680),  // 320 x 2.125
        };
        QTest::newRow("basement") << ExpectedFields{
            FIELD(basement_excavation_cost, 700), // 10 h x 70
            FIELD(basement_labor_cost, 300),      // 10 h x 30
        };
        QTest::newRow("trench") << ExpectedFields{
            FIELD(trench_excavation_cost, 390), // 6 h x 65
            FIELD(trench_labor_cost, 150),      // 6 h x 25
        };
        // The devices take one gang box per outlet and switch, 30 + 12 = 42. elect_labor is
        // 171.875 + 187.5 + 53.125 + 38 + 23 + 105 = 578.5 plus 175 extra. elect_cost is wire
        // material 333.5 + panel wire 95 + devices 198.375 + other panel 450 = 1076.875.
        QTest::newRow("electrical") << ExpectedFields{
            FIELD(elect_devices_cost, 198.375),   // 42 x .9375 + 3.50 x 30 + 4.50 x 12
            FIELD(elect_labor_14, 171.875),       // .34375 x 500
            FIELD(elect_labor_12, 187.5),         // .46875 x 400
            FIELD(elect_labor_10, 53.125),        // .53125 x 100
            FIELD(elect_labor_8, 38),             // .59375 x 64
            FIELD(elect_labor_6, 23),             // .71875 x 32
            FIELD(elect_panel_wire_labor, 105),   // 2.625 x 40
            FIELD(elect_labor, 753.5),            // the six labours + 175 extra
            FIELD(elect_material_14, 109.375),    // .21875 x 500
            FIELD(elect_material_12, 112.5),      // .28125 x 400
            FIELD(elect_material_10, 40.625),     // .40625 x 100
            FIELD(elect_material_8, 42),          // .65625 x 64
            FIELD(elect_material_6, 29),          // .90625 x 32
            FIELD(elect_panel_wire_material, 95), // 2.375 x 40
            FIELD(elect_cost, 1076.875),          // the wires, devices, panel wire + 450 other panel
            FIELD(elect_panel_200_cost, 400),     // as it stands
            FIELD(elect_stove_cost, 95),          // as it stands
        };
        // The pipe figures are lengths times rates; the totals add the fixtures as they stand,
        // with plumbing_labor = 515 + 535 and plumbing_cost = 1940 + 635.
        QTest::newRow("plumbing") << ExpectedFields{
            FIELD(plumbing_abs_1_5_material, 63.75), // 1.0625 x 60
            FIELD(plumbing_abs_2_material, 105),     // 1.3125 x 80
            FIELD(plumbing_abs_3_material, 62.5),    // 1.5625 x 40
            FIELD(plumbing_abs_4_material, 36.25),   // 1.8125 x 20
            FIELD(plumbing_copper_material, 367.5),  // 3.0625 x 120
            FIELD(plumbing_abs_1_5_labor, 101.25),   // 1.6875 x 60
            FIELD(plumbing_abs_2_labor, 65),         // .8125 x 80
            FIELD(plumbing_abs_3_labor, 47.5),       // 1.1875 x 40
            FIELD(plumbing_abs_4_labor, 28.75),      // 1.4375 x 20
            FIELD(plumbing_copper_labor, 292.5),     // 2.4375 x 120
            FIELD(plumbing_labor, 1050),             // 515 fixtures + 535 pipes
            FIELD(plumbing_cost, 2575),              // 1940 fixtures + 635 pipes
            FIELD(plumbing_toilet_material, 260),    // as it stands
            FIELD(plumbing_toilet_labor, 95),        // as it stands
        };
    }
    // Fills the whole house for every row and checks only that row's fields, gathering each
    // mismatch before the single verdict.
    void every_trade_repriced() {
        QFETCH(ExpectedFields, fields);
        priced_house(estimate_module::estimate(), estimate_module::costs());
        // recompute_estimate returns false on failure, as the error slot checks, so a failure here
        // stops before the fields are read.
        QVERIFY(estimate_module::recompute_estimate());
        QStringList wrong;
        // An exact != is used; the binary-fraction rates keep every product exact, so any
        // difference points to a wrong rate, quantity or formula.
        for (const Expected& f : fields)
            if (f.value(estimate_module::estimate()) != f.expected)
                wrong << QStringLiteral("%1 = %2, not %3")
                             .arg(QLatin1String(f.field))
                             .arg(f.value(estimate_module::estimate()), 0, 'g', 12)
                             .arg(f.expected, 0, 'g', 12);
        // The 12 significant digits in the message are enough to tell .375 from .3755 when reading
        // a failure.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // The totals of the same house, from the partial sums worked out from the trade values above.
    void partial_sums_and_totals() {
        // Prices the same house and checks the totals the recomputation writes against sums built
        // from the per-trade figures.
        house_estimate& e = estimate_module::estimate();
        priced_house(e, estimate_module::costs());
        QVERIFY(estimate_module::recompute_estimate());
        // The groups are sums of the expected trade fields: the first is concretes 3696, slab mesh
        // 250, block 1000, grout 440, stucco mesh 90 and the footing, stem wall and block rebar
        // 695, giving 6171.
        const double materials[] = {
            6171,    // footing, stem wall, slab, block, grout and stucco mesh
            3418,    // ceiling and wall wood, wall insulation, rebar, block grout
            5545,    // floor joists, floor sheathing, 4X8 and 4X9 siding
            2087.5,  // other siding and the wall sheetrock
            1233.5,  // ceiling sheetrock
            3080,    // roof sheathing and roofing with its paper
            2590,    // rafters, basement and trench machines
            626.875, // wires, devices, panel wire
            910,     // the six panels as they stand
            3532,    // plumbing, ceiling and floor insulation
            1296,    // paint and stucco
            95,      // the stove, wired
            0,       // the dryer, not wired: left out
            105,     // the water heater, wired
        };
        // Only the two grand sums of these arrays enter the checks, so a group may be split
        // differently as long as the sums hold.
        const double labour[] = {
            9156,   // stem wall, footing, slab, block, grout, ceiling and wall wood, floor joists
            4870,   // floor sheathing, siding, rebar, stucco, paint
            970,    // wall sheetrock
            1420,   // ceiling sheetrock
            4312.5, // roof sheathing, roofing, rafters, basement, trench
            1803.5, // plumbing and electrical
        };
        double trade_materials = 0;
        for (double m : materials)
            trade_materials += m;
        double trade_labour = 0;
        for (double l : labour)
            trade_labour += l;
        // These two checks guard the hand arithmetic of the arrays before it is used in the totals
        // below.
        QCOMPARE(trade_materials, 30689.875);
        QCOMPARE(trade_labour, 22532.0);

        // Items 10p and p + .50 for p = 1 to 50; user rows 3 + 6.5 + (nothing) + 3 x (4 + ... + 10), labour 1 + ...
        // + 10.
        QCOMPARE(double(e.estimate1_general_materials_total), 12750 + 156.5);
        QCOMPARE(double(e.estimate1_general_labor_total), 1300 + 55.0);
        QCOMPARE(double(e.materials_total), 57.5);  // 2 x 10 + 3 x 12.5, then a row without a price
        QCOMPARE(double(e.labor_mat_total), 160.0); // 4 x 25 + 2 x 30, then a row priced 0
        QCOMPARE(double(e.shared_grid_row), 3.0);
        // 160 + 22532 + 1355 = 24047.
        QCOMPARE(double(e.estimate1_labor_total), 160 + trade_labour + 1355);
        // 12906.5 + 30689.875 + 57.5 = 43653.875.
        QCOMPARE(double(e.estimate1_materials_total), 12906.5 + trade_materials + 57.5);
        // Labour 24047 plus materials 43653.875 gives 67700.875.
        QCOMPARE(double(e.estimate1_grand_total), 67700.875);
    }

    // Each row pairs a Setup that writes a few quantities or rates with a Result that reads one
    // field after the recomputation.
    void reprices_from_quantities_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Result>("result");
        QTest::addColumn<double>("expected");
        // The stale 1234 must be replaced by 10 x 90 = 900, so the cost is worked out from the
        // quantity and not kept.
        QTest::newRow("footing concrete at a new price") << Setup([](auto& e, auto& c) {
            e.footing_concrete_yards = 10;
            e.footing_concrete_cost = 1234;
            c.cost_concrete_footings_per_yard = 90;
        }) << Result([](auto& e) { return e.footing_concrete_cost; })
                                                         << 900.0;
        // Used by two rows: 48 inches x 10 bars / 12 = 40 feet, plus 100 horizontal gives 140
        // feet, so material is 140 x .25 = 35 and labour 140 x .5 = 70.
        auto rebar = [](house_estimate& e, house_unit_costs& c) {
            e.rebar_vertical_bar_length = 48;
            e.rebar_vertical_bars = 10;
            e.rebar_horizontal_feet = 100;
            c.cost_rebar_other_per_foot = 0.25;
            c.cost_rebar_other_labor_per_foot = 0.5;
        };
        QTest::newRow("rebar material") << Setup(rebar) << Result([](auto& e) { return e.rebar_rebar_cost; }) << 35.0;
        QTest::newRow("rebar labour") << Setup(rebar) << Result([](auto& e) { return e.rebar_labor_cost; }) << 70.0;
        // 10 sheets x 32 x .25 = 80, where 36 square feet would give 90.
        QTest::newRow("4X9 siding labour counts 32 sq ft") << Setup([](auto& e, auto& c) {
            e.siding_4x9_sheets = 10;
            c.cost_siding_4x9_labor_per_sqft = 0.25;
        }) << Result([](auto& e) { return e.siding_4x9_labor_cost; })
                                                           << 80.0;
        // 5 sheets x 48 square feet x .30 = 72.
        QTest::newRow("sheetrock 4X12 labour") << Setup([](auto& e, auto& c) {
            e.sheetrock_walls_half_4x12_sheets = 5;
            c.rockcost_half_labor_per_sqft = 0.30;
        }) << Result([](auto& e) { return e.sheetrock_walls_half_4x12_labor; })
                                               << 72.0;
        // The expected value is the double product 3 x 0.1, so the field has to be worked out at
        // double precision.
        QTest::newRow("sheetrock material kept as a double") << Setup([](auto& e, auto& c) {
            e.sheetrock_walls_half_4x12_sheets = 3;
            c.rockcost_half_4x12_per_sheet = 0.1;
        }) << Result([](auto& e) { return e.sheetrock_walls_half_4x12_cost; })
                                                             << 3 * 0.1;
        // 12.5 squares x 100 = 1250 replaces the stale 7.
        QTest::newRow("tar paper follows the squares") << Setup([](auto& e, auto&) {
            e.roofing_squares = 12.5;
            e.roofing_tar_paper_sqft = 7;
        }) << Result([](auto& e) { return e.roofing_tar_paper_sqft; })
                                                       << 1250.0;
        // The R19 cost was never set above 0, so it stays 0 although the area and rate are given.
        QTest::newRow("zero insulation cost stays zero") << Setup([](auto& e, auto& c) {
            e.ceiling_one_insulation_sqft = 500;
            c.insulat_cost_r19_per_sqft = 1.5;
        }) << Result([](auto& e) { return e.ceiling_one_r19_cost; })
                                                         << 0.0;
        // The cost is above 0, so it is repriced: 200 x .75 = 150.
        QTest::newRow("insulation cost above zero follows the price") << Setup([](auto& e, auto& c) {
            e.flojoist_two_insulation_sqft = 200;
            e.flojoist_two_r11_cost = 1;
            c.insulat_cost_r11_per_sqft = 0.75;
        }) << Result([](auto& e) { return e.flojoist_two_r11_cost; }) << 150.0;
        // No cost flag is set, yet 100 x 1.25 = 125 is written.
        QTest::newRow("wall insulation always repriced") << Setup([](auto& e, auto& c) {
            e.woodwall_2x6_insulation_sqft = 100;
            c.insulat_cost_r19_per_sqft = 1.25;
        }) << Result([](auto& e) { return e.woodwall_2x6_insulation_cost; })
                                                         << 125.0;
        // The plumbing cost stays at the 300 already stored; two toilets at 500 each are not used.
        QTest::newRow("new fixture price changes nothing") << Setup([](auto& e, auto& c) {
            e.plumbing_toilet_material = 300;
            e.plumbing_toilets = 2;
            c.plumcost_toilet_each = 500;
        }) << Result([](auto& e) { return e.plumbing_cost; })
                                                           << 300.0;
        // 300 as it stands plus 40 feet x 2.5 = 400.
        QTest::newRow("new pipe price changes the plumbing cost") << Setup([](auto& e, auto& c) {
            e.plumbing_toilet_material = 300;
            e.plumbing_abs_3_feet = 40;
            c.plumcost_abs_3in_per_foot = 2.5;
        }) << Result([](auto& e) { return e.plumbing_cost; }) << 400.0;
        // 250 extra plus 100 feet x .5 = 300 of wire labour.
        QTest::newRow("extra electrical labour in the labour total") << Setup([](auto& e, auto& c) {
            e.elect_extra_labor_cost = 250;
            e.elect_feet_12 = 100;
            c.electcost_wire12_labor_per_foot = 0.5;
        }) << Result([](auto& e) { return e.estimate1_labor_total; }) << 300.0;
        // 30 boxes x 1 + 20 outlets x 2 + 10 switches x 3 = 100.
        QTest::newRow("devices: a box per outlet and switch") << Setup([](auto& e, auto& c) {
            e.elect_outlets = 20;
            e.elect_switches = 10;
            c.electcost_gang_box_each = 1;
            c.electcost_outlet_each = 2;
            c.electcost_switch_each = 3;
        }) << Result([](auto& e) { return e.elect_devices_cost; })
                                                              << 100.0;
        // A wired stove adds its 95 to the materials total.
        QTest::newRow("appliance circuit with flag 1 counts") << Setup([](auto& e, auto&) {
            e.elect_stove_cost = 95;
            e.elect_stove_wired = 1;
        }) << Result([](auto& e) { return e.estimate1_materials_total; })
                                                              << 95.0;
        // The dryer is not wired, so its 85 is left out and the materials total is 0.
        QTest::newRow("appliance circuit with flag 0 left out") << Setup([](auto& e, auto&) {
            e.elect_dryer_cost = 85;
            e.elect_dryer_wired = 0;
        }) << Result([](auto& e) { return e.estimate1_materials_total; })
                                                                << 0.0;
        // Each appliance is judged by its own flag: only the stove's 95 counts, and the water
        // heater's 105 does not.
        QTest::newRow("stove wired, water heater not: only the stove counts") << Setup([](auto& e, auto&) {
            e.elect_stove_cost = 95;
            e.elect_stove_wired = 1;
            e.elect_water_heater_cost = 105;
            e.elect_water_heater_wired = 0;
        }) << Result([](auto& e) { return e.estimate1_materials_total; }) << 95.0;
        // The stored 345 counts, and the table's 999 does not replace it.
        QTest::newRow("panel price as it stands") << Setup([](auto& e, auto& c) {
            e.elect_panel_200_cost = 345;
            c.electcost_panel_200a = 999;
        }) << Result([](auto& e) { return e.estimate1_materials_total; })
                                                  << 345.0;
        // 4500 + 300 of general items plus user rows 25 and "12.5" gives 4837.5.
        QTest::newRow("general items and user rows") << Setup([](auto& e, auto&) {
            e.form1_heating_cost = 4500;
            e.form1_molding_cost = 300;
            e.user_rows[3].cost = 25.0;
            e.user_rows[4].cost = QStringLiteral("12.5");
        }) << Result([](auto& e) { return e.estimate1_general_materials_total; })
                                                     << 4837.5;
        // Row 3 has no unit text, so the pass stops with 1 x 2 + 1 x 3 = 5 and never reaches row
        // 4.
        QTest::newRow("lists stop at the first zero unit cost") << Setup([](auto& e, auto&) {
            fill_list(e.materials_items, {{"1", "2"}, {"1", "3"}, {"4", ""}, {"1", "5"}});
        }) << Result([](auto& e) { return e.materials_total; }) << 5.0;
        // The wordy quantity "ten" adds nothing without stopping the pass. Then 2 x -3 = -6 and 3
        // x 4 = 12, which leaves 6.
        QTest::newRow("wordy quantity adds nothing, negative price subtracts") << Setup([](auto& e, auto&) {
            fill_list(e.labor_mat_items, {{"ten", "20"}, {"2", "-3"}, {"3", "4"}});
        }) << Result([](auto& e) { return e.labor_mat_total; }) << 6.0;
        // With two priced labour rows the pass stops at the empty row 3 and leaves the cursor
        // there.
        QTest::newRow("cursor left where the labour pass stopped") << Setup([](auto& e, auto&) {
            fill_list(e.labor_mat_items, {{"1", "2"}, {"1", "2"}});
        }) << Result([](auto& e) { return e.shared_grid_row; }) << 3.0;
        // With nothing in either list the cursor stays at row 1.
        QTest::newRow("empty lists leave the cursor at 1")
            << Setup([](auto&, auto&) {}) << Result([](auto& e) { return e.shared_grid_row; }) << 1.0;
        // Slab 20 x 160 = 3200 and 20 x 50 = 1000, blueprints labour 75 and a list row of 3 x 10 =
        // 30 add to 4305.
        QTest::newRow("grand total") << Setup([](auto& e, auto& c) {
            e.slab_concrete_yards = 20;
            c.cost_concrete_slab_per_yard = 160;
            c.cost_concrete_slab_labor_per_yard = 50;
            e.form1_blueprints_labor = 75;
            fill_list(e.materials_items, {{"3", "10"}});
        }) << Result([](auto& e) { return e.estimate1_grand_total; })
                                     << 4305.0;
    }
    // Checks the result, then copies the estimate and recomputes again. The second pass must give
    // the same figure and grand total, so recomputation may depend only on quantities and rates
    // and not on its own earlier outputs.
    void reprices_from_quantities() {
        QFETCH(Setup, setup);
        QFETCH(Result, result);
        QFETCH(double, expected);
        setup(estimate_module::estimate(), estimate_module::costs());
        QVERIFY(estimate_module::recompute_estimate());
        QCOMPARE(result(estimate_module::estimate()), expected);
        // A second call in a row changes nothing.
        const house_estimate once = estimate_module::estimate();
        QVERIFY(estimate_module::recompute_estimate());
        QCOMPARE(result(estimate_module::estimate()), result(once));
        QCOMPARE(estimate_module::estimate().estimate1_grand_total, once.estimate1_grand_total);
    }

    // Rows 1 to 101 each hold 1 x 2, yet the expected total is 200 = 100 x 2. The sum takes rows 1
    // to 100 and leaves row 101 out.
    void hundred_priced_rows_are_all_summed() {
        house_estimate& e = estimate_module::estimate();
        for (int r = 1; r <= 101; ++r) {
            e.materials_items[size_t(r)][2] = QStringLiteral("1");
            e.materials_items[size_t(r)][4] = QStringLiteral("2");
        }
        QVERIFY(estimate_module::recompute_estimate());
        QCOMPARE(e.materials_total, 200.0f);
    }

    // Each row sets inputs the recomputation must reject, with the message text it must show.
    void errors_leave_the_estimate_unchanged_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("description");
        // 1e30 yards x 1e20 gives 1e50, beyond what a single can hold.
        QTest::newRow("overflowing product") << Setup([](auto& e, auto& c) {
            e.grout_yards = 1e30f;
            c.cost_grout_per_yard = 1e20;
        }) << "Overflow";
        // 1e400 is beyond the largest double, near 1.8e308, so the cell cannot be read as a
        // number.
        QTest::newRow("list cell beyond double") << Setup([](auto& e, auto&) {
            e.materials_items[1][2] = QStringLiteral("1e400");
            e.materials_items[1][4] = QStringLiteral("1");
        }) << "Overflow";
        // Text in a user row's labour that is not a number must fail, unlike the empty Variant of
        // priced_house.
        QTest::newRow("user row text") << Setup([](auto& e, auto&) { e.user_rows[2].labor = QStringLiteral("n/a"); })
                                       << "Type mismatch";
    }
    // Seeds footing figures first: a good recomputation would turn the stored 5 into 10 x 90 = 900
    // and rewrite the 777 grand total. Both staying as they are shows that a failed pass writes
    // nothing back.
    void errors_leave_the_estimate_unchanged() {
        QFETCH(Setup, setup);
        QFETCH(QString, description);
        house_estimate& e = estimate_module::estimate();
        e.footing_concrete_yards = 10;
        e.footing_concrete_cost = 5;
        e.estimate1_grand_total = 777;
        estimate_module::costs().cost_concrete_footings_per_yard = 90;
        setup(e, estimate_module::costs());
        // Answers the error box; only the first message's text and critical icon are checked.
        fx->doubles.messages.expect(Answer::ok);
        QVERIFY(!estimate_module::recompute_estimate());
        QCOMPARE(fx->doubles.messages.shown.at(0).text, description);
        QCOMPARE(fx->doubles.messages.shown.at(0).icon, test_support::Icon::critical);
        QCOMPARE(e.footing_concrete_cost, 5.0f);
        QCOMPARE(e.estimate1_grand_total, 777.0f);
    }

    // A reset zeroes every trade number and include flag, the general items and the totals, and keeps only the
    // figures that follow from the unit costs or a window's own entries.
    void reset_clears_every_trade_figure_but_the_kept_ones() {
        // The fields a reset must leave non-zero; every other trade float and double must come
        // back as 0.
        const std::set<QString> kept = {"block_vertical_bar_length", "rebar_vertical_bar_length",
                                        "flosheet_other_wood_width", "roofsheet_other_used",
                                        "roofsheet_rafter_feet_sum", "roofsheet_wood_width",
                                        "siding_wood_width",         "elect_panel_wire_labor",
                                        "elect_material_14",         "elect_material_12",
                                        "elect_material_10",         "elect_material_8",
                                        "elect_material_6",          "elect_cost",
                                        "elect_other_amps",          "elect_labor"};
        house_estimate& e = estimate_module::estimate();
        // Counts up from 1 so that every trade field gets its own non-zero value before the reset.
        float n = 1;
        for (const auto& [name, member] : test_support::trade_floats())
            e.*member = n++;
        for (const auto& [name, member] : test_support::trade_doubles())
            e.*member = n++;
        for (const auto& [name, member] : test_support::include_flags())
            e.*member = 1;
        for (const general_item& item : general_items()) {
            e.*item.cost = 3;
            e.*item.labor = 4;
            e.*item.qty = 5;
        }
        e.estimate1_general_labor_total = 6;
        e.labor_mat_total = 7;
        estimate_module::reset_estimate();
        QStringList wrong;
        for (const auto& [name, member] : test_support::trade_floats())
            if ((e.*member == 0) == (kept.count(QLatin1String(name)) > 0)) wrong << QLatin1String(name);
        for (const auto& [name, member] : test_support::trade_doubles())
            if ((e.*member == 0) == (kept.count(QLatin1String(name)) > 0)) wrong << QLatin1String(name);
        for (const auto& [name, member] : test_support::include_flags())
            if (e.*member != 0) wrong << QLatin1String(name);
        // A general item is named once if any of its cost, labour or quantity survived.
        for (const general_item& item : general_items())
            if (e.*item.cost != 0 || e.*item.labor != 0 || e.*item.qty != 0) wrong << QLatin1String(item.list_name);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u", ")));
        QCOMPARE(e.estimate1_general_labor_total, 0.0f);
        QCOMPARE(e.labor_mat_total, 0.0f);
    }

    // The material total is stored as single after each group of the catalogue: 2^24 + 1 in the first group rounds
    // back to 2^24, and so does the 1 of the second group, where one sum in double would give 2^24 + 2.
    void material_and_labour_groups_are_stored_as_single() {
        // 2^24 = 16777216 is the point above which a single cannot hold every integer, so 2^24 + 1
        // rounds back to 2^24.
        house_estimate e;
        e.footing_concrete_cost = 16777216;
        e.footing_rebar_cost = 1;
        e.ceiling_one_wood_cost = 1;
        // Footing rebar's 1 is lost in the first group and the ceiling wood's 1 in the second,
        // which leaves 2^24.
        QCOMPARE(double(common::catalogue::add_up(e, catalogue().material_sums)), 16777216.0);
        e.ceiling_one_wood_cost = 2;
        // With 2 in the second group, 2^24 + 2 can be held by a single, so the sum becomes
        // 16777218.
        QCOMPARE(double(common::catalogue::add_up(e, catalogue().material_sums)), 16777218.0);
        house_estimate l;
        l.stemwall_labor_cost = 16777216;
        l.flojoist_two_labor_cost = 1;   // the first group's last term
        l.flosheet_other_labor_cost = 1; // the second group's first
        // Each 1 sits in a different group and each is rounded away when its group's sum is
        // stored, so the labour sum stays at 2^24.
        QCOMPARE(double(common::catalogue::add_up(l, catalogue().labour_sums)), 16777216.0);
        // An appliance counts only while it is wired with exactly 1.
        l.elect_stove_wired = 1;
        l.elect_stove_cost = 4;
        l.elect_dryer_wired = 2;
        l.elect_dryer_cost = 8;
        // Starting from 10, the stove wired with 1 adds 4 and the dryer flagged 2 adds nothing,
        // giving 14.
        QCOMPARE(double(common::catalogue::add_flagged(10, l, catalogue().wired_materials)), 14.0);
    }
};

REGISTER_TEST(TestRecompute)
} // namespace TEST_FILE_SCOPE

#include "test_recompute.moc"
