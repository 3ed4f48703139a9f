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

namespace {

// Square feet, gallons, paint cost and labour cost of a mode as stored.
struct mode_fields {
    double sqft;
    float gallons;
    float paint_cost;
    double labor_cost;
    bool operator==(const mode_fields&) const = default;
};

mode_fields exterior() {
    const house_estimate& e = record();
    return {e.paint_exterior_sqft, e.paint_exterior_gallons, e.paint_exterior_paint_cost, e.paint_exterior_labor_cost};
}

mode_fields interior() {
    const house_estimate& e = record();
    return {e.paint_interior_sqft, e.paint_interior_gallons, e.paint_interior_paint_cost, e.paint_interior_labor_cost};
}

QStringList exterior_block(CalculatorFrame& w) {
    return {text(w, "text9"), text(w, "Text10"), text(w, "Text11")};
}

QStringList interior_block(CalculatorFrame& w) {
    return {text(w, "Text17"), text(w, "Text13"), text(w, "text14")};
}

// 40 by 8 feet, 10 percent windows, two gables 24 feet wide and 6 high, 350 square feet a gallon; paint at 25.00
// a gallon and labour at .50 a square foot.
const Boxes outside = {{"text1", "40"}, {"text2", "8"}, {"text3", "350"}, {"Text4", "10"}, {"Text5", "6"},
                       {"text6", "24"}, {"text7", "2"}, {"Text12", "25"}, {"Text8", ".50"}};
// 40 by 8 feet, no windows, a ceiling of 12 by 10, 400 square feet a gallon; paint at 20.00, labour at .40.
const Boxes inside = {{"text1", "40"}, {"text2", "8"},  {"text3", "400"}, {"Text4", "0"},
                      {"Text5", "12"}, {"text6", "10"}, {"Text12", "20"}, {"Text8", ".40"}};

} // namespace

