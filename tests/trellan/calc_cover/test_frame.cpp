/*
 * Describes the three cover calculators (rafters, roof sheet, roofing) as rows of a table for the
 * shared frame checks, then registers a test class that runs those checks over the table. Each row
 * gives the name the program opens the window by, the main-window button and item tied to it, its
 * caption and size, and the orders of controls in its enter chain and tab order. It also names
 * which table prices Exit stores and which it leaves alone, and how sample prices appear in their
 * boxes. Its agreements list the estimate fields whose stored figures are compared for given boxes
 * on the shared cover.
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

// A cover of 20 by 12 feet, a foot of overhang, a 4/12 pitch.
const Boxes cover = {{"text1", "20"}, {"text2", "12"}, {"text3", "12"}, {"text4", "4"}};

// Prices for the framing entries of the cost table, each paired with a value. The rafter row takes
// them as its extras' unit costs.
QList<QPair<table_price, double>> framing_prices() {
    using Priced = QPair<table_price, double>;
    // Three entries are priced: 2x6 wood, 2x10 wood and labour, each a foot. The 2x10 price
    // matters to the rafter agreement that clicks Option6 in section two.
    return {Priced(deck_price(&Costs::costform_framing_2x6_wood_per_foot), 1.37),
            Priced(deck_price(&Costs::costform_framing_2x10_wood_per_foot), 2.53),
            Priced(deck_price(&Costs::costform_framing_labor_per_foot), .83)};
}

// The cover's calculators as the shared checks know them.
const std::vector<calculator_window>& cover_windows() {
    // Built once on first use and kept for the run, so the reference the check class holds stays
    // valid. Each enter chain is joined from chains with +. The roof sheet row adds a Links pair
    // that ties text5 to text6 outside its chains. Each agreement row starts from the shared cover
    // boxes, adds the row's own boxes and lists the estimate fields to compare. A second-section
    // agreement also lists the options clicked first. In the roofing rows only the "two roofs
    // across" row sets the flag to true and clicks Option2; both rows use the same typed prices.
    static const std::vector<calculator_window> windows = {
        // The rafter window prices from the table alone; its first section takes a standard spacing only.
        {.name = "rafter",
         .button = "Button_rafter",
         .item = "checkrafter",
         .caption = "Rafters",
         .size = {560, 364},
         .reopened_price_box = "Text7",
         .reopened_price = deck_price(&Costs::costform_framing_labor_per_foot),
         .included = deck_number(&Estimate::rafter_included),
         .enter_chain = chain({"text1", "text2", "text3", "text4", "Text5", "Command1"}) +
                        chain({"text6", "Text7", "Command1"}) + chain({"text8", "text9", "text1"}),
         .tab_order = {"text1", "text2", "text3", "text4", "Text5", "Option12", "Option1", "Option11", "Option4",
                       "Command1", "Command4", "Command3"},
         .price_boxes = {"text6", "Text7"},
         .kept_on_exit = {deck_price(&Costs::costform_framing_2x6_wood_per_foot),
                          deck_price(&Costs::costform_framing_labor_per_foot)},
         .extras = {.calm = {{"Text5", "16"}},
                    .cleared = {{"text9", "  "}, {"Text11", "  "}},
                    .empty_message = "Rafter spacing is incorrect. Use 12, 16 or 24.",
                    .not_cleared = {"Text13"},
                    .empty_focus = "Text5",
                    .unit_costs = framing_prices(),
                    .reopened_text1 = "40"},
         .price_examples = {{"2x6 wood, shown only", "text6", deck_price(&Costs::costform_framing_2x6_wood_per_foot),
                             1250.0, "1,250.00", true},
                            {"labour, shown only", "Text7", deck_price(&Costs::costform_framing_labor_per_foot), 1250.0,
                             "1,250.00", true}},
         .agreements =
             {{"section one, 2x6",
               cover + Boxes{{"Text5", "16"}},
               false,
               {deck_number(&Estimate::rafter_section1_wood_cost), deck_number(&Estimate::rafter_section1_labor_cost)}},
              {"section two across, 2x10",
               cover + Boxes{{"Text5", "19.2"}},
               false,
               {deck_number(&Estimate::rafter_section2_wood_cost), deck_number(&Estimate::rafter_section2_labor_cost)},
               {"Option13", "Option2", "Option6"}}}},
        // The sheathing window warns of a blank pitch and goes on; its board width shows for boards only.
        {.name = "roofsheet",
         .button = "Button_sheet_roof",
         .item = "checkroofsheet",
         .caption = "Roof sheet",
         .size = {560, 364},
         .reopened_price_box = "text6",
         .reopened_price = deck_price(&Costs::cost2_roof_sheet_4x8_per_sheet),
         .included = deck_number(&Estimate::roofsheet_included),
         .enter_chain = chain({"text1", "text2", "text3", "text4", "Command6"}) +
                        chain({"Option1", "Option3", "text6", "text7", "Command6"}) + Links{{"text5", "text6"}},
         .tab_order = {"text1", "text2", "text3", "text4", "Option5", "Option1", "Option3", "Command6", "Command4",
                       "Command3"},
         .price_boxes = {"text6", "text7"},
         .stored_on_exit = {deck_price(&Costs::cost2_roof_sheet_4x8_per_sheet),
                            deck_price(&Costs::cost2_roof_sheet_labor_per_sqft)},
         .kept_on_exit = {deck_price(&Costs::cost2_roof_other_per_foot),
                          deck_price(&Costs::cost2_roof_other_labor_per_foot)},
         .extras = {.calm = {{"text4", "4"}},
                    .hidden_at_load = {"text5"},
                    .cleared = {{"Text12", "   "}},
                    .empty_message = "Pitch of roof incorrect! ... Enter 1-12.",
                    .calculate = "Command6",
                    .reopened_text1 = "40",
                    .first_calculate = "Command6"},
         .price_examples = {{"sheet", "text6", deck_price(&Costs::cost2_roof_sheet_4x8_per_sheet), 1250.0, "1,250.00"},
                            {"labour a square foot", "text7", deck_price(&Costs::cost2_roof_sheet_labor_per_sqft),
                             1250.0, "1,250.00"}},
         .agreements = {{"section one, sheets",
                         cover + Boxes{{"text6", "13.37"}, {"text7", ".83"}},
                         false,
                         {deck_number(&Estimate::roofsheet_section1_sheet_cost),
                          deck_number(&Estimate::roofsheet_section1_labor_cost)}},
                        {"section two across, boards",
                         cover + Boxes{{"text5", "5.5"}, {"text6", "1.37"}, {"text7", ".43"}},
                         false,
                         {deck_number(&Estimate::roofsheet_section2_other_wood_cost),
                          deck_number(&Estimate::roofsheet_section2_other_labor_cost)},
                         {"Option6", "Option2", "Option4"}}}},
        // The roofing window sums two roofs; Exit stores no price.
        {.name = "roofing",
         .button = "Button_roofing",
         .item = "checkroofing",
         .caption = "Roofing",
         .size = {560, 246},
         .reopened_price_box = "Text5",
         .reopened_price = deck_price(&Costs::cost2_roofing_per_square),
         .included = deck_number(&Estimate::roofing_included),
         .enter_chain = chain({"text1", "text2", "text3", "text4", "Command1"}) +
                        chain({"Text5", "text6", "Command1"}) + chain({"Text7", "text8", "text9", "text1"}),
         .tab_order = {"text1", "text2", "text3", "text4", "Option1", "Command1", "Command2", "Command4", "Command3"},
         .price_boxes = {"Text5", "text6"},
         .kept_on_exit = {deck_price(&Costs::cost2_roofing_per_square),
                          deck_price(&Costs::cost2_roofing_labor_per_square)},
         .extras = {.cleared = {{"text9", "  "}, {"Text11", "  "}},
                    .unit_costs = {{deck_price(&Costs::cost2_tar_paper_per_sqft), .07}},
                    .reopened_text1 = "40"},
         .price_examples = {{"roofing", "Text5", deck_price(&Costs::cost2_roofing_per_square), 1250.0, "1,250.00"},
                            {"labour", "text6", deck_price(&Costs::cost2_roofing_labor_per_square), 1250.0,
                             "1,250.00"}},
         .agreements = {{"one roof",
                         cover + Boxes{{"Text5", "53.7"}, {"text6", "41.3"}},
                         false,
                         {deck_number(&Estimate::roofing_roofing_cost), deck_number(&Estimate::roofing_labor_cost),
                          deck_number(&Estimate::roofing_tar_paper_cost)}},
                        {"two roofs across",
                         cover + Boxes{{"Text5", "53.7"}, {"text6", "41.3"}},
                         true,
                         {deck_number(&Estimate::roofing_roofing_cost), deck_number(&Estimate::roofing_labor_cost),
                          deck_number(&Estimate::roofing_tar_paper_cost)},
                         {"Option2"}}}},
    };
    // The same vector on every call, so each test of the class sees the same rows.
    return windows;
}

} // namespace

// The frame's rules over the cover's calculators, row by row from their table.
class TestCoverCalculatorFrame : public CalculatorFrameChecks {
    Q_OBJECT
public:
    // The checks take the deck program and this table. Every rule they test runs once for each of
    // the three rows.
    TestCoverCalculatorFrame() : CalculatorFrameChecks(test_support::deck_program(), cover_windows()) {}
};

// Registers the class with the test registry, so the run includes it.
REGISTER_TEST(TestCoverCalculatorFrame)
} // namespace TEST_FILE_SCOPE

#include "test_frame.moc"
