/*
 * Describes each roof, finish and services calculator window of the estimator as one
 * calculator_window row, and hands that table to CalculatorFrameChecks together with
 * test_support::house_program(). The private slots then check what only these windows share. They
 * open windows through open(), type into boxes and click buttons, then read the results from
 * widgets, from the message double in fx (which records every message shown and answers from a
 * queue), and from program_records_with<...>().sums. Those sums are running totals held by the
 * program across windows, so the isolation tests seed them first and then check which window's
 * Clear or Add to changed them. Each *_data slot feeds its same-named test slot one row per
 * window, in the Qt Test manner.
 */
#include "estimator/calc_finish/sheetrock_arithmetic.h"
#include "estimator/calc_finish/siding_arithmetic.h"
#include "estimator/calc_finish/stucco_arithmetic.h"
#include "estimator/calc_foundation/foundation_arithmetic.h"
#include "estimator/calc_foundation/slab_arithmetic.h"
#include "estimator/calc_roof/roof_sheet_arithmetic.h"
#include "estimator/calc_roof/roofing_arithmetic.h"
#include "estimator/main_window/main_window.h"
#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/support/calc_frame_checks.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QLabel>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace calc_test;
using test_support::Answer;
using test_support::house_number;
using test_support::house_numbers;
using test_support::house_price;
using test_support::house_prices;
using test_support::Icon;
using Costs = house_unit_costs;
using Estimate = house_estimate;

