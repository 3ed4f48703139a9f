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
// An uneven slab at uneven rates, so that a cost formed other than the recomputation forms it shows.
const Boxes slab_boxes = {
    {"text1", "31.7"}, {"text2", "19.3"}, {"text3", "4.3"}, {"text4", "117.3"}, {"text5", "31.9"}};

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
