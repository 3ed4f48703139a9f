/*
 * Drives the footing and stem-wall calculator windows through Calculate, Add to, Clear, Exit and
 * the title-bar close box. After each step it checks the estimate record, the running sums, the
 * stored unit prices and the six output boxes. Most tests run once per window: foundation_trade
 * holds member pointers into house_estimate plus the trade's price fields and records, so one test
 * body reads either window through e.*t.field. A test opens its window with open(), types boxes by
 * object name, clicks a button by name, then compares. The worked example typed by type_example is
 * the usual starting state, and each row pins down where the two windows part ways.
 */
#include "estimator/calc_foundation/foundation_arithmetic.h"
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

// Any name other than "footing" selects the stem-wall trade, so the data rows must spell "footing"
// exactly for the footing case to be the one tested.
const foundation_trade& trade_of(const QString& window) {
    return window == QLatin1String("footing") ? footing_trade() : stemwall_trade();
}

// The six output boxes, top to bottom.
QStringList outputs(CalculatorFrame& w) {
    // The list is compared as a whole, so a text that lands in the wrong box fails even when every
    // value is right. The fifth name is spelled text14, unlike the others.
    return {text(w, "Text10"), text(w, "Text11"), text(w, "Text12"),
            text(w, "Text13"), text(w, "text14"), text(w, "Text15")};
}

// The run of the worked example: 100 feet of 12 by 12 inches, 2 bars, 24-inch spacing, 18-inch overlap.
void type_example(CalculatorFrame& w) {
    // With these boxes, Calculate gives 100 × 12/12 × 12/12 / 27 ≈ 3.70 yards. There are 100 × 2 =
    // 200 horizontal feet and 100 × 12 / 24 = 50 vertical bars of 12 + 18 = 30 inches. The rebar
    // comes to (200 + 50 × 30 / 12) = 325 bar feet × .40 = $130. Concrete is 3.70 × 100 ≈ $370 and
    // labour 3.70 × 30 ≈ $111.
    type_all(w, {{"text1", "100"},
                 {"text2", "12"},
                 {"text3", "12"},
                 {"Text4", "2"},
                 {"Text5", "24"},
                 {"text6", "18"},
                 {"text7", ".40"},
                 {"Text8", "100"},
                 {"text9", "30"}});
}

// Data rows for tests whose two cases need nothing but the window name; each such test's _data
// slot just calls this.
void add_window_rows() {
    QTest::addColumn<QString>("window");
    QTest::newRow("footing") << QStringLiteral("footing");
    QTest::newRow("stemwall") << QStringLiteral("stemwall");
}

} // namespace

