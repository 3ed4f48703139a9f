/*
 * Drives the roofing calculator and checks the roofing figures that Calculate and "&Add to" store
 * in the estimate record, the outputs shown and the prices kept in the cost table. It also checks
 * the roof count and square sum held in the program-wide roofing_sums record. Calculate prices one
 * roof and counts it; &Add to adds the roof again onto the sum, and a third roof is refused. Later
 * tests trace what starts the count again: Exit here, Clear or Exit in the rafter window, a new
 * project or an opened estimate. Closing the window does not.
 */
#include "tests/support/deck_calc_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/calc_cover/roofing_sums.h"
#include "trellan/model/estimate_file.h"
#include "trellan/model/estimate_module.h"

#include <QDir>
#include <cmath>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace calc_test;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;
using Estimate = trellan::deck_estimate;
namespace estimate_module = trellan::estimate_module;

namespace {

// The program-wide count and sum of roofs, shared with the rafter window.
trellan::roofing_sums& sums() {
    return trellan::program_records_with<trellan::roofing_sums>().sums;
}

// The five outputs, in order: squares, tar paper square feet, roofing cost, tar paper cost and
// labour cost.
QStringList outputs(CalculatorFrame& w) {
    return texts(w, {"Text7", "text8", "text9", "text10", "Text11"});
}

// The cover of 20 by 12 feet with a 4/12 pitch and a foot of overhang. Along the length: a rafter over a rise of
// 24 inches and a run of 72, 240 inches of ridge; across: a rise of 40 over a run of 120, 144 inches of ridge.
const float along_squares = float(((std::sqrt(24.0 * 24 + 72 * 72) + 12) / 12 * 240) / 12 * 2 / 100);
const float across_squares = float(((std::sqrt(40.0 * 40 + 120 * 120) + 12) / 12 * 144) / 12 * 2 / 100);

// Roofing at 50 and labour at 40 a square, tar paper at .05 a square foot.
void check_priced(float squares) {
    // Checks all five stored figures from the squares alone, with the prices type_roof and
    // open_roofing give.
    const Estimate& e = record();
    QCOMPARE(e.roofing_squares, squares);
    QCOMPARE(e.roofing_roofing_cost, float(double(squares) * 50));
    QCOMPARE(e.roofing_labor_cost, float(double(squares) * 40));
    QCOMPARE(e.roofing_tar_paper_sqft, float(double(squares) * 100));
    // The area is narrowed to float before it is priced, and the price is the float .05f widened.
    // Without both steps the expected cost would differ from a stored float by a rounding step.
    QCOMPARE(e.roofing_tar_paper_cost, float(double(float(double(squares) * 100)) * double(0.05f)));
}

// The text of the box that refuses a third roof.
const QString refused = QStringLiteral("No more than two roofs.");

} // namespace

// Each slot starts on a fresh fixture, so roofing_sums starts each test cleared by the program's
// own start.
class TestRoofing : public test_support::TrellanTestCase {
    Q_OBJECT

    CalculatorFrame& open_roofing() {
        // The tar paper price is set in the table before the load, so check_priced can rely on
        // .05.
        table().cost2_tar_paper_per_sqft = 0.05f;
        return open_calculator(test_support::deck_program(), QStringLiteral("roofing"));
    }
    // The shared cover with roofing at 50 and labour at 40 a square.
    void type_roof(CalculatorFrame& w) {
        type_all(w,
                 {{"text1", "20"}, {"text2", "12"}, {"text3", "12"}, {"text4", "4"}, {"Text5", "50"}, {"text6", "40"}});
    }
    // Clicks "&Add to" and expects exactly one exclamation box, titled Roofing, with an OK button.
    // Clearing the shown messages afterwards lets later checks start from none.
    void expect_refusal(CalculatorFrame& w) {
        fx->doubles.messages.expect(Answer::ok);
        click(w, add_to_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, refused);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::exclamation);
        QCOMPARE(fx->doubles.messages.shown[0].buttons, Buttons::ok);
        QCOMPARE(fx->doubles.messages.shown[0].title, QStringLiteral("Roofing"));
        // Without this, later expectations of no messages would see the refusal.
        fx->doubles.messages.clear();
    }