namespace {

// The boxes that let each window calculate without a message: a standard spacing, a pitch within 1 to 12.
const Boxes rafter_calm = {{"Text5", "16"}};
// Text4 is the box that buttons_and_help finds "&Help" standing beside, so on the sheathing window
// this is the pitch, and 5 falls inside the range that the empty_message of the roofsheet row
// names.
const Boxes roofsheet_calm = {{"Text4", "5"}};
// Paint divides by its coverage.
const Boxes paint_calm = {{"text3", "350"}};

// The three roof calculators. buttons_and_help_data and the second half of
// each_roof_window_keeps_its_own_sums walk this list. Of the three, only "rafter" has no "&Add to"
// button.
const char* const roof_windows[] = {"rafter", "roofsheet", "roofing"};

// The worked roofs and walls of the agreement cases.
const Boxes roof = {{"text1", "41.3"}, {"text2", "23.7"}, {"text3", "13.3"}, {"Text4", "4.7"}};
// Two boxes shared by the siding, stucco, paint and sheetrock agreement rows; each row appends its
// own price boxes with Boxes addition.
const Boxes wall = {{"text1", "41.3"}, {"text2", "8.7"}};
// text6 is the roof-sheathing price per sheet, which is the window's reopened_price_box. text7 is
// its labour per square foot, as the roofsheet price example shows.
const Boxes sheet_prices = {{"text6", "13.37"}, {"text7", ".83"}};
// Text5 holds the roofing price per square, as the "roofing, zero" price example shows. text6
// holds the labour per square, which is the box the roofing row reopens with.
const Boxes roofing_prices = {{"Text5", "53.7"}, {"text6", "41.3"}};

// Outlets on #14, switches on #12, a water heater on #10, a 200 amp panel; the material total of the electrical
// window holds the panel and the heater, which the recomputation leaves to the totals.
QList<QPair<table_price, double>> electrical_prices() {
    using Priced = QPair<table_price, double>;
    // Each pair names a unit cost through house_price by its member pointer and gives the value it
    // should hold. The list goes into the elect row's extras.unit_costs because the electrical
    // window has no price_boxes. The 200 amp panel and the water heater are listed so that the
    // material total named in the comment above can be checked.
    return {Priced(house_price(&Costs::electcost_outlet_each), 1.37),
            Priced(house_price(&Costs::electcost_switch_each), 2.13),
            Priced(house_price(&Costs::electcost_gang_box_each), 0.83),
            Priced(house_price(&Costs::electcost_wire14_per_foot), 0.13),
            Priced(house_price(&Costs::electcost_wire14_labor_per_foot), 0.31),
            Priced(house_price(&Costs::electcost_wire12_per_foot), 0.17),
            Priced(house_price(&Costs::electcost_wire12_labor_per_foot), 0.37),
            Priced(house_price(&Costs::electcost_wire10_per_foot), 0.29),
            Priced(house_price(&Costs::electcost_wire10_labor_per_foot), 0.41),
            Priced(house_price(&Costs::electcost_panel_wire_per_foot), 3.7),
            Priced(house_price(&Costs::electcost_panel_wire_labor_per_foot), 1.9),
            Priced(house_price(&Costs::electcost_panel_200a), 437),
            Priced(house_price(&Costs::electcost_water_heater_each), 83.5)};
}
// Eleven unit costs for the plumbing row's extras.unit_costs. The ABS and copper entries pair with
// the plumbing agreement's estimate members: 1.5 inch material, 2 inch labour, 3 inch material, 4
// inch labour, and copper material and labour.
QList<QPair<table_price, double>> plumbing_prices() {
    using Priced = QPair<table_price, double>;
    // The kitchen sink has both a fixture and a labour price, while the shower stall has labour
    // only. A maintainer who adds a fixture to the agreement must add its prices here too.
    return {Priced(house_price(&Costs::plumcost_kitchen_sink_each), 213.7),
            Priced(house_price(&Costs::plumcost_kitchen_sink_labor_each), 97.3),
            Priced(house_price(&Costs::plumcost_bathroom_sink_each), 143.1),
            Priced(house_price(&Costs::plumcost_shower_stall_labor_each), 131),
            Priced(house_price(&Costs::plumcost_toilet_each), 171.3),
            Priced(house_price(&Costs::plumcost_abs_1_5in_per_foot), 1.37),
            Priced(house_price(&Costs::plumcost_abs_2in_labor_per_foot), 2.3),
            Priced(house_price(&Costs::plumcost_abs_3in_per_foot), 2.71),
            Priced(house_price(&Costs::plumcost_abs_4in_labor_per_foot), 3.3),
            Priced(house_price(&Costs::plumcost_copper_0_5in_per_foot), 1.13),
            Priced(house_price(&Costs::plumcost_copper_0_5in_labor_per_foot), 0.93)};
}

// The roof, finish and services calculators, one entry each. "&Help" takes no focus and so is no tab stop.
// Siding, paint and sheetrock store their prices in Calculate only; stucco's Exit stores its three.
const std::vector<calculator_window>& finish_windows() {
    // The function-local static is built once, on the first call, and the function always returns
    // that same vector by reference, so the table outlives the checks object that keeps it. The
    // designated initializers must follow the declaration order of calculator_window's members, as
    // C++ requires, so fields can be left out but never reordered. In every agreement row the
    // third member is true exactly in the rows whose names speak of "added" roofs, sheets, boards
    // or walls. The optional fifth member lists option buttons. Window names are kept exactly as
    // given, "shetrock" and "pluming" included, because open() and the data rows look windows up
    // by these strings.
    static const std::vector<calculator_window> windows = {
        // The rafter window divides by its spacing and checks it first; it reopens on section one.
        {.name = "rafter",
         .button = "button_rafter",
         .item = "checkrafter",
         .caption = "Rafters",
         .size = {516, 298},
         .reopened_price_box = "text7",
         .reopened_price = house_price(&Costs::cost_wood_rafter_labor_per_foot),
         .included = house_number(&Estimate::rafter_included),
         .enter_chain = {{"text1", "text2"},
                         {"text2", "text3"},
                         {"text3", "Text4"},
                         {"Text4", "Text5"},
                         {"Text5", "Command1"},
                         {"text6", "text7"},
                         {"text7", "Command1"},
                         {"Text8", "text9"},
                         {"text9", "text1"},
                         {"Text10", "Text10"},
                         {"Text12", "Text12"}},
         .tab_order = {"text1", "text2", "text3", "Text4", "Text5", "Option1", "Option2", "Option3", "Option4",
                       "Command1", "Command4", "Command3"},
         .price_boxes = {"text6", "text7"},
         .kept_on_exit = house_prices(&Costs::cost_wood_rafter_per_foot, &Costs::cost_wood_rafter_labor_per_foot),
         .extras = {.calm = rafter_calm,
                    .cleared = {{"text9", "  "}, {"Text11", "  "}, {"Text13", "Rafter section one"}},
                    .empty_message = "Rafter spacing is incorrect. Use 12, 16 or 24."},
         .reopening = window_extras{.calm = rafter_calm, .clicks = {"Option4"}},
         .price_examples = {{"rafter, below one", "text6", house_price(&Costs::cost_wood_rafter_per_foot), 0.5, ".50"}},
         .agreements = {{"rafter, section one", roof + Boxes{{"Text5", "16"}, {"text6", "1.37"}, {"text7", ".83"}},
                         false,
                         house_numbers(&Estimate::rafter_section1_wood_cost, &Estimate::rafter_section1_labor_cost)},
                        {"rafter, section two across",
                         roof + Boxes{{"Text5", "24"}, {"text6", "1.37"}, {"text7", ".83"}},
                         false,
                         house_numbers(&Estimate::rafter_section2_wood_cost, &Estimate::rafter_section2_labor_cost),
                         {"Option4", "Option2"}}}},
        // The sheathing window warns of a zero pitch; it reopens in sheet mode with the board width hidden.
        {.name = "roofsheet",
         .button = "button_roof",
         .item = "checkroof",
         .caption = "Roof sheet",
         .size = {516, 294},
         .reopened_price_box = "text6",
         .reopened_price = house_price(&Costs::cost_roof_sheeting_per_sheet),
         .included = house_number(&Estimate::roofsheet_included),
         .enter_chain = {{"text1", "text2"},
                         {"text2", "text3"},
                         {"text3", "Text4"},
                         {"Text4", "Command1"},
                         {"Option1", "Command1"},
                         {"Option2", "Option2"},
                         {"Option3", "text6"},
                         {"text6", "text7"},
                         {"text7", "Command1"},
                         {"Text8", "text9"},
                         {"text9", "text1"},
                         {"Text10", "Text10"}},
         .tab_order = {"text1", "text2", "text3", "Text4", "Option1", "Option2", "Option3", "Option4", "Command1",
                       "Command2", "Command4", "Command3"},
         .price_boxes = {"text6", "text7"},
         .stored_on_exit =
             house_prices(&Costs::cost_roof_sheeting_per_sheet, &Costs::cost_roof_sheeting_labor_per_sqft),
         .kept_on_exit =
             house_prices(&Costs::cost_roof_sheeting_other_per_foot, &Costs::cost_roof_sheeting_other_labor_per_foot),
         .extras = {.calm = roofsheet_calm,
                    .cleared = {{"text9", "   "}},
                    .empty_message = "Pitch of roof incorrect! Enter 1-12."},
         .reopening = window_extras{.calm = roofsheet_calm + Boxes{{"Text5", "6"}},
                                    .hidden_at_load = {"Text5"},
                                    .clicks = {"Option4"}},
         .price_examples = {{"roofsheet, thousands", "text7", house_price(&Costs::cost_roof_sheeting_labor_per_sqft),
                             1234.5, "1,234.50"}},
         .agreements = {{"roofsheet, sheets", roof + sheet_prices, false,
                         house_numbers(&Estimate::roofsheet_sheet_cost, &Estimate::roofsheet_labor_cost)},
                        {"roofsheet, added sheets", roof + sheet_prices, true,
                         house_numbers(&Estimate::roofsheet_sheet_cost, &Estimate::roofsheet_labor_cost)},
                        {"roofsheet, added boards",
                         roof + Boxes{{"Text5", "5.5"}, {"text6", ".37"}, {"text7", ".29"}},
                         true,
                         house_numbers(&Estimate::roofsheet_other_wood_cost, &Estimate::roofsheet_other_labor_cost),
                         {"Option4"}}}},
        {.name = "roofing",
         .button = "button_roofing",
         .item = "checkroofing",
         .caption = "Roofing",
         .size = {516, 254},
         .reopened_price_box = "text6",
         .reopened_price = house_price(&Costs::cost_roofing_labor_per_square),
         .included = house_number(&Estimate::roofing_included),
         .enter_chain = {{"text1", "text2"},
                         {"text2", "text3"},
                         {"text3", "Text4"},
                         {"Text4", "Command1"},
                         {"Text5", "text6"},
                         {"text6", "Command1"},
                         {"text7", "Text8"},
                         {"Text8", "text9"},
                         {"text9", "text1"},
                         {"Text10", "Text10"},
                         {"Text11", "Text11"},
                         {"Text12", "Text12"}},
         .tab_order = {"text1", "text2", "text3", "Text4", "Option1", "Option2", "Command1", "Command2", "Command4",
                       "Command3"},
         .price_boxes = {"Text5", "text6"},
         .kept_on_exit = house_prices(&Costs::cost_roofing_per_square, &Costs::cost_roofing_labor_per_square),
         .extras = {.cleared = {{"text9", "  "}, {"Text11", "  "}}},
         .reopening = window_extras{},
         .price_examples = {{"roofing, zero", "Text5", house_price(&Costs::cost_roofing_per_square), 0.0, ".00"},
                            {"roofing, millions", "text6", house_price(&Costs::cost_roofing_labor_per_square),
                             1234567.25, "1,234,567.25"}},
         .agreements = {{"roofing", roof + roofing_prices, false,
                         house_numbers(&Estimate::roofing_roofing_cost, &Estimate::roofing_labor_cost)},
                        {"roofing, added roofs",
                         roof + roofing_prices,
                         true,
                         house_numbers(&Estimate::roofing_roofing_cost, &Estimate::roofing_labor_cost),
                         {"Option2"}}}},
        // The siding window reopens on 4X8 sheets, paint on exterior walls, sheetrock on 1/2 inch 4x8 walls.
        {.name = "siding",
         .button = "button_siding",
         .item = "checksiding",
         .caption = "Wall siding",
         .size = {415, 204},
         .reopened_price_box = "Text4",
         .reopened_price = house_price(&Costs::cost_siding_4x8_per_sheet),
         .included = house_number(&Estimate::siding_included),
         .enter_chain = {{"text1", "text2"},
                         {"text2", "Command1"},
                         {"Text4", "Text5"},
                         {"Text5", "Command1"},
                         {"text6", "text7"},
                         {"text7", "text7"},
                         {"Text8", "text1"}},
         .tab_order = {"text1", "text2", "Option1", "Option3", "Option2", "Command1", "Command2", "Command4",
                       "Command3"},
         .price_boxes = {"Text4", "Text5"},
         .kept_on_exit = house_prices(&Costs::cost_siding_4x8_per_sheet, &Costs::cost_siding_4x8_labor_per_sqft),
         .extras = {},
         .reopening = window_extras{.calm = {{"text3", "6"}}, .hidden_at_load = {"text3"}, .clicks = {"Option2"}},
         .price_examples = {{"siding, below one", "Text5", house_price(&Costs::cost_siding_4x8_labor_per_sqft), 0.5,
                             ".50"}},
         .agreements = {{"siding, added 4X9 sheets",
                         wall + Boxes{{"Text4", "13.37"}, {"Text5", ".83"}},
                         true,
                         house_numbers(&Estimate::siding_4x9_wood_cost, &Estimate::siding_4x9_labor_cost),
                         {"Option3"}}}},
        {.name = "Stucco",
         .button = "button_stucco",
         .item = "checkstucco",
         .caption = "Stucco",
         .size = {393, 244},
         .reopened_price_box = "Text5",
         .reopened_price = house_price(&Costs::cost_stucco_labor_per_yard),
         .included = house_number(&Estimate::stucco_included),
         .enter_chain = {{"text1", "text2"},
                         {"text2", "text3"},
                         {"text3", "Command1"},
                         {"Text4", "Text5"},
                         {"Text5", "text9"},
                         {"text9", "Command1"},
                         {"text6", "Command1"},
                         {"text7", "Text8"},
                         {"Text8", "text1"},
                         {"Text10", "Text10"},
                         {"Text11", "Text11"}},
         .tab_order = {"text1", "text2", "text3", "Command1", "Command2", "Command4", "Command3"},
         .price_boxes = {"Text4", "Text5", "text9"},
         .stored_on_exit = house_prices(&Costs::cost_stucco_per_yard, &Costs::cost_stucco_labor_per_yard,
                                        &Costs::cost_wire_mesh_stucco_per_sqft),
         .extras = {},
         .reopening = window_extras{},
         .price_examples = {{"Stucco, single", "text9", house_price(&Costs::cost_wire_mesh_stucco_per_sqft), 0.25,
                             ".25"}},
         .agreements = {{"Stucco, added walls",
                         wall + Boxes{{"text3", "1.3"}, {"Text4", "97.3"}, {"Text5", "61.7"}, {"text9", ".37"}}, true,
                         house_numbers(&Estimate::stucco_stucco_cost, &Estimate::stucco_mesh_cost,
                                       &Estimate::stucco_labor_cost)}}},
        // Paint divides by the coverage of a gallon. Its price of a gallon has no Enter link; its labour price
        // leads to "&Calculate". Clear leaves the number of gables.
        {.name = "Paint",
         .button = "button_paint",
         .item = "checkpaint",
         .caption = "Paint",
         .size = {460, 360},
         .reopened_price_box = "Text12",
         .reopened_price = house_price(&Costs::cost_paint_outside_per_gallon),
         .included = house_number(&Estimate::paint_included),
         .enter_chain = {{"text1", "text2"},
                         {"text2", "text3"},
                         {"text3", "Text4"},
                         {"Text4", "Text5"},
                         {"Text5", "text6"},
                         {"text6", "text7"},
                         {"text7", "Command1"},
                         {"Option1", "text7"},
                         {"Option2", "Option2"},
                         {"Text12", "Text12"},
                         {"Text8", "Command1"},
                         {"text9", "text9"}},
         .tab_order = {"text1", "text2", "text3", "Text4", "Text5", "text6", "text7", "Command1", "Command4",
                       "Command3", "Option1", "Option2"},
         .price_boxes = {"Text12", "Text8"},
         .kept_on_exit = house_prices(&Costs::cost_paint_outside_per_gallon, &Costs::cost_paint_outside_labor_per_sqft),
         .extras = {.calm = paint_calm,
                    .cleared = {{"text7", ""}},
                    .empty_message = "Some important fields are blank, cannot calculate."},
         .reopening = window_extras{.calm = paint_calm, .clicks = {"Option2"}},
         .price_examples = {{"Paint, thousands", "Text12", house_price(&Costs::cost_paint_outside_per_gallon), 1234.5,
                             "1,234.50"}},
         .agreements = {{"Paint, exterior",
                         wall + Boxes{{"text3", "350"},
                                      {"Text4", "13.7"},
                                      {"Text5", "6.3"},
                                      {"text6", "24.1"},
                                      {"text7", "2"},
                                      {"Text12", "23.37"},
                                      {"Text8", ".43"}},
                         false,
                         house_numbers(&Estimate::paint_exterior_paint_cost, &Estimate::paint_exterior_labor_cost)}}},
        // The sheetrock window's ceiling "&Calculate" is Command2.
        {.name = "shetrock",
         .button = "button_sheetrock",
         .item = "checkrock",
         .caption = "Sheetrock",
         .size = {516, 264},
         .reopened_price_box = "text3",
         .reopened_price = house_price(&Costs::rockcost_half_4x8_per_sheet),
         .included = house_number(&Estimate::sheetrock_included),
         .enter_chain = {{"text1", "text2"},
                         {"text2", "Command1"},
                         {"Option1", "Option3"},
                         {"Option2", "Text4"},
                         {"text3", "Text4"},
                         {"Text4", "text1"},
                         {"Text5", "text6"},
                         {"text6", "text7"},
                         {"text7", "text1"}},
         .tab_order = {"text1", "text2", "Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7",
                       "Command1", "Command5", "Command8", "Command4", "Command3"},
         .price_boxes = {"text3", "Text4"},
         .kept_on_exit = house_prices(&Costs::rockcost_half_4x8_per_sheet, &Costs::rockcost_half_labor_per_sqft),
         .extras = {.calculate = "Command2"},
         .reopening = window_extras{.clicks = {"Option2", "Option5", "Option7"}, .calculate = "Command2"},
         .agreements = {{"shetrock, ceiling 5/8 4x12",
                         wall + Boxes{{"text3", "12.37"}, {"Text4", ".43"}},
                         false,
                         house_numbers(&Estimate::sheetrock_ceiling_five_eighths_4x12_cost,
                                       &Estimate::sheetrock_ceiling_five_eighths_4x12_labor),
                         {"Option7", "Option2", "Option5"}}}},
        // The services windows can be resized and have no price boxes: their prices are their unit-cost
        // windows'. A fresh electrical window has 20 feet of wire a box, which Clear keeps; its "Other" panel's
        // amps are hidden at load.
        {.name = "elect",
         .button = "button_elect",
         .item = "checkelect",
         .caption = "Electrical",
         .size = {646, 390},
         .sizable = true,
         .reopened_price = house_price(&Costs::electcost_outlet_each),
         .included = house_number(&Estimate::elect_included),
         .enter_chain = {{"text1", "text2"},
                         {"text2", "text3"},
                         {"text3", "Text18"},
                         {"Text18", "Text19"},
                         {"Text19", "Text5"},
                         {"Text5", "text6"},
                         {"text6", "text7"},
                         {"text7", "Text17"},
                         {"Text17", "Command1"},
                         {"Option2", "Option2"},
                         {"Text8", "Text8"},
                         {"Text12", "Text12"}},
         .tab_order = {"text1",    "Option2",  "Option1",  "text2",    "Option3",  "Option4",  "text3",    "Text17",
                       "Text18",   "Text19",   "Option15", "Option23", "Option14", "Option16", "Option17", "Option18",
                       "Option19", "Option20", "Option5",  "Option6",  "Option7",  "Text5",    "Option21", "Option8",
                       "Option9",  "Option10", "text6",    "Option22", "Option11", "Option12", "Option13", "text7",
                       "Command1", "Command2", "Command4", "Command3"},
         .extras = {.cleared = {{"text3", "20"}}, .unit_costs = electrical_prices()},
         .reopening = window_extras{.calm = {{"Text4", "60"}}, .hidden_at_load = {"Text4"}, .clicks = {"Option19"}},
         .agreements = {{"elect",
                         {{"text1", "13"},
                          {"text2", "7"},
                          {"text3", "23.5"},
                          {"Text19", "37.5"},
                          {"Text17", "150"},
                          {"Text5", "31.3"},
                          {"Text18", "2/0"}},
                         false,
                         house_numbers(&Estimate::elect_devices_cost, &Estimate::elect_material_14,
                                       &Estimate::elect_labor_14, &Estimate::elect_material_12,
                                       &Estimate::elect_labor_12, &Estimate::elect_material_10,
                                       &Estimate::elect_labor_10, &Estimate::elect_panel_wire_material,
                                       &Estimate::elect_panel_wire_labor, &Estimate::elect_labor),
                         {"Option1", "Option4", "Option6", "Option17"}}}},
        // A fresh plumbing window has a vent length of 10 feet, and its empty shower drain run reads as 0; Clear
        // blanks the vent length too.
        {.name = "pluming",
         .button = "button_plum",
         .item = "checkplumb",
         .caption = "Plumbing",
         .size = {527, 338},
         .sizable = true,
         .reopened_price = house_price(&Costs::plumcost_toilet_each),
         .included = house_number(&Estimate::plumbing_included),
         .enter_chain = chain({"text1",  "Text21", "text2",  "Text22", "text3",  "Text23",  "Text4",
                               "Text24", "Text5",  "Text25", "Text11", "Text12", "text6",   "text7",
                               "Text8",  "text9",  "Text10", "Text13", "Text26", "Command1"}) +
                        Links{{"Text14", "Text14"}},
         .tab_order = {"text1",  "Text21",   "Option1",  "Option2",  "text2",    "Text22",   "Option3",  "Option4",
                       "text3",  "Text23",   "Option15", "Option16", "Text4",    "Text24",   "Option5",  "Option6",
                       "Text5",  "Text25",   "Option7",  "Option8",  "Text11",   "Option9",  "Option10", "Option11",
                       "Text12", "Option12", "Option13", "Option14", "text6",    "text7",    "Text8",    "text9",
                       "Text10", "Text13",   "Text26",   "Command1", "Command2", "Command4", "Command3"},
         .extras = {.unit_costs = plumbing_prices()},
         .reopening = window_extras{.clicks = {"Option8"}},
         .agreements = {{"pluming",
                         {{"text1", "1"},
                          {"Text21", "10.3"},
                          {"text2", "2"},
                          {"Text22", "5.7"},
                          {"text3", "1"},
                          {"Text23", "8.1"},
                          {"Text4", "1"},
                          {"Text24", "6.3"},
                          {"Text5", "2"},
                          {"Text25", "4.2"},
                          {"Text11", "41.7"},
                          {"Text12", "19.3"},
                          {"text6", "2"},
                          {"text7", "1"},
                          {"Text8", "1"},
                          {"text9", "1"},
                          {"Text10", "9.5"},
                          {"Text13", "14.7"},
                          {"Text26", "51.3"}},
                         false,
                         house_numbers(&Estimate::plumbing_abs_1_5_material, &Estimate::plumbing_abs_2_labor,
                                       &Estimate::plumbing_abs_3_material, &Estimate::plumbing_abs_4_labor,
                                       &Estimate::plumbing_copper_material, &Estimate::plumbing_copper_labor,
                                       &Estimate::plumbing_cost, &Estimate::plumbing_labor),
                         {"Option11"}}}},
    };
    // Every caller gets the same vector, and the rows keep the order written above, which becomes
    // the order of the exit_marks_the_trade rows.
    return windows;
}

} // namespace