// Following QtTest's pairing, a slot ending in _data supplies the QFETCH columns and rows of the
// slot with the same name minus that suffix.
class TestFoundation : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    // The first Calculate shows the same texts in both windows; the rows differ only once runs are
    // added. The footing then shows two decimals with a trailing point ("300. feet", "$195."),
    // while the stem wall shows whole numbers ("$556", "$195").
    void worked_example_over_three_runs_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("third");
        // Concrete yards, horizontal rebar, vertical rebar, concrete cost, rebar cost, labour cost.
        const QStringList first = {"3.70", "200 feet", "50 bars 30 inches long", "$370", "$130", "$111"};
        QTest::newRow("footing") << QStringLiteral("footing") << first
                                 << QStringList{"5.56",    "300. feet", "75 bars 30 inches long",
                                                "$555.56", "$195.",     "$166.67"}
                                 << QStringList{"6.48",    "350. feet", "88 bars 30 inches long",
                                                "$648.15", "$227.5",    "$194.44"};
        QTest::newRow("stemwall") << QStringLiteral("stemwall") << first
                                  << QStringList{"5.56", "300 feet", "75 bars 30 inches long", "$556", "$195", "$167"}
                                  << QStringList{"6.48", "350 feet", "88 bars 30 inches long", "$648", "$228", "$194"};
    }
    void worked_example_over_three_runs() {
        QFETCH(QString, window);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, third);
        const foundation_trade& t = trade_of(window);
        house_estimate& e = record();
        CalculatorFrame& w = open(window);
        type_example(w);
        click(w, calculate_button);
        // Calculate sets the include flag to 1 along with the results.
        QCOMPARE(e.*t.included, int16_t(1));
        QCOMPARE(e.*t.horizontal_feet, 200.0f);
        QCOMPARE(e.*t.vertical_bars, 50.0f);
        QCOMPARE(e.*t.vertical_bar_length, 30.0f);
        QCOMPARE(e.*t.rebar_cost, 130.0f);
        // Computed in double and passed through single so it matches the float field exactly: 100
        // / 27 ≈ 3.7037.
        const float yards = single(100.0 * 12 / 12 * 12 / 12 / 27);
        QCOMPARE(e.*t.concrete_yards, yards);
        QCOMPARE(e.*t.concrete_cost, single(yards * 100.0));
        QCOMPARE(e.*t.labor_cost, single(yards * 30.0));
        // The first Calculate already feeds the running sums, so the Add to clicks below build on
        // 3.70 yards and 200 feet.
        QCOMPARE(t.records().sums.added_yards, yards);
        QCOMPARE(t.records().sums.added_horizontal_feet, 200.0f);
        // After Calculate, the stored rebar and concrete prices equal the typed .40 and 100.
        QCOMPARE(price_value(t.rebar_price), 0.40);
        QCOMPARE(price_value(t.concrete_price), 100.0);
        QCOMPARE(outputs(w), first);

        // Only the length changes. Bars, spacing and overlap stay as in the example, so the added
        // 50 feet bring 100 horizontal feet and 25 vertical bars.
        type(w, "text1", "50");
        click(w, add_to_button);
        // The earlier single total plus the new run's 50 / 27, giving 150 / 27 ≈ 5.56 yards.
        const float two = single(yards + 50.0 / 27);
        QCOMPARE(e.*t.concrete_yards, two);
        QCOMPARE(t.records().sums.added_yards, two);
        // The record holds summed totals, not the last run: 200 + 100 feet and 50 + 25 bars. The
        // rebar is (300 + 75 × 30 / 12) = 487.5 bar feet × .40 = $195.
        QCOMPARE(e.*t.horizontal_feet, 300.0f);
        QCOMPARE(e.*t.vertical_bars, 75.0f);
        QCOMPARE(e.*t.rebar_cost, 195.0f);
        QCOMPARE(e.*t.concrete_cost, single(two * 100.0));
        QCOMPARE(outputs(w), second);

        // 25 more feet give 350 horizontal feet and 87.5 bars, shown rounded as 88. The rebar is
        // (350 + 87.5 × 2.5) = 568.75 bar feet × .40 = $227.50.
        type(w, "text1", "25");
        click(w, add_to_button);
        QCOMPARE(e.*t.concrete_yards, single(two + 25.0 / 27));
        QCOMPARE(e.*t.horizontal_feet, 350.0f);
        QCOMPARE(e.*t.vertical_bars, 87.5f);
        QCOMPARE(e.*t.rebar_cost, 227.5f);
        QCOMPARE(outputs(w), third);
    }

    // The stored single price is what prices the concrete, so the calculator and the totals agree.
    void footing_prices_with_the_stored_single() {
        // 100.1 and 30.3 have no exact float. The expected costs therefore multiply the yards by
        // the float price widened to double, which is not the same number as 100.1 read as a
        // double.
        CalculatorFrame& w = open(QStringLiteral("footing"));
        type_all(w, {{"text1", "100"}, {"text2", "12"}, {"text3", "12"}, {"Text8", "100.1"}, {"text9", "30.3"}});
        click(w, calculate_button);
        // The cost table's footing concrete price holds the float nearest 100.1.
        QCOMPARE(table().cost_concrete_footings_per_yard, 100.1f);
        const float yards = record().footing_concrete_yards;
        QVERIFY(record().footing_concrete_cost == single(double(yards) * double(100.1f)));
        QVERIFY(record().footing_labor_cost == single(double(yards) * double(30.3f)));
    }

    // Calculate holds the bar feet in the single cost field before pricing them; the recomputation prices them
    // unrounded, so the two can differ in the last place.
    void calculate_rounds_the_bar_feet_before_pricing_data() { add_window_rows(); }
    // 299.1 feet of one bar at 28-inch spacing gives 299.1 × 12 / 28 ≈ 128.19 vertical bars of 39
    // + 5 = 44 inches, about 470.01 feet. Adding the 299.1 horizontal feet makes ≈ 769.11 bar feet
    // × .78 ≈ 599.909. The two expected floats are neighbours about 6.1e-5 apart at that size.
    void calculate_rounds_the_bar_feet_before_pricing() {
        QFETCH(QString, window);
        const foundation_trade& t = trade_of(window);
        CalculatorFrame& w = open(window);
        type_all(
            w,
            {{"text1", "299.1"}, {"text3", "39"}, {"Text4", "1"}, {"Text5", "28"}, {"text6", "5"}, {"text7", ".78"}});
        click(w, calculate_button);
        QVERIFY(record().*t.rebar_cost == 599.90918f);
        // recompute_estimate must report success; it then prices the same record again, giving the
        // other of the two neighbouring floats.
        QVERIFY(estimate_module::recompute_estimate());
        QVERIFY(record().*t.rebar_cost == 599.909119f);
    }

    void no_horizontal_bars_keeps_the_rebar_data() { add_window_rows(); }
    // With zero horizontal bars, the second Calculate still prices the new concrete: 27 feet of 12
    // by 12 is 27 / 27 = 1 yard, or $100. It leaves every rebar field, the horizontal sum and the
    // rebar outputs as the first run set them, and the typed rebar price of 9 reaches no cost.
    void no_horizontal_bars_keeps_the_rebar() {
        QFETCH(QString, window);
        const foundation_trade& t = trade_of(window);
        house_estimate& e = record();
        CalculatorFrame& w = open(window);
        type_example(w);
        click(w, calculate_button);
        type_all(w, {{"text1", "27"}, {"Text4", "0"}, {"text7", "9"}});
        click(w, calculate_button);
        QCOMPARE(e.*t.horizontal_feet, 200.0f);
        QCOMPARE(e.*t.vertical_bars, 50.0f);
        QCOMPARE(e.*t.rebar_cost, 130.0f);
        QCOMPARE(e.*t.concrete_yards, 1.0f);
        QCOMPARE(e.*t.concrete_cost, 100.0f);
        QCOMPARE(t.records().sums.added_horizontal_feet, 200.0f);
        QCOMPARE(text(w, "Text11"), QStringLiteral("200 feet"));
        QCOMPARE(text(w, "Text12"), QStringLiteral("50 bars 30 inches long"));
    }

    void no_spacing_keeps_the_bar_count_data() { add_window_rows(); }
    // After a Clear, the example is typed again with spacing 0. No vertical bars are counted, yet
    // the bar length is still 12 + 18 = 30 inches. Only the 200 horizontal feet are priced, at .40
    // = $80, and Text12 is left holding a single blank.
    void no_spacing_keeps_the_bar_count() {
        QFETCH(QString, window);
        const foundation_trade& t = trade_of(window);
        house_estimate& e = record();
        CalculatorFrame& w = open(window);
        type_example(w);
        click(w, calculate_button);
        click(w, clear_button);
        type_example(w);
        type(w, "Text5", "0");
        click(w, calculate_button);
        QCOMPARE(e.*t.vertical_bars, 0.0f);
        QCOMPARE(e.*t.vertical_bar_length, 30.0f);
        QCOMPARE(e.*t.rebar_cost, 80.0f); // only the 200 horizontal feet
        QCOMPARE(text(w, "Text12"), QStringLiteral(" "));
    }

    void add_to_locks_summing_until_clear_data() { add_window_rows(); }
    // Add to hides Calculate and the three rebar boxes for as long as summing lasts, and the
    // hidden Text4 keeps its 2. Clear ends summing: the controls return, and input and output
    // boxes go to one blank. Both sums and the record's bar counts go to zero, while the rebar
    // cost, the yards and the include flag keep their values and the focus moves to text1.
    void add_to_locks_summing_until_clear() {
        QFETCH(QString, window);
        const foundation_trade& t = trade_of(window);
        house_estimate& e = record();
        CalculatorFrame& w = open(window);
        type_example(w);
        click(w, add_to_button);
        for (const char* hidden : {"Command1", "Text4", "Text5", "text6"})
            QVERIFY2(!control(w, hidden)->isVisible(), hidden);
        QVERIFY(button(w, add_to_button)->isVisible());
        QCOMPARE(text(w, "Text4"), QStringLiteral("2")); // hidden, still pricing the next runs

        click(w, clear_button);
        for (const char* shown : {"Command1", "Text4", "Text5", "text6"})
            QVERIFY2(control(w, shown)->isVisible(), shown);
        for (const char* box : {"text1", "text2", "text3", "Text4", "Text5", "text6", "Text10", "Text11", "Text12",
                                "Text13", "text14", "Text15"})
            QCOMPARE(text(w, box), QStringLiteral(" "));
        QCOMPARE(text(w, "Text8"), QStringLiteral("100")); // price boxes keep their texts
        QCOMPARE(t.records().sums.added_yards, 0.0f);
        QCOMPARE(t.records().sums.added_horizontal_feet, 0.0f);
        QCOMPARE(e.*t.vertical_bars, 0.0f);
        QCOMPARE(e.*t.horizontal_feet, 0.0f);
        QCOMPARE(e.*t.rebar_cost, 130.0f);
        QVERIFY(e.*t.concrete_yards > 3.7f);
        QCOMPARE(e.*t.included, int16_t(1));
        QCOMPARE(w.focusWidget(), control(w, "text1"));
    }

    // The footing prices added runs with the typed rebar price but stores only the concrete and labour prices.
    void add_to_stores_prices_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("stored_rebar_price");
        QTest::newRow("footing") << QStringLiteral("footing") << 0.25;
        QTest::newRow("stemwall") << QStringLiteral("stemwall") << 0.5;
    }
    // The stored rebar price is set to 0.25 first, so the rows can tell whether Add to wrote the
    // typed 0.5. The stem wall does, the footing does not, and both store the 120 and 45. The
    // footing still prices this run at the typed 0.5: 325 feet × 0.5 = $162.50.
    void add_to_stores_prices() {
        QFETCH(QString, window);
        QFETCH(double, stored_rebar_price);
        const foundation_trade& t = trade_of(window);
        store_price(t.rebar_price, 0.25);
        CalculatorFrame& w = open(window);
        type_example(w);
        type_all(w, {{"text7", "0.5"}, {"Text8", "120"}, {"text9", "45"}});
        click(w, add_to_button);
        QCOMPARE(price_value(t.rebar_price), stored_rebar_price);
        QCOMPARE(price_value(t.concrete_price), 120.0);
        QCOMPARE(price_value(t.labor_price), 45.0);
        QCOMPARE(record().*t.rebar_cost, 162.5f); // 325 feet at the typed 0.5
    }

    void exit_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("stores_and_restarts");
        QTest::newRow("footing") << QStringLiteral("footing") << true;
        QTest::newRow("stemwall") << QStringLiteral("stemwall") << false;
    }
    // Each window leaves after an Add to followed by newly typed prices. The footing's Exit stores
    // the new prices and zeroes its sums. The stem wall's Exit leaves the .4 and 100 that Add to
    // stored and keeps its 200 summed feet.
    void exit() {
        QFETCH(QString, window);
        QFETCH(bool, stores_and_restarts);
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        const foundation_trade& t = trade_of(window);
        CalculatorFrame& w = open(window);
        type_example(w);
        click(w, add_to_button);
        type_all(w, {{"text7", "0.77"}, {"Text8", "111"}, {"text9", "22"}});
        // Neither window refreshes the main window's marks on its way out.
        QAction* marks[] = {test_support::find_control<QAction>(main, "checkfoot"),
                            test_support::find_control<QAction>(main, "checkstem")};
        // The marks are cleared before Exit, so any mark that Exit set would show up as checked
        // afterwards.
        for (QAction* mark : marks)
            mark->setChecked(false);
        click(w, exit_button);
        QVERIFY(!loaded(window));
        for (QAction* mark : marks)
            QVERIFY(!mark->isChecked());
        if (stores_and_restarts) {
            QCOMPARE(price_value(t.rebar_price), 0.77);
            QCOMPARE(price_value(t.concrete_price), double(111.0f));
            QCOMPARE(price_value(t.labor_price), 22.0);
            QCOMPARE(t.records().sums.added_yards, 0.0f);
            QCOMPARE(t.records().sums.added_horizontal_feet, 0.0f);
        } else {
            // What "&Add to" stored stays; what was typed afterwards is lost.
            QCOMPARE(price_value(t.rebar_price), 0.4);
            QCOMPARE(price_value(t.concrete_price), 100.0);
            QCOMPARE(t.records().sums.added_horizontal_feet, 200.0f);
        }
    }

    // The title bar's close box runs none of Exit's steps.
    void close_box_keeps_sums_and_prices_data() { add_window_rows(); }
    // 555 is typed after Calculate and never stored: close() runs none of Exit's steps. The
    // concrete price stays at the 100 stored by Calculate and the 200 summed feet stay.
    void close_box_keeps_sums_and_prices() {
        QFETCH(QString, window);
        const foundation_trade& t = trade_of(window);
        CalculatorFrame& w = open(window);
        type_example(w);
        click(w, calculate_button);
        type(w, "Text8", "555");
        w.close();
        QVERIFY(!loaded(window));
        QCOMPARE(price_value(t.concrete_price), 100.0);
        QCOMPARE(t.records().sums.added_horizontal_feet, 200.0f);
    }

    // The stem-wall sums outlive the window; the footing Exit restarts its own.
    void add_to_after_reopening_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<float>("horizontal_feet");
        QTest::newRow("footing") << QStringLiteral("footing") << 100.0f;
        QTest::newRow("stemwall") << QStringLiteral("stemwall") << 300.0f;
    }
    // After a first run and Exit, the new window adds 50 feet of 2 bars. For the footing, whose
    // Exit zeroed the sums, that lands on 50 × 2 = 100 feet; for the stem wall it lands on 200 +
    // 100 = 300.
    void add_to_after_reopening() {
        QFETCH(QString, window);
        QFETCH(float, horizontal_feet);
        const foundation_trade& t = trade_of(window);
        CalculatorFrame& first = open(window);
        type_example(first);
        click(first, calculate_button);
        click(first, exit_button);
        test_support::flush_deleted_windows();
        CalculatorFrame& second = open(window);
        type_example(second);
        type(second, "text1", "50");
        click(second, add_to_button);
        QCOMPARE(record().*t.horizontal_feet, horizontal_feet);
    }

    // 1e39 is beyond the largest float, about 3.4e38. Exit shows a critical "Overflow" box,
    // answered OK here, and the window stays loaded.
    void exit_with_a_price_too_large_stays_open() {
        CalculatorFrame& w = open(QStringLiteral("footing"));
        type_example(w);
        click(w, add_to_button);
        type_all(w, {{"text7", "0.9"}, {"Text8", "1e39"}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, exit_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Overflow"));
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QVERIFY(loaded(QStringLiteral("footing")));
        // The rebar price 0.9, which would fit in a float, is not stored either.
        QCOMPARE(table().cost_rebar_footing_per_foot, 0.0); // nothing stored, the fitting price included
        QVERIFY(sums<footing_sums>().added_yards > 0);
    }

    // What an error leaves: the include flag, the prices stored before the failing step, and the old texts.
    void error_trap_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("rebar_price");
        QTest::addColumn<double>("concrete_price");
        QTest::addColumn<float>("sum_of_feet");
        QTest::addColumn<bool>("summing");
        // The worked example stands; a second run fails.
        QTest::newRow("footing: horizontal feet overflow") << "footing"
                                                           << "Command1"
                                                           << "text1"
                                                           << "1e39" << 0.4 << 100.0 << 200.0f << false;
        // This row's stem wall reaches the failing step only after restarting its sums, so the 200
        // feet from the example are gone.
        QTest::newRow("stemwall: its sums were restarted first") << "stemwall"
                                                                 << "Command1"
                                                                 << "text1"
                                                                 << "1e39" << 0.4 << 100.0 << 0.0f << false;
        // Here the concrete price itself fails, so only the rebar price stored before it remains.
        QTest::newRow("footing: concrete price beyond a single") << "footing"
                                                                 << "Command1"
                                                                 << "Text8"
                                                                 << "1e39" << 0.4 << 0.0 << 200.0f << false;
        QTest::newRow("footing: a number beyond a double fails in the reading")
            << "footing"
            << "Command1"
            << "text2"
            << "1e400" << 0.0 << 0.0 << 200.0f << false;
        // On Add to, the overflow comes in the added run after both prices are stored. Summing
        // stays on, so Calculate remains hidden.
        QTest::newRow("stemwall: added run overflow") << "stemwall"
                                                      << "Command2"
                                                      << "text2"
                                                      << "1e40" << 0.4 << 100.0 << 200.0f << true;
    }
    // Each row starts from a calculated example and then zeroes the include flag and both prices,
    // so whatever the error leaves can be told apart. The flag returns to 1, and a price is stored
    // only if its step ran before the failing one. The record's quantities, the outputs and the
    // sums keep the values they had before the click.
    void error_trap() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(double, rebar_price);
        QFETCH(double, concrete_price);
        QFETCH(float, sum_of_feet);
        QFETCH(bool, summing);
        const foundation_trade& t = trade_of(window);
        CalculatorFrame& w = open(window);
        type_example(w);
        click(w, calculate_button);
        const QStringList shown = outputs(w);
        const house_estimate before = record();
        record().*t.included = 0;
        store_price(t.concrete_price, 0);
        store_price(t.rebar_price, 0);
        // Typed again, the prices are the window's to store.
        type_all(w, {{"text7", ".40"}, {"Text8", "100"}});
        // The row's box is typed last, so it overrides any value typed into that same box just
        // before.
        type(w, box.toLatin1().constData(), typed);
        fx->doubles.messages.expect(Answer::ok);
        click(w, button.toLatin1().constData());
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        // Every row, whatever the box or button, ends in this one critical message with an empty
        // title.
        QCOMPARE(fx->doubles.messages.shown[0].text,
                 QStringLiteral("Some important fields are blank, cannot calculate."));
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(fx->doubles.messages.shown[0].title, QString());
        QCOMPARE(record().*t.included, int16_t(1));
        QCOMPARE(price_value(t.rebar_price), rebar_price);
        QCOMPARE(price_value(t.concrete_price), concrete_price);
        QCOMPARE(record().*t.horizontal_feet, before.*t.horizontal_feet);
        QCOMPARE(record().*t.concrete_yards, before.*t.concrete_yards);
        QCOMPARE(record().*t.concrete_cost, before.*t.concrete_cost);
        QCOMPARE(t.records().sums.added_horizontal_feet, sum_of_feet);
        QCOMPARE(outputs(w), shown);
        // Only the Add to row leaves Calculate hidden, because summing had started before the
        // error.
        QCOMPARE(calc_test::button(w, calculate_button)->isVisible(), !summing);
    }

    void enter_on_calculate_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::newRow("footing moves on to Exit") << QStringLiteral("footing") << QStringLiteral("Command3");
        QTest::newRow("stemwall stays") << QStringLiteral("stemwall") << QStringLiteral("Command1");
    }
    // Enter on the focused Calculate runs it; $370 in Text13 is the example's concrete cost. The
    // footing then moves the focus on to Exit, while the stem wall leaves it on Calculate.
    void enter_on_calculate() {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        CalculatorFrame& w = open(window);
        type_example(w);
        QWidget* calculate = button(w, calculate_button);
        calculate->setFocus();
        press_enter(calculate);
        QCOMPARE(w.focusWidget(), control(w, focus.toLatin1().constData()));
        QCOMPARE(text(w, "Text13"), QStringLiteral("$370")); // Enter presses the focused button
    }
};

REGISTER_TEST(TestFoundation)
} // namespace TEST_FILE_SCOPE

#include "test_foundation.moc"
