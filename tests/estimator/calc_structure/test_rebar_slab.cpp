/*
 * Drives the rebar and slab calculator windows through their boxes and buttons, then checks what
 * each click leaves in three places: the shared house estimate record, the cost table and the
 * running sums. Each slot opens a window by name, types inputs, clicks Calculate, Add to, Clear or
 * Exit, and compares record fields, table prices and the output boxes' text. Overflow cases queue
 * an OK answer with the message double before the click, so the message can then be counted and
 * read. The price-overflow test takes its rows from the slot of the same name ending in _data, as
 * QtTest requires, and both classes are registered for the runner.
 */
#include "estimator/main_window/main_window.h"
#include "tests/estimator/calc_structure/calc_helpers.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace calc_test;
using test_support::Answer;
using test_support::Icon;

namespace {

// 40 feet of wall 96 inches high, 3 bars, 16-inch spacing, 24-inch overlap, at .50 and .25 a foot.
void type_rebar_example(CalculatorFrame& w) {
    // With these values the horizontal feet are 40 × 3 = 120 and the vertical bars are 40 × 12 /
    // 16 = 30, each 96 + 24 = 120 inches long. The bar feet are then 120 + 30 × 10 = 420, which
    // price at $210 and $105.
    type_all(w, {{"text1", "40"},
                 {"text2", "96"},
                 {"text3", "3"},
                 {"Text4", "16"},
                 {"Text5", "24"},
                 {"text6", ".50"},
                 {"text7", ".25"}});
}

// The outputs are horizontal feet, bars with their length, bar cost and labour cost. Tests compare
// the whole list, so one stale box fails the check.
QStringList rebar_outputs(CalculatorFrame& w) {
    return {text(w, "Text8"), text(w, "text9"), text(w, "Text11"), text(w, "Text12")};
}

// Slab outputs top to bottom: yards, mesh square feet, concrete cost, mesh cost, labour cost.
QStringList slab_outputs(CalculatorFrame& w) {
    return {text(w, "text6"), text(w, "Text10"), text(w, "text7"), text(w, "Text11"), text(w, "Text8")};
}

// Sets only the three dimension boxes, so prices typed earlier stay in place for later Add to
// clicks.
void type_slab(CalculatorFrame& w, const QString& length, const QString& width, const QString& depth) {
    type_all(w, {{"text1", length}, {"text2", width}, {"text3", depth}});
}

} // namespace

