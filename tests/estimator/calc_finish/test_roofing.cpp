#include "estimator/calc_roof/roofing_arithmetic.h"
#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/support/calc_frame_checks.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace calc_test;
using test_support::Answer;
using test_support::Icon;

namespace {

roofing_sums& sums() {
    return program_records_with<roofing_sums>().sums;
}

// Squares, tar paper, roofing cost, tar paper cost, labour cost, roofs.
QStringList outputs(CalculatorFrame& w) {
    return {text(w, "text7"),  text(w, "Text8"),  text(w, "text9"),
            text(w, "Text10"), text(w, "Text11"), text(w, "Text12")};
}

// The worked roof: 40 by 24 feet, a foot of overhang, a 5/12 pitch: a rafter of 14 feet. Roofing at 50.00 and
// labour at 40.00 a square.
const Boxes roof = {{"text1", "40"}, {"text2", "24"}, {"text3", "12"},
                    {"Text4", "5"},  {"Text5", "50"}, {"text6", "40"}};

// What the estimate holds for Q squares with roofing at 50, labour at 40 and tar paper at .05.
void check_priced(float squares) {
    const house_estimate& e = record();
    QCOMPARE(e.roofing_squares, squares);
    QCOMPARE(e.roofing_roofing_cost, double(squares) * 50);
    QCOMPARE(e.roofing_labor_cost, single(squares * 40.0));
    QCOMPARE(e.roofing_tar_paper_sqft, single(squares * 100.0));
    QCOMPARE(e.roofing_tar_paper_cost, single(single(squares * 100.0) * 0.05));
}

} // namespace