private slots:
    // One roof and two, along the length and across it.
    void worked_examples_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("added");
        QTest::addColumn<float>("squares");
        QTest::addColumn<QStringList>("shown");
        // 2.93 squares is 293 square feet of tar paper. The costs are 146.5 at 50, 14.65 at .05
        // and 117.2 at 40, shown as $146, $15 and $117.
        QTest::newRow("one roof along") << QStringList{} << false << along_squares
                                        << QStringList{"2.93", "293", "$146", "$15", "$117"};
        QTest::newRow("one roof across") << QStringList{"Option2"} << false << across_squares
                                         << QStringList{"2.77", "277", "$138", "$14", "$111"};
        // Calculate counts the roof once and "&Add to" counts it again, so the squares double to
        // about 5.86 and the count is 2.
        QTest::newRow("the same roof added") << QStringList{} << true << float(double(along_squares) * 2)
                                             << QStringList{"5.86", "586", "$293", "$29", "$234"};
    }
    void worked_examples() {
        QFETCH(QStringList, clicks);
        QFETCH(bool, added);
        QFETCH(float, squares);
        QFETCH(QStringList, shown);
        CalculatorFrame& w = open_roofing();
        for (const QString& c : clicks)
            choose(w, c.toLatin1().constData());
        type_roof(w);
        click(w, calculate_button);
        // The same typed roof is added onto the one Calculate stored.
        if (added) click(w, add_to_button);
        QVERIFY(fx->doubles.messages.shown.empty());
        check_priced(squares);
        QCOMPARE(outputs(w), shown);
        QCOMPARE(record().roofing_included, int16_t(1));
        // The squares sum equals the stored squares in every row, because the stored figures are
        // the running total.
        QCOMPARE(sums().roof_count, added ? 2.0f : 1.0f);
        QCOMPARE(sums().squares, squares);
        QCOMPARE(table().cost2_roofing_per_square, 50.0f);
        QCOMPARE(table().cost2_roofing_labor_per_square, 40.0f);
        // The deck keeps the typed feet, after "&Add to" too.
        QCOMPARE(record().shared_length_feet, 20.0f);
        QCOMPARE(record().shared_width_feet, 12.0f);
    }

    // A third roof is refused and stays counted: nothing is priced or stored, and the two roofs stand.
    void third_roof_refused_data() {
        QTest::addColumn<bool>("cleared");
        QTest::newRow("after Calculate") << false;
        QTest::newRow("after Clear") << true;
    }
    void third_roof_refused() {
        QFETCH(bool, cleared);
        CalculatorFrame& w = open_roofing();
        type_roof(w);
        click(w, calculate_button);
        // Clear resets the count and the sum, so the next "&Add to" stands as the first roof.
        if (cleared) {
            click(w, clear_button);
            QCOMPARE(sums().roof_count, 0.0f);
            QCOMPARE(sums().squares, 0.0f);
            QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("text1"));
            // Outputs are cleared to blanks of one or two spaces, as the list shows box by box.
            QCOMPARE(outputs(w), (QStringList{" ", " ", "  ", " ", "  "}));
            type_roof(w);
            click(w, add_to_button);
        }
        // The second roof in both rows: the count is 2 before the refused third.
        click(w, add_to_button);
        QVERIFY(fx->doubles.messages.shown.empty());
        const float two = float(double(along_squares) * 2);
        check_priced(two);
        // New prices and a new length are typed before the refused attempt.
        type_all(w, {{"Text5", "99"}, {"text6", "99"}, {"text1", "30"}});
        expect_refusal(w);
        // The refused roof still raises the count to 3, while the stored figures stay those of two
        // roofs.
        QCOMPARE(sums().roof_count, 3.0f);
        check_priced(two);
        QCOMPARE(outputs(w), (QStringList{"5.86", "586", "$293", "$29", "$234"}));
        QCOMPARE(table().cost2_roofing_per_square, 50.0f);
        QCOMPARE(table().cost2_roofing_labor_per_square, 40.0f);
        // The refusal still passes the typed 30-foot length on to the deck.
        QCOMPARE(record().shared_length_feet, 30.0f);
    }

    // The count and the sum outlive a window closed by its title bar, and start again with Exit here, Clear or
    // Exit in the rafter window, a new project or an opened estimate.
    void count_starts_again_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("closed") << "closed" << false;
        QTest::newRow("Exit") << "Exit" << true;
        QTest::newRow("rafter Clear") << "rafter Clear" << true;
        QTest::newRow("rafter Exit") << "rafter Exit" << true;
        QTest::newRow("new project") << "new project" << true;
        QTest::newRow("opened estimate") << "opened estimate" << true;
    }
    void count_starts_again() {
        QFETCH(QString, how);
        QFETCH(bool, allowed);
        CalculatorFrame& w = open_roofing();
        type_roof(w);
        click(w, calculate_button);
        click(w, add_to_button);
        // Both paths take the window down. Only the Exit button starts the count again, by the
        // "closed" row.
        if (how == "Exit")
            click(w, exit_button);
        else
            w.close();
        // Lets windows queued for deletion go, so the next open builds a new roofing window.
        test_support::flush_deleted_windows();
        if (how.startsWith("rafter")) {
            CalculatorFrame& r = open_calculator(test_support::deck_program(), QStringLiteral("rafter"));
            click(r, how.endsWith("Clear") ? clear_button : exit_button);
        } else if (how == "new project") {
            estimate_module::reset_estimate();
        } else if (how == "opened estimate") {
            // The dialog double answers the save dialog with cover.ast in the fixture's folder,
            // and the OK answers its message box.
            fx->doubles.dialogs.answer(fx->path(QStringLiteral("cover.ast")));
            fx->doubles.messages.expect(Answer::ok);
            QVERIFY(trellan::save_estimate_file());
            // The same answers serve the open dialog and its box. Opening the saved estimate is
            // the case under test.
            fx->doubles.dialogs.answer(fx->path(QStringLiteral("cover.ast")));
            fx->doubles.messages.expect(Answer::ok);
            trellan::open_estimate_file();
            fx->doubles.messages.clear();
        }
        CalculatorFrame& again = open_roofing();
        type_roof(again);
        // After a plain close the old count of 2 and its sum stay, so this is a third roof.
        if (!allowed) {
            // Summing onto the old sum, and still refused.
            QCOMPARE(sums().squares, float(double(along_squares) * 2));
            expect_refusal(again);
            return;
        }
        click(again, add_to_button);
        QVERIFY(fx->doubles.messages.shown.empty());
        // The rafter window's Clear and Exit reset only the count. The new roof sums onto the old
        // 2 × along squares: 3 × 2.93 ≈ 8.79. The other cases reset the sum too.
        const float squares = how.startsWith("rafter") ? float(double(along_squares) * 3) : along_squares;
        check_priced(squares);
        // A second roof after the reset is accepted, since the count started again.
        click(again, add_to_button);
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // A price shown with grouping commas is stored whole; Exit stores no price.
    void prices() {
        table().cost2_roofing_per_square = 1234.5f;
        CalculatorFrame& w = open_roofing();
        // The load shows the price with the display pattern's grouping comma.
        QCOMPARE(text(w, "Text5"), QStringLiteral("1,234.50"));
        type_all(w, {{"text1", "20"}, {"text2", "12"}, {"text3", "12"}, {"text4", "4"}, {"text6", "40"}});
        click(w, calculate_button);
        // Calculate stores the shown "1,234.50" as 1234.5, not cut short at the comma.
        QCOMPARE(table().cost2_roofing_per_square, 1234.5f);
        QCOMPARE(record().roofing_roofing_cost, float(double(along_squares) * 1234.5));
        type_all(w, {{"Text5", "7"}, {"text6", "8"}});
        // Exit stores neither typed price and starts the count and sum again.
        click(w, exit_button);
        QCOMPARE(table().cost2_roofing_per_square, 1234.5f);
        QCOMPARE(table().cost2_roofing_labor_per_square, 40.0f);
        QCOMPARE(sums().roof_count, 0.0f);
        QCOMPARE(sums().squares, 0.0f);
    }

    // A run-time error part-way leaves the results, the count and the sum as they were.
    void failure_stores_nothing() {
        CalculatorFrame& w = open_roofing();
        type_roof(w);
        click(w, calculate_button);
        // 1e200 overflows a float pitch, so the next calculation fails part-way.
        type(w, "text4", "1e200");
        fx->doubles.messages.expect(Answer::ok);
        // "&Add to" shows the blank-fields message rather than refusing a third roof. This is only
        // the second roof.
        click(w, add_to_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text,
                 QStringLiteral("Some important fields are blank, cannot calculate."));
        check_priced(along_squares);
        QCOMPARE(sums().roof_count, 1.0f);
        QCOMPARE(sums().squares, along_squares);
        // The outputs are still those of the first Calculate.
        QCOMPARE(outputs(w), (QStringList{"2.93", "293", "$146", "$15", "$117"}));
    }

    void help_and_screenshot() {
        CalculatorFrame& w = open_roofing();
        QCOMPARE(button(w, "Command5")->text(), QStringLiteral(" Help"));
        // Option1 sends focus to the roofing price box Text5.
        choose(w, "Option1");
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("Text5"));
        QVERIFY(w.grab().save(QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("roofing.png"))));
    }
};

REGISTER_TEST(TestRoofing)
} // namespace TEST_FILE_SCOPE

#include "test_roofing.moc"