// Rebar window tests cover the worked example, a zero bar count, Clear, Exit and single-precision
// overflow in the bar feet and the prices.
class TestRebar : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void worked_example() {
        CalculatorFrame& w = open(QStringLiteral("rebar"));
        type_rebar_example(w);
        click(w, calculate_button);
        // e is a reference to the record, so it reads the fields as Calculate left them.
        const house_estimate& e = record();
        QCOMPARE(e.rebar_included, int16_t(1));
        QCOMPARE(e.rebar_horizontal_feet, 120.0f);
        QCOMPARE(e.rebar_vertical_bars, 30.0f);
        QCOMPARE(e.rebar_vertical_bar_length, 120.0f);
        QCOMPARE(e.rebar_rebar_cost, 210.0f);
        QCOMPARE(e.rebar_labor_cost, 105.0f);
        // Calculate already writes both typed prices to the table, before any Exit.
        QCOMPARE(table().cost_rebar_other_per_foot, 0.5);
        QCOMPARE(table().cost_rebar_other_labor_per_foot, 0.25);
        QCOMPARE(rebar_outputs(w), (QStringList{"120 feet", "30 bars 120 inches long", "$210", "$105"}));
    }

    // With zero horizontal bars, Calculate leaves the record and boxes as the previous run left
    // them, even though the length and price changed. The loop checks that a second click changes
    // nothing either.
    void no_horizontal_bars_changes_nothing() {
        CalculatorFrame& w = open(QStringLiteral("rebar"));
        type_rebar_example(w);
        click(w, calculate_button);
        const QStringList shown = rebar_outputs(w);
        type_all(w, {{"text1", "90"}, {"text3", "0"}, {"text6", "2"}});
        for (int k = 0; k < 2; ++k) {
            click(w, calculate_button);
            QCOMPARE(record().rebar_horizontal_feet, 120.0f);
            QCOMPARE(record().rebar_vertical_bars, 30.0f);
            QCOMPARE(record().rebar_rebar_cost, 210.0f);
            QCOMPARE(rebar_outputs(w), shown);
        }
    }

    void clear_then_no_spacing() {
        CalculatorFrame& w = open(QStringLiteral("rebar"));
        type_rebar_example(w);
        click(w, calculate_button);
        click(w, clear_button);
        // Clear sets each of these boxes to a single space rather than empty text.
        for (const char* box : {"text1", "text2", "text3", "Text4", "Text5", "Text8", "text9", "Text11", "Text12"})
            QCOMPARE(text(w, box), QStringLiteral(" "));
        // The bar price box survives Clear.
        QCOMPARE(text(w, "text6"), QStringLiteral(".50"));
        // Clear zeros the bar count and horizontal feet in the record but keeps both costs.
        QCOMPARE(record().rebar_vertical_bars, 0.0f);
        QCOMPARE(record().rebar_horizontal_feet, 0.0f);
        QCOMPARE(record().rebar_rebar_cost, 210.0f);
        QCOMPARE(record().rebar_labor_cost, 105.0f);
        QCOMPARE(w.focusWidget(), control(w, "text1"));

        type_rebar_example(w);
        // Zero spacing yields zero vertical bars. The bar length of 96 + 24 = 120 is still stored,
        // and the cost falls to 120 × .50 = 60.
        type(w, "Text4", "0");
        click(w, calculate_button);
        QCOMPARE(record().rebar_vertical_bars, 0.0f);
        QCOMPARE(record().rebar_vertical_bar_length, 120.0f);
        QCOMPARE(record().rebar_rebar_cost, 60.0f); // the 120 horizontal feet alone
        QCOMPARE(text(w, "text9"), QStringLiteral(" "));
    }

    // Exit stores both prices and refreshes the main window's marks; the footing's sums are none of its business.
    void exit() {
        // The main window must exist so that Exit can set its checkrebar mark.
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        // Nonzero footing sums are set first, so any change Exit made to them would show.
        sums<footing_sums>().added_yards = 4;
        sums<footing_sums>().added_horizontal_feet = 200;
        CalculatorFrame& w = open(QStringLiteral("rebar"));
        type_rebar_example(w);
        click(w, calculate_button);
        // The prices are changed after Calculate, so the stored values prove that Exit reads the
        // boxes. The comma in 1,250.00 is accepted and gives 1250.
        type_all(w, {{"text6", "1,250.00"}, {"text7", ".3"}});
        click(w, exit_button);
        QVERIFY(!loaded(QStringLiteral("rebar")));
        QVERIFY(test_support::find_control<QAction>(main, "checkrebar")->isChecked());
        QCOMPARE(table().cost_rebar_other_per_foot, 1250.0);
        QCOMPARE(table().cost_rebar_other_labor_per_foot, 0.3);
        QCOMPARE(sums<footing_sums>().added_yards, 4.0f);
        QCOMPARE(sums<footing_sums>().added_horizontal_feet, 200.0f);
    }

    void error_trap() {
        CalculatorFrame& w = open(QStringLiteral("rebar"));
        type_rebar_example(w);
        click(w, calculate_button);
        const QStringList shown = rebar_outputs(w);
        // 1e38 feet gives 3e38 horizontal feet and 7.5e37 bars, both under the single limit of
        // about 3.4e38. The bar feet, 3e38 + 7.5e37 × 10 = 1.05e39, exceed it.
        type_all(w, {{"text1", "1e38"}, {"text6", ".75"}});
        // The OK answer is queued before the click that raises the message.
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text,
                 QStringLiteral("Some important fields are blank, cannot calculate."));
        // The feet and the bars still fit a single; the bar feet that price them do not.
        QCOMPARE(table().cost_rebar_other_per_foot, 0.75);
        // Fields computed before the overflow take the new values, while the cost and the boxes
        // keep the first run's.
        QCOMPARE(record().rebar_horizontal_feet, 3e38f);
        QCOMPARE(record().rebar_vertical_bars, 7.5e37f);
        QCOMPARE(record().rebar_rebar_cost, 210.0f);
        QCOMPARE(rebar_outputs(w), shown);
    }

    // A price too large for the costs: each cost is stored only when its own product fits, never the bar feet.
    void price_too_large_keeps_the_costs_data() {
        // Each row gives the typed prices and the costs the record should hold afterwards.
        QTest::addColumn<QString>("rebar_price");
        QTest::addColumn<QString>("labor_price");
        QTest::addColumn<float>("rebar_cost");
        QTest::addColumn<float>("labor_cost");
        // The second calculation: 80 feet, so 240 horizontal feet, 60 bars of 120 inches, 840 bar feet.
        QTest::newRow("rebar price") << "1e39"
                                     << ".25" << 210.0f << 105.0f;
        // In the rebar row, 840 × 1e39 overflows first, so both costs keep 210 and 105 even though
        // 840 × .25 would fit. In the labour row, 840 × .50 = 420 is stored before 840 × 1e39
        // overflows, so only the labour cost stays at 105.
        QTest::newRow("labour price") << ".50"
                                      << "1e39" << 420.0f << 105.0f;
    }
    void price_too_large_keeps_the_costs() {
        QFETCH(QString, rebar_price);
        QFETCH(QString, labor_price);
        QFETCH(float, rebar_cost);
        QFETCH(float, labor_cost);
        CalculatorFrame& w = open(QStringLiteral("rebar"));
        type_rebar_example(w);
        click(w, calculate_button);
        // Confirms the first run's cost, so a kept value can be told apart from a recomputed one.
        QCOMPARE(record().rebar_rebar_cost, 210.0f);
        type_all(w, {{"text1", "80"}, {"text6", rebar_price}, {"text7", labor_price}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text,
                 QStringLiteral("Some important fields are blank, cannot calculate."));
        // The horizontal feet come from the second run, stored before either cost overflows.
        QCOMPARE(record().rebar_horizontal_feet, 240.0f);
        QCOMPARE(record().rebar_rebar_cost, rebar_cost);
        QCOMPARE(record().rebar_labor_cost, labor_cost);
    }
};

