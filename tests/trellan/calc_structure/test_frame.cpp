#include "tests/support/calc_frame_checks.h"
#include "tests/support/deck_program.h"
#include "tests/support/test_registry.h"

using namespace calc_test;
using test_support::deck_number;
using test_support::deck_price;
using Costs = trellan::deck_unit_costs;
using Estimate = trellan::deck_estimate;

namespace {

const Boxes deck_area = {{"text1", "12"}, {"text2", "10"}, {"text3", "16"}};
const Boxes flight = {{"Text1", "70"}, {"Text2", "36"}, {"Text3", "3"}};

// The deck's structure calculators as the shared checks know them.
const std::vector<calculator_window>& deck_structure_windows() {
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
    return windows;
}

} // namespace

// The frame's rules over the deck's structure calculators, row by row from their table.
class TestDeckCalculatorFrame : public CalculatorFrameChecks {
    Q_OBJECT
public:
    TestDeckCalculatorFrame() : CalculatorFrameChecks(test_support::deck_program(), deck_structure_windows()) {}

private slots:
    void enter_on_calculate_data() {
        QTest::addColumn<QString>("window");
        for (const calculator_window& w : windows())
            QTest::newRow(qPrintable(w.name)) << w.name;
    }
    void enter_on_calculate() {
        QFETCH(QString, window);
        const calculator_window& w = this->window(window);
        check_enter_on_calculate(*fx, w.name, w.after_enter_on_calculate, w.extras);
    }
};

REGISTER_TEST(TestDeckCalculatorFrame)
#include "test_frame.moc"
