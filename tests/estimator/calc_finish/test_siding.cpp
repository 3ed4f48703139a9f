#include "estimator/calc_finish/siding_arithmetic.h"
#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/support/calc_frame_checks.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QLabel>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace calc_test;
using test_support::Answer;
using test_support::Icon;
using Estimate = house_estimate;
using common::leading_number;

namespace {

siding_sums& sums() {
    return program_records_with<siding_sums>().sums;
}

// Sheets or feet, wood cost, labour cost.
QStringList outputs(CalculatorFrame& w) {
    return {text(w, "text6"), text(w, "text7"), text(w, "Text8")};
}

// The quantity, wood cost and labour cost of a kind as stored: 0 4X8, 1 4X9, 2 boards.
QList<float> kind_fields(int kind) {
    const Estimate& e = record();
    if (kind == 0) return {e.siding_4x8_sheets, e.siding_4x8_wood_cost, e.siding_4x8_labor_cost};
    if (kind == 1) return {e.siding_4x9_sheets, e.siding_4x9_wood_cost, e.siding_4x9_labor_cost};
    return {e.siding_other_linear_feet, e.siding_other_wood_cost, e.siding_other_labor_cost};
}

QList<float> sum_list() {
    return {sums().siding_4x8_sheets_sum, sums().siding_4x9_sheets_sum, sums().siding_other_linear_feet_sum};
}

const char* const kind_buttons[] = {"Option1", "Option3", "Option2"};

// A 40 by 8 foot wall in 4X8 sheets at 12.00 a sheet and .50 a square foot.
const Boxes sheets_wall = {{"text1", "40"}, {"text2", "8"}, {"Text4", "12"}, {"Text5", ".50"}};
// A 10 by 8 foot wall in 6-inch boards at .75 and .25 a foot.
const Boxes boards_wall = {{"text1", "10"}, {"text2", "8"}, {"text3", "6"}, {"Text4", ".75"}, {"Text5", ".25"}};

} // namespace