class TestPaint : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void worked_examples_data() {
        QTest::addColumn<bool>("inside_mode");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<mode_fields>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<double>("paint_price");
        QTest::addColumn<double>("labor_price");
        // 320 - 32 + 2 x 72 = 432 square feet, 1.234 gallons.
        const float g = single(432.0 / 350);
        QTest::newRow("exterior") << false << outside << mode_fields{432, g, single(g * 25.0), 216}
                                  << QStringList{"1", "$31", "$216"} << 25.0 << 0.5;
        // 320 + 120 = 440 square feet, 1.1 gallons.
        const float h = single(440.0 / 400);
        QTest::newRow("interior") << true << inside << mode_fields{440, h, single(h * 20.0), 440 * 0.4}
                                  << QStringList{"1.10", "$22", "$176"} << 20.0 << 0.4;
        // Less than a gallon's coverage takes one gallon, priced as one.
        QTest::newRow("exterior, one gallon")
            << false << Boxes{{"text1", "10"}, {"text2", "8"}, {"text3", "350"}, {"Text12", "25"}, {"Text8", ".50"}}
            << mode_fields{80, 1, 25, 40} << QStringList{"1", "$25", "$40"} << 25.0 << 0.5;
        QTest::newRow("interior, one gallon")
            << true << Boxes{{"text1", "10"}, {"text2", "8"}, {"text3", "400"}, {"Text12", "20"}, {"Text8", ".40"}}
            << mode_fields{80, 1, 20, 80 * 0.4} << QStringList{"1.00", "$20", "$32"} << 20.0 << 0.4;
    }
    void worked_examples() {
        QFETCH(bool, inside_mode);
        QFETCH(Boxes, boxes);
        QFETCH(mode_fields, stored);
        QFETCH(QStringList, shown);
        QFETCH(double, paint_price);
        QFETCH(double, labor_price);
        // The height stays the paint window's own: the wood wall's stud length is not touched.
        record().shared_height_feet = 9;
        CalculatorFrame& w = open(QStringLiteral("Paint"));
        if (inside_mode) QTest::mouseClick(control(w, "Option2"), Qt::LeftButton);
        type_boxes(w, boxes);
        click(w, calculate_button);
        QCOMPARE(record().paint_included, int16_t(1));
        QCOMPARE(inside_mode ? interior() : exterior(), stored);
        QCOMPARE(inside_mode ? exterior() : interior(), mode_fields{});
        QCOMPARE(inside_mode ? interior_block(w) : exterior_block(w), shown);
        QCOMPARE(inside_mode ? exterior_block(w) : interior_block(w), (QStringList{"", "", ""}));
        const house_unit_costs& c = table();
        QCOMPARE(inside_mode ? c.cost_paint_inside_per_gallon : c.cost_paint_outside_per_gallon, paint_price);
        QCOMPARE(inside_mode ? c.cost_paint_inside_labor_per_sqft : c.cost_paint_outside_labor_per_sqft, labor_price);
        QCOMPARE(inside_mode ? c.cost_paint_outside_per_gallon : c.cost_paint_inside_per_gallon, 0.0);
        QCOMPARE(record().shared_height_feet, 9.0f);
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // A coverage of 0 cannot divide: the error is told and nothing of the calculation is stored but the flag.
    void zero_coverage_is_trapped() {
        CalculatorFrame& w = open(QStringLiteral("Paint"));
        type_boxes(w, outside);
        click(w, calculate_button);
        const mode_fields before = exterior();
        record().paint_included = 0;
        type_all(w, {{"text3", ""}, {"text1", "50"}, {"Text12", "30"}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QVERIFY(!fx->doubles.messages.shown.empty());
        const test_support::ShownMessage& m = fx->doubles.messages.shown.back();
        QCOMPARE(m.text, QStringLiteral("Some important fields are blank, cannot calculate."));
        QCOMPARE(m.icon, Icon::critical);
        QCOMPARE(m.title, QString());
        QCOMPARE(record().paint_included, int16_t(1));
        QCOMPARE(exterior(), before);
        QCOMPARE(table().cost_paint_outside_per_gallon, 25.0);
        QCOMPARE(exterior_block(w), (QStringList{"1", "$31", "$216"}));
    }

    // Clear blanks the inputs and both blocks but keeps both prices and the number of gables, so the next
    // Calculate stores the price shown, not 0.
    void clear_keeps_the_prices() {
        CalculatorFrame& w = open(QStringLiteral("Paint"));
        type_boxes(w, outside);
        click(w, calculate_button);
        click(w, clear_button);
        QCOMPARE(text(w, "Text12"), QStringLiteral("25"));
        QCOMPARE(text(w, "Text8"), QStringLiteral(".50"));
        QCOMPARE(text(w, "text7"), QStringLiteral("2"));
        QCOMPARE(exterior_block(w), (QStringList{" ", " ", " "}));
        QCOMPARE(interior_block(w), (QStringList{" ", " ", " "}));
        QCOMPARE(text(w, "text1"), QStringLiteral(" "));
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        type_all(w, {{"text1", "10"}, {"text2", "8"}, {"text3", "350"}});
        click(w, calculate_button);
        QCOMPARE(table().cost_paint_outside_per_gallon, 25.0);
        QCOMPARE(record().paint_exterior_paint_cost, 25.0f);
    }

    // Interior walls hide the gables and show the interior prices and the ceiling's captions; the exterior
    // results stay on display and in the estimate.
    void choosing_a_mode() {
        table().cost_paint_inside_per_gallon = 19.5;
        table().cost_paint_inside_labor_per_sqft = 0.35;
        CalculatorFrame& w = open(QStringLiteral("Paint"));
        QCOMPARE(label_text(w, "Label9"), QStringLiteral("Gable end height in feet"));
        QCOMPARE(label_text(w, "Label18"), QStringLiteral("Width of gable end"));
        type_boxes(w, outside);
        click(w, calculate_button);
        const mode_fields outside_fields = exterior();

        QTest::mouseClick(control(w, "Option2"), Qt::LeftButton);
        QVERIFY(!control(w, "text7")->isVisible());
        QVERIFY(!control(w, "Label2")->isVisible());
        QCOMPARE(label_text(w, "Label9"), QStringLiteral("Ceiling length"));
        QCOMPARE(label_text(w, "Label18"), QStringLiteral("Ceiling width"));
        QCOMPARE(text(w, "Text12"), QStringLiteral("19.50"));
        QCOMPARE(text(w, "Text8"), QStringLiteral(".35"));
        for (const char* name : {"text1", "text2", "text3", "Text4", "Text5", "text6"})
            QCOMPARE(text(w, name), QStringLiteral(" "));
        QCOMPARE(exterior_block(w), (QStringList{"1", "$31", "$216"}));
        QCOMPARE(exterior(), outside_fields);
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        // Enter in the ceiling width goes to "&Calculate", never to the hidden gables.
        press_enter(control(w, "text6"));
        QCOMPARE(w.focusWidget(), control(w, calculate_button));

        QTest::mouseClick(control(w, "Option1"), Qt::LeftButton);
        QVERIFY(control(w, "text7")->isVisible());
        QCOMPARE(text(w, "text7"), QStringLiteral(" "));
        QCOMPARE(label_text(w, "Label9"), QStringLiteral("Gabel end height in feet"));
        QCOMPARE(label_text(w, "Label18"), QStringLiteral("Width of gabel end"));
        QCOMPARE(text(w, "Text12"), QStringLiteral("25.00"));
        QCOMPARE(text(w, "Text8"), QStringLiteral(".50"));
    }
};

REGISTER_TEST(TestPaint)
} // namespace TEST_FILE_SCOPE

#include "test_paint.moc"