// Slab window tests cover the running sums over several rectangles, table prices, zero depth, Exit
// with reopen, Clear and overflow.
class TestSlab : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void worked_example_over_three_rectangles() {
        CalculatorFrame& w = open(QStringLiteral("slab"));
        type_slab(w, "30", "20", "4");
        type_all(w, {{"Text4", "100"}, {"Text5", "30"}, {"text9", ".15"}});
        click(w, calculate_button);
        const house_estimate& e = record();
        // 30 × 20 ft × 4 in / 12 = 200 cubic feet, and / 27 ≈ 7.41 yards. That gives about 740.7
        // for concrete, 222.2 for labour and 600 × .15 = 90 for mesh, shown as "7", "$741" and
        // "$222".
        const float yards = single(30.0 * 20 * 4 / 12 / 27);
        QCOMPARE(e.slab_included, int16_t(1));
        QCOMPARE(e.slab_mesh_sqft, 600.0f);
        QCOMPARE(e.slab_concrete_yards, yards);
        QCOMPARE(e.slab_concrete_cost, single(yards * 100.0));
        QCOMPARE(e.slab_labor_cost, single(yards * 30.0));
        // The mesh price is kept as a single, so the expected cost widens the float 0.15 instead
        // of using the exact decimal.
        QCOMPARE(e.slab_mesh_cost, single(600 * double(0.15f)));
        QCOMPARE(table().cost_wire_mesh_slab_per_sqft, 0.15f);
        // Calculate starts the sums at this rectangle, and Add to builds on them.
        QCOMPARE(sums<slab_sums>().added_yards, yards);
        QCOMPARE(sums<slab_sums>().added_mesh_sqft, 600.0f);
        QCOMPARE(slab_outputs(w), (QStringList{"7", "600", "$741", "$90", "$222"}));

        type_slab(w, "10", "10", "4");
        // Add to adds 400 / 12 / 27 ≈ 1.23 yards and 100 sq ft to the sums, then writes the totals
        // to the record.
        click(w, add_to_button);
        const float two = single(yards + 400.0 / 12 / 27);
        QCOMPARE(e.slab_concrete_yards, two);
        QCOMPARE(e.slab_mesh_sqft, 700.0f);
        QCOMPARE(sums<slab_sums>().added_yards, two);
        QCOMPARE(sums<slab_sums>().added_mesh_sqft, 700.0f);
        // 8.64 yards shows as "9". 8.64 × 100 ≈ 864, 8.64 × 30 ≈ 259 and 700 × .15 = 105.
        QCOMPARE(slab_outputs(w), (QStringList{"9", "700", "$864", "$105", "$259"}));

