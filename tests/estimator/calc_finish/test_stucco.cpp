#include "estimator/calc_finish/stucco_arithmetic.h"
#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/support/calc_frame_checks.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace calc_test;
using test_support::Answer;

namespace {

stucco_sums& sums() {
    return program_records_with<stucco_sums>().sums;
}

// Yards, mesh square feet, stucco cost, mesh cost, labour cost.
QStringList outputs(CalculatorFrame& w) {
    return {text(w, "text6"), text(w, "Text10"), text(w, "text7"), text(w, "Text11"), text(w, "Text8")};
}

// Stucco at 90.00 and labour at 60.00 a cubic yard, wire mesh at .25 a square foot.
const Boxes prices = {{"Text4", "90"}, {"Text5", "60"}, {"text9", ".25"}};

Boxes wall(const QString& length, const QString& height, const QString& thickness) {
    return {{"text1", length}, {"text2", height}, {"text3", thickness}};
}

// What the estimate holds for Y yards and M square feet of mesh at the prices above.
void check_priced(float yards, double mesh) {
    const house_estimate& e = record();
    QCOMPARE(e.stucco_yards, yards);
    QCOMPARE(e.stucco_mesh_sqft, mesh);
    QCOMPARE(e.stucco_stucco_cost, single(yards * 90.0));
    QCOMPARE(e.stucco_labor_cost, single(yards * 60.0));
    QCOMPARE(e.stucco_mesh_cost, single(mesh * 0.25));
}

} // namespace

