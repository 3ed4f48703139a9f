/*
 * Describes the deck program's seven structure calculators (joists, columns, decking, slab, piers,
 * posts and stairs) as one row of data each. It hands the program and the rows to the shared
 * CalculatorFrameChecks, which runs the frame's checks over every row. A row gives the window's
 * object name, the button and item named for it, its caption and size, and the Enter and Tab paths
 * between its controls. It also gives its price boxes and the rates they show, the prices kept or
 * stored on exit, and agreement cases whose typed boxes must match the listed estimate fields. The
 * rows are built once in a function-local static table, and the test class adds no checks of its
 * own.
 */
#include "tests/support/calc_frame_checks.h"
#include "tests/support/deck_program.h"
#include "tests/support/test_registry.h"

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace calc_test;
using test_support::deck_number;
using test_support::deck_price;
using Costs = trellan::deck_unit_costs;
using Estimate = trellan::deck_estimate;

namespace {

// Dimension boxes shared by both joist agreements, as object name and text pairs. The text3 value
// 16 is also the joist row's calm value and one of the five spacings its empty message names. The
// same boxes are priced once as set one with 2x6, and once as set two with 2x10 after Option13 and
// Option8 are chosen. Changing these texts shifts the expected wood and labour fields of both
// agreements together.
const Boxes deck_area = {{"text1", "12"}, {"text2", "10"}, {"text3", "16"}};
// An uneven slab at uneven rates, so that a cost formed other than the recomputation forms it shows.
const Boxes slab_boxes = {
    {"text1", "31.7"}, {"text2", "19.3"}, {"text3", "4.3"}, {"text4", "117.3"}, {"text5", "31.9"}};
// Inputs shared by all three pier agreements, which differ only in the option chosen first: none
// for half sacks, Option2 for two-thirds sacks and Option3 for cubic yards. These are the texts
// the piers tests work by hand. At the row's $4 a half sack and $15 labour a pier, 10 piers of 12
// by 36 take 1.2 half sacks each, 12 in all, for $48 of concrete and $150 of labour. Each option
// has its own cost and labour fields, so each agreement names a different pair.
const Boxes piers = {{"Text1", "12"}, {"Text2", "36"}, {"Text3", "10"}};
// Inputs shared by the three post agreements. As with the piers, the wood size comes from the
// option list in the agreement's sixth slot: none for 4x4, Option2 for 4x6 and Option3 for 6x6.
// Every size has its own wood and labour fields. The row gives the three sizes the distinct rates
// 1.5, 2.25 and 3.5, with labour at 2, so a cost worked from another size's rate cannot agree with
// its field.
const Boxes posts = {{"Text1", "5"}, {"Text2", "32"}};
// Inputs used three times in the stair row: as its calm boxes and in both agreements. Text1 is the
// box the row's empty message, about a missing stair height, sends the focus to. Unlike piers and
// posts, the 2x10 and 2x12 agreements name the same two estimate fields, stair_form_wood_cost and
// stair_form_labor_cost. Whichever wood is chosen (Option2 for 2x12), its result lands in that one
// pair, priced at 2.5 or 3.25.
const Boxes flight = {{"Text1", "70"}, {"Text2", "36"}, {"Text3", "3"}};

// The deck's structure calculators as the shared checks know them.
const std::vector<calculator_window>& deck_structure_windows() {
    // The static is built on the first call only, and C++ makes that initialisation thread-safe.
    // Fields use designated initializers, so they must keep the declaration order of
    // calculator_window, and a field a row leaves out keeps its default. Only columns, posts and
    // stairs name their own Clear or Exit control, and only the slab row fills stored_on_exit
    // instead of kept_on_exit. In the Enter paths, a Links pair whose two names are equal marks a
    // control where Enter leaves the focus. Within each row the unit costs all differ, so a rate
    // taken from the wrong price field changes a result.
    static const std::vector<calculator_window> windows = {
        // Enter runs the dimension boxes and the price boxes each to "&Calculate", the midspan direction to the
        // wood price, and the output boxes round to the length; "Yes" keeps the focus.
        {.name = "flojoist",
         .button = "Button_joist",
         .item = "checkjoist",
         .caption = "Joists",
         .size = {520, 338},
         .reopened_price_box = "text5",
         .reopened_price = deck_price(&Costs::costform_framing_labor_per_foot),
         .included = deck_number(&Estimate::flojoist_included),
         .enter_chain = chain({"text1", "text2", "text3", "Text11", "Command1"}) +
                        chain({"text4", "text5", "Command1"}) + chain({"Text6", "text7", "text8", "Text9", "text1"}) +
                        Links{{"Option3", "text4"}, {"Option1", "Option1"}},
         .after_enter_on_calculate = "Command3",
         .tab_order = {"text1", "text2", "text3", "Option1", "Text11", "Option3", "Option12", "Option6", "Command1",
                       "Command4", "Command3"},
         .price_boxes = {"text4", "text5"},
         .kept_on_exit = {deck_price(&Costs::costform_framing_2x6_wood_per_foot),
                          deck_price(&Costs::costform_framing_labor_per_foot)},
         .extras = {.calm = {{"text1", "12"}, {"text3", "16"}},
                    .empty_message = "Joist spacing is incorrect. Use 12, 16, 24, 36 or 48. ",
                    .as_first_opened = true,
                    .not_cleared = {"Text10"},
                    .empty_focus = "text3",
                    .unit_costs = {{deck_price(&Costs::costform_framing_2x6_wood_per_foot), 1.25},
                                   {deck_price(&Costs::costform_framing_2x10_wood_per_foot), 2.5},
                                   {deck_price(&Costs::costform_framing_labor_per_foot), .75}},
                    .reopened_text1 = "12",
                    .clear_focus = "Command4"},
         .price_examples = {{"labour", "text5", deck_price(&Costs::costform_framing_labor_per_foot), 1250.0, "1,250.00",
                             true},
                            {"2x6 wood", "text4", deck_price(&Costs::costform_framing_2x6_wood_per_foot), 1250.0,
                             "1,250.00", true}},
         .agreements =
             {{"set one, 2x6",
               deck_area,
               false,
               {deck_number(&Estimate::flojoist_one_wood_cost), deck_number(&Estimate::flojoist_one_labor_cost)}},
              {"set two, 2x10",
               deck_area,
               false,
               {deck_number(&Estimate::flojoist_two_wood_cost), deck_number(&Estimate::flojoist_two_labor_cost)},
               {"Option13", "Option8"}}}},
        // Enter runs the four counts and lengths to "&Calculate", the column price to the number of beams and the
        // beam price to "&Calculate"; the labour rate, the output boxes and "&Calculate" keep the focus. Clear is
        // Command3 and Exit Command2 here.
        {.name = "columns",
         .button = "Button_column",
         .item = "checkcolumn",
         .caption = "Columns",
         .size = {543, 369},
         .reopened_price_box = "Text8",
         .reopened_price = deck_price(&Costs::costform_framing_labor_per_foot),
         .included = deck_number(&Estimate::columns_included),
         .enter_chain = chain({"Text1", "Text2", "Text3", "Text4", "Command1"}) + Links{{"Text13", "Text3"},
                                                                                        {"Text7", "Command1"},
                                                                                        {"Text8", "Text8"},
                                                                                        {"Text9", "Text9"},
                                                                                        {"Text6", "Text6"}},
         .after_enter_on_calculate = "Command1",
         .tab_order = {"Text1", "Text2", "Option7", "Text13", "Text3", "Text4", "Option5", "Command1", "Command3",
                       "Command2"},
         .price_boxes = {"Text13", "Text7", "Text8"},
         .kept_on_exit = {deck_price(&Costs::costform_framing_labor_per_foot),
                          deck_price(&Costs::costform_framing_2x6_wood_per_foot),
                          deck_price(&Costs::costform_framing_4x4_wood_per_foot)},
         .extras = {.unit_costs = {{deck_price(&Costs::costform_framing_4x4_wood_per_foot), 2},
                                   {deck_price(&Costs::costform_framing_4x6_wood_per_foot), 3},
                                   {deck_price(&Costs::costform_framing_6x6_wood_per_foot), 5},
                                   {deck_price(&Costs::costform_framing_2x10_wood_per_foot), 2.5},
                                   {deck_price(&Costs::costform_framing_labor_per_foot), .5}},
                    .clear_focus = "Command3",
                    .first_box = "Text1",
                    .clear = "Command3",
                    .exit = "Command2",
                    .add_to = {}},
         .price_examples = {{"columns labour", "Text8", deck_price(&Costs::costform_framing_labor_per_foot), 1250.0,
                             "1,250.00"},
                            {"columns beam wood", "Text7", deck_price(&Costs::costform_framing_2x6_wood_per_foot),
                             1250.0, "1,250.00", true}},
         .agreements =
             {{"4x4 columns, 4x6 beams",
               {{"Text1", "4"}, {"Text2", "8"}, {"Text3", "2"}, {"Text4", "20"}},
               false,
               {deck_number(&Estimate::columns_column_cost_4x4), deck_number(&Estimate::columns_beam_cost_4x6),
                deck_number(&Estimate::columns_column_labor), deck_number(&Estimate::columns_beam_labor)}},
              {"6x6 columns, 2x10 beams",
               {{"Text1", "6"}, {"Text2", "10.5"}, {"Text3", "3"}, {"Text4", "16"}},
               false,
               {deck_number(&Estimate::columns_column_cost_6x6), deck_number(&Estimate::columns_beam_cost_2x10),
                deck_number(&Estimate::columns_column_labor), deck_number(&Estimate::columns_beam_labor)},
               {"Option9", "Option3"}}}},
        // Both buttons store the rates, Exit none; the error trap tells the run-time error itself.
        {.name = "form_decking",
         .button = "Button_decking",
         .item = "checkdecking",
         .caption = "Decking",
         .size = {385, 201},
         .reopened_price_box = "text4",
         .reopened_price = deck_price(&Costs::cost2_decking_wood_per_foot),
         .included = deck_number(&Estimate::form_decking_included),
         .enter_chain = chain({"text1", "text2", "text3", "Command1"}) + chain({"text4", "text5", "Command1"}) +
                        Links{{"text6", "text7"}, {"text7", "text7"}, {"Text8", "text1"}},
         .after_enter_on_calculate = "Command3",
         .tab_order = {"text1", "text2", "text3", "Command1", "Command2", "Command4", "Command3"},
         .price_boxes = {"text4", "text5"},
         .kept_on_exit = {deck_price(&Costs::cost2_decking_wood_per_foot),
                          deck_price(&Costs::cost2_decking_labor_per_foot)},
         .extras = {.calm = {{"text3", "5.5"}},
                    .empty_message = "Wood width is incorrect. Enter 1-99.",
                    .as_first_opened = true,
                    .empty_focus = "text3",
                    .unit_costs = {{deck_price(&Costs::cost2_decking_wood_per_foot), 1.1},
                                   {deck_price(&Costs::cost2_decking_labor_per_foot), .55}},
                    .reopened_text1 = "40",
                    .clear_focus = "Command4",
                    .trap_message = "Overflow"},
         .price_examples = {{"decking wood", "text4", deck_price(&Costs::cost2_decking_wood_per_foot), 1250.0,
                             "1,250.00"},
                            {"decking labour", "text5", deck_price(&Costs::cost2_decking_labor_per_foot), 1250.0,
                             "1,250.00"}},
         .agreements =
             {{"decking",
               {{"text1", "12"}, {"text2", "10"}, {"text3", "5.5"}},
               false,
               {deck_number(&Estimate::form_decking_wood_cost), deck_number(&Estimate::form_decking_labor_cost)}},
              {"decking added to",
               {{"text1", "12"}, {"text2", "10"}, {"text3", "5.5"}},
               true,
               {deck_number(&Estimate::form_decking_wood_cost), deck_number(&Estimate::form_decking_labor_cost)}}}},
        // Enter runs the dimensions to "&Calculate" and the concrete rate to the labour rate, where it stays; of the
        // output boxes the yards lead to "&Calculate", the costs round to the length.
        {.name = "form_slab",
         .button = "Button_slab",
         .item = "checkslab",
         .caption = "Concrete slab",
         .size = {369, 208},
         .reopened_price_box = "text4",
         .reopened_price = deck_price(&Costs::cost2_concrete_per_yard),
         .included = deck_number(&Estimate::slab_included),
         .enter_chain = chain({"text1", "text2", "text3", "Command1"}) + chain({"text4", "text5", "text5"}) +
                        chain({"text6", "Command1"}) + chain({"text7", "text8", "text1"}),
         .after_enter_on_calculate = "Command1",
         .tab_order = {"text1", "text2", "text3", "Command1", "Command2", "Command4", "Command3"},
         .price_boxes = {"text4", "text5"},
         .stored_on_exit = {deck_price(&Costs::cost2_concrete_per_yard),
                            deck_price(&Costs::cost2_concrete_labor_per_yard)},
         .extras = {.as_first_opened = true, .clear_focus = "Command4"},
         .price_examples = {{"concrete, thousands", "text4", deck_price(&Costs::cost2_concrete_per_yard), 1234.5,
                             "1,234.50"},
                            {"slab labour, below one", "text5", deck_price(&Costs::cost2_concrete_labor_per_yard), 0.5,
                             ".50"}},
         .agreements = {{"slab",
                         slab_boxes,
                         false,
                         {deck_number(&Estimate::slab_concrete_cost), deck_number(&Estimate::slab_labor_cost)}},
                        {"slab, added rectangles",
                         slab_boxes,
                         true,
                         {deck_number(&Estimate::slab_concrete_cost), deck_number(&Estimate::slab_labor_cost)}}}},
        // Enter runs the three boxes to "&Calculate " and nowhere else; Clear takes the focus to the diameter.
        {.name = "PIER_form",
         .button = "Button_piers",
         .item = "checkpiers",
         .caption = "Piers",
         .size = {530, 223},
         .reopened_price_box = "Text8",
         .reopened_price = deck_price(&Costs::cost2_half_sack_each),
         .included = deck_number(&Estimate::pier_form_included),
         .enter_chain = chain({"Text1", "Text2", "Text3", "Command1"}) +
                        Links{{"Text8", "Text8"}, {"Text9", "Text9"}, {"Text10", "Text10"}, {"Text13", "Text13"}},
         .after_enter_on_calculate = "Command1",
         .tab_order = {"Text1", "Text2", "Text3", "Option1", "Command1", "Command4", "Command3"},
         .price_boxes = {"Text8", "Text9"},
         .kept_on_exit = {deck_price(&Costs::cost2_half_sack_each), deck_price(&Costs::cost2_pier_labor_each)},
         .extras = {.unit_costs = {{deck_price(&Costs::cost2_half_sack_each), 4},
                                   {deck_price(&Costs::cost2_two_thirds_sack_each), 5},
                                   {deck_price(&Costs::cost2_concrete_per_yard), 90},
                                   {deck_price(&Costs::cost2_pier_labor_each), 15}},
                    .clear_focus = "Text1",
                    .first_box = "Text1"},
         .price_examples = {{"piers half sack", "Text8", deck_price(&Costs::cost2_half_sack_each), 1250.0, "1,250.00",
                             true},
                            {"piers labour", "Text9", deck_price(&Costs::cost2_pier_labor_each), 1250.0, "1,250.00",
                             true}},
         .agreements = {{"piers, half sacks",
                         piers,
                         false,
                         {deck_number(&Estimate::pier_form_half_sack_cost),
                          deck_number(&Estimate::pier_form_half_sack_labor)}},
                        {"piers, two-thirds sacks",
                         piers,
                         false,
                         {deck_number(&Estimate::pier_form_two_thirds_sack_cost),
                          deck_number(&Estimate::pier_form_two_thirds_sack_labor)},
                         {},
                         {"Option2"}},
                        {"piers, cubic yards",
                         piers,
                         false,
                         {deck_number(&Estimate::pier_form_yards_cost), deck_number(&Estimate::pier_form_yards_labor)},
                         {},
                         {"Option3"}}}},
        // A sizable window; Enter runs the two boxes to "&Calculate" and the price boxes to "4x4"; Clear leaves the
        // focus where it was.
        {.name = "post_form",
         .button = "button_post",
         .item = "checkpost",
         .caption = " Foundation posts",
         .size = {390, 244},
         .sizable = true,
         .reopened_price_box = "Text3",
         .reopened_price = deck_price(&Costs::costform_post_4x4_wood_per_foot),
         .included = deck_number(&Estimate::post_form_included),
         .enter_chain = chain({"Text1", "Text2", "Command1"}) + chain({"Text3", "Text4", "Option1"}) +
                        Links{{"Text5", "Text5"}, {"Text9", "Text9"}},
         .after_enter_on_calculate = "Command1",
         .tab_order = {"Text1", "Text2", "Option1", "Command1", "Command2", "exit"},
         .price_boxes = {"Text3", "Text4"},
         .kept_on_exit = {deck_price(&Costs::costform_post_4x4_wood_per_foot),
                          deck_price(&Costs::costform_post_labor_per_foot)},
         .extras = {.unit_costs = {{deck_price(&Costs::costform_post_4x4_wood_per_foot), 1.5},
                                   {deck_price(&Costs::costform_post_4x6_wood_per_foot), 2.25},
                                   {deck_price(&Costs::costform_post_6x6_wood_per_foot), 3.5},
                                   {deck_price(&Costs::costform_post_labor_per_foot), 2}},
                    .clear_focus = "Command2",
                    .first_box = "Text1",
                    .clear = "Command2",
                    .exit = "exit"},
         .price_examples = {{"posts 4x4 wood", "Text3", deck_price(&Costs::costform_post_4x4_wood_per_foot), 1250.0,
                             "1,250.00", true},
                            {"posts labour", "Text4", deck_price(&Costs::costform_post_labor_per_foot), 1250.0,
                             "1,250.00", true}},
         .agreements =
             {{"posts, 4x4",
               posts,
               false,
               {deck_number(&Estimate::post_form_wood_cost_4x4), deck_number(&Estimate::post_form_labor_cost_4x4)}},
              {"posts, 4x6",
               posts,
               false,
               {deck_number(&Estimate::post_form_wood_cost_4x6), deck_number(&Estimate::post_form_labor_cost_4x6)},
               {},
               {"Option2"}},
              {"posts, 6x6",
               posts,
               false,
               {deck_number(&Estimate::post_form_wood_cost_6x6), deck_number(&Estimate::post_form_labor_cost_6x6)},
               {},
               {"Option3"}}}},
        // Only the three first boxes have an Enter step; the prices, the size and a box without one keep the focus.
        // The riser count and the steps are shown from the first Calculate on.
        {.name = "stair_form",
         .button = "Command1",
         .item = "checkstairs",
         .caption = "Stairs",
         .size = {640, 336},
         .reopened_price_box = "Text10",
         .reopened_price = deck_price(&Costs::costform_stair_labor_per_foot),
         .included = deck_number(&Estimate::stair_form_included),
         .enter_chain = chain({"Text1", "Text2", "Text3", "Command1"}) +
                        Links{{"Text9", "Text9"}, {"Text10", "Text10"}, {"Option1", "Option1"}},
         .after_enter_on_calculate = "Command1",
         .tab_order = {"Text1", "Text2", "Text3", "Option1", "Command1", "Command5", "Command3"},
         .price_boxes = {"Text9", "Text10"},
         .kept_on_exit = {deck_price(&Costs::costform_framing_2x10_wood_per_foot),
                          deck_price(&Costs::costform_stair_labor_per_foot)},
         .extras = {.calm = flight,
                    .hidden_at_load = {"Text4", "Text5", "Text6", "Text7", "Text8"},
                    .empty_message = "Must input a stair height.",
                    .empty_focus = "Text1",
                    .unit_costs = {{deck_price(&Costs::costform_framing_2x10_wood_per_foot), 2.5},
                                   {deck_price(&Costs::costform_framing_2x12_wood_per_foot), 3.25},
                                   {deck_price(&Costs::cost2_decking_wood_per_foot), 1.5},
                                   {deck_price(&Costs::costform_stair_labor_per_foot), .5}},
                    .clear_focus = "Text1",
                    .first_box = "Text1",
                    .clear = "Command5",
                    .trap_message = "Some important fields are blank. Estimate cannot be calculated."},
         .price_examples = {{"stair labour", "Text10", deck_price(&Costs::costform_stair_labor_per_foot), 1250.0,
                             "1,250.00"},
                            {"2x10 stringers", "Text9", deck_price(&Costs::costform_framing_2x10_wood_per_foot), 1250.0,
                             "1,250.00", true}},
         .agreements = {{"stairs, 2x10",
                         flight,
                         false,
                         {deck_number(&Estimate::stair_form_wood_cost), deck_number(&Estimate::stair_form_labor_cost)}},
                        {"stairs, 2x12",
                         flight,
                         false,
                         {deck_number(&Estimate::stair_form_wood_cost), deck_number(&Estimate::stair_form_labor_cost)},
                         {"Option2"}}}},
    };
    // Every call returns a reference to the same static vector, which lives until the program
    // ends, so the base class may hold it for the whole run and every check indexes one table. The
    // price examples fix the display format the checks expect. 1250.0 shows as "1,250.00", with a
    // thousands separator and two decimals, and 1234.5 as "1,234.50". 0.5 in the slab labour box
    // shows as ".50", with no leading zero.
    return windows;
}

} // namespace

// The frame's rules over the deck's structure calculators, row by row from their table.
class TestDeckCalculatorFrame : public CalculatorFrameChecks {
    Q_OBJECT
public:
    // Passes the deck program and the structure table to CalculatorFrameChecks; the table
    // reference stays valid after construction because it refers to the static above. Q_OBJECT
    // makes moc generate the class's meta-object code, which QtTest needs to find the test slots.
    // Because the class is declared in a .cpp file, that code comes from the test_frame.moc
    // include at the end. Dropping that include leaves the meta-object symbols undefined at link
    // time.
    TestDeckCalculatorFrame() : CalculatorFrameChecks(test_support::deck_program(), deck_structure_windows()) {}
};

// Hands the class, complete at this point, to the registry declared in test_registry.h. The table
// and its box sets stay in the anonymous namespace above, so only this class's constructor reaches
// them.
REGISTER_TEST(TestDeckCalculatorFrame)
} // namespace TEST_FILE_SCOPE

#include "test_frame.moc"
