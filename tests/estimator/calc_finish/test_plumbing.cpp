#include "estimator/calc_services/plumbing_arithmetic.h"
#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/support/calc_frame_checks.h"
#include "tests/support/controls.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QRadioButton>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace calc_test;
using test_support::Answer;
using test_support::Icon;
using Estimate = house_estimate;

namespace {

constexpr const char* cost_button = "Command2"; // "Co&st", which opens the unit-cost window

float stored_vent_length() {
    return program_records_with<plumbing_sums>().sums.plumbing_avg_vent_length_feet;
}

// 1.5", 2", 3" and 4" ABS, copper, cost and labour.
QStringList outputs(CalculatorFrame& w) {
    QStringList texts;
    for (const char* name : {"Text14", "Text15", "Text16", "Text17", "Text18", "Text19", "Text20"})
        texts << text(w, name);
    return texts;
}

QList<float> pipe_feet() {
    const Estimate& e = record();
    return {e.plumbing_abs_1_5_feet, e.plumbing_abs_2_feet, e.plumbing_abs_3_feet, e.plumbing_abs_4_feet,
            e.plumbing_copper_feet};
}

// One kitchen sink with 10 feet of drain on 2 inches, two bathroom sinks with 5 feet on 1.5 inches, a shower
// with 8 feet and a bathtub with 6 feet on 2 inches, two toilets with 4 feet on 3 inches, a main line of 40 and a
// second line of 20 feet on 3 inches, vents 2, 1, 1 and 0 at the vent length of a fresh window, 15 feet of
// copper a fixture and a main copper line of 50 feet.
const Boxes house = {{"text1", "1"},   {"Text21", "10"}, {"text2", "2"},  {"Text22", "5"}, {"text3", "1"},
                     {"Text23", "8"},  {"Text4", "1"},   {"Text24", "6"}, {"Text5", "2"},  {"Text25", "4"},
                     {"Text11", "40"}, {"Text12", "20"}, {"text6", "2"},  {"text7", "1"},  {"Text8", "1"},
                     {"text9", "0"},   {"Text13", "15"}, {"Text26", "50"}};

// Fixtures (each, labour): kitchen sink 200/100, bathroom sink 150/80, shower 400/200, bathtub 500/250,
// toilet 180/90; pipe a foot: 1.5" 1.00/.50, 2" 1.50/.75, 3" 2.00/1.00, 4" 3.00/1.50, copper 1.25/.625.
void set_prices() {
    house_unit_costs& c = table();
    c.plumcost_kitchen_sink_each = 200;
    c.plumcost_kitchen_sink_labor_each = 100;
    c.plumcost_bathroom_sink_each = 150;
    c.plumcost_bathroom_sink_labor_each = 80;
    c.plumcost_shower_stall_each = 400;
    c.plumcost_shower_stall_labor_each = 200;
    c.plumcost_bathtub_each = 500;
    c.plumcost_bathtub_labor_each = 250;
    c.plumcost_toilet_each = 180;
    c.plumcost_toilet_labor_each = 90;
    c.plumcost_abs_1_5in_per_foot = 1;
    c.plumcost_abs_1_5in_labor_per_foot = 0.5f;
    c.plumcost_abs_2in_per_foot = 1.5f;
    c.plumcost_abs_2in_labor_per_foot = 0.75f;
    c.plumcost_abs_3in_per_foot = 2;
    c.plumcost_abs_3in_labor_per_foot = 1;
    c.plumcost_abs_4in_per_foot = 3;
    c.plumcost_abs_4in_labor_per_foot = 1.5f;
    c.plumcost_copper_0_5in_per_foot = 1.25f;
    c.plumcost_copper_0_5in_labor_per_foot = 0.625f;
}

QWidget* open_window_named(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(name) && top->isVisible()) return top;
    return nullptr;
}

bool chosen(CalculatorFrame& w, const char* option) {
    return test_support::find_control<QRadioButton>(w, option)->isChecked();
}

} // namespace