class TestRoofing : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void worked_examples_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<float>("squares");
        QTest::addColumn<QStringList>("shown");
        // 2 x (480 x 14 / 12) / 100.
        QTest::newRow("ridge along") << QStringList{} << "5" << single(11.2)
                                     << QStringList{"11.20", "1,120", "$560", "$56", "$448", "1"};
        // 2 x (288 x 22.6667 / 12) / 100.
        QTest::newRow("ridge across") << QStringList{"Option2"} << "5" << single(10.88)
                                      << QStringList{"10.88", "1,088", "$544", "$54", "$435", "1"};
        // A flat roof: a rafter of (144 + 12) / 12 = 13 feet.
        QTest::newRow("no pitch") << QStringList{} << "" << single(10.4)
                                  << QStringList{"10.40", "1,040", "$520", "$52", "$416", "1"};
    }
    void worked_examples() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, pitch);
        QFETCH(float, squares);
        QFETCH(QStringList, shown);
        table().cost_roofing_paper_per_sqft = 0.05;
        CalculatorFrame& w = open(QStringLiteral("roofing"));
        click_all(w, clicks);
        type_boxes(w, roof);
        type(w, "Text4", pitch);
        click(w, calculate_button);
        QCOMPARE(record().roofing_included, int16_t(1));
        check_priced(squares);
        QCOMPARE(outputs(w), shown);
        QCOMPARE(table().cost_roofing_per_square, 50.0);
        QCOMPARE(table().cost_roofing_labor_per_square, 40.0);
        QCOMPARE(sums().squares, squares);
        QCOMPARE(sums().roof_count, 1.0f);
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // The first roof along its length, the same roof across: 22.08 squares priced together.
    void add_to_sums_the_squares() {
        table().cost_roofing_paper_per_sqft = 0.05;
        CalculatorFrame& w = open(QStringLiteral("roofing"));
        type_boxes(w, roof);
        click(w, calculate_button);
        QTest::mouseClick(control(w, "Option2"), Qt::LeftButton);
        click(w, add_to_button);
        const float both = single(double(single(11.2)) + single(10.88));
        check_priced(both);
        QCOMPARE(sums().squares, both);
        QCOMPARE(outputs(w), (QStringList{"22.08", "2,208", "$1,104", "$110", "$883", "2"}));
    }

    void no_more_than_six_roofs() {
        CalculatorFrame& w = open(QStringLiteral("roofing"));
        type_boxes(w, roof);
        click(w, calculate_button);
        for (int k = 2; k <= 6; ++k) {
            click(w, add_to_button);
            QCOMPARE(text(w, "Text12"), QString::number(k));
        }
        const float six = record().roofing_squares;
        QCOMPARE(six, 67.2f);
        type(w, "Text5", "99");
        for (float count : {7.0f, 8.0f}) {
            fx->doubles.messages.expect(Answer::ok);
            click(w, add_to_button);
            const test_support::ShownMessage& m = fx->doubles.messages.shown.back();
            QCOMPARE(m.text, QStringLiteral("No more than six roofs."));
            QCOMPARE(m.title, QStringLiteral("Roofing"));
            QCOMPARE(m.icon, Icon::exclamation);
            QCOMPARE(text(w, "Text12"), QStringLiteral("6"));
            QCOMPARE(sums().roof_count, count);
        }
        QCOMPARE(record().roofing_squares, six);
        QCOMPARE(sums().squares, six);
        QCOMPARE(table().cost_roofing_per_square, 50.0);
    }

    // The tar paper price has no box: each calculation and the recomputation take the table's price of the moment.
    void tar_paper_price_from_the_table() {
        table().cost_roofing_paper_per_sqft = 0.05;
        CalculatorFrame& w = open(QStringLiteral("roofing"));
        type_boxes(w, roof);
        click(w, calculate_button);
        QCOMPARE(record().roofing_tar_paper_cost, 56.0f);
        table().cost_roofing_paper_per_sqft = 0.1;
        QVERIFY(estimate_module::recompute_estimate());
        QCOMPARE(record().roofing_tar_paper_cost, 112.0f);
        table().cost_roofing_paper_per_sqft = 0.2;
        click(w, calculate_button);
        QCOMPARE(record().roofing_tar_paper_cost, 224.0f);
        QCOMPARE(text(w, "Text10"), QStringLiteral("$224"));
    }

    void choosing_yes_moves_to_the_roofing_price() {
        CalculatorFrame& w = open(QStringLiteral("roofing"));
        QTest::mouseClick(control(w, "Option2"), Qt::LeftButton);
        QTest::mouseClick(control(w, "Option1"), Qt::LeftButton);
        QCOMPARE(w.focusWidget(), control(w, "Text5"));
    }

    // Clear and Exit end the result; the title bar's close keeps it, so the count goes on in a window showing 0.
    void clear_exit_and_close() {
        CalculatorFrame& w = open(QStringLiteral("roofing"));
        type_boxes(w, roof);
        click(w, calculate_button);
        click(w, add_to_button);
        click(w, clear_button);
        QCOMPARE(sums().roof_count, 0.0f);
        QCOMPARE(sums().squares, 0.0f);
        QCOMPARE(record().roofing_squares, 22.4f);
        QCOMPARE(outputs(w), (QStringList{" ", " ", "  ", " ", "  ", " "}));

        type_boxes(w, roof);
        click(w, add_to_button);
        QCOMPARE(record().roofing_squares, single(11.2));
        w.close();
        test_support::flush_deleted_windows();
        CalculatorFrame& again = open(QStringLiteral("roofing"));
        QCOMPARE(text(again, "Text12"), QStringLiteral("0"));
        type_boxes(again, roof);
        click(again, add_to_button);
        QCOMPARE(text(again, "Text12"), QStringLiteral("2"));
        QCOMPARE(record().roofing_squares, 22.4f);
        click(again, exit_button);
        QCOMPARE(sums().roof_count, 0.0f);
        QCOMPARE(sums().squares, 0.0f);
        QCOMPARE(record().roofing_squares, 22.4f);
    }

    // A calculation that fails part-way stores none of its results: the squares, the sum and the count stay.
    void failure_stores_no_result() {
        CalculatorFrame& w = open(QStringLiteral("roofing"));
        type_boxes(w, roof);
        click(w, calculate_button);
        click(w, add_to_button);
        record().roofing_included = 0;
        type_all(w, {{"text1", "1e38"}, {"Text5", "60"}});
        for (const char* button : {"Command1", "Command2"}) {
            fx->doubles.messages.expect(Answer::ok);
            click(w, button);
            QCOMPARE(fx->doubles.messages.shown.back().text,
                     QStringLiteral("Some important fields are blank, cannot calculate."));
            QCOMPARE(record().roofing_included, int16_t(1));
            QCOMPARE(table().cost_roofing_per_square, 60.0);
            QCOMPARE(record().roofing_squares, 22.4f);
            QCOMPARE(record().roofing_roofing_cost, 22.4f * 50.0);
            QCOMPARE(sums().squares, 22.4f);
            QCOMPARE(sums().roof_count, 2.0f);
            QCOMPARE(text(w, "Text12"), QStringLiteral("2"));
        }
    }
};

REGISTER_TEST(TestRoofing)
} // namespace TEST_FILE_SCOPE

#include "test_roofing.moc"