class TestStucco : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void worked_examples_data() {
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<float>("yards");
        QTest::addColumn<double>("mesh");
        QTest::addColumn<QStringList>("shown");
        // 180 square feet, 180 / 12 / 27 = .5556 cubic yards.
        QTest::newRow("20 by 9, an inch")
            << wall("20", "9", "1") << single(180.0 / 12 / 27) << 180.0 << QStringList{"1", "180", "$50", "$45", "$33"};
        // Below half a yard the yards box shows nothing; 22.5 dollars of mesh show as 23.
        QTest::newRow("10 by 9, an inch")
            << wall("10", "9", "1") << single(90.0 / 12 / 27) << 90.0 << QStringList{"", "90", "$25", "$23", "$17"};
        // 2 inches over 36 by 9 feet: 648 / 324 = 2 yards.
        QTest::newRow("36 by 9, two inches")
            << wall("36", "9", "2") << 2.0f << 324.0 << QStringList{"2", "324", "$180", "$81", "$120"};
    }
    void worked_examples() {
        QFETCH(Boxes, boxes);
        QFETCH(float, yards);
        QFETCH(double, mesh);
        QFETCH(QStringList, shown);
        CalculatorFrame& w = open(QStringLiteral("Stucco"));
        type_boxes(w, boxes + prices);
        click(w, calculate_button);
        QCOMPARE(record().stucco_included, int16_t(1));
        check_priced(yards, mesh);
        QCOMPARE(outputs(w), shown);
        QCOMPARE(table().cost_stucco_per_yard, 90.0);
        QCOMPARE(table().cost_stucco_labor_per_yard, 60.0);
        QCOMPARE(table().cost_wire_mesh_stucco_per_sqft, 0.25f);
        QCOMPARE(sums().stucco_yards_sum, yards);
        QCOMPARE(sums().stucco_mesh_sqft_sum, mesh);
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    void no_prices_show_a_dollar_sign() {
        CalculatorFrame& w = open(QStringLiteral("Stucco"));
        type_boxes(w, wall("20", "9", "1"));
        click(w, calculate_button);
        QCOMPARE(outputs(w), (QStringList{"1", "180", "$", "$", "$"}));
    }

    // A wall of one yard, then one of half a yard: 1.5 yards and both walls' mesh, priced together.
    void add_to_sums_the_walls() {
        CalculatorFrame& w = open(QStringLiteral("Stucco"));
        type_boxes(w, wall("36", "9", "1") + prices);
        click(w, calculate_button);
        type_boxes(w, wall("18", "9", "1"));
        click(w, add_to_button);
        check_priced(1.5f, 486.0);
        QCOMPARE(outputs(w), (QStringList{"2", "486", "$135", "$122", "$90"}));
        QCOMPARE(sums().stucco_yards_sum, 1.5f);
        QCOMPARE(sums().stucco_mesh_sqft_sum, 486.0);
    }

    // "&Add to" stores and uses the mesh price of its box, but takes the stucco and labour prices from the table.
    void add_to_takes_only_the_mesh_price() {
        CalculatorFrame& w = open(QStringLiteral("Stucco"));
        type_boxes(w, wall("36", "9", "1") + prices);
        click(w, calculate_button);
        type_boxes(w, wall("18", "9", "1") + Boxes{{"Text4", "100"}, {"Text5", "70"}, {"text9", ".50"}});
        click(w, add_to_button);
        QCOMPARE(table().cost_stucco_per_yard, 90.0);
        QCOMPARE(table().cost_stucco_labor_per_yard, 60.0);
        QCOMPARE(table().cost_wire_mesh_stucco_per_sqft, 0.5f);
        QCOMPARE(record().stucco_stucco_cost, 135.0f);
        QCOMPARE(record().stucco_labor_cost, 90.0f);
        QCOMPARE(record().stucco_mesh_cost, 243.0f);
    }

    // Clear ends the sums (the estimate keeps its figures); the sums outlive the window.
    void sums_end_at_clear_only() {
        CalculatorFrame& w = open(QStringLiteral("Stucco"));
        type_boxes(w, wall("36", "9", "1") + prices);
        click(w, calculate_button);
        w.close();
        test_support::flush_deleted_windows();
        CalculatorFrame& again = open(QStringLiteral("Stucco"));
        type_boxes(again, wall("18", "9", "1"));
        click(again, add_to_button);
        QCOMPARE(record().stucco_yards, 1.5f);
        click(again, clear_button);
        QCOMPARE(sums().stucco_yards_sum, 0.0f);
        QCOMPARE(sums().stucco_mesh_sqft_sum, 0.0);
        QCOMPARE(record().stucco_yards, 1.5f);
        type_boxes(again, wall("18", "9", "1"));
        click(again, add_to_button);
        QCOMPARE(record().stucco_yards, 0.5f);
        QCOMPARE(record().stucco_mesh_sqft, 162.0);
    }

    // A calculation that fails part-way stores none of its results; the flag and the prices it stored first stay.
    void failure_stores_no_result_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("calculate") << "Command1";
        QTest::newRow("add to") << "Command2";
    }
    void failure_stores_no_result() {
        QFETCH(QString, button);
        CalculatorFrame& w = open(QStringLiteral("Stucco"));
        type_boxes(w, wall("36", "9", "1") + prices);
        click(w, calculate_button);
        record().stucco_included = 0;
        type_boxes(w, wall("1e38", "1e10", "1") + Boxes{{"text9", ".30"}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, button.toLatin1());
        QVERIFY(!fx->doubles.messages.shown.empty());
        QCOMPARE(fx->doubles.messages.shown.back().text,
                 QStringLiteral("Some important fields are blank, cannot calculate."));
        QCOMPARE(record().stucco_included, int16_t(1));
        QCOMPARE(table().cost_wire_mesh_stucco_per_sqft, 0.3f);
        check_priced(1.0f, 324.0);
        QCOMPARE(sums().stucco_yards_sum, 1.0f);
        QCOMPARE(sums().stucco_mesh_sqft_sum, 324.0);
        QCOMPARE(outputs(w), (QStringList{"1", "324", "$90", "$81", "$60"}));
    }
};

REGISTER_TEST(TestStucco)
} // namespace TEST_FILE_SCOPE

#include "test_stucco.moc"