class TestPlumbing : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void worked_examples_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QList<float>>("feet");
        QTest::addColumn<QStringList>("shown");
        // ABS 20 + 10, 10 + 8 + 6 + 10, 8 + 40 + 20 + 10 and 0 feet; copper 7 x 15 + 2 x 50. Fixtures 1760 and
        // 890; pipe 30 + 51 + 156 + 256.25 and 15 + 25.50 + 78 + 128.125.
        QTest::newRow("the house") << QStringList{} << house << QList<float>{30, 34, 78, 0, 205}
                                   << QStringList{"30", "34", "78", "", "205", "$2,253", "$1,137"};
        // The sinks swapped, the shower and the bathtub on 1.5 inches, the toilets on 4, the lines on 2 and 4, a
        // vent length of 12: ABS 10 + 8 + 6 + 24, 10 + 12 + 40, 12 and 8 + 20 feet.
        QTest::newRow("other sizes") << QStringList{"Option1", "Option4", "Option15", "Option5",
                                                    "Option8", "Option9", "Option14"}
                                     << (house + Boxes{{"Text10", "12"}}) << QList<float>{48, 62, 12, 28, 205}
                                     << QStringList{"48", "62", "12", "28", "205", "$2,265", "$1,143"};
    }
    void worked_examples() {
        QFETCH(QStringList, clicks);
        QFETCH(Boxes, boxes);
        QFETCH(QList<float>, feet);
        QFETCH(QStringList, shown);
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("pluming"));
        click_all(w, clicks);
        type_boxes(w, boxes);
        click(w, calculate_button);
        const Estimate& e = record();
        QCOMPARE(e.plumbing_included, int16_t(1));
        QCOMPARE((QList<float>{e.plumbing_kitchen_sinks, e.plumbing_bathroom_sinks, e.plumbing_showers,
                               e.plumbing_bathtubs, e.plumbing_toilets}),
                 (QList<float>{1, 2, 1, 1, 2}));
        QCOMPARE(pipe_feet(), feet);
        QCOMPARE((QList<float>{e.plumbing_kitchen_sink_material, e.plumbing_bathroom_sink_material,
                               e.plumbing_shower_material, e.plumbing_bathtub_material, e.plumbing_toilet_material}),
                 (QList<float>{200, 300, 400, 500, 360}));
        QCOMPARE((QList<float>{e.plumbing_kitchen_sink_labor, e.plumbing_bathroom_sink_labor, e.plumbing_shower_labor,
                               e.plumbing_bathtub_labor, e.plumbing_toilet_labor}),
                 (QList<float>{100, 160, 200, 250, 180}));
        QCOMPARE((QList<float>{e.plumbing_abs_1_5_material, e.plumbing_abs_2_labor, e.plumbing_abs_3_material,
                               e.plumbing_abs_4_labor, e.plumbing_copper_material, e.plumbing_copper_labor}),
                 (QList<float>{feet[0] * 1.0f, feet[1] * 0.75f, feet[2] * 2.0f, feet[3] * 1.5f, 256.25f, 128.125f}));
        QCOMPARE(outputs(w), shown);
        QCOMPARE(stored_vent_length(), boxes.last().first == "Text10" ? 12.0f : 10.0f);
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // A fresh window computes with no message: the empty shower drain run reads as 0, the vent length is 10.
    void fresh_window_calculates() {
        program_records_with<plumbing_sums>().sums.plumbing_avg_vent_length_feet = 3;
        CalculatorFrame& w = open(QStringLiteral("pluming"));
        QCOMPARE(text(w, "Text10"), QStringLiteral("10"));
        QCOMPARE(stored_vent_length(), 10.0f);
        QVERIFY(chosen(w, "Option7"));
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        type_all(w, {{"text3", "2"}, {"Text23", "drain"}});
        click(w, calculate_button);
        QVERIFY(fx->doubles.messages.shown.empty());
        QCOMPARE(record().plumbing_included, int16_t(1));
        QCOMPARE(record().plumbing_showers, 2.0f);
        QCOMPARE(pipe_feet(), (QList<float>{0, 0, 0, 0, 0}));
        QCOMPARE(outputs(w), (QStringList{"", "", "", "", "", "$", "$"}));
    }

    // The vent length is read strictly: a blank (as Clear leaves it) or words fail, and 0 is refused with a
    // message of its own. The counts are stored either way.
    void vent_length_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("outputs_blank");
        const QString trap = QStringLiteral("Some important fields are blank, cannot calculate.");
        QTest::newRow("blank") << " " << trap << false;
        QTest::newRow("empty") << "" << trap << false;
        QTest::newRow("words") << "ten" << trap << false;
        QTest::newRow("number and words") << "10 feet" << trap << false;
        QTest::newRow("zero") << "0"
                              << "Incomplete information." << true;
    }
    void vent_length() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, outputs_blank);
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("pluming"));
        type_boxes(w, house);
        click(w, calculate_button);
        const QStringList before = outputs(w);
        const QList<float> feet = pipe_feet();
        record().plumbing_included = 0;
        type_all(w, {{"text1", "3"}, {"Text10", typed}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QVERIFY(!fx->doubles.messages.shown.empty());
        const test_support::ShownMessage& m = fx->doubles.messages.shown.back();
        QCOMPARE(m.text, message);
        QCOMPARE(m.icon, Icon::critical);
        QCOMPARE(m.buttons, test_support::Buttons::ok);
        QCOMPARE(m.title, QString());
        QCOMPARE(record().plumbing_included, int16_t(1));
        QCOMPARE(record().plumbing_kitchen_sinks, 3.0f);
        QCOMPARE(pipe_feet(), feet);
        QCOMPARE(record().plumbing_kitchen_sink_material, 200.0f);
        QCOMPARE(outputs(w), outputs_blank ? QStringList(7, QStringLiteral(" ")) : before);
    }

    // Clear blanks all 26 boxes, the vent length too, and keeps the sizes, the estimate and the vent length
    // stored; the next Calculate fails until a vent length is typed.
    void clear() {
        CalculatorFrame& w = open(QStringLiteral("pluming"));
        click_all(w, {"Option1", "Option8", "Option11"});
        type_boxes(w, house);
        click(w, calculate_button);
        const QList<float> feet = pipe_feet();
        click(w, clear_button);
        for (QLineEdit* b : w.findChildren<QLineEdit*>())
            QCOMPARE(b->text(), QStringLiteral(" "));
        QCOMPARE(w.findChildren<QLineEdit*>().size(), 26);
        for (const char* option : {"Option1", "Option8", "Option11", "Option3", "Option16", "Option6", "Option13"})
            QVERIFY2(chosen(w, option), option);
        QCOMPARE(pipe_feet(), feet);
        QCOMPARE(stored_vent_length(), 10.0f);
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QVERIFY(!fx->doubles.messages.shown.empty());
        QCOMPARE(fx->doubles.messages.shown.back().text,
                 QStringLiteral("Some important fields are blank, cannot calculate."));
        type(w, "Text10", "0");
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QVERIFY(!fx->doubles.messages.shown.empty());
        QCOMPARE(fx->doubles.messages.shown.back().text, QStringLiteral("Incomplete information."));
    }

    // The toilets' 4 inches stay chosen when the user comes back from the plumbing prices; a new load starts
    // them on 3 inches.
    void toilet_size_stays_chosen() {
        CalculatorFrame& w = open(QStringLiteral("pluming"));
        QVERIFY(test_support::wait_until_active(&w));
        QTest::mouseClick(control(w, "Option8"), Qt::LeftButton);
        type(w, "Text11", "40");
        box(w, "Text11")->setFocus();
        click(w, cost_button);
        QWidget* prices = open_window_named("plumcost");
        QVERIFY(prices);
        prices->activateWindow();
        QVERIFY(test_support::wait_until_active(prices));
        w.activateWindow();
        QVERIFY(test_support::wait_until_active(&w));
        QVERIFY(chosen(w, "Option8"));
        QVERIFY(!chosen(w, "Option7"));
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        w.close();
        test_support::flush_deleted_windows();
        CalculatorFrame& again = open(QStringLiteral("pluming"));
        QVERIFY(chosen(again, "Option7"));
    }

    // Exit closes the plumbing prices too, which store what was typed there; alone, it closes only itself.
    void exit_closes_the_prices() {
        CalculatorFrame& w = open(QStringLiteral("pluming"));
        click(w, cost_button);
        QWidget* prices = open_window_named("plumcost");
        QVERIFY(prices);
        QLineEdit* toilet = test_support::find_control<QLineEdit>(prices, "Text5");
        toilet->setText(QStringLiteral("185.50"));
        click(w, exit_button);
        test_support::flush_deleted_windows();
        QVERIFY(!loaded(QStringLiteral("pluming")));
        QVERIFY(!open_window_named("plumcost"));
        QCOMPARE(table().plumcost_toilet_each, 185.5f);

        CalculatorFrame& alone = open(QStringLiteral("pluming"));
        click(alone, exit_button);
        test_support::flush_deleted_windows();
        QVERIFY(!loaded(QStringLiteral("pluming")));
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // A price box that holds no number keeps the prices window open with its "Input error"; the calculator
    // closes all the same and the program goes on.
    void exit_with_a_wrong_price() {
        CalculatorFrame& w = open(QStringLiteral("pluming"));
        click(w, cost_button);
        QWidget* prices = open_window_named("plumcost");
        test_support::find_control<QLineEdit>(prices, "Text5")->setText(QStringLiteral("abc"));
        fx->doubles.messages.expect(Answer::ok);
        click(w, exit_button);
        test_support::flush_deleted_windows();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown.back().text, QStringLiteral("Input error"));
        QVERIFY(!loaded(QStringLiteral("pluming")));
        QVERIFY(open_window_named("plumcost"));
    }
};

REGISTER_TEST(TestPlumbing)
} // namespace TEST_FILE_SCOPE

#include "test_plumbing.moc"
