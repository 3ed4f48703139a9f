/*
 * Checks the floor sheeting window in its two modes, 4X8 sheets (Option1) and boards (Option2),
 * each with its own estimate fields, running sum and table prices. set_prices writes the four
 * prices into the table before a window opens, so the window shows them in its price boxes.
 * mode_fields holds pointers to one mode's quantity and cost fields. With it, one test body checks
 * the chosen mode's results and confirms that the other mode keeps values planted beforehand. The
 * tests then follow Calculate, "&Add to", Clear, mode switches and Exit through the record, the
 * table, the sums and the result boxes.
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

QStringList outputs(CalculatorFrame& w) {
    // Quantity, wood cost and labour cost, in that order.
    return texts(w, {"text6", "text7", "Text8"});
}

// Sheets priced at 12.00 a sheet and .50 a square foot; boards at .80 and .25 a foot.
void set_prices() {
    // Written straight into the table, so they reach the price boxes only of a window opened
    // afterwards.
    table().cost_floor_sheeting_per_sheet = 12;
    table().cost_floor_sheeting_labor_per_sqft = 0.5;
    table().cost_floor_sheeting_other_per_foot = 0.8;
    table().cost_floor_sheeting_other_labor_per_foot = 0.25;
}

// Pointers to members of the estimate record, one set per mode, so which mode to check is a data
// choice rather than separate code.
struct mode_fields {
    float Estimate::*quantity;
    float Estimate::*wood_cost;
    float Estimate::*labor_cost;
};
const mode_fields sheets = {&Estimate::flosheet_sheets, &Estimate::flosheet_sheet_wood_cost,
                            &Estimate::flosheet_sheet_labor_cost};
const mode_fields boards = {&Estimate::flosheet_other_linear_feet, &Estimate::flosheet_other_wood_cost,
                            &Estimate::flosheet_other_labor_cost};

} // namespace

class TestFlosheet : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void worked_examples_data() {
        QTest::addColumn<bool>("in_boards");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("board_width");
        QTest::addColumn<float>("quantity");
        QTest::addColumn<float>("wood_cost");
        QTest::addColumn<float>("labor_cost");
        QTest::addColumn<QStringList>("shown");
        // 480 square feet: 15 sheets at 12.00, 480 square feet of labour at .50.
        QTest::newRow("4X8, 20 by 24") << false << "20"
                                       << "24"
                                       << "" << 15.0f << 180.0f << 240.0f << QStringList{"15", "$180", "$240"};
        // The count keeps its fraction; the box rounds it, the costs use it.
        QTest::newRow("4X8, 20 by 25") << false << "20"
                                       << "25"
                                       << "" << 15.625f << 187.5f << 250.0f << QStringList{"16", "$188", "$250"};
        // 480 square feet in 6-inch boards: 960 feet at .80 and .25.
        QTest::newRow("boards, 20 by 24") << true << "20"
                                          << "24"
                                          << "6" << 960.0f << 768.0f << 240.0f << QStringList{"960", "$768", "$240"};
        // A 4.5-inch board covers 4.5/12 of a foot, so 480 × 12 / 4.5 = 1,280 feet; at .80 and .25
        // that is 1,024 and 320.
        QTest::newRow("boards, 4.5 inches")
            << true << "20"
            << "24"
            << "4.5" << 1280.0f << 1024.0f << 320.0f << QStringList{"1,280", "$1,024", "$320"};
        // Only a width of 0 is refused; a negative one is computed through.
        QTest::newRow("boards, -6 inches")
            << true << "20"
            << "24"
            << "-6" << -960.0f << -768.0f << -240.0f << QStringList{"-960", "-$768", "-$240"};
    }
    // Each mode stores its own figures and leaves the other mode's as they were.
    void worked_examples() {
        QFETCH(bool, in_boards);
        QFETCH(QString, length);
        QFETCH(QString, width);
        QFETCH(QString, board_width);
        QFETCH(float, quantity);
        QFETCH(float, wood_cost);
        QFETCH(float, labor_cost);
        QFETCH(QStringList, shown);
        set_prices();
        const mode_fields& own = in_boards ? boards : sheets;
        const mode_fields& other = in_boards ? sheets : boards;
        Estimate& e = record();
        // The other mode's fields get 7, 8 and 9 before the window opens, so any write by the
        // chosen mode would show in the checks after Calculate.
        e.*other.quantity = 7;
        e.*other.wood_cost = 8;
        e.*other.labor_cost = 9;
        CalculatorFrame& w = open(QStringLiteral("flosheet"));
        // Option2 switches to boards, which shows the width box text3; sheet rows never type it.
        if (in_boards) choose(w, "Option2");
        type_all(w, {{"text1", length}, {"text2", width}});
        if (in_boards) type(w, "text3", board_width);
        click(w, calculate_button);
        QCOMPARE(e.flosheet_included, int16_t(1));
        QCOMPARE(e.*own.quantity, quantity);
        QCOMPARE(e.*own.wood_cost, wood_cost);
        QCOMPARE(e.*own.labor_cost, labor_cost);
        QCOMPARE(e.*other.quantity, 7.0f);
        QCOMPARE(e.*other.wood_cost, 8.0f);
        QCOMPARE(e.*other.labor_cost, 9.0f);
        // In boards the typed width is stored as a float; in sheets the width field stays 0.
        QCOMPARE(e.flosheet_other_wood_width, in_boards ? float(board_width.toDouble()) : 0.0f);
        // Calculate starts the chosen mode's own sum with this quantity.
        QCOMPARE(in_boards ? sums<flosheet_sums>().added_linear_feet : sums<flosheet_sums>().added_sheets, quantity);
        QCOMPARE(outputs(w), shown);
    }

    void add_to_over_three_floors_then_clear() {
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("flosheet"));
        // Text4 and Text5 retype the 12 and .50 that set_prices stored: 480 square feet give 15
        // sheets.
        type_all(w, {{"text1", "20"}, {"text2", "24"}, {"Text4", "12"}, {"Text5", ".50"}});
        click(w, calculate_button);
        type(w, "text2", "25");
        // 500 square feet add 15.625 sheets for 30.625. Wood is 30.625 × 12 = 367.50 and labour is
        // 980 square feet × .50 = 490.
        click(w, add_to_button);
        QCOMPARE(record().flosheet_sheets, 30.625f);
        QCOMPARE(record().flosheet_sheet_wood_cost, 367.5f);
        QCOMPARE(record().flosheet_sheet_labor_cost, 490.0f);
        QCOMPARE(outputs(w), (QStringList{"31", "$368", "$490"}));
        type_all(w, {{"text1", "10"}, {"text2", "16"}, {"Text4", "10"}});
        // 160 square feet add 5 sheets for 35.625 in all. The whole sum is repriced at the newly
        // typed 10, and labour is 1,140 × .50 = 570.
        click(w, add_to_button);
        QCOMPARE(sums<flosheet_sums>().added_sheets, 35.625f);
        QCOMPARE(record().flosheet_sheets, 35.625f);
        QCOMPARE(record().flosheet_sheet_wood_cost, 356.25f); // the sum at the newly typed price
        QCOMPARE(record().flosheet_sheet_labor_cost, 570.0f);
        // "&Add to" stores the typed sheet price in the table.
        QCOMPARE(table().cost_floor_sheeting_per_sheet, 10.0);
        QCOMPARE(outputs(w), (QStringList{"36", "$356", "$570"}));
        // Sheet runs leave the boards sum untouched.
        QCOMPARE(sums<flosheet_sums>().added_linear_feet, 0.0f);

        // Clear blanks the sizes, the board width and the three results but keeps the typed price.
        // It zeroes the sheet sum, leaves the record at 35.625 and puts focus on the length.
        click(w, clear_button);
        for (const char* box : {"text1", "text2", "text3", "text6", "text7", "Text8"})
            QCOMPARE(text(w, box), QStringLiteral(" "));
        QCOMPARE(text(w, "Text4"), QStringLiteral("10"));
        QCOMPARE(sums<flosheet_sums>().added_sheets, 0.0f);
        QCOMPARE(record().flosheet_sheets, 35.625f);
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        type_all(w, {{"text1", "20"}, {"text2", "24"}});
        // With the sum at zero, "&Add to" starts over: 480 square feet give 15 sheets, replacing
        // the record's 35.625.
        click(w, add_to_button);
        QCOMPARE(record().flosheet_sheets, 15.0f);
    }

    // In boards "&Add to" sums the feet and leaves the stored width as the last Calculate typed it.
    void boards_add_to_keeps_the_width() {
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("flosheet"));
        choose(w, "Option2");
        type_all(w, {{"text1", "20"}, {"text2", "24"}, {"text3", "6"}});
        click(w, calculate_button);
        type_all(w, {{"text1", "10"}, {"text3", "8"}});
        // The second floor is 10 by 24 in 8-inch boards: 240 × 12 / 8 = 360 feet, which added to
        // 960 gives 1,320. Wood is 1,320 × .80 = 1,056 and labour is 1,320 × .25 = 330.
        click(w, add_to_button);
        QCOMPARE(record().flosheet_other_linear_feet, 1320.0f);
        QCOMPARE(record().flosheet_other_wood_cost, 1056.0f);
        QCOMPARE(record().flosheet_other_labor_cost, 330.0f);
        // The width stays 6 although 8 was typed, because "&Add to" does not store it.
        QCOMPARE(record().flosheet_other_wood_width, 6.0f);
        QCOMPARE(outputs(w), (QStringList{"1,320", "$1,056", "$330"}));
        QCOMPARE(sums<flosheet_sums>().added_sheets, 0.0f);
    }

    void board_width_refusal_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<float>("stored_width");
        // Calculate stores the blank width as 0 before refusing it.
        QTest::newRow("Calculate stores the width first") << "Command1" << 0.0f;
        // "&Add to" refuses without touching the stored width of 6.
        QTest::newRow("Add to leaves it") << "Command2" << 6.0f;
    }
    // Only after the include flag and the prices were stored; nothing else changes.
    void board_width_refusal() {
        QFETCH(QString, button);
        QFETCH(float, stored_width);
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("flosheet"));
        choose(w, "Option2");
        type_all(w, {{"text1", "20"}, {"text2", "24"}, {"text3", "6"}});
        click(w, calculate_button);
        // Copies of the record and of the shown results, taken before the failing click so they
        // can be compared after it.
        const Estimate before = record();
        const QStringList shown = outputs(w);
        // Cleared by hand, so finding the flag at 1 afterwards proves the failing click set it
        // again.
        record().flosheet_included = 0;
        // A blank width reads as 0, the one width refused. The new length and the prices 1.5 and
        // .4 are typed so the checks can see which of them get stored.
        type_all(w, {{"text1", "40"}, {"text3", ""}, {"Text4", "1.5"}, {"Text5", ".4"}});
        // Focus starts on Calculate, so its move to text3 comes from the refusal.
        control(w, calculate_button)->setFocus();
        fx->doubles.messages.expect(Answer::ok);
        click(w, button.toLatin1().constData());
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Wood width is incorrect. Enter 1-99."));
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(w.focusWidget(), control(w, "text3"));
        QCOMPARE(record().flosheet_included, int16_t(1));
        // Both board prices were stored before the refusal.
        QCOMPARE(table().cost_floor_sheeting_other_per_foot, 1.5);
        QCOMPARE(table().cost_floor_sheeting_other_labor_per_foot, 0.4);
        QCOMPARE(record().flosheet_other_wood_width, stored_width);
        QCOMPARE(record().flosheet_other_linear_feet, before.flosheet_other_linear_feet);
        QCOMPARE(record().flosheet_other_wood_cost, before.flosheet_other_wood_cost);
        // The sum still holds only the 960 feet of the first Calculate.
        QCOMPARE(sums<flosheet_sums>().added_linear_feet, 960.0f);
        QCOMPARE(outputs(w), shown);
    }

    // A mode's choice shows its own prices from the table (a price typed and not yet used is lost), its own
    // captions and the board width only for boards, and blanks the results of the other mode.
    void switching_modes() {
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("flosheet"));
        // A new window opens in sheets mode with the width box and its label hidden.
        QVERIFY(w.chosen("Option1"));
        QVERIFY(!box(w, "text3")->isVisible());
        QVERIFY(!label_named(w, "label_text3")->isVisible());
        QCOMPARE(label(w, "Text4"), QStringLiteral("4X8 sheet cost "));
        QCOMPARE(label(w, "Text5"), QStringLiteral("Labor per sq. ft. "));
        QCOMPARE(label(w, "text6"), QStringLiteral("Number of sheets"));
        // Prices show with two decimals and no leading zero below one.
        QCOMPARE(texts(w, {"Text4", "Text5"}), (QStringList{"12.00", ".50"}));
        // Calculate stores the typed 99 as the sheet price; the 77 typed afterwards is never used.
        type_all(w, {{"text1", "20"}, {"text2", "24"}, {"Text4", "99"}});
        click(w, calculate_button);
        type(w, "Text4", "77");

        choose(w, "Option2");
        QVERIFY(w.chosen("Option2"));
        QVERIFY(box(w, "text3")->isVisible());
        QCOMPARE(label(w, "text3"), QStringLiteral("Wood width in inches"));
        QCOMPARE(label(w, "Text4"), QStringLiteral("Wood per foot"));
        QCOMPARE(label(w, "Text5"), QStringLiteral("Labor per foot "));
        QCOMPARE(label(w, "text6"), QStringLiteral("linear feet"));
        QCOMPARE(texts(w, {"Text4", "Text5"}), (QStringList{".80", ".25"}));
        // Switching blanks the three results to single spaces, keeps length and width, and puts
        // focus on the board width.
        QCOMPARE(outputs(w), (QStringList{" ", " ", " "}));
        QCOMPARE(w.focusWidget(), control(w, "text3"));
        QCOMPARE(texts(w, {"text1", "text2"}), (QStringList{"20", "24"}));
        // Enter in the width box moves focus to Calculate.
        press_enter(box(w, "text3"));
        QCOMPARE(w.focusWidget(), control(w, calculate_button));

        choose(w, "Option1");
        // Back in sheets, the box shows 99.00 from the table, so the unused 77 is gone.
        QCOMPARE(texts(w, {"Text4", "Text5"}), (QStringList{"99.00", ".50"}));
        QCOMPARE(table().cost_floor_sheeting_per_sheet, 99.0);
        QCOMPARE(label(w, "text6"), QStringLiteral("Number of sheets"));
        QVERIFY(!box(w, "text3")->isVisible());
        QCOMPARE(w.focusWidget(), control(w, calculate_button));

        // Clear keeps the mode.
        choose(w, "Option2");
        // Clear also empties the board width to a single space.
        click(w, clear_button);
        QVERIFY(w.chosen("Option2"));
        QVERIFY(box(w, "text3")->isVisible());
        QCOMPARE(text(w, "text3"), QStringLiteral(" "));
    }

    // Exit stores no price and keeps the sums; it refreshes the main window's marks. The window opens again in 4X8.
    void exit_and_reopen() {
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        // set_prices runs after the cost file is loaded, so the table holds the .80 board price
        // that is checked after Exit.
        set_prices();
        CalculatorFrame& first = open(QStringLiteral("flosheet"));
        choose(first, "Option2");
        type_all(first, {{"text1", "20"}, {"text2", "24"}, {"text3", "6"}});
        click(first, calculate_button);
        // Typed after Calculate, so a table still at .80 shows that Exit stored nothing.
        type(first, "Text4", "5");
        test_support::find_control<QAction>(main, "checkflrsheet")->setChecked(false);
        click(first, exit_button);
        QVERIFY(!loaded(QStringLiteral("flosheet")));
        QVERIFY(test_support::find_control<QAction>(main, "checkflrsheet")->isChecked());
        QCOMPARE(table().cost_floor_sheeting_other_per_foot, 0.8);
        QCOMPARE(sums<flosheet_sums>().added_linear_feet, 960.0f);
        test_support::flush_deleted_windows();

        CalculatorFrame& second = open(QStringLiteral("flosheet"));
        // The window reopens in sheets mode even though boards were chosen before Exit.
        QVERIFY(second.chosen("Option1"));
        QVERIFY(!box(second, "text3")->isVisible());
        choose(second, "Option2");
        type_all(second, {{"text1", "10"}, {"text2", "24"}, {"text3", "6"}});
        click(second, add_to_button);
        // The 480 feet of the 10-by-24 floor add to the 960 kept since the first window, for
        // 1,440.
        QCOMPARE(record().flosheet_other_linear_feet, 1440.0f);
    }
};

REGISTER_TEST(TestFlosheet)
} // namespace TEST_FILE_SCOPE

#include "test_flosheet.moc"
