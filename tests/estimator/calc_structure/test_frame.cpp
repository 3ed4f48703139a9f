/*
 * Runs the shared calculator-frame checks over the twelve foundation and framing windows, and adds
 * a caption test and two tests of running sums. Each window is one calculator_window entry in
 * structure_windows(). An entry gives the main window's button and checkable action, the caption
 * and size, Enter links and tab order, and the price boxes. It also gives which prices Exit stores
 * or keeps, price formatting examples, and agreement cases whose typed boxes lead to costs that
 * are compared. The constructor hands the table to CalculatorFrameChecks, which checks each row.
 * The helpers above the table build each window's extras (what must be typed before Calculate
 * computes, what Clear leaves, what an empty Calculate says), and every_sum names the running sums
 * so the last test can seed them and watch for changes.
 */
#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/estimator/calc_structure/calc_helpers.h"
#include "tests/support/calc_frame_checks.h"
#include "tests/support/test_registry.h"

#include <QLabel>
#include <map>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace calc_test;
using test_support::house_number;
using test_support::house_numbers;
using test_support::house_price;
using test_support::house_prices;
using Costs = house_unit_costs;
using Estimate = house_estimate;

namespace {

// What a window needs typed before its buttons compute rather than refuse (a block size, a bucket, a spacing).
Boxes calculable(const QString& window) {
    // text1 holds the block width here; its refusal names the block width and focuses text1. The
    // block wall needs 8 in both width boxes and 16 in Text19, while grout needs only the two 8s.
    if (window == QLatin1String("block")) return {{"text1", "8"}, {"text2", "8"}, {"Text19", "16"}};
    if (window == QLatin1String("grout")) return {{"text1", "8"}, {"text2", "8"}};
    // The excavation windows need only the bucket size, which their refusal points to in Text5.
    if (window == QLatin1String("trench") || window == QLatin1String("basement")) return {{"Text5", "3"}};
    // A joist no longer than one span asks nothing.
    if (window == QLatin1String("flojoist") || window == QLatin1String("ceiling"))
        return {{"text1", "12"}, {"text3", "16"}};
    // 16 is one of the two stud spacings the wood-wall refusal accepts, 16 or 24.
    if (window == QLatin1String("woodwall")) return {{"text3", "16"}};
    // Windows not named above get nothing typed before their buttons.
    return {};
}

// Boxes that Clear leaves as they are: the part title, the ceiling's insulation name.
QStringList kept_by_clear(const QString& window) {
    // Both joist windows keep the part title in Text10 through Clear; the ceiling also keeps its
    // insulation name in Text11.
    if (window == QLatin1String("flojoist")) return {"Text10"};
    if (window == QLatin1String("ceiling")) return {"Text10", "Text11"};
    return {};
}

// Every running sum of the folder's windows, by window and name.
std::map<QString, float*> every_sum() {
    // The values are addresses of the live sums, so writing through them changes what the windows'
    // buttons read. std::map sorts the fourteen names, which fixes the order in which the last
    // test numbers them.
    return {{"footing.added_yards", &sums<footing_sums>().added_yards},
            {"footing.added_horizontal_feet", &sums<footing_sums>().added_horizontal_feet},
            {"stemwall.added_yards", &sums<stemwall_sums>().added_yards},
            {"stemwall.added_horizontal_feet", &sums<stemwall_sums>().added_horizontal_feet},
            {"slab.added_yards", &sums<slab_sums>().added_yards},
            {"slab.added_mesh_sqft", &sums<slab_sums>().added_mesh_sqft},
            {"flosheet.added_sheets", &sums<flosheet_sums>().added_sheets},
            {"flosheet.added_linear_feet", &sums<flosheet_sums>().added_linear_feet},
            {"block.added_count", &sums<block_sums>().added_count},
            {"block.added_horizontal_feet", &sums<block_sums>().added_horizontal_feet},
            {"block.added_grout_yards", &sums<block_sums>().added_grout_yards},
            {"grout.added_yards", &sums<grout_sums>().added_yards},
            {"trench.added_yards", &sums<trench_sums>().added_yards},
            {"basement.added_yards", &sums<basement_sums>().added_yards}};
}

// Copies the current values out, so a later snapshot can be compared with this one after the
// buttons have run.
std::map<QString, float> values_of(const std::map<QString, float*>& fields) {
    std::map<QString, float> values;
    for (const auto& [name, field] : fields)
        values[name] = *field;
    return values;
}

// What the frame checks need of each window beyond its row. The excavation windows clear their soil and
// machine-cost boxes to two blanks.
window_extras extras(const QString& window) {
    // Designated initializers must follow window_extras' declaration order; fields not named keep
    // their defaults.
    window_extras x = {.calm = calculable(window), .as_first_opened = true, .not_cleared = kept_by_clear(window)};
    if (window == QLatin1String("trench") || window == QLatin1String("basement"))
        x.cleared = {{"text9", "  "}, {"Text11", "  "}};
    return x;
}

// The same with what Calculate tells on an empty window and where it then puts the focus.
window_extras refusing(const QString& window, const QString& message, const QString& focus) {
    // Starts from extras, so the refusing windows keep their typed boxes and Clear expectations,
    // then adds the message that Calculate shows on an empty window and the control that receives
    // the focus.
    window_extras x = extras(window);
    x.empty_message = message;
    x.empty_focus = focus;
    return x;
}

// Each pair joins a control to where its Enter link leads. The measure boxes run text1 to text6
// and then Calculate, the price boxes text7 to text9 also end on Calculate, and Text10 links to
// itself.
const Links foundation_chain = {{"text1", "text2"},    {"text2", "text3"},    {"text3", "Text4"}, {"Text4", "Text5"},
                                {"Text5", "text6"},    {"text6", "Command1"}, {"text7", "Text8"}, {"Text8", "text9"},
                                {"text9", "Command1"}, {"Text10", "Text10"}};
// text3 has no link here. Trench and basement each append their own, because the basement has
// Text4 between text3 and Text5 and the trench does not.
const Links excavation_chain = {{"text1", "text2"}, {"text2", "text3"},    {"Text5", "text6"}, {"text6", "Command1"},
                                {"text7", "Text8"}, {"Text8", "Command1"}, {"text9", "text1"}, {"Text10", "Text10"}};
// Text5 has no link here. Each joist window appends how its Text5 continues through its insulation
// price box to Calculate, plus its own self-linked boxes.
const Links joist_chain = {{"text1", "text2"}, {"text2", "text3"}, {"text3", "Command1"}, {"Text4", "Text5"},
                           {"text6", "text7"}, {"text7", "Text8"}, {"Text8", "text9"},    {"text9", "text1"}};

// Shared by footing and stem wall: the six inputs, then Calculate, Add to, Clear (Command4) and
// Exit (Command3) last.
const QStringList foundation_tabs = {"text1", "text2",    "text3",    "Text4",    "Text5",
                                     "text6", "Command1", "Command2", "Command4", "Command3"};

// The foundation windows' worked runs: as the worked example, and uneven.
const Boxes uneven_run = {{"text1", "10.3"}, {"text2", "14"},  {"text3", "9.7"},   {"Text4", "3"},   {"Text5", "7"},
                          {"text6", "5.1"},  {"text7", ".37"}, {"Text8", "101.3"}, {"text9", "33.7"}};
// The same nine boxes as the foundation tests' worked example, which prices $130 of rebar, about
// $370 of concrete and $111 of labour.
const Boxes example = {{"text1", "100"}, {"text2", "12"},  {"text3", "12"},  {"Text4", "2"}, {"Text5", "24"},
                       {"text6", "18"},  {"text7", ".40"}, {"Text8", "100"}, {"text9", "30"}};
// The extra boxes for an added case: a second piece differing only in its 7.9 length in text1.
const Boxes longer = {{"text1", "7.9"}};

// Calculate rounds uneven bar feet once more before pricing them (see the foundation tests), so only its concrete
// and labour costs are compared there.
std::vector<agreement_case> foundation_agreements(const QString& window, const CostFields& costs) {
    // The worked example compares all three costs. The uneven run drops the first, the rebar cost,
    // through mid(1). The added case types uneven_run, uses the true flag and longer, and compares
    // all three again.
    return {{window + QStringLiteral(", worked example"), example, false, costs},
            {window + QStringLiteral(", uneven run"), uneven_run, false, costs.mid(1)},
            {window + QStringLiteral(", added runs"), uneven_run, true, costs, {}, {}, longer}};
}

// Uneven figures for the other windows' agreement cases; each set fills the boxes its window
// prices from.
const Boxes slab_boxes = {{"text1", "31.7"},  {"text2", "19.3"}, {"text3", "4.3"},
                          {"Text4", "117.3"}, {"Text5", "31.9"}, {"text9", ".17"}};
const Boxes floor_boxes = {{"text1", "31.7"}, {"text2", "19.3"}, {"text3", "5.5"}, {"Text4", "13.7"}, {"Text5", ".57"}};
// wall and uneven_wall fill the same eleven boxes with the same 8-by-8 width. wall uses the whole
// or simple figures whose block rebar agrees, while uneven_wall's case leaves the rebar cost out.
const Boxes wall = {{"text1", "8"},    {"text2", "8"},  {"Text19", "16"}, {"text3", "8"},
                    {"Text4", "20"},   {"Text5", "2"},  {"text6", "48"},  {"text7", ".5"},
                    {"Text8", "1.25"}, {"text9", "90"}, {"Text10", "1"}};
const Boxes uneven_wall = {{"text1", "8"},    {"text2", "8"},    {"Text19", "15.7"}, {"text3", "7.3"},
                           {"Text4", "19.1"}, {"Text5", "2"},    {"text6", "47"},    {"text7", ".47"},
                           {"Text8", "1.37"}, {"text9", "93.1"}, {"Text10", "1.13"}};
const Boxes grout_boxes = {{"text1", "8"},    {"text2", "6"},    {"text3", "7.3"},
                           {"Text4", "19.1"}, {"Text5", "93.7"}, {"text6", "41.3"}};
// trench_boxes skips Text4, which the trench's Enter chain also leaves out; pit fills Text4 for
// the basement.
const Boxes trench_boxes = {{"text1", "103.7"}, {"text2", "14"},   {"text3", "27.5"}, {"Text5", "3.3"},
                            {"text6", "31"},    {"text7", "87.5"}, {"Text8", "33.3"}};
const Boxes pit = {{"text1", "41.3"}, {"text2", "29.7"}, {"text3", "8.3"},  {"Text4", "7.5"},
                   {"Text5", "9.7"},  {"text6", "57"},   {"text7", "93.3"}, {"Text8", "31.7"}};
// area serves both joist windows, each adding its own insulation price box to it; walls serves
// both wood-wall sizes.
const Boxes area = {{"text1", "17.3"}, {"text2", "13.7"}, {"text3", "16"}, {"Text4", "1.37"}, {"Text5", ".83"}};
const Boxes walls = {{"text1", "23.7"}, {"text2", "8.5"}, {"text3", "16"},  {"Text4", "3"},   {"Text5", "2"},
                     {"text6", "1"},    {"text7", ".83"}, {"Text8", ".61"}, {"Text15", ".47"}};

// The foundation and framing calculators, one entry each.
const std::vector<calculator_window>& structure_windows() {
    // A function-local static, built on the first call and kept for the program's life, so the
    // reference returned stays valid wherever the checks hold it. In an agreement case the fields
    // are: the name, the boxes typed, whether pieces are added, and the costs compared. After
    // those come an empty slot, a list of option names, and the boxes that change for the added
    // piece. Block and grout change Text4 there instead of text1, because their text1 is the block
    // width.
    static const std::vector<calculator_window> windows = {
        {.name = "footing",
         .button = "button_foot",
         .item = "checkfoot",
         .caption = "Footings",
         .size = {445, 299},
         .reopened_price_box = "Text8",
         .reopened_price = house_price(&Costs::cost_concrete_footings_per_yard),
         .included = house_number(&Estimate::footing_included),
         .enter_chain = foundation_chain,
         .after_enter_on_calculate = "Command3",
         .tab_order = foundation_tabs,
         .price_boxes = {"text7", "Text8", "text9"},
         .stored_on_exit = house_prices(&Costs::cost_rebar_footing_per_foot, &Costs::cost_concrete_footings_per_yard,
                                        &Costs::cost_concrete_footings_labor_per_yard),
         .extras = extras("footing"),
         .price_examples = {{"thousands, single", "Text8", house_price(&Costs::cost_concrete_footings_per_yard), 1234.5,
                             "1,234.50"}},
         .agreements = foundation_agreements("footing", house_numbers(&Estimate::footing_rebar_cost,
                                                                      &Estimate::footing_concrete_cost,
                                                                      &Estimate::footing_labor_cost))},
        {.name = "stemwall",
         .button = "button_stem",
         .item = "checkstem",
         .caption = "Stem wall",
         .size = {411, 293},
         .reopened_price_box = "text9",
         .reopened_price = house_price(&Costs::cost_concrete_stemwall_labor_per_yard),
         .included = house_number(&Estimate::stemwall_included),
         .enter_chain = foundation_chain,
         .tab_order = foundation_tabs,
         .price_boxes = {"text7", "Text8", "text9"},
         .kept_on_exit = house_prices(&Costs::cost_rebar_stemwall_per_foot, &Costs::cost_concrete_stemwall_per_yard,
                                      &Costs::cost_concrete_stemwall_labor_per_yard),
         .extras = extras("stemwall"),
         .price_examples = {{"thousands, double", "text7", house_price(&Costs::cost_rebar_stemwall_per_foot), 1250.0,
                             "1,250.00"}},
         .agreements = foundation_agreements("stemwall", house_numbers(&Estimate::stemwall_rebar_cost,
                                                                       &Estimate::stemwall_concrete_cost,
                                                                       &Estimate::stemwall_labor_cost))},
        // The rebar window's results keep their tab stops.
        {.name = "rebar",
         .button = "button_rebar",
         .item = "checkrebar",
         .caption = "Rebar",
         .size = {420, 223},
         .reopened_price_box = "text7",
         .reopened_price = house_price(&Costs::cost_rebar_other_labor_per_foot),
         .included = house_number(&Estimate::rebar_included),
         .enter_chain = {{"text1", "text2"},
                         {"text2", "text3"},
                         {"text3", "Text4"},
                         {"Text4", "Text5"},
                         {"Text5", "Command1"},
                         {"text6", "text7"},
                         {"text7", "Command1"},
                         {"Text8", "text9"},
                         {"text9", "text1"},
                         {"Text11", "Text11"}},
         .tab_order = {"text1", "text2", "text3", "Text4", "Text5", "Command1", "Text12", "Command4", "Text8",
                       "Command3", "Text11", "text9"},
         .price_boxes = {"text6", "text7"},
         .stored_on_exit = house_prices(&Costs::cost_rebar_other_per_foot, &Costs::cost_rebar_other_labor_per_foot),
         .extras = extras("rebar"),
         .price_examples = {{"zero", "text6", house_price(&Costs::cost_rebar_other_per_foot), 0.0, ".00"}},
         .agreements = {{"rebar",
                         {{"text1", "17.3"},
                          {"text2", "93"},
                          {"text3", "3"},
                          {"Text4", "7"},
                          {"Text5", "13.3"},
                          {"text6", ".43"},
                          {"text7", ".29"}},
                         false,
                         house_numbers(&Estimate::rebar_rebar_cost, &Estimate::rebar_labor_cost)}}},
        {.name = "slab",
         .button = "button_slab",
         .item = "checkslab",
         .caption = "Concrete slab",
         .size = {393, 244},
         .reopened_price_box = "text9",
         .reopened_price = house_price(&Costs::cost_wire_mesh_slab_per_sqft),
         .included = house_number(&Estimate::slab_included),
         .enter_chain = {{"text1", "text2"},
                         {"text2", "text3"},
                         {"text3", "Command1"},
                         {"Text4", "Text5"},
                         {"Text5", "text9"},
                         {"text9", "Command1"},
                         {"text6", "Command1"},
                         {"text7", "Text8"},
                         {"Text8", "text1"},
                         {"Text10", "Text10"}},
         .after_enter_on_calculate = "Command1",
         .tab_order = {"text1", "text2", "text3", "Command1", "Command2", "Command4", "Command3"},
         .price_boxes = {"Text4", "Text5", "text9"},
         .stored_on_exit = house_prices(&Costs::cost_concrete_slab_per_yard, &Costs::cost_concrete_slab_labor_per_yard,
                                        &Costs::cost_wire_mesh_slab_per_sqft),
         .extras = extras("slab"),
         .price_examples = {{"below one", "text9", house_price(&Costs::cost_wire_mesh_slab_per_sqft), 0.5, ".50"},
                            {"millions", "Text4", house_price(&Costs::cost_concrete_slab_per_yard), 1234567.25,
                             "1,234,567.25"}},
         .agreements =
             {{"slab", slab_boxes, false,
               house_numbers(&Estimate::slab_mesh_cost, &Estimate::slab_concrete_cost, &Estimate::slab_labor_cost)},
              {"slab, added rectangles",
               slab_boxes,
               true,
               house_numbers(&Estimate::slab_mesh_cost, &Estimate::slab_concrete_cost, &Estimate::slab_labor_cost),
               {},
               {},
               longer}}},
        // The price boxes of the floor sheathing take no part in Enter (nor does its board width, hidden at
        // load). The board width is hidden in the 4X8 mode; "Other" is reached with the arrow keys.
        {.name = "flosheet",
         .button = "button_floorsheet",
         .item = "checkflrsheet",
         .caption = "Floor sheet",
         .size = {401, 198},
         .reopened_price_box = "Text5",
         .reopened_price = house_price(&Costs::cost_floor_sheeting_labor_per_sqft),
         .included = house_number(&Estimate::flosheet_included),
         .enter_chain = {{"text1", "text2"},
                         {"text2", "Command1"},
                         {"Text4", "Text4"},
                         {"Text5", "Text5"},
                         {"text6", "text7"},
                         {"text7", "text7"},
                         {"Text8", "text1"}},
         .after_enter_on_calculate = "Command3",
         .tab_order = {"text1", "text2", "Option1", "Command1", "Command2", "Command4", "Command3"},
         .price_boxes = {"Text4", "Text5"},
         .kept_on_exit =
             house_prices(&Costs::cost_floor_sheeting_per_sheet, &Costs::cost_floor_sheeting_labor_per_sqft),
         .extras = extras("flosheet"),
         .price_examples = {{"floor sheets", "Text4", house_price(&Costs::cost_floor_sheeting_per_sheet), 1250.0,
                             "1,250.00"}},
         .agreements = {{"flosheet, 4X8", floor_boxes, false,
                         house_numbers(&Estimate::flosheet_sheet_wood_cost, &Estimate::flosheet_sheet_labor_cost)},
                        {"flosheet, 4X8 added",
                         floor_boxes,
                         true,
                         house_numbers(&Estimate::flosheet_sheet_wood_cost, &Estimate::flosheet_sheet_labor_cost),
                         {},
                         {},
                         longer},
                        {"flosheet, boards",
                         floor_boxes,
                         false,
                         house_numbers(&Estimate::flosheet_other_wood_cost, &Estimate::flosheet_other_labor_cost),
                         {},
                         {"Option2"}},
                        {"flosheet, boards added",
                         floor_boxes,
                         true,
                         house_numbers(&Estimate::flosheet_other_wood_cost, &Estimate::flosheet_other_labor_cost),
                         {},
                         {"Option2"},
                         longer}}},
        // As in the footing, the block wall holds its bar feet in the single cost field before pricing them, so
        // uneven bar feet may differ in the last place; its blocks and grout agree.
        {.name = "block",
         .button = "button_block",
         .item = "checkblock",
         .caption = "Block wall",
         .size = {401, 327},
         .reopened_price_box = "Text10",
         .reopened_price = house_price(&Costs::cost_block_labor_each),
         .included = house_number(&Estimate::block_included),
         .enter_chain = {{"text1", "text2"},
                         {"text2", "Text19"},
                         {"Text19", "text3"},
                         {"text3", "Text4"},
                         {"Text4", "Text5"},
                         {"Text5", "text6"},
                         {"text6", "Command1"},
                         {"text7", "Command1"},
                         {"Text8", "text9"},
                         {"text9", "Text10"},
                         {"Text10", "Command1"},
                         {"Text11", "Text11"}},
         .after_enter_on_calculate = "Command3",
         .tab_order = {"text1", "text2", "Text19", "text3", "Text4", "Text5", "text6", "Option1", "Command1",
                       "Command2", "Option2", "Command4", "Command3"},
         .price_boxes = {"text7", "Text8", "text9", "Text10"},
         .stored_on_exit = house_prices(&Costs::cost_rebar_blockwall_per_foot, &Costs::cost_block_each,
                                        &Costs::cost_grout_block_per_yard, &Costs::cost_block_labor_each),
         .extras = refusing("block", "Block width incorrect or empty. Use 4, 6, 8 or 12.", "text1"),
         .price_examples = {{"blocks", "Text8", house_price(&Costs::cost_block_each), 1250.0, "1,250.00"}},
         .agreements = {{"block, worked example", wall, false,
                         house_numbers(&Estimate::block_block_cost, &Estimate::block_labor_cost,
                                       &Estimate::block_grout_cost, &Estimate::block_rebar_cost)},
                        {"block, uneven piece", uneven_wall, false,
                         house_numbers(&Estimate::block_block_cost, &Estimate::block_labor_cost,
                                       &Estimate::block_grout_cost)},
                        {"block, added pieces",
                         uneven_wall,
                         true,
                         house_numbers(&Estimate::block_block_cost, &Estimate::block_labor_cost,
                                       &Estimate::block_grout_cost),
                         {},
                         {},
                         {{"Text4", "7.9"}}}}},
        {.name = "grout",
         .button = "button_grout",
         .item = "checkgrout",
         .caption = "Grout",
         .size = {404, 197},
         .reopened_price_box = "Text5",
         .reopened_price = house_price(&Costs::cost_grout_per_yard),
         .included = house_number(&Estimate::grout_included),
         .enter_chain = {{"text1", "text2"},
                         {"text2", "text3"},
                         {"text3", "Text4"},
                         {"Text4", "Command1"},
                         {"Text5", "text6"},
                         {"text6", "Command1"},
                         {"text7", "Text8"},
                         {"Text8", "text9"},
                         {"text9", "text1"}},
         .after_enter_on_calculate = "Command3",
         .tab_order = {"text1", "text2", "text3", "Text4", "Command1", "Command2", "Command4", "Command3"},
         .price_boxes = {"Text5", "text6"},
         .stored_on_exit = house_prices(&Costs::cost_grout_per_yard, &Costs::cost_grout_labor_per_yard),
         .extras = refusing("grout", "Block width incorrect. Use 4, 6, 8, or 12.", "text1"),
         .price_examples = {{"grout", "text6", house_price(&Costs::cost_grout_labor_per_yard), 2345.5, "2,345.50"}},
         .agreements = {{"grout", grout_boxes, false,
                         house_numbers(&Estimate::grout_grout_cost, &Estimate::grout_labor_cost)},
                        {"grout, added pieces",
                         grout_boxes,
                         true,
                         house_numbers(&Estimate::grout_grout_cost, &Estimate::grout_labor_cost),
                         {},
                         {},
                         {{"Text4", "7.9"}}}}},
        {.name = "trench",
         .button = "button_trench",
         .item = "checktrench",
         .caption = "Trench ",
         .size = {409, 216},
         .reopened_price_box = "text7",
         .reopened_price = house_price(&Costs::cost_trench_tractor_per_hour),
         .included = house_number(&Estimate::trench_included),
         .enter_chain = excavation_chain + Links{{"text3", "Text5"}},
         .after_enter_on_calculate = "Command1",
         .tab_order = {"text1", "text2", "text3", "Text5", "text6", "Command1", "Command2", "Command4", "Command3"},
         .price_boxes = {"text7", "Text8"},
         .kept_on_exit = house_prices(&Costs::cost_trench_tractor_per_hour, &Costs::cost_trench_labor_per_hour),
         .extras = refusing("trench", "Must input a value for the bucket size.", "Text5"),
         .price_examples = {{"trench", "text7", house_price(&Costs::cost_trench_tractor_per_hour), 1250.0, "1,250.00"}},
         .agreements = {{"trench", trench_boxes, false,
                         house_numbers(&Estimate::trench_excavation_cost, &Estimate::trench_labor_cost)},
                        {"trench, added runs",
                         trench_boxes,
                         true,
                         house_numbers(&Estimate::trench_excavation_cost, &Estimate::trench_labor_cost),
                         {},
                         {},
                         longer}}},
        {.name = "basement",
         .button = "button_basement",
         .item = "checkbasement",
         .caption = "Basement excavation",
         .size = {402, 233},
         .reopened_price_box = "Text8",
         .reopened_price = house_price(&Costs::cost_basement_labor_per_hour),
         .included = house_number(&Estimate::basement_included),
         .enter_chain = excavation_chain + Links{{"text3", "Text4"}, {"Text4", "Text5"}},
         .after_enter_on_calculate = "Command3",
         .tab_order = {"text1", "text2", "text3", "Text4", "Text5", "text6", "Command1", "Command2", "Command4",
                       "Command3"},
         .price_boxes = {"text7", "Text8"},
         .kept_on_exit = house_prices(&Costs::cost_basement_tractor_per_hour, &Costs::cost_basement_labor_per_hour),
         .extras = refusing("basement", "Must input a valve for the bucket size.", "Text5"),
         .price_examples = {{"basement", "Text8", house_price(&Costs::cost_basement_labor_per_hour), 12345.75,
                             "12,345.75"}},
         .agreements = {{"basement", pit, false,
                         house_numbers(&Estimate::basement_excavation_cost, &Estimate::basement_labor_cost)},
                        {"basement, added pits",
                         pit,
                         true,
                         house_numbers(&Estimate::basement_excavation_cost, &Estimate::basement_labor_cost),
                         {},
                         {},
                         longer}}},
        // The joist calculators leave the focus where it was. The part title is a box Tab reaches; each part
        // option is a stop of its own.
        {.name = "flojoist",
         .button = "button_floorjost",
         .item = "checkflrjoist",
         .caption = "Floor joist",
         .size = {414, 290},
         .reopened_price_box = "Text5",
         .reopened_price = house_price(&Costs::cost_wood_floor_joist_labor_per_foot),
         .included = house_number(&Estimate::flojoist_included),
         .enter_chain = joist_chain +
                        Links{{"Text5", "Text11"}, {"Text11", "Command1"}, {"Text12", "Text12"}, {"Text13", "Text13"}},
         .after_enter_on_calculate = "Command3",
         .tab_order = {"text1", "text2", "text3", "Option1", "Option3", "Command1", "Text10", "Option6", "Option7",
                       "Command4", "Command3"},
         .price_boxes = {"Text4", "Text5", "Text11"},
         .kept_on_exit = house_prices(&Costs::cost_wood_floor_joist_per_foot,
                                      &Costs::cost_wood_floor_joist_labor_per_foot, &Costs::insulat_cost_r11_per_sqft),
         .extras = refusing("flojoist", "Joist spacing is incorrect. Use 12, 16 or 24.", "Command1"),
         .price_examples = {{"floor joists", "Text4", house_price(&Costs::cost_wood_floor_joist_per_foot), 1250.0,
                             "1,250.00"}},
         .agreements = {{"flojoist, area one, R11", area + Boxes{{"Text11", ".57"}}, false,
                         house_numbers(&Estimate::flojoist_one_wood_cost, &Estimate::flojoist_one_labor_cost,
                                       &Estimate::flojoist_one_r11_cost)},
                        {"flojoist, area two, R19",
                         area + Boxes{{"Text11", ".67"}},
                         false,
                         house_numbers(&Estimate::flojoist_two_wood_cost, &Estimate::flojoist_two_labor_cost,
                                       &Estimate::flojoist_two_r19_cost),
                         {},
                         {"Option7", "Option4"}}}},
        {.name = "ceiling",
         .button = "Command1",
         .item = "checkceiling",
         .caption = "Ceiling joist",
         .size = {412, 319},
         .reopened_price_box = "Text4",
         .reopened_price = house_price(&Costs::cost_wood_ceiling_joist_per_foot),
         .included = house_number(&Estimate::ceiling_included),
         .enter_chain = joist_chain + Links{{"Text5", "Text12"},
                                            {"Text12", "Command1"},
                                            {"Text13", "Text13"},
                                            {"text14", "text14"},
                                            {"Text11", "Text11"}},
         .after_enter_on_calculate = "Command3",
         .tab_order = {"text1", "text2", "text3", "Option1", "Option3", "Command1", "Option2", "Text10", "Option4",
                       "Option5", "Option6", "Command4", "Command3"},
         .price_boxes = {"Text4", "Text5", "Text12"},
         .kept_on_exit =
             house_prices(&Costs::cost_wood_ceiling_joist_per_foot, &Costs::cost_wood_ceiling_joist_labor_per_foot,
                          &Costs::insulat_cost_r19_per_sqft),
         .extras = refusing("ceiling", "Joist spacing is incorrect. Use 12, 16 or 24.", "Command1"),
         .price_examples = {{"ceiling insulation, single", "Text12", house_price(&Costs::insulat_cost_r19_per_sqft),
                             1234.5, "1,234.50"}},
         .agreements = {{"ceiling, area one, R19", area + Boxes{{"Text12", ".67"}}, false,
                         house_numbers(&Estimate::ceiling_one_wood_cost, &Estimate::ceiling_one_labor_cost,
                                       &Estimate::ceiling_one_r19_cost)},
                        {"ceiling, area two, other",
                         area + Boxes{{"Text12", ".73"}},
                         false,
                         house_numbers(&Estimate::ceiling_two_wood_cost, &Estimate::ceiling_two_labor_cost,
                                       &Estimate::ceiling_two_other_insulation_cost),
                         {},
                         {"Option6", "Option4"}}}},
        {.name = "woodwall",
         .button = "button_wall",
         .item = "checkwalls",
         .caption = "Wood wall",
         .size = {404, 335},
         .reopened_price_box = "Text15",
         .reopened_price = house_price(&Costs::insulat_cost_r11_per_sqft),
         .included = house_number(&Estimate::woodwall_included),
         .enter_chain = {{"text1", "text2"},
                         {"text2", "text3"},
                         {"text3", "Text4"},
                         {"Text4", "Text5"},
                         {"Text5", "text6"},
                         {"text6", "Command1"},
                         {"text7", "Text8"},
                         {"Text8", "Text15"},
                         {"Text15", "Command1"},
                         {"text9", "text9"},
                         {"Text18", "Text18"}},
         .after_enter_on_calculate = "Command1",
         .tab_order = {"text1", "text2", "text3", "Text4", "Text5", "text6", "Option1", "Option2", "Command1",
                       "Option3", "Option4", "Command4", "Command3"},
         .price_boxes = {"text7", "Text8", "Text15"},
         .kept_on_exit = house_prices(&Costs::cost_wood_2x4_wall_per_foot, &Costs::cost_wood_2x4_wall_labor_per_foot,
                                      &Costs::insulat_cost_r11_per_sqft),
         .extras = refusing("woodwall", "Stud spacing is incorrect. Use 16 or 24.", "text3"),
         .price_examples = {{"walls", "Text8", house_price(&Costs::cost_wood_2x4_wall_labor_per_foot), 3250.25,
                             "3,250.25"}},
         .agreements = {{"woodwall, 2x4", walls, false,
                         house_numbers(&Estimate::woodwall_2x4_wood_cost, &Estimate::woodwall_2x4_labor_cost,
                                       &Estimate::woodwall_2x4_insulation_cost)},
                        {"woodwall, 2x6",
                         walls,
                         false,
                         house_numbers(&Estimate::woodwall_2x6_wood_cost, &Estimate::woodwall_2x6_labor_cost,
                                       &Estimate::woodwall_2x6_insulation_cost),
                         {},
                         {"Option4"}}}},
    };
    // Footing, rebar, slab, block and grout list stored_on_exit, and the other seven list
    // kept_on_exit. Only stemwall and rebar name no after_enter_on_calculate. The price examples
    // expect thousands separators and two decimals, with nothing before the point below one (0.5
    // as .50, 0 as .00).
    return windows;
}

} // namespace

