/*
 * Runs shared calculator-frame checks against the deck program's two finish calculators, the top
 * railing window and the vertical railing window. One table, built by deck_finish_windows,
 * describes each window: the button and menu item that open it, its caption and size, where Enter
 * and Tab move the focus, which price boxes it shows and keeps on exit, and worked inputs paired
 * with the estimate figures they should agree on. TestDeckFinishFrame declares no test slots of
 * its own. Whatever it runs comes from CalculatorFrameChecks, which receives the deck program and
 * this table.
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

// The deck's finish calculators as the shared checks know them.
const std::vector<calculator_window>& deck_finish_windows() {
    // The table is built once, on the first call, and lives until the program ends, so the
    // reference returned stays valid for as long as the checks hold it. In each enter_chain,
    // chain() links the listed boxes in order, ending at the Calculate button, and the added Links
    // pairs say where Enter leaves the focus from other boxes. A pair that names the same box
    // twice, such as Text12 to Text12, is a box where Enter does nothing, as the comment above
    // each entry says. In the vertical railing, Text6 instead sends the focus to Option1, the
    // first post size. Each price_examples row pairs a stored 1250.0 with its shown text
    // "1,250.00". Each agreements row lists typed inputs and the estimate figures to compare. The
    // second row of each window also lists Option names, chosen apart from the defaults of the
    // first row.
    static const std::vector<calculator_window> windows = {
        // Enter runs the length and the number of middle rails to "&Calculate" and does nothing in any other box.
        {.name = "railing_form",
         .button = "Button_toprailing",
         .item = "checktop_rail",
         .caption = "Top railing",
         .size = {435, 279},
         .reopened_price_box = "Text2",
         .reopened_price = deck_price(&Costs::costform_railing_labor_per_foot),
         .included = deck_number(&Estimate::railing_form_included),
         .enter_chain = chain({"Text1", "Text11", "Command1"}) +
                        Links{{"Text12", "Text12"}, {"Text2", "Text2"}, {"Text3", "Text3"}, {"Text10", "Text10"}},
         .after_enter_on_calculate = "Command1",
         .tab_order = {"Text1", "Option2", "Text11", "Option5", "Option8", "Command1", "Command3", "Command4"},
         .price_boxes = {"Text12", "Text2"},
         .kept_on_exit = {deck_price(&Costs::costform_railing_4x4_wood_per_foot),
                          deck_price(&Costs::costform_railing_labor_per_foot)},
         .extras = {.not_cleared = {"Text11"},
                    .unit_costs = {{deck_price(&Costs::costform_railing_2x4_wood_per_foot), .5},
                                   {deck_price(&Costs::costform_railing_2x6_wood_per_foot), .75},
                                   {deck_price(&Costs::costform_railing_2x8_wood_per_foot), 1.25},
                                   {deck_price(&Costs::costform_railing_labor_per_foot), 1.5}},
                    .reopened_text1 = "40",
                    .clear_focus = "Text1",
                    .first_box = "Text1",
                    .clear = "Command3",
                    .exit = "Command4"},
         .price_examples = {{"top railing labour", "Text2", deck_price(&Costs::costform_railing_labor_per_foot), 1250.0,
                             "1,250.00"},
                            {"top railing wood", "Text12", deck_price(&Costs::costform_railing_4x4_wood_per_foot),
                             1250.0, "1,250.00", true}},
         .agreements =
             {{"top railing, 2x6 top, 2x4 middle and bottom",
               {{"Text1", "20"}, {"Text11", "2"}},
               false,
               {deck_number(&Estimate::railing_form_cost_2x4), deck_number(&Estimate::railing_form_cost_2x6),
                deck_number(&Estimate::railing_form_labor_2x4), deck_number(&Estimate::railing_form_labor_2x6)}},
              {"top railing, 2x8 top, 2x6 middle",
               {{"Text1", "13.3"}, {"Text11", "2.7"}},
               false,
               {deck_number(&Estimate::railing_form_cost_2x8), deck_number(&Estimate::railing_form_cost_2x6),
                deck_number(&Estimate::railing_form_labor_2x8), deck_number(&Estimate::railing_form_labor_2x6)},
               {"Option3", "Option6"}}}},
        // Enter runs the dimension boxes to "&Calculate", the labour rate to the first post size, and does nothing
        // in the wood box or the output boxes.
        {.name = "ver_railing",
         .button = "Button_railing",
         .item = "checkrailing",
         .caption = "Vertical railing",
         .size = {563, 382},
         .reopened_price_box = "Text6",
         .reopened_price = deck_price(&Costs::costform_railing_labor_per_foot),
         .included = deck_number(&Estimate::ver_railing_included),
         .enter_chain = chain({"Text1", "Text2", "Text3", "Text4", "Text5", "Command1"}) +
                        Links{{"Text6", "Option1"}, {"Text13", "Text13"}, {"Text7", "Text7"}, {"Text12", "Text12"}},
         .after_enter_on_calculate = "Command1",
         .tab_order = {"Text1", "Text2", "Text3", "Option2", "Option10", "Text4", "Text5", "Option5", "Command1",
                       "Command5", "Command6"},
         .price_boxes = {"Text13", "Text6"},
         .kept_on_exit = {deck_price(&Costs::costform_railing_4x4_wood_per_foot),
                          deck_price(&Costs::costform_railing_labor_per_foot)},
         .extras = {.calm = {{"Text2", "48"}, {"Text4", "4"}, {"Text5", "30"}},
                    .empty_message = "Some important fields are blank, cannot calculate.",
                    .unit_costs = {{deck_price(&Costs::costform_railing_2x2_wood_per_foot), .4},
                                   {deck_price(&Costs::costform_railing_4x4_wood_per_foot), 2},
                                   {deck_price(&Costs::costform_railing_6x6_wood_per_foot), 3.25},
                                   {deck_price(&Costs::costform_lattice_4x8_per_sheet), 21.5},
                                   {deck_price(&Costs::costform_railing_labor_per_foot), 1.5}},
                    .reopened_text1 = "40",
                    .clear_focus = "Command5",
                    .first_box = "Text1",
                    .clear = "Command5",
                    .exit = "Command6"},
         .price_examples = {{"vertical railing labour", "Text6", deck_price(&Costs::costform_railing_labor_per_foot),
                             1250.0, "1,250.00"},
                            {"vertical railing wood", "Text13", deck_price(&Costs::costform_railing_4x4_wood_per_foot),
                             1250.0, "1,250.00", true}},
         .agreements =
             {{"vertical railing, 4x4 posts, 2x2 mid-pieces",
               {{"Text1", "10.3"}, {"Text2", "48"}, {"Text3", "36"}, {"Text4", "4.7"}, {"Text5", "30"}},
               false,
               {deck_number(&Estimate::ver_railing_main_wood_4x4), deck_number(&Estimate::ver_railing_main_labor_4x4),
                deck_number(&Estimate::ver_railing_mid_wood_2x2), deck_number(&Estimate::ver_railing_mid_labor_2x2)}},
              {"vertical railing, 6x6 posts, 4x8 lattice",
               {{"Text1", "10.3"}, {"Text2", "47"}, {"Text3", "36"}, {"Text5", "30"}},
               false,
               {deck_number(&Estimate::ver_railing_main_wood_6x6), deck_number(&Estimate::ver_railing_main_labor_6x6),
                deck_number(&Estimate::ver_railing_lattice_cost_4x8),
                deck_number(&Estimate::ver_railing_lattice_labor_4x8)},
               {"Option4", "Option9", "Option12"}}}},
    };
    // Every call returns the same object, so each check reads one shared table rather than a copy
    // rebuilt per test.
    return windows;
}

} // namespace

// The frame's rules over the deck's finish calculators, row by row from their table.
class TestDeckFinishFrame : public CalculatorFrameChecks {
    Q_OBJECT
public:
    // The deck program passed here is the same one the cover tests open their calculators from,
    // through test_support::deck_program. The row order in deck_finish_windows is the order in
    // which the checks meet the windows.
    TestDeckFinishFrame() : CalculatorFrameChecks(test_support::deck_program(), deck_finish_windows()) {}
};

// The class is registered from inside the file's namespace, next to the class it names. The runner
// therefore reaches it through the registry rather than by a name visible to other files.
REGISTER_TEST(TestDeckFinishFrame)
} // namespace TEST_FILE_SCOPE

#include "test_frame.moc"