// The frame's rules over the roof, finish and services calculators, row by row from their table, and what only
// these windows share.
class TestFinishFrame : public CalculatorFrameChecks {
    Q_OBJECT
public:
    // The checks object receives the table by reference. This is only sound because finish_windows
    // returns a static that lives until the program ends.
    TestFinishFrame() : CalculatorFrameChecks(test_support::house_program(), finish_windows()) {}

private slots:
    // The roof windows' buttons, their blue "&Exit", and "&Help" with the pitch example: it changes no box and
    // leaves the focus where the user was typing.
    void buttons_and_help_data() {
        // The roof window under test, given by its table name, so open() can find it.
        QTest::addColumn<QString>("window");
        // True when the window should carry "&Add to" as Command2; only the rafter window lacks
        // it.
        QTest::addColumn<bool>("add_to");
        // QByteArray compares text, not pointers, so the flag is false for exactly the "rafter"
        // row whichever string literal it came from.
        for (const char* window : roof_windows)
            QTest::newRow(window) << window << (QByteArray(window) != "rafter");
    }
    // Checks captions, sizes, parents and colours first, then presses Help twice, once by mouse
    // and once by its access key, and checks that both presses show the same message and disturb
    // nothing.
    void buttons_and_help() {
        QFETCH(QString, window);
        QFETCH(bool, add_to);
        // Opens a fresh instance of the named window and returns it as the shared frame type.
        CalculatorFrame& w = open(window);
        // The four buttons every roof window has; "&Help" is Command5 here, unlike in the finish
        // windows.
        QList<QPair<QString, QString>> buttons = {
            {"Command1", "&Calculate"}, {"Command5", "&Help"}, {"Command4", "Clea&r"}, {"Command3", "&Exit"}};
        // Only roofsheet and roofing get the fifth button, so the caption loop fails for rafter if
        // Command2 were ever listed for it.
        if (add_to) buttons.append(qMakePair(QStringLiteral("Command2"), QStringLiteral("&Add to")));
        for (const auto& [name, caption] : buttons)
            QCOMPARE(button(w, name.toLatin1())->text(), caption);
        // has_button must agree with the row: a rafter window with an Add-to button fails here, as
        // does a sheathing or roofing window without one.
        QCOMPARE(has_button(w, add_to_button), add_to);
        // Calculate keeps the 80 by 25 size that finish_buttons also requires of every Calculate,
        // Add to and Cost button.
        QCOMPARE(button(w, calculate_button)->size(), QSize(80, 25));
        // Exit and Clear must be children of the window's panel widget, not of the frame itself.
        QCOMPARE(button(w, exit_button)->parentWidget(), static_cast<QWidget*>(w.panel()));
        QCOMPARE(button(w, clear_button)->parentWidget(), static_cast<QWidget*>(w.panel()));
        // Pure blue (0, 0, 255) as the button colour of the palette; finish_buttons checks the
        // same colour against a per-row flag.
        QCOMPARE(button(w, exit_button)->palette().color(QPalette::Button), QColor(0, 0, 255));
        QCOMPARE(label_named(w, "Label5")->text(), QStringLiteral("Output"));
        QCOMPARE(label_named(w, "Label13")->text(), QStringLiteral("Cost"));
        // The "Cost" title is dark red (192, 0, 0), while finish_buttons expects the Output title
        // in bright red.
        QCOMPARE(label_named(w, "Label13")->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        // Help stands beside the pitch box.
        QCOMPARE(button(w, "Command5")->y(), box(w, "Text4")->y());
        // The button's left edge must lie past the right edge of the pitch box, on the same top
        // line, so it sits to its right.
        QVERIFY(button(w, "Command5")->x() > box(w, "Text4")->geometry().right());

        // Something typed before Help, so the test can show Help leaves it untouched.
        type(w, "text2", "24");
        box(w, "text2")->setFocus();
        // Two OK answers are queued because Help is pressed twice; each message shown takes one
        // answer from the queue.
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        QTest::mouseClick(button(w, "Command5"), Qt::LeftButton);
        // The window must be active again after the first message before the key press, or the
        // Alt+H shortcut would not reach it.
        QVERIFY(test_support::wait_until_active(&w));
        // The access key presses the button a moment later, as a click shows.
        QTest::keyClick(box(w, "text2"), Qt::Key_H, Qt::AltModifier);
        // QTRY_COMPARE polls the event loop until the second message appears or the timeout fails
        // the test.
        QTRY_COMPARE(fx->doubles.messages.shown.size(), size_t(2));
        // Both presses must show the identical message, title, exclamation icon and single OK
        // button.
        for (const test_support::ShownMessage& m : fx->doubles.messages.shown) {
            QCOMPARE(m.text, QStringLiteral("Enter a whole number. 5 for a 5/12 pitch."));
            QCOMPARE(m.title, QStringLiteral("Roof pitch example"));
            QCOMPARE(m.icon, Icon::exclamation);
            QCOMPARE(m.buttons, test_support::Buttons::ok);
        }
        // Help takes no focus, so the focus is still on the box the user typed into.
        QCOMPARE(w.focusWidget(), control(w, "text2"));
        QCOMPARE(text(w, "text2"), QStringLiteral("24"));
        // text1 was never typed into, so an empty text shows that Help did not fill in any box.
        QCOMPARE(text(w, "text1"), QString());
    }

    // The finish and services windows' buttons, where they stand, the face of "&Exit" and the two titles (the
    // services windows have no "Cost" title).
    void finish_buttons_data() {
        // The finish or services window under test.
        QTest::addColumn<QString>("window");
        // Button object names paired with their expected captions; the count of pairs is also the
        // expected count of visible buttons.
        QTest::addColumn<Boxes>("buttons");
        // Object name of the panel that must hold Exit and Clear; the windows use either Picture1
        // or Picture2.
        QTest::addColumn<QString>("panel");
        // Colour of the "Cost" title. An invalid QColor marks the services rows, which have no
        // such title.
        QTest::addColumn<QColor>("cost_color");
        // A single pair giving the Output label's name and text, since plumbing uses Label24 and
        // electrical adds a trailing space.
        QTest::addColumn<Boxes>("output_title");
        // True when Exit should be pure blue; the services rows say false.
        QTest::addColumn<bool>("blue_exit");
        // Calculate, Clear and Exit, which every row has; the rows add their extra buttons with
        // Boxes addition.
        const Boxes frame = {{"Command1", "&Calculate"}, {"Command4", "Clea&r"}, {"Command3", "&Exit"}};
        const Boxes output = {{"Label5", "Output"}};
        QTest::newRow("siding") << "siding" << (frame + Boxes{{"Command2", "&Add to"}}) << "Picture1"
                                << QColor(192, 0, 0) << output << true;
        QTest::newRow("Stucco") << "Stucco" << (frame + Boxes{{"Command2", "&Add to"}}) << "Picture1"
                                << QColor(192, 0, 0) << output << true;
        // Paint has no Add to, so it shows only the three shared buttons.
        QTest::newRow("Paint") << "Paint" << frame << "Picture2" << QColor(255, 0, 0) << output << true;
        // Sheetrock has six buttons: a second "&Calculate" as Command2, "&Add to" as Command5 and
        // "Co&st" as Command8.
        QTest::newRow("shetrock") << "shetrock"
                                  << (frame +
                                      Boxes{{"Command2", "&Calculate"}, {"Command5", "&Add to"}, {"Command8", "Co&st"}})
                                  << "Picture2" << QColor(192, 0, 0) << output << true;
        // QColor() is invalid and so sends the test down its no-Cost branch; "Output " keeps the
        // trailing space that the electrical label has.
        QTest::newRow("elect") << "elect" << (frame + Boxes{{"Command2", "Co&st"}}) << "Picture1" << QColor()
                               << Boxes{{"Label5", "Output "}} << false;
        QTest::newRow("pluming") << "pluming" << (frame + Boxes{{"Command2", "Co&st"}}) << "Picture1" << QColor()
                                 << Boxes{{"Label24", "Output"}} << false;
    }
    // Counts the visible buttons, checks captions and sizes, where Exit and Clear sit, how Exit
    // looks, and the Output and Cost titles.
    void finish_buttons() {
        QFETCH(QString, window);
        QFETCH(Boxes, buttons);
        QFETCH(QString, panel);
        QFETCH(QColor, cost_color);
        QFETCH(Boxes, output_title);
        QFETCH(bool, blue_exit);
        CalculatorFrame& w = open(window);
        int shown = 0;
        // bool adds to int as 0 or 1, so this counts visible push buttons. For sheetrock, six
        // listed buttons with one hidden gives five.
        for (QPushButton* b : w.findChildren<QPushButton*>())
            shown += b->isVisible();
        // The sheetrock window's ceiling "&Calculate" waits hidden in the walls one's place.
        QCOMPARE(shown, int(buttons.size()) - (window == "shetrock" ? 1 : 0));
        for (const auto& [name, caption] : buttons)
            QCOMPARE(button(w, name.toLatin1())->text(), caption);
        // Only the buttons the window has are checked, so the list may name ones that some windows
        // lack.
        for (const char* name : {"Command1", "Command2", "Command5", "Command8"})
            if (has_button(w, name)) QCOMPARE(button(w, name)->size(), QSize(80, 25));
        // Outside the sheetrock window no finish or services window has a Command5, since none of
        // them has Help.
        QVERIFY(!has_button(w, "Command5") || window == "shetrock");
        QCOMPARE(w.panel()->objectName(), panel);
        QCOMPARE(button(w, exit_button)->parentWidget(), static_cast<QWidget*>(w.panel()));
        QCOMPARE(button(w, clear_button)->parentWidget(), static_cast<QWidget*>(w.panel()));
        // Exit is 41 by 20 on these windows, smaller than the 80 by 25 action buttons.
        QCOMPARE(button(w, exit_button)->size(), QSize(41, 20));
        // The comparison yields a bool, so a services Exit that turned blue fails as surely as a
        // finish Exit that did not.
        QCOMPARE(button(w, exit_button)->palette().color(QPalette::Button) == QColor(0, 0, 255), blue_exit);
        // output_title holds one pair: its first member is the label's name and its second is the
        // text expected on it.
        const QLabel* out = label_named(w, output_title[0].first);
        QCOMPARE(out->text(), output_title[0].second);
        // Every row's Output title is bright red (255, 0, 0), unlike the dark red of Cost.
        QCOMPARE(out->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        const QLabel* cost = w.findChild<QLabel*>(QStringLiteral("Label13")); // the services windows have none
        // In the services rows cost may be null, so this branch checks it before reading and
        // returns early, leaving the Cost checks below for the finish rows.
        if (!cost_color.isValid()) {
            QVERIFY(!cost || cost->text() != QStringLiteral("Cost"));
            return;
        }
        // In the finish rows a missing Label13 would be null here, so the title must exist.
        QCOMPARE(cost->text(), QStringLiteral("Cost"));
        QCOMPARE(cost->palette().color(QPalette::WindowText), cost_color);
    }

    // Each finish window's running sums are its own: the paint window touches none, and each Clear zeroes its
    // own window's sums alone.
    void each_finish_window_keeps_its_own_sums() {
        // References into the program's records, so these assignments seed the live sums that the
        // windows read and clear.
        auto& siding = program_records_with<siding_sums>().sums;
        auto& stucco = program_records_with<stucco_sums>().sums;
        auto& rock = program_records_with<sheetrock_sums>().sums;
        // In field order: 4x8 sheets, 4x9 sheets, then linear feet of other siding, as the check
        // lambda reads them.
        siding = {10, 9, 160};
        // Stucco yards, then mesh square feet; the mesh field is compared as a double, the others
        // as float, and QCOMPARE needs both sides to have the same type.
        stucco = {1.5f, 486};
        rock.sheetrock_walls_half_4x8_sheets_sum = 15;
        rock.sheetrock_ceiling_five_eighths_4x12_sheets_sum = 4;
        // Each flag says whether that window's seeded values should survive; a cleared window must
        // read exactly zero in every field.
        auto check = [&](bool siding_kept, bool stucco_kept, bool rock_kept) {
            QCOMPARE(siding.siding_4x8_sheets_sum, siding_kept ? 10.0f : 0.0f);
            QCOMPARE(siding.siding_4x9_sheets_sum, siding_kept ? 9.0f : 0.0f);
            QCOMPARE(siding.siding_other_linear_feet_sum, siding_kept ? 160.0f : 0.0f);
            QCOMPARE(stucco.stucco_yards_sum, stucco_kept ? 1.5f : 0.0f);
            QCOMPARE(stucco.stucco_mesh_sqft_sum, stucco_kept ? 486.0 : 0.0);
            QCOMPARE(rock.sheetrock_walls_half_4x8_sheets_sum, rock_kept ? 15.0f : 0.0f);
            QCOMPARE(rock.sheetrock_ceiling_five_eighths_4x12_sheets_sum, rock_kept ? 4.0f : 0.0f);
        };
        // Paint runs Calculate, Clear and Exit in turn and must leave all three seeded sets as
        // they were.
        CalculatorFrame& paint = open(QStringLiteral("Paint"));
        type_boxes(paint, paint_calm);
        click(paint, calculate_button);
        click(paint, clear_button);
        click(paint, exit_button);
        check(true, true, true);
        // Command4 is "Clea&r" in these windows; each Clear must zero its own sums and leave the
        // rest.
        click(open(QStringLiteral("siding")), "Command4");
        check(false, true, true);
        click(open(QStringLiteral("Stucco")), "Command4");
        check(false, false, true);
        // After three Clears, one from each window, every seeded sum reads zero.
        click(open(QStringLiteral("shetrock")), "Command4");
        check(false, false, false);
    }

    // Exit refreshes the main window's marks; closing by the title bar leaves them to the Functions menu.
    void exit_marks_the_trade_data() {
        // One row per calculator in the table, named after the window.
        QTest::addColumn<QString>("window");
        for (const calculator_window& w : windows())
            QTest::newRow(qPrintable(w.name)) << w.name;
    }
    void exit_marks_the_trade() {
        QFETCH(QString, window);
        // this-> is needed because the QString parameter named window hides the member function of
        // the same name; the call returns the table row for that name.
        const calculator_window& w = this->window(window);
        // Loads the sample cost file so that the windows open with prices to work with.
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        // The Functions menu action named by the row's item, whose checked state is the mark.
        QAction* mark = test_support::find_control<QAction>(main, w.item);
        CalculatorFrame& first = open(window);
        // The row's calm boxes keep Calculate from raising a message; the roofing, siding, stucco
        // and services rows have none.
        type_boxes(first, w.extras.calm);
        click(first, calculate_button);
        // Closing without Exit stands for the title bar; the mark must stay unchecked afterwards.
        first.close();
        // Lets the closed window be deleted before the next open(), so the second instance is a
        // new window.
        test_support::flush_deleted_windows();
        QVERIFY(!mark->isChecked());
        CalculatorFrame& second = open(window);
        click(second, exit_button);
        // After Exit, loaded() finds no instance of the window left.
        QVERIFY(!loaded(window));
        QVERIFY(mark->isChecked());
    }

    // The roof windows' running sums are their own: no other calculator's buttons touch them, and theirs touch
    // no other's.
    void each_roof_window_keeps_its_own_sums() {
        // Seeds roof count 3, 40 sheets and 500 board feet, as the comparisons below read them.
        program_records_with<roofsheet_sums>().sums = {3, 40, 500};
        // Seeds two roofs and 25 squares.
        program_records_with<roofing_sums>().sums = {2, 25};
        program_records_with<footing_sums>().sums.added_yards = 4;
        // The four foundation windows are each driven through Calculate, Add to where present,
        // Clear and Exit; afterwards none of the roof sums may differ from their seeds.
        for (const char* window : {"footing", "stemwall", "slab", "rebar"}) {
            CalculatorFrame& w = open(window);
            // One box is enough to exercise the buttons; the result itself is not checked.
            type(w, "text1", "10");
            click(w, calculate_button);
            if (has_button(w, add_to_button)) click(w, add_to_button);
            click(w, clear_button);
            click(w, exit_button);
        }
        // A copy is taken, so the comparisons read the values as they stood after the foundation
        // windows ran.
        const roofsheet_sums sheathing = program_records_with<roofsheet_sums>().sums;
        QCOMPARE(sheathing.roof_count, 3.0f);
        QCOMPARE(sheathing.sheets, 40.0f);
        QCOMPARE(sheathing.board_feet, 500.0f);
        QCOMPARE(program_records_with<roofing_sums>().sums.roof_count, 2.0f);
        QCOMPARE(program_records_with<roofing_sums>().sums.squares, 25.0f);

        // Sets the footing's added yards to 4 again after the foundation windows ran, so the
        // captured value and the final check both start from a known 4.
        program_records_with<footing_sums>().sums.added_yards = 4;
        const float kept_footing = program_records_with<footing_sums>().sums.added_yards;
        const float kept_slab = program_records_with<slab_sums>().sums.added_yards;
        const float kept_stemwall = program_records_with<stemwall_sums>().sums.added_yards;
        // The roof windows are left open, because the Clears further down reach them through
        // loaded().
        for (const char* window : roof_windows) {
            CalculatorFrame& w = open(window);
            // Text4 gets a pitch of 5 and Text5 gets 16, which satisfies the rafter spacing and
            // the sheathing pitch checks at once; in the sheathing window Text5 holds the board
            // width instead.
            type_all(w, {{"text1", "10"}, {"text2", "10"}, {"Text4", "5"}, {"Text5", "16"}});
            click(w, calculate_button);
            // Only roofsheet and roofing add; rafter has no Add to button.
            if (has_button(w, add_to_button)) click(w, add_to_button);
        }
        // The roof counts read 2 after the roof windows ran.
        QCOMPARE(program_records_with<roofsheet_sums>().sums.roof_count, 2.0f);
        QCOMPARE(program_records_with<roofing_sums>().sums.roof_count, 2.0f);
        // The foundation sums must read exactly what was captured before the roof windows ran.
        QCOMPARE(program_records_with<footing_sums>().sums.added_yards, kept_footing);
        QCOMPARE(program_records_with<slab_sums>().sums.added_yards, kept_slab);
        QCOMPARE(program_records_with<stemwall_sums>().sums.added_yards, kept_stemwall);
        // Both windows are still loaded, so dereferencing loaded() is valid here.
        for (const char* window : {"roofsheet", "roofing"})
            click(*loaded(window), clear_button);
        // Each Clear zeroes the roof count of its own window.
        QCOMPARE(program_records_with<roofsheet_sums>().sums.roof_count, 0.0f);
        QCOMPARE(program_records_with<roofing_sums>().sums.roof_count, 0.0f);
        // The footing yards are still 4 after both roof Clears, so neither one reached the
        // foundation records.
        QCOMPARE(program_records_with<footing_sums>().sums.added_yards, 4.0f);
    }
};

// Registers the class with the test registry from inside the file's own namespace, so batch builds
// see no clash of class names.
REGISTER_TEST(TestFinishFrame)
} // namespace TEST_FILE_SCOPE

#include "test_frame.moc"