// The frame's rules over the foundation and framing calculators, row by row from their table, and what only
// these windows share.
class TestCalculatorFrame : public CalculatorFrameChecks {
    Q_OBJECT
public:
    // The base receives the house program and this table, and draws its row-by-row checks from
    // them.
    TestCalculatorFrame() : CalculatorFrameChecks(test_support::house_program(), structure_windows()) {}

private slots:
    // The captions carry the & accelerator marks: C, A, E and r.
    void captions_and_titles() {
        CalculatorFrame& w = open(QStringLiteral("footing"));
        const QList<QPair<QString, QString>> buttons = {
            {"Command1", "&Calculate"}, {"Command2", "&Add to"}, {"Command3", "&Exit"}, {"Command4", "Clea&r"}};
        for (const auto& [name, caption] : buttons)
            QCOMPARE(button(w, name.toLatin1())->text(), caption);
        // Exit sits on the Picture1 panel rather than directly on the frame.
        QCOMPARE(button(w, exit_button)->parentWidget(), static_cast<QWidget*>(w.panel()));
        QCOMPARE(w.panel()->objectName(), QStringLiteral("Picture1"));
        QCOMPARE(label_named(w, "Label5")->text(), QStringLiteral("Output"));
        QCOMPARE(label_named(w, "Label13")->text(), QStringLiteral("Cost"));
        // The "Cost" heading alone is checked for its 12-point bold font.
        QCOMPARE(label_named(w, "Label13")->font().pointSizeF(), 12.0);
        QVERIFY(label_named(w, "Label13")->font().bold());
        QCOMPARE(label_named(w, "label_Text4")->text(), QStringLiteral("Number of horizontal bars"));
        // The rebar window has no Add to button.
        QVERIFY(!has_button(open(QStringLiteral("rebar")), add_to_button));
    }

