/*
 * Drives the trench and basement excavation windows through typed boxes and button clicks. After
 * each click it checks what is left in the shared estimate record, the cost table, the window's
 * running sums and its result boxes. type_trench and type_pit fill a full set of inputs under the
 * same box names, so a test changes only the box it cares about before clicking. outputs reads the
 * four result boxes in display order. TestExcavationBucket runs one body for both windows by
 * carrying the record fields it checks as pointers to members.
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
using Estimate = house_estimate;

namespace {

// Soil yards, machine time, machine cost, labour cost.
QStringList outputs(CalculatorFrame& w) {
    return texts(w, {"text9", "Text10", "Text11", "Text12"});
}

// 100 feet of trench 12 inches wide and 24 deep, a 3 cubic-foot bucket every 30 seconds, at 85 and 36 an hour.
void type_trench(CalculatorFrame& w, const QString& length) {
    // Width and depth go in as inches and length as feet: 100 feet by 1 foot by 2 feet gives the
    // 200 cubic feet the trench tests start from. The slope box Text4 is not typed here.
    type_all(w, {{"text1", length},
                 {"text2", "12"},
                 {"text3", "24"},
                 {"Text5", "3"},
                 {"text6", "30"},
                 {"text7", "85"},
                 {"Text8", "36"}});
}

// A pit 40 by 30 feet and 8 deep, a 10 cubic-foot bucket every 60 seconds, at 93 and 31 an hour.
void type_pit(CalculatorFrame& w, const QString& slope) {
    // All three pit sizes are in feet: 40 × 30 × 8 = 9,600 cubic feet before the slope takes its
    // share off.
    type_all(w, {{"text1", "40"},
                 {"text2", "30"},
                 {"text3", "8"},
                 {"Text4", slope},
                 {"Text5", "10"},
                 {"text6", "60"},
                 {"text7", "93"},
                 {"Text8", "31"}});
}

} // namespace

// Calculate starts a run and "&Add to" extends it; every step reuses the 200-cubic-foot trench so
// the running totals can be traced by hand.
class TestTrench : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void worked_example_over_three_runs_then_clear() {
        CalculatorFrame& w = open(QStringLiteral("trench"));
        const Estimate& e = record();
        type_trench(w, "100");
        // Calculate sets the include flag, stores the two hourly prices typed in text7 and Text8
        // into the table, and starts the sum with this trench's yards.
        click(w, calculate_button);
        // 200 cubic feet: 200/3 bucket loads of 30 seconds, 5/9 of an hour.
        QCOMPARE(e.trench_included, int16_t(1));
        QCOMPARE(e.trench_soil_yards, single(200.0 / 27));
        QCOMPARE(e.trench_excavation_hours, single(5.0 / 9));
        // The hours are rounded to float first and that float is multiplied by 85, so the expected
        // cost repeats the same rounding instead of using 5/9 × 85 exactly; 47.22 dollars show as
        // $47.
        QCOMPARE(e.trench_excavation_cost, single(double(single(5.0 / 9)) * 85));
        // 5/9 of an hour at 36 an hour is exactly 20, so no rounding helper is needed.
        QCOMPARE(e.trench_labor_cost, 20.0f);
        // The sum already holds the Calculate result, so a later "&Add to" adds onto it rather
        // than onto zero.
        QCOMPARE(sums<trench_sums>().added_yards, single(200.0 / 27));
        QCOMPARE(table().cost_trench_tractor_per_hour, 85.0);
        QCOMPARE(table().cost_trench_labor_per_hour, 36.0);
        // 7.41 yards show rounded to 7, while the hours keep two decimals with no leading zero.
        QCOMPARE(outputs(w), (QStringList{"7", ".56 hrs.", "$47", "$20"}));

        type(w, "text1", "50");
        // Width, depth, bucket, cycle and prices stay in their boxes; only the new 50-foot length
        // adds 100 cubic feet.
        click(w, add_to_button);
        // 300 cubic feet in all: 5/6 of an hour.
        QCOMPARE(e.trench_soil_yards, single(300.0 / 27));
        QCOMPARE(e.trench_excavation_hours, single(5.0 / 6));
        QCOMPARE(e.trench_labor_cost, 30.0f);
        // 11.11 yards show as 11, 0.8333 hours as .83, and 70.83 and 30 dollars as $71 and $30.
        QCOMPARE(outputs(w), (QStringList{"11", ".83 hrs.", "$71", "$30"}));

        type(w, "text1", "27");
        click(w, add_to_button);
        // 2 yards more: 354 cubic feet, 118 loads.
        QCOMPARE(e.trench_soil_yards, single(354.0 / 27));
        QCOMPARE(sums<trench_sums>().added_yards, single(354.0 / 27));
        // The hours come from the whole summed volume, not only from the 54 cubic feet just added:
        // 3,540 seconds out of 3,600.
        QCOMPARE(e.trench_excavation_hours, single(118 * 30 / 3600.0));
        // 83.58 and 35.40 dollars round to $84 and $35.
        QCOMPARE(outputs(w), (QStringList{"13", ".98 hrs.", "$84", "$35"}));

        // Clear sets the size, bucket, time and labour boxes to one space and the yards and
        // machine-cost boxes to two. It keeps the typed hourly prices, zeroes the sum, leaves the
        // record's yards as they were and puts focus back on the length box.
        click(w, clear_button);
        for (const char* box : {"text1", "text2", "text3", "Text5", "text6", "Text10", "Text12"})
            QCOMPARE(text(w, box), QStringLiteral(" "));
        QCOMPARE(texts(w, {"text9", "Text11"}), (QStringList{"  ", "  "}));
        QCOMPARE(texts(w, {"text7", "Text8"}), (QStringList{"85", "36"}));
        QCOMPARE(sums<trench_sums>().added_yards, 0.0f);
        QCOMPARE(e.trench_soil_yards, single(354.0 / 27));
        QCOMPARE(w.focusWidget(), control(w, "text1"));
    }

    // A cycle time of 0 takes no time and costs nothing.
    void no_cycle_time() {
        CalculatorFrame& w = open(QStringLiteral("trench"));
        type_trench(w, "100");
        // An empty cycle box reads as 0 seconds, so the hours are 0 while the yards stay 7.41; the
        // zero dollar amounts show as a bare "$".
        type(w, "text6", "");
        click(w, calculate_button);
        QCOMPARE(record().trench_soil_yards, single(200.0 / 27));
        QCOMPARE(record().trench_excavation_hours, 0.0f);
        QCOMPARE(outputs(w), (QStringList{"7", ".00 hrs.", "$", "$"}));
    }

    // A negative cycle time with no trench to dig takes a negative zero of time: it shows as zero, no minus.
    void negative_cycle_time_over_no_trench() {
        CalculatorFrame& w = open(QStringLiteral("trench"));
        // With no length, width or depth typed the volume is zero, and zero yards show as an empty
        // box.
        type_all(w, {{"Text5", "1"}, {"text6", "-5"}});
        click(w, calculate_button);
        QCOMPARE(outputs(w), (QStringList{"", ".00 hrs.", "$", "$"}));
    }

    // Exit stores no price and keeps the sum: after reopening, "&Add to" goes on with the runs of before.
    void exit_and_reopen() {
        // The main window is shown so that its checktrench action can be found and unchecked
        // before Exit.
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        CalculatorFrame& first = open(QStringLiteral("trench"));
        type_trench(first, "100");
        click(first, calculate_button);
        // Typed after Calculate, so 99 could reach the table only if Exit stored prices.
        type(first, "text7", "99");
        // Unchecked by hand so that a checked mark after Exit can only come from Exit refreshing
        // the marks.
        test_support::find_control<QAction>(main, "checktrench")->setChecked(false);
        click(first, exit_button);
        QVERIFY(test_support::find_control<QAction>(main, "checktrench")->isChecked());
        QCOMPARE(table().cost_trench_tractor_per_hour, 85.0);
        test_support::flush_deleted_windows();
        CalculatorFrame& second = open(QStringLiteral("trench"));
        // The reopened price box is filled from the table with two decimals, so the 99 typed
        // before Exit was dropped.
        QCOMPARE(text(second, "text7"), QStringLiteral("85.00"));
        type_trench(second, "50");
        // The 100 cubic feet of the 50-foot trench land on the 200 kept from the first window,
        // giving 300.
        click(second, add_to_button);
        QCOMPARE(record().trench_soil_yards, single(300.0 / 27));
    }
};

// The slope in Text4 is a percentage that scales the pit volume by (100 − slope) / 100 before
// bucket loads are counted: 10 gives 0.9, 100 gives 0 and 150 gives −0.5.
class TestBasement : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void one_pit_data() {
        QTest::addColumn<QString>("slope");
        QTest::addColumn<float>("yards");
        QTest::addColumn<float>("hours");
        QTest::addColumn<QStringList>("shown");
        // 9,600 cubic feet: 960 loads of a minute, 16 hours.
        QTest::newRow("level") << "0" << single(9600.0 / 27) << 16.0f
                               << QStringList{"356", "16.00 hrs.", "$1,488", "$496"};
        // A blank slope box reads as 0, the same as level ground.
        QTest::newRow("blank slope") << "" << single(9600.0 / 27) << 16.0f
                                     << QStringList{"356", "16.00 hrs.", "$1,488", "$496"};
        // A tenth less: 320 yards, 8,640 cubic feet, 14.4 hours.
        QTest::newRow("slope 10") << "10" << 320.0f << 14.4f << QStringList{"320", "14.40 hrs.", "$1,339", "$446"};
        // A full 100 percent leaves zero volume: the yards show empty, the hours .00 and both
        // costs a bare "$".
        QTest::newRow("slope 100") << "100" << 0.0f << 0.0f << QStringList{"", ".00 hrs.", "$", "$"};
        // Above 100 the soil, the time and the costs turn negative.
        QTest::newRow("slope 150") << "150" << single(-4800.0 / 27) << -8.0f
                                   << QStringList{"-178", "-8.00 hrs.", "-$744", "-$248"};
    }
    void one_pit() {
        QFETCH(QString, slope);
        QFETCH(float, yards);
        QFETCH(float, hours);
        QFETCH(QStringList, shown);
        CalculatorFrame& w = open(QStringLiteral("basement"));
        type_pit(w, slope);
        click(w, calculate_button);
        const Estimate& e = record();
        QCOMPARE(e.basement_included, int16_t(1));
        QCOMPARE(e.basement_soil_yards, yards);
        QCOMPARE(e.basement_excavation_hours, hours);
        // Each cost is the hours times its hourly price, worked in double from the float hours and
        // rounded back to float.
        QCOMPARE(e.basement_excavation_cost, single(double(hours) * 93));
        QCOMPARE(e.basement_labor_cost, single(double(hours) * 31));
        // After a single Calculate the sum equals the pit's yards, negative ones included.
        QCOMPARE(sums<basement_sums>().added_yards, yards);
        QCOMPARE(table().cost_basement_tractor_per_hour, 93.0);
        QCOMPARE(table().cost_basement_labor_per_hour, 31.0);
        // For negative amounts the minus sign goes before the dollar sign.
        QCOMPARE(outputs(w), shown);
    }

    void add_to_over_three_pits_then_clear() {
        CalculatorFrame& w = open(QStringLiteral("basement"));
        const Estimate& e = record();
        type_pit(w, "0");
        click(w, calculate_button);
        type(w, "Text4", "10");
        click(w, add_to_button);
        // "&Add to" with slope 10 adds the 320 yards of the sloped pit to the 355.56 already held.
        // The expected value rounds to float after each addition, just as a float running total
        // would.
        QCOMPARE(e.basement_soil_yards, single(double(single(9600.0 / 27)) + 320));
        // 27 by 10 feet, 4 deep: 40 yards more.
        type_all(w, {{"text1", "27"}, {"text2", "10"}, {"text3", "4"}, {"Text4", ""}});
        // The slope box was blanked, so this small pit counts in full: 27 × 10 × 4 = 1,080 cubic
        // feet.
        click(w, add_to_button);
        const float all = single(double(single(double(single(9600.0 / 27)) + 320)) + 40);
        QCOMPARE(e.basement_soil_yards, all);
        QCOMPARE(sums<basement_sums>().added_yards, all);
        // 19,320 cubic feet: 1,932 loads of a minute.
        QCOMPARE(e.basement_excavation_hours, 32.2f);
        // 715.56 yards round to 716. At 32.2 hours the costs are 2,994.60 and 998.20, shown as
        // $2,995 and $998.
        QCOMPARE(outputs(w), (QStringList{"716", "32.20 hrs.", "$2,995", "$998"}));

        // Clear also blanks the slope box; it zeroes the sum but leaves the record's total.
        click(w, clear_button);
        for (const char* box : {"text1", "text2", "text3", "Text4", "Text5", "text6", "Text10", "Text12"})
            QCOMPARE(text(w, box), QStringLiteral(" "));
        QCOMPARE(texts(w, {"text9", "Text11"}), (QStringList{"  ", "  "}));
        QCOMPARE(sums<basement_sums>().added_yards, 0.0f);
        QCOMPARE(e.basement_soil_yards, all);
    }

    // A negative slope digs nothing new: the last pit's yards count again, as the pit and as the piece added.
    void negative_slope_uses_the_last_yards() {
        CalculatorFrame& w = open(QStringLiteral("basement"));
        type_pit(w, "10");
        click(w, calculate_button);
        // Length 5 would make a new pit, but the negative slope makes Calculate keep the 320 yards
        // of the previous pit.
        type_all(w, {{"text1", "5"}, {"Text4", "-5"}});
        click(w, calculate_button);
        QCOMPARE(record().basement_soil_yards, 320.0f);
        click(w, add_to_button);
        // "&Add to" counts those same 320 yards again, for 640. The hours follow from 640 × 27 /
        // 10 loads of a minute: 1,728 minutes, or 28.8 hours.
        QCOMPARE(record().basement_soil_yards, 640.0f);
        QCOMPARE(sums<basement_sums>().added_yards, 640.0f);
        QCOMPARE(record().basement_excavation_hours, 28.8f);
    }

    // Exit stores no price, keeps the sum and refreshes the main window's marks.
    void exit() {
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        CalculatorFrame& w = open(QStringLiteral("basement"));
        type_pit(w, "10");
        click(w, calculate_button);
        // Typed after Calculate, so a stored price would show as 45 instead of 31.
        type(w, "Text8", "45");
        test_support::find_control<QAction>(main, "checkbasement")->setChecked(false);
        click(w, exit_button);
        // Exit unloads the window.
        QVERIFY(!loaded(QStringLiteral("basement")));
        QVERIFY(test_support::find_control<QAction>(main, "checkbasement")->isChecked());
        QCOMPARE(table().cost_basement_labor_per_hour, 31.0);
        // The single Calculate's 320 yards survive the exit.
        QCOMPARE(sums<basement_sums>().added_yards, 320.0f);
    }
};

// The bucket size divides: a blank one is refused after the include flag and the prices were stored.
class TestExcavationBucket : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void blank_bucket_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        // The include flag and yards columns hold pointers to members, so one test body reads the
        // matching record fields for either window.
        QTest::addColumn<int16_t Estimate::*>("flag");
        QTest::addColumn<float Estimate::*>("yards");
        QTest::newRow("trench, Calculate")
            << "trench"
            << "Command1"
            << "Must input a value for the bucket size." << &Estimate::trench_included << &Estimate::trench_soil_yards;
        QTest::newRow("trench, Add to") << "trench"
                                        << "Command2"
                                        << "Must input a value for the bucket size." << &Estimate::trench_included
                                        << &Estimate::trench_soil_yards;
        QTest::newRow("basement, Calculate") << "basement"
                                             << "Command1"
                                             << "Must input a valve for the bucket size."
                                             << &Estimate::basement_included << &Estimate::basement_soil_yards;
        QTest::newRow("basement, Add to") << "basement"
                                          << "Command2"
                                          << "Must input a value for the bucket size." << &Estimate::basement_included
                                          << &Estimate::basement_soil_yards;
    }
    void blank_bucket() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, message);
        QFETCH(int16_t Estimate::*, flag);
        QFETCH(float Estimate::*, yards);
        CalculatorFrame& w = open(window);
        // Every box except the bucket size Text5 is filled; the labour price 25.5 lets the last
        // check see that the price was stored before the refusal.
        type_all(w, {{"text1", "10"}, {"text2", "10"}, {"text3", "10"}, {"text7", "50"}, {"Text8", "25.5"}});
        // Focus starts elsewhere, so landing on Text5 can only come from the refusal.
        control(w, "text1")->setFocus();
        fx->doubles.messages.expect(Answer::ok);
        click(w, button.toLatin1().constData());
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, message);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(w.focusWidget(), control(w, "Text5"));
        // The flag is already set while the yards are still 0. The refusal therefore comes after
        // the flag is stored but before any result.
        QCOMPARE(record().*flag, int16_t(1));
        QCOMPARE(record().*yards, 0.0f);
        // The yards box is never written, so it stays an empty string rather than the spaces that
        // Clear leaves.
        QCOMPARE(text(w, "text9"), QString());
        // The window name picks which table price to check; both were typed as 25.5.
        QCOMPARE(window == QLatin1String("trench") ? table().cost_trench_labor_per_hour
                                                   : table().cost_basement_labor_per_hour,
                 25.5);
    }
};

REGISTER_TEST(TestTrench)
REGISTER_TEST(TestBasement)
REGISTER_TEST(TestExcavationBucket)
} // namespace TEST_FILE_SCOPE

#include "test_excavation.moc"
