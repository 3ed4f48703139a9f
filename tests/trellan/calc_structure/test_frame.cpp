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