    // No window's buttons touch another calculator's running sums.
    void each_calculator_keeps_its_own_sums() {
        // The footing adds a 100-foot run of 2 bars, 200 feet, and stays open while stemwall, slab
        // and rebar each go through Calculate, Add to where present, Clear and Exit. Afterwards
        // the footing sums must be untouched, and a further 50 feet of 2 bars must land on 200 +
        // 100 = 300.
        CalculatorFrame& foot = open(QStringLiteral("footing"));
        type_all(foot, {{"text1", "100"}, {"text2", "12"}, {"text3", "12"}, {"Text4", "2"}});
        click(foot, add_to_button);
        const footing_sums kept = sums<footing_sums>();
        for (const char* window : {"stemwall", "slab", "rebar"}) {
            CalculatorFrame& w = open(window);
            type(w, "text1", "10");
            click(w, calculate_button);
            // Rebar has no Add to, so the click happens only where the button exists.
            if (has_button(w, add_to_button)) click(w, add_to_button);
            click(w, clear_button);
            click(w, exit_button);
        }
        QCOMPARE(sums<footing_sums>().added_yards, kept.added_yards);
        QCOMPARE(sums<footing_sums>().added_horizontal_feet, kept.added_horizontal_feet);
        type(foot, "text1", "50");
        click(foot, add_to_button);
        QCOMPARE(record().footing_horizontal_feet, 300.0f);
    }