        type_slab(w, "5", "5", "4");
        click(w, add_to_button);
        QCOMPARE(e.slab_concrete_yards, single(two + 100.0 / 12 / 27));
        QCOMPARE(e.slab_mesh_sqft, 725.0f);
        // About 8.95 yards. 725 × .15 = 108.75 rounds to "$109", and 8.95 × 30 ≈ 268.5 shows as
        // "$269".
        QCOMPARE(slab_outputs(w), (QStringList{"9", "725", "$895", "$109", "$269"}));
    }

    // "&Add to" prices the concrete with the table's prices and stores only the mesh price.
    void add_to_uses_the_tables_concrete_price() {
        // 27 × 12 ft × 12 in = 324 cubic feet, which is 12 yards. These table prices give 1200 and
        // 360, whatever is typed.
        table().cost_concrete_slab_per_yard = 100;
        table().cost_concrete_slab_labor_per_yard = 30;
        CalculatorFrame& w = open(QStringLiteral("slab"));
        type_slab(w, "27", "12", "12");
        type_all(w, {{"Text4", "999"}, {"Text5", "888"}, {"text9", ".2"}});
        click(w, add_to_button);
        QCOMPARE(record().slab_concrete_yards, 12.0f);
        QCOMPARE(record().slab_concrete_cost, 1200.0f);
        QCOMPARE(record().slab_labor_cost, 360.0f);
        // The typed 999 never reaches the table, but the typed mesh price does.
        QCOMPARE(table().cost_concrete_slab_per_yard, 100.0);
        QCOMPARE(table().cost_wire_mesh_slab_per_sqft, 0.2f);
    }

    void depth_zero_prices_the_mesh_alone() {
        CalculatorFrame& w = open(QStringLiteral("slab"));
        type_slab(w, "30", "20", "0");
        type_all(w, {{"Text4", "100"}, {"Text5", "30"}, {"text9", ".5"}});
        click(w, calculate_button);
        QCOMPARE(record().slab_concrete_yards, 0.0f);
        QCOMPARE(record().slab_concrete_cost, 0.0f);
        QCOMPARE(record().slab_mesh_cost, 300.0f);
        // Zero values show as empty text and bare "$", unlike Clear's single space.
        QCOMPARE(slab_outputs(w), (QStringList{"", "600", "$", "$300", "$"}));
    }

    // Exit stores the three prices and leaves the sums, so a later "&Add to" goes on; Clear restarts them.
    void exit_reopen_and_clear() {
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        CalculatorFrame& first = open(QStringLiteral("slab"));
        type_slab(first, "27", "12", "12");
        type_all(first, {{"Text4", "1,234.50"}, {"Text5", "45"}, {"text9", ".25"}});
        click(first, calculate_button);
        // The labour price is changed after Calculate, so the table's 50 rather than 45 proves
        // that Exit reads the box.
        type(first, "Text5", "50");
        // The mark is unchecked before Exit and stays so, unlike the rebar Exit, which checks its
        // mark.
        test_support::find_control<QAction>(main, "checkslab")->setChecked(false);
        click(first, exit_button);
        QVERIFY(!test_support::find_control<QAction>(main, "checkslab")->isChecked());
        QCOMPARE(table().cost_concrete_slab_per_yard, 1234.5);
        QCOMPARE(table().cost_concrete_slab_labor_per_yard, 50.0);
        QCOMPARE(table().cost_wire_mesh_slab_per_sqft, 0.25f);
        // The first window is disposed of, so the next open creates a new one.
        test_support::flush_deleted_windows();

        CalculatorFrame& second = open(QStringLiteral("slab"));
        type_slab(second, "27", "12", "12");
        // Add to continues from the first window's sums: 12 + 12 = 24 yards.
        click(second, add_to_button);
        QCOMPARE(record().slab_concrete_yards, 24.0f);
        // Clear zeros the sums but not the record's total, and sets every output to a single
        // space.
        click(second, clear_button);
        QCOMPARE(sums<slab_sums>().added_yards, 0.0f);
        QCOMPARE(sums<slab_sums>().added_mesh_sqft, 0.0f);
        QCOMPARE(record().slab_concrete_yards, 24.0f);
        QCOMPARE(slab_outputs(second), (QStringList{" ", " ", " ", " ", " "}));
    }

    void error_trap() {
        CalculatorFrame& w = open(QStringLiteral("slab"));
        // 1e20 × 1e20 = 1e40 sq ft, beyond the single range.
        type_slab(w, "1e20", "1e20", "4");
        type_all(w, {{"Text4", "100"}, {"Text5", "30"}, {"text9", ".15"}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        // The included flag and the mesh price are stored before the overflow. The mesh area stays
        // 0, and the yards box is left empty.
        QCOMPARE(record().slab_included, int16_t(1));
        QCOMPARE(table().cost_wire_mesh_slab_per_sqft, 0.15f);
        QCOMPARE(record().slab_mesh_sqft, 0.0f);
        QCOMPARE(text(w, "text6"), QString());
    }
};

// Registration lets the shared runner find and run both classes.
REGISTER_TEST(TestRebar)
REGISTER_TEST(TestSlab)
} // namespace TEST_FILE_SCOPE

#include "test_rebar_slab.moc"