class TestSiding : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void worked_examples_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QList<float>>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<double>("material_price");
        QTest::addColumn<double>("labor_price");
        // 320 / 32 = 10 sheets; labour 10 x 32 x .50.
        QTest::newRow("4X8, 40 by 8") << 0 << sheets_wall << QList<float>{10, 120, 160}
                                      << QStringList{"10", "$120", "$160"} << 12.0 << 0.5;
        // 324 / 36 = 9 sheets; the labour counts 32 square feet a sheet: 9 x 32 x .50, not 9 x 36 x .50.
        QTest::newRow("4X9, 36 by 9") << 1 << Boxes{{"text1", "36"}, {"text2", "9"}, {"Text4", "15"}, {"Text5", ".50"}}
                                      << QList<float>{9, 135, 144} << QStringList{"9", "$135", "$144"} << 15.0 << 0.5;
        // 12 x 80 / 6 = 160 linear feet.
        QTest::newRow("boards, 10 by 8, 6 inches")
            << 2 << boards_wall << QList<float>{160, 120, 40} << QStringList{"160", "$120", "$40"} << 0.75 << 0.25;
        // Only a zero width is refused; a negative one is computed with.
        QTest::newRow("boards, negative width")
            << 2 << Boxes{{"text1", "10"}, {"text2", "8"}, {"text3", "-6"}, {"Text4", ".75"}, {"Text5", ".25"}}
            << QList<float>{-160, -120, -40} << QStringList{"-160", "-$120", "-$40"} << 0.75 << 0.25;
    }
    void worked_examples() {
        QFETCH(int, kind);
        QFETCH(Boxes, boxes);
        QFETCH(QList<float>, stored);
        QFETCH(QStringList, shown);
        QFETCH(double, material_price);
        QFETCH(double, labor_price);
        CalculatorFrame& w = open(QStringLiteral("siding"));
        QTest::mouseClick(control(w, kind_buttons[kind]), Qt::LeftButton);
        type_boxes(w, boxes);
        click(w, calculate_button);
        QCOMPARE(record().siding_included, int16_t(1));
        const QList<float> none = {0, 0, 0};
        for (int k = 0; k < 3; ++k)
            QCOMPARE(kind_fields(k), k == kind ? stored : none);
        QCOMPARE(outputs(w), shown);
        QCOMPARE(record().siding_wood_width, kind == 2 ? single(leading_number(boxes[2].second)) : 0.0f);
        QCOMPARE(sum_list(), (QList<float>{kind_fields(0)[0], kind_fields(1)[0], kind_fields(2)[0]}));
        const auto [material, labor] = siding_price_fields(siding_kind(kind));
        QCOMPARE(price_value(material), material_price);
        QCOMPARE(price_value(labor), labor_price);
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // 10 sheets of one wall and 5 of a second: both costs priced on 15.
    void add_to_sums_the_walls() {
        CalculatorFrame& w = open(QStringLiteral("siding"));
        type_boxes(w, sheets_wall);
        click(w, calculate_button);
        type_all(w, {{"text1", "20"}});
        click(w, add_to_button);
        QCOMPARE(kind_fields(0), (QList<float>{15, 180, 240}));
        QCOMPARE(outputs(w), (QStringList{"15", "$180", "$240"}));
        QCOMPARE(sums().siding_4x8_sheets_sum, 15.0f);
    }

    // Calculate starts every kind's sum again from that kind's quantity as it stands, the kinds not chosen too;
    // "&Add to" in boards keeps the width of the last Calculate in the estimate.
    void calculate_restarts_every_sum() {
        CalculatorFrame& w = open(QStringLiteral("siding"));
        QTest::mouseClick(control(w, "Option2"), Qt::LeftButton);
        type_boxes(w, boards_wall);
        click(w, calculate_button);
        click(w, add_to_button);
        QCOMPARE(record().siding_other_linear_feet, 320.0f);
        // Clear ends the sums; the feet stay in the estimate, and a Calculate in sheets starts their sum again.
        click(w, clear_button);
        QTest::mouseClick(control(w, "Option1"), Qt::LeftButton);
        type_boxes(w, sheets_wall);
        click(w, calculate_button);
        QCOMPARE(sum_list(), (QList<float>{10, 0, 320}));
        QTest::mouseClick(control(w, "Option2"), Qt::LeftButton);
        type_boxes(w, boards_wall);
        type_all(w, {{"text1", "40"}, {"text3", "4"}});
        // 12 x 320 / 4 = 960 feet more.
        click(w, add_to_button);
        QCOMPARE(kind_fields(2), (QList<float>{1280, 960, 320}));
        QCOMPARE(record().siding_wood_width, 6.0f);
        QCOMPARE(kind_fields(0), (QList<float>{10, 120, 160}));
        QCOMPARE(outputs(w), (QStringList{"1,280", "$960", "$320"}));
    }

    // A blank board width is refused in both steps; the prices and the flag are stored, the quantities stay.
    void zero_wood_width_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<float>("width_after");
        QTest::newRow("calculate") << "Command1" << 0.0f;
        QTest::newRow("add to") << "Command2" << 6.0f;
    }
    void zero_wood_width() {
        QFETCH(QString, button);
        QFETCH(float, width_after);
        CalculatorFrame& w = open(QStringLiteral("siding"));
        QTest::mouseClick(control(w, "Option2"), Qt::LeftButton);
        type_boxes(w, boards_wall);
        click(w, calculate_button);
        record().siding_included = 0;
        type_all(w, {{"text3", ""}, {"Text4", ".80"}, {"text1", "20"}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, button.toLatin1());
        QVERIFY(!fx->doubles.messages.shown.empty());
        const test_support::ShownMessage& m = fx->doubles.messages.shown.back();
        QCOMPARE(m.text, QStringLiteral("Wood width is incorrect. Enter 1-99."));
        QCOMPARE(m.icon, Icon::critical);
        QCOMPARE(m.buttons, test_support::Buttons::ok);
        QCOMPARE(m.title, QString());
        QCOMPARE(w.focusWidget(), control(w, "text3"));
        QCOMPARE(record().siding_included, int16_t(1));
        QCOMPARE(table().cost_siding_other_per_foot, 0.8);
        QCOMPARE(kind_fields(2), (QList<float>{160, 120, 40}));
        QCOMPARE(sums().siding_other_linear_feet_sum, 160.0f);
        QCOMPARE(record().siding_wood_width, width_after);
        QCOMPARE(outputs(w), (QStringList{"160", "$120", "$40"}));
    }

    // A kind shows its own prices, captions and boxes; the results leave the boxes and stay in the estimate.
    void choosing_a_kind() {
        table().cost_siding_4x9_per_sheet = 15;
        table().cost_siding_4x9_labor_per_sqft = 0.55;
        table().cost_siding_other_per_foot = 1234.5;
        table().cost_siding_other_labor_per_foot = 0.25;
        CalculatorFrame& w = open(QStringLiteral("siding"));
        QCOMPARE(label_text(w, "Label4"), QStringLiteral("4X8 sheet cost "));
        QCOMPARE(label_text(w, "Label9"), QStringLiteral("Labor per sq. ft. "));
        QCOMPARE(label_text(w, "Label14"), QStringLiteral("Number of sheets"));
        QVERIFY(!control(w, "text3")->isVisible());
        QVERIFY(!control(w, "Label3")->isVisible());
        type_boxes(w, sheets_wall);
        click(w, calculate_button);

        QTest::mouseClick(control(w, "Option3"), Qt::LeftButton);
        QCOMPARE(outputs(w), (QStringList{" ", " ", " "}));
        QCOMPARE(text(w, "Text4"), QStringLiteral("15.00"));
        QCOMPARE(text(w, "Text5"), QStringLiteral(".55"));
        QCOMPARE(label_text(w, "Label4"), QStringLiteral("4X9 sheet cost"));
        QCOMPARE(label_text(w, "Label9"), QStringLiteral("Labor per sq. ft. "));
        QCOMPARE(label_text(w, "Label14"), QStringLiteral("Number of sheets"));
        QCOMPARE(w.focusWidget(), control(w, calculate_button));
        QCOMPARE(text(w, "text1"), QStringLiteral("40"));

        QTest::mouseClick(control(w, "Option2"), Qt::LeftButton);
        QVERIFY(control(w, "text3")->isVisible());
        QVERIFY(control(w, "Label3")->isVisible());
        QCOMPARE(text(w, "Text4"), QStringLiteral("1,234.50"));
        QCOMPARE(text(w, "Text5"), QStringLiteral(".25"));
        QCOMPARE(label_text(w, "Label4"), QStringLiteral("Per foot cost"));
        QCOMPARE(label_text(w, "Label9"), QStringLiteral("Labor per foot"));
        QCOMPARE(label_text(w, "Label14"), QStringLiteral("linear feet"));
        QCOMPARE(w.focusWidget(), control(w, "text3"));
        // Enter in the width goes to "&Calculate".
        press_enter(control(w, "text3"));
        QCOMPARE(w.focusWidget(), control(w, calculate_button));

        QTest::mouseClick(control(w, "Option1"), Qt::LeftButton);
        QVERIFY(!control(w, "text3")->isVisible());
        QCOMPARE(text(w, "Text4"), QStringLiteral("12.00"));
        QCOMPARE(kind_fields(0), (QList<float>{10, 120, 160}));
        QCOMPARE(sum_list(), (QList<float>{10, 0, 0}));
    }

    // Clear ends the sums; the kind, the price boxes and the estimate stay, and the next wall starts a new sum.
    void clear_ends_the_sums() {
        CalculatorFrame& w = open(QStringLiteral("siding"));
        QTest::mouseClick(control(w, "Option2"), Qt::LeftButton);
        type_boxes(w, boards_wall);
        click(w, calculate_button);
        click(w, add_to_button);
        click(w, clear_button);
        QCOMPARE(sum_list(), (QList<float>{0, 0, 0}));
        QCOMPARE(kind_fields(2), (QList<float>{320, 240, 80}));
        QCOMPARE(text(w, "Text4"), QStringLiteral(".75"));
        QVERIFY(control(w, "text3")->isVisible());
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        type_all(w, {{"text1", "10"}, {"text2", "8"}, {"text3", "6"}});
        click(w, add_to_button);
        QCOMPARE(kind_fields(2), (QList<float>{160, 120, 40}));
    }

    // The sums outlive the window: "&Add to" goes on from them.
    void sums_outlive_the_window() {
        CalculatorFrame& w = open(QStringLiteral("siding"));
        type_boxes(w, sheets_wall);
        click(w, calculate_button);
        w.close();
        test_support::flush_deleted_windows();
        CalculatorFrame& again = open(QStringLiteral("siding"));
        type_boxes(again, sheets_wall);
        type_all(again, {{"text1", "20"}});
        click(again, add_to_button);
        QCOMPARE(record().siding_4x8_sheets, 15.0f);
    }

    // A calculation that fails part-way stores none of its results; the flag and the prices it stored first stay.
    void failure_stores_no_result_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("calculate") << "Command1";
        QTest::newRow("add to") << "Command2";
    }
    void failure_stores_no_result() {
        QFETCH(QString, button);
        CalculatorFrame& w = open(QStringLiteral("siding"));
        type_boxes(w, sheets_wall);
        click(w, calculate_button);
        record().siding_included = 0;
        type_all(w, {{"text1", "1e38"}, {"text2", "1e10"}, {"Text4", "20"}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, button.toLatin1());
        QVERIFY(!fx->doubles.messages.shown.empty());
        QCOMPARE(fx->doubles.messages.shown.back().text,
                 QStringLiteral("Some important fields are blank, cannot calculate."));
        QCOMPARE(record().siding_included, int16_t(1));
        QCOMPARE(table().cost_siding_4x8_per_sheet, 20.0);
        QCOMPARE(kind_fields(0), (QList<float>{10, 120, 160}));
        QCOMPARE(sum_list(), (QList<float>{10, 0, 0}));
        QCOMPARE(outputs(w), (QStringList{"10", "$120", "$160"}));
    }
};

REGISTER_TEST(TestSiding)
} // namespace TEST_FILE_SCOPE

#include "test_siding.moc"