    // No window's buttons touch another calculator's running sums: not the block wall's and the grout
    // calculator's grout, nor the footing's sums on the way out of the block wall or grout windows.
    void no_window_touches_another_s_sums_data() {
        using SumFields = QStringList;
        // own names the sums a window may change, and every other sum must come through unchanged.
        // options are clicked after Calculate, in the order given.
        QTest::addColumn<QString>("window");
        QTest::addColumn<SumFields>("own");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("footing") << "footing" << SumFields{"footing.added_yards", "footing.added_horizontal_feet"}
                                 << QStringList{};
        QTest::newRow("stemwall") << "stemwall" << SumFields{"stemwall.added_yards", "stemwall.added_horizontal_feet"}
                                  << QStringList{};
        QTest::newRow("slab") << "slab" << SumFields{"slab.added_yards", "slab.added_mesh_sqft"} << QStringList{};
        // Rebar and the three wood-framing windows own no sum, so all fourteen must stay as
        // seeded.
        QTest::newRow("rebar") << "rebar" << SumFields{} << QStringList{};
        QTest::newRow("flosheet") << "flosheet" << SumFields{"flosheet.added_sheets", "flosheet.added_linear_feet"}
                                  << QStringList{"Option2", "Option1"};
        // The block wall owns its grout yards; the grout window's own yards must not move when the
        // block wall runs.
        QTest::newRow("block") << "block"
                               << SumFields{"block.added_count", "block.added_horizontal_feet",
                                            "block.added_grout_yards"}
                               << QStringList{"Option2", "Option1"};
        QTest::newRow("grout") << "grout" << SumFields{"grout.added_yards"} << QStringList{};
        QTest::newRow("trench") << "trench" << SumFields{"trench.added_yards"} << QStringList{};
        QTest::newRow("basement") << "basement" << SumFields{"basement.added_yards"} << QStringList{};
        QTest::newRow("flojoist") << "flojoist" << SumFields{} << QStringList{"Option7", "Option5"};
        QTest::newRow("ceiling") << "ceiling" << SumFields{} << QStringList{"Option6", "Option4"};
        QTest::newRow("woodwall") << "woodwall" << SumFields{} << QStringList{"Option4", "Option2"};
    }
    void no_window_touches_another_s_sums() {
        QFETCH(QString, window);
        QFETCH(QStringList, own);
        QFETCH(QStringList, options);
        // Every sum holds something, so that a zeroing shows.
        const std::map<QString, float*> fields = every_sum();
        // Seeds the fourteen sums with 1 to 14 in name order: all different and nonzero, so a
        // zeroing, or one window writing another's sum, changes a value.
        float value = 1;
        for (const auto& [name, field] : fields)
            *field = value++;
        std::map<QString, float> expected = values_of(fields);
        CalculatorFrame& w = open(window);
        // text1 to text3 first get 10, 8 and 8, and calculable then overwrites what a window
        // needs, such as the joist windows' 12 and 16.
        type_all(w, {{"text1", "10"}, {"text2", "8"}, {"text3", "8"}});
        type_boxes(w, calculable(window));
        if (window == QLatin1String("block")) type(w, "Text4", "10");
        click(w, calculate_button);
        for (const QString& option : options)
            QTest::mouseClick(control(w, option.toLatin1()), Qt::LeftButton, {}, QPoint(4, 4));
        if (has_button(w, add_to_button)) click(w, add_to_button);
        click(w, clear_button);
        click(w, exit_button);
        // A window's own sums may legitimately change, so their expected values are taken as they
        // are now. at() finds each name, since every own name in the data is a key of every_sum.
        for (const QString& name : own)
            expected[name] = *fields.at(name);
        // One comparison of the whole maps covers all fourteen sums at once.
        QVERIFY(values_of(fields) == expected);
    }
};

REGISTER_TEST(TestCalculatorFrame)
} // namespace TEST_FILE_SCOPE

#include "test_frame.moc"
