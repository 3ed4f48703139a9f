/*
 * Drives the block-wall and grout calculator windows through a test fixture and checks what each
 * click leaves behind. A test opens a window by name, types text into named boxes, and clicks or
 * chooses named controls. It then reads four things: the shared estimate record, the cost table,
 * the window's own running sums and the output boxes. Calculate prices one piece and stores the
 * typed prices, "&Add to" adds a piece onto the sums, Clear empties the boxes, and Exit stores the
 * prices. Refusal tests give the message double an answer before the click, then check the single
 * critical message it recorded.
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
using Boxes = std::vector<std::pair<const char*, QString>>;

namespace {

// Blocks, grout yards, horizontal rebar, vertical rebar, block cost, grout cost, rebar cost, labour cost.
QStringList block_outputs(CalculatorFrame& w) {
    // Reads the eight output boxes into one list, in the order the comment above gives, so a test
    // can compare them all at once. The box names, including the lower-case "text14", are passed
    // exactly as the window names them.
    return texts(w, {"Text11", "Text12", "Text13", "text14", "Text15", "Text16", "Text17", "Text18"});
}

// An 8-inch wall 8 feet high and 20 feet long of 8 by 16 blocks, 2 bars, vertical bars every 48 inches, priced
// at .50 a foot of rebar, 1.25 a block, 90 a yard of grout and 1.00 a block laid.
const Boxes wall = {{"text1", "8"},    {"text2", "8"},  {"Text19", "16"}, {"text3", "8"},
                    {"Text4", "20"},   {"Text5", "2"},  {"text6", "48"},  {"text7", ".50"},
                    {"Text8", "1.25"}, {"text9", "90"}, {"Text10", "1"}};

// The grout of 8-inch blocks (3.5 times the length) in a wall 8 feet high: 20 feet hold 140/81 cubic yards.
float yards_of_8_inch_wall(double length) {
    // The 8 is the wall height in feet. For 20 feet: 3.5 × 20 / 12 = 5.833, times 8 = 46.67 cubic
    // feet, over 27 = 1.728 yards. The sum is worked in double and narrowed once by single, so it
    // can be compared with the float figures of the estimate.
    return single(8 * (3.5 * length / 12) / 27);
}

// Focus is first moved to Exit, so the final check proves the window itself moved focus to the
// refused box. The answer is queued before the click so the message double has a reply when the
// window shows its message. Exactly one message must be recorded, with the given text, the
// critical icon and an OK button only.
void expect_refusal(test_support::ProgramFixture& fx, CalculatorFrame& w, const char* button, const QString& text,
                    const char* focus) {
    control(w, exit_button)->setFocus();
    fx.doubles.messages.expect(Answer::ok);
    click(w, button);
    QCOMPARE(fx.doubles.messages.shown.size(), size_t(1));
    QCOMPARE(fx.doubles.messages.shown[0].text, text);
    QCOMPARE(fx.doubles.messages.shown[0].icon, Icon::critical);
    QCOMPARE(fx.doubles.messages.shown[0].buttons, test_support::Buttons::ok);
    QCOMPARE(w.focusWidget(), control(w, focus));
}

// Like expect_refusal, but the text is always the blank-fields message and neither focus nor
// buttons are checked. A trapped division by zero shows this message in the block-length test.
void expect_trap(test_support::ProgramFixture& fx, CalculatorFrame& w, const char* button) {
    fx.doubles.messages.expect(Answer::ok);
    click(w, button);
    QCOMPARE(fx.doubles.messages.shown.size(), size_t(1));
    QCOMPARE(fx.doubles.messages.shown[0].text, QStringLiteral("Some important fields are blank, cannot calculate."));
    QCOMPARE(fx.doubles.messages.shown[0].icon, Icon::critical);
}

} // namespace

// Tests the block-wall window, which open finds by the name "block". Each test reads the shared
// record, the table and sums<block_sums>, the running totals that "&Add to" builds on.
class TestBlock : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    // Calculate prices the 20-foot wall, then two "&Add to" clicks add 28 and 10 feet, and Clear
    // ends the run. Each step checks the figures against the previous step's totals.
    void worked_example_over_three_pieces_then_clear() {
        CalculatorFrame& w = open(QStringLiteral("block"));
        const Estimate& e = record();
        type_all(w, wall);
        click(w, calculate_button);
        // 20 by 8 feet of wall over 16 by 8 inches of block face; 40 feet of bars, 5 bars 96 inches long.
        QCOMPARE(e.block_included, int16_t(1));
        QCOMPARE(e.block_count, 180.0f);
        QCOMPARE(e.block_grout_yards, yards_of_8_inch_wall(20));
        QCOMPARE(e.block_horizontal_feet, 40.0f);
        QCOMPARE(e.block_vertical_bars, 5.0f);
        QCOMPARE(e.block_vertical_bar_length, 96.0f);
        // The 80 feet are 40 horizontal plus 5 vertical bars of 8 feet; at .50 a foot that costs
        // 40.
        QCOMPARE(e.block_rebar_cost, 40.0f); // 80 feet of bar
        // 180 blocks at 1.25 each is 225, and labour at 1.00 a block is 180.
        QCOMPARE(e.block_block_cost, 225.0f);
        QCOMPARE(e.block_labor_cost, 180.0f);
        // 1.728 yards × 90 is about 155.6, which the grout cost box shows as "$156" and the yards
        // box as "1.73".
        QCOMPARE(e.block_grout_cost, single(double(yards_of_8_inch_wall(20)) * 90));
        // Calculate writes the four typed prices into the shared cost table.
        QCOMPARE(table().cost_rebar_blockwall_per_foot, 0.5);
        QCOMPARE(table().cost_block_each, 1.25);
        QCOMPARE(table().cost_grout_block_per_yard, 90.0);
        QCOMPARE(table().cost_block_labor_each, 1.0);
        // Calculate also sets the sums to this piece's figures, so the next "&Add to" starts from
        // them.
        QCOMPARE(sums<block_sums>().added_count, 180.0f);
        QCOMPARE(sums<block_sums>().added_horizontal_feet, 40.0f);
        QCOMPARE(sums<block_sums>().added_grout_yards, yards_of_8_inch_wall(20));
        QCOMPARE(block_outputs(w),
                 (QStringList{"180", "1.73", "40 feet", "5 bars 96 inches long", "$225", "$156", "$40", "$180"}));

        // 28 feet more: the bars stand along 48 feet of wall.
        type(w, "Text4", "28");
        // The 28 feet add 28 × 8 × 144 / 128 = 252 blocks, giving 432, and 56 horizontal feet,
        // giving 96. The bars are counted along all 48 feet: 576 / 48 = 12. Rebar is 96 + 12 × 8 =
        // 192 feet × .50 = 96. Grout is 8 × 14 / 27 = 4.148 yards, about $373.
        click(w, add_to_button);
        QCOMPARE(e.block_count, 432.0f);
        QCOMPARE(e.block_grout_yards, yards_of_8_inch_wall(48));
        QCOMPARE(e.block_horizontal_feet, 96.0f);
        QCOMPARE(e.block_vertical_bars, 12.0f);
        QCOMPARE(e.block_rebar_cost, 96.0f); // 96 feet of vertical and 96 of horizontal bar
        QCOMPARE(e.block_block_cost, 540.0f);
        QCOMPARE(e.block_labor_cost, 432.0f);
        QCOMPARE(block_outputs(w),
                 (QStringList{"432", "4.15", "96 feet", "12 bars 96 inches long", "$540", "$373", "96", "$432"}));
        // After "&Add to" the window is locked: Calculate stays visible but is disabled, and the
        // bar count and spacing boxes are hidden while their labels stay shown.
        QVERIFY(button(w, calculate_button)->isVisible());
        QVERIFY(!button(w, calculate_button)->isEnabled());
        for (const char* hidden : {"Text5", "text6"}) {
            QVERIFY(!box(w, hidden)->isVisible());
            QVERIFY(label_named(w, QStringLiteral("label_") + hidden)->isVisible());
        }

        // 10 feet more; the hidden bar count and spacing still count.
        type(w, "Text4", "10");
        // The 10 feet add 90 blocks, giving 522, and 20 horizontal feet, giving 116. Over 58 feet
        // the bars are 696 / 48 = 14.5. Rebar is 116 + 14.5 × 8 = 232 feet × .50 = 116. Blocks
        // cost 522 × 1.25 = 652.5, and grout is 5.012 yards.
        click(w, add_to_button);
        QCOMPARE(e.block_count, 522.0f);
        QCOMPARE(sums<block_sums>().added_count, 522.0f);
        QCOMPARE(e.block_grout_yards, yards_of_8_inch_wall(58));
        QCOMPARE(sums<block_sums>().added_grout_yards, yards_of_8_inch_wall(58));
        QCOMPARE(e.block_horizontal_feet, 116.0f);
        // The fractional bar count is stored as it is; only the vertical box shows a whole 15
        // bars.
        QCOMPARE(e.block_vertical_bars, 14.5f);
        QCOMPARE(e.block_rebar_cost, 116.0f);
        QCOMPARE(e.block_block_cost, 652.5f);
        QCOMPARE(block_outputs(w),
                 (QStringList{"522", "5.01", "116 feet", "15 bars 96 inches long", "$653", "$451", "116", "$522"}));

        // Clear keeps the grout and rebar figures of the estimate but not the blocks.
        click(w, clear_button);
        // Clear resets the size and output boxes to a single space, not to empty text.
        for (const char* box : {"text1", "text2", "Text19", "text3", "Text4", "Text5", "text6", "Text11", "Text12",
                                "Text13", "text14", "Text15", "Text16", "Text17", "Text18"})
            QCOMPARE(text(w, box), QStringLiteral(" "));
        // The four price boxes keep their text through Clear.
        QCOMPARE(texts(w, {"text7", "Text8", "text9", "Text10"}), (QStringList{".50", "1.25", "90", "1"}));
        // Clear also undoes the lock: Calculate is enabled again, both bar boxes are shown, and
        // focus goes to the width box.
        QVERIFY(button(w, calculate_button)->isEnabled());
        QVERIFY(box(w, "Text5")->isVisible());
        QVERIFY(box(w, "text6")->isVisible());
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        // Clear zeroes all three sums, so the next "&Add to" would start afresh.
        QCOMPARE(sums<block_sums>().added_count, 0.0f);
        QCOMPARE(sums<block_sums>().added_horizontal_feet, 0.0f);
        QCOMPARE(sums<block_sums>().added_grout_yards, 0.0f);
        QCOMPARE(e.block_count, 0.0f);
        QCOMPARE(e.block_block_cost, 0.0f);
        QCOMPARE(e.block_labor_cost, 0.0f);
        // The record keeps the three-piece grout yards, horizontal feet and rebar cost, while its
        // block count and block and labour costs are zeroed.
        QCOMPARE(e.block_grout_yards, yards_of_8_inch_wall(58));
        QCOMPARE(e.block_horizontal_feet, 116.0f);
        QCOMPARE(e.block_rebar_cost, 116.0f);
        QCOMPARE(e.block_included, int16_t(1));
    }

    // Each row lists box changes as space-separated name=value pairs typed over the wall, a flag
    // for choosing "No grout", and the expected figures and output texts. The 10-inch row gives
    // 23040 / (16 × 10) = 144 blocks, which cost 180 and 144 of labour. Its grout is unchanged,
    // since the grout yards follow the block width and the length but not the block height.
    void one_piece_data() {
        QTest::addColumn<QString>("case_boxes");
        QTest::addColumn<bool>("no_grout");
        QTest::addColumn<float>("blocks");
        QTest::addColumn<float>("grout_yards");
        QTest::addColumn<float>("horizontal_feet");
        QTest::addColumn<float>("bars");
        QTest::addColumn<float>("bar_length");
        QTest::addColumn<float>("rebar_cost");
        QTest::addColumn<QStringList>("shown");
        // A 10-inch block height is allowed here: 144 blocks. No bars: the rebar stays as it was (nothing).
        QTest::newRow("10-inch blocks, no bars")
            << "text2=10 Text5=0 text6=0" << false << 144.0f << yards_of_8_inch_wall(20) << 0.0f << 0.0f << 0.0f << 0.0f
            << QStringList{"144", "1.73", "", "", "$180", "$156", "$", "$144"};
        // Without a spacing the bar feet are one bar's length and the horizontal feet: 8 + 40 feet.
        QTest::newRow("bars without spacing")
            << "text6=0" << false << 180.0f << yards_of_8_inch_wall(20) << 40.0f << 0.0f << 96.0f << 24.0f
            << QStringList{"180", "1.73", "40 feet", "", "$225", "$156", "$24", "$180"};
        // A negative spacing leaves the rebar cost and the vertical box as they were.
        QTest::newRow("negative spacing")
            << "text6=-48" << false << 180.0f << yards_of_8_inch_wall(20) << 40.0f << -5.0f << 96.0f << 0.0f
            << QStringList{"180", "1.73", "40 feet", "", "$225", "$156", "$", "$180"};
        // "No grout" gives 0 yards: the yards box shows ".00" and the grout cost box a bare "$".
        // Blocks and bars are as for the plain wall.
        QTest::newRow("no grout") << "" << true << 180.0f << 0.0f << 40.0f << 5.0f << 96.0f << 40.0f
                                  << QStringList{"180",  ".00", "40 feet", "5 bars 96 inches long",
                                                 "$225", "$",   "$40",     "$180"};
        // 12-inch blocks hold 5.5 times the length: 8 × (5.5 × 20 / 12) / 27 yards.
        QTest::newRow("12-inch blocks") << "text1=12" << false << 180.0f << single(8 * (5.5 * 20 / 12) / 27) << 40.0f
                                        << 5.0f << 96.0f << 40.0f
                                        << QStringList{"180",  "2.72", "40 feet", "5 bars 96 inches long",
                                                       "$225", "$244", "$40",     "$180"};
    }
    // Runs once for each row of one_piece_data, which QtTest finds by its name. Each run opens a
    // fresh block window.
    void one_piece() {
        QFETCH(QString, case_boxes);
        QFETCH(bool, no_grout);
        QFETCH(float, blocks);
        QFETCH(float, grout_yards);
        QFETCH(float, horizontal_feet);
        QFETCH(float, bars);
        QFETCH(float, bar_length);
        QFETCH(float, rebar_cost);
        QFETCH(QStringList, shown);
        CalculatorFrame& w = open(QStringLiteral("block"));
        type_all(w, wall);
        // The row's pairs are typed after the wall, so they replace the wall's values. An empty
        // row string yields no pairs and types nothing.
        for (const QString& typed : case_boxes.split(' ', Qt::SkipEmptyParts)) {
            const QStringList pair = typed.split('=');
            type(w, pair[0].toLatin1().constData(), pair[1]);
        }
        // "No grout" is chosen before Calculate, so the piece is priced without grout.
        if (no_grout) choose(w, "Option2");
        click(w, calculate_button);
        const Estimate& e = record();
        QCOMPARE(e.block_count, blocks);
        QCOMPARE(e.block_grout_yards, grout_yards);
        // Grout cost is checked at the wall's 90 a yard; with no grout it is 0.
        QCOMPARE(e.block_grout_cost, single(double(grout_yards) * 90));
        QCOMPARE(e.block_horizontal_feet, horizontal_feet);
        QCOMPARE(e.block_vertical_bars, bars);
        QCOMPARE(e.block_vertical_bar_length, bar_length);
        QCOMPARE(e.block_rebar_cost, rebar_cost);
        // Calculate sets the grout sum to the piece's yards, which are zero when "No grout" was
        // chosen.
        QCOMPARE(sums<block_sums>().added_grout_yards, grout_yards);
        QCOMPARE(block_outputs(w), shown);
    }

    // Without a spacing the window prices one bar's length; the recomputation always prices the bars it holds
    // (none here), so the totals show the horizontal feet alone.
    void no_spacing_prices_apart_from_the_recomputation() {
        CalculatorFrame& w = open(QStringLiteral("block"));
        type_all(w, wall);
        type(w, "text6", "0");
        click(w, calculate_button);
        // 24 = (8 feet of one bar + 40 horizontal feet) × .50.
        QCOMPARE(record().block_rebar_cost, 24.0f);
        // recompute_estimate must report success. It reprices the rebar from the bars the record
        // holds (0 here), so 40 feet × .50 gives 20.
        QVERIFY(estimate_module::recompute_estimate());
        QCOMPARE(record().block_rebar_cost, 20.0f);
    }

    // With no bars the rebar figures stand; the vertical and cost boxes show them again, the feet box keeps its text.
    void no_bars_keeps_the_rebar() {
        CalculatorFrame& w = open(QStringLiteral("block"));
        type_all(w, wall);
        click(w, calculate_button);
        // Text typed into the horizontal-feet output box shows whether the second Calculate writes
        // that box.
        type(w, "Text13", "typed");
        // A 40-foot piece with no bars and rebar at 3 a foot.
        type_all(w, {{"Text4", "40"}, {"Text5", "0"}, {"text7", "3"}});
        click(w, calculate_button);
        // The horizontal feet, bar count and rebar cost still hold the first piece's values. The
        // block count, 40 × 8 × 144 / 128 = 360, is worked anew.
        QCOMPARE(record().block_horizontal_feet, 40.0f);
        QCOMPARE(record().block_vertical_bars, 5.0f);
        QCOMPARE(record().block_rebar_cost, 40.0f);
        QCOMPARE(record().block_count, 360.0f);
        // The horizontal sum does follow the new piece and drops to its 0 feet, unlike the record.
        QCOMPARE(sums<block_sums>().added_horizontal_feet, 0.0f);
        QCOMPARE(texts(w, {"Text13", "text14", "Text17"}), (QStringList{"typed", "5 bars 96 inches long", "$40"}));
    }

    // Command1 is Calculate and Command2 is "&Add to". Each row pairs a button with a refused
    // width or height and the message that button shows. The messages differ between the two
    // buttons and are compared character for character. The allowed widths are 4, 6, 8 and 12; the
    // allowed heights are 4, 6, 8 and 10.
    void refusals_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("Calculate, width 10") << "Command1"
                                             << "text1"
                                             << "10"
                                             << "Block width incorrect or empty. Use 4, 6, 8 or 12.";
        QTest::newRow("Calculate, height 12") << "Command1"
                                              << "text2"
                                              << "12"
                                              << "Block height incorrect or empty. Use 4, 6, 8 or 10.";
        QTest::newRow("Calculate, blank height") << "Command1"
                                                 << "text2"
                                                 << ""
                                                 << "Block height incorrect or empty. Use 4, 6, 8 or 10.";
        QTest::newRow("Add to, width 10") << "Command2"
                                          << "text1"
                                          << "10"
                                          << "Block width incorrect. Use 4, 6, 8 or 12.";
        QTest::newRow("Add to, height 12") << "Command2"
                                           << "text2"
                                           << "12"
                                           << "Block hight incorrect. Use 4, 6, 8 or 10.";
    }
    // A refused piece has set the include flag and stored the prices; "&Add to" has also locked the window.
    void refusals() {
        // Runs once per row of refusals_data: a valid Calculate first, then a new price and
        // length, then one refused box.
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CalculatorFrame& w = open(QStringLiteral("block"));
        type_all(w, wall);
        click(w, calculate_button);
        // A copy of the record and the sums is taken, so later changes can be compared against it.
        const Estimate before = record();
        const block_sums sums_before = sums<block_sums>();
        const QStringList shown = block_outputs(w);
        // The include flag is zeroed so that the check on it after the refusal shows the refused
        // click set it again.
        record().block_included = 0;
        // The block price and length are changed before the refused box. The table later holds
        // 2.0, while the block count stays at its earlier value.
        type_all(w, {{"Text8", "2"}, {"Text4", "50"}});
        type(w, box.toLatin1().constData(), typed);
        expect_refusal(*fx, w, button.toLatin1().constData(), message, box.toLatin1().constData());
        QCOMPARE(record().block_included, int16_t(1));
        QCOMPARE(table().cost_block_each, 2.0);
        QCOMPARE(record().block_count, before.block_count);
        QCOMPARE(record().block_horizontal_feet, before.block_horizontal_feet);
        QCOMPARE(record().block_grout_yards, before.block_grout_yards);
        // The sums are compared whole with ==, so no member may have changed.
        QVERIFY(sums<block_sums>() == sums_before);
        QCOMPARE(block_outputs(w), shown);
        // After a refused Calculate the button stays enabled; a refused "&Add to" leaves it
        // disabled, because that click locked the window.
        QCOMPARE(calc_test::button(w, calculate_button)->isEnabled(), button == QLatin1String("Command1"));
    }

    // Supplies rows for zero_block_length_stores_nothing_of_the_piece, which QtTest pairs with
    // this function by name. That test runs once for Calculate and once for "&Add to".
    void zero_block_length_stores_nothing_of_the_piece_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Calculate") << "Command1";
        QTest::newRow("Add to") << "Command2";
    }
    // A block length of 0 divides by zero: the error is trapped before any figure of the piece is stored.
    void zero_block_length_stores_nothing_of_the_piece() {
        // Blanking the block length (Text19) makes the block-face division by zero that the window
        // traps.
        QFETCH(QString, button);
        CalculatorFrame& w = open(QStringLiteral("block"));
        type_all(w, wall);
        click(w, calculate_button);
        const Estimate before = record();
        const block_sums sums_before = sums<block_sums>();
        const QStringList shown = block_outputs(w);
        record().block_included = 0;
        // The other changes come with the blank length: more length, another height and a new
        // block price. The block price is stored (1.5) even though the piece is trapped.
        type_all(w, {{"Text19", ""}, {"Text4", "30"}, {"text3", "10"}, {"Text8", "1.5"}});
        expect_trap(*fx, w, button.toLatin1().constData());
        QCOMPARE(record().block_included, int16_t(1));
        QCOMPARE(table().cost_block_each, 1.5);
        // A pointer-to-member loop compares each of the nine float figures of the piece with the
        // copy taken before.
        for (float Estimate::*field :
             {&Estimate::block_count, &Estimate::block_grout_yards, &Estimate::block_horizontal_feet,
              &Estimate::block_vertical_bars, &Estimate::block_vertical_bar_length, &Estimate::block_rebar_cost,
              &Estimate::block_block_cost, &Estimate::block_grout_cost, &Estimate::block_labor_cost})
            QCOMPARE(record().*field, before.*field);
        QVERIFY(sums<block_sums>() == sums_before);
        QCOMPARE(block_outputs(w), shown);
    }

    // "No grout" prices no grout: its click clears the grout figures, and a piece added without grout adds none
    // to the grout sum, so only pieces added with "Grout" chosen are priced.
    void no_grout_adds_no_grout() {
        // Shows that only pieces added while "Grout" is chosen reach the grout figures.
        CalculatorFrame& w = open(QStringLiteral("block"));
        type_all(w, wall);
        click(w, calculate_button);
        // Choosing "No grout" at once blanks the grout boxes and zeroes the record's grout yards,
        // its grout cost and the grout sum.
        choose(w, "Option2");
        QCOMPARE(texts(w, {"Text12", "Text16"}), (QStringList{" ", " "}));
        QCOMPARE(record().block_grout_yards, 0.0f);
        QCOMPARE(record().block_grout_cost, 0.0f);
        QCOMPARE(sums<block_sums>().added_grout_yards, 0.0f);
        type(w, "Text4", "28");
        // 28 feet add 252 blocks to the 180 already there, giving 432, but no grout. The yards box
        // shows ".00" and the grout cost box a bare "$".
        click(w, add_to_button);
        QCOMPARE(record().block_grout_yards, 0.0f);
        QCOMPARE(sums<block_sums>().added_grout_yards, 0.0f);
        QCOMPARE(record().block_count, 432.0f);
        QCOMPARE(texts(w, {"Text12", "Text16"}), (QStringList{".00", "$"}));
        type(w, "Text4", "20");
        // Another 20 feet without grout: 180 more blocks, giving 612, and still no grout.
        click(w, add_to_button);
        QCOMPARE(sums<block_sums>().added_grout_yards, 0.0f);

        // Focus is put on the length box so the next check shows that choosing "Grout" moves focus
        // to the rebar price box.
        control(w, "Text4")->setFocus();
        choose(w, "Option1");
        QCOMPARE(w.focusWidget(), control(w, "text7"));
        type(w, "Text4", "10");
        // 10 feet add 90 blocks, giving 702. The grout comes from these 10 feet alone: 8 × 2.917 /
        // 27 = 0.864 yards, × 90 = 77.8, shown as "$78".
        click(w, add_to_button);
        QCOMPARE(record().block_count, 702.0f);
        QCOMPARE(record().block_grout_yards, yards_of_8_inch_wall(10));
        QCOMPARE(sums<block_sums>().added_grout_yards, yards_of_8_inch_wall(10));
        QCOMPARE(record().block_grout_cost, single(double(yards_of_8_inch_wall(10)) * 90));
        QCOMPARE(text(w, "Text16"), QStringLiteral("$78"));
    }

    // Exit stores the four prices and restarts only the block count: after reopening, "&Add to" counts blocks
    // afresh but goes on with the bar feet and grout of before. The footing's sums are not this window's.
    void exit_and_reopen() {
        // Uses the sample cost file and shows the main window, whose "checkblock" action Exit
        // sets.
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        // Footing sums are given values that the block window's Exit must leave alone.
        sums<footing_sums>().added_yards = 4;
        sums<footing_sums>().added_horizontal_feet = 200;
        CalculatorFrame& first = open(QStringLiteral("block"));
        type_all(first, wall);
        click(first, calculate_button);
        // The rebar price is typed with a thousands separator and is stored as 1250.
        type_all(first, {{"text7", "1,250.00"}, {"Text8", "1.5"}, {"text9", "95"}, {"Text10", "1.1"}});
        // The action is unchecked first, so finding it checked after Exit shows Exit checked it.
        test_support::find_control<QAction>(main, "checkblock")->setChecked(false);
        click(first, exit_button);
        QVERIFY(!loaded(QStringLiteral("block")));
        QVERIFY(test_support::find_control<QAction>(main, "checkblock")->isChecked());
        QCOMPARE(table().cost_rebar_blockwall_per_foot, 1250.0);
        QCOMPARE(table().cost_block_each, 1.5);
        QCOMPARE(table().cost_grout_block_per_yard, 95.0);
        QCOMPARE(table().cost_block_labor_each, 1.1);
        // Exit zeroes the block count sum but keeps the horizontal feet and the grout yards of the
        // 20-foot piece.
        QCOMPARE(sums<block_sums>().added_count, 0.0f);
        QCOMPARE(sums<block_sums>().added_horizontal_feet, 40.0f);
        QCOMPARE(sums<block_sums>().added_grout_yards, yards_of_8_inch_wall(20));
        QCOMPARE(sums<footing_sums>().added_yards, 4.0f);
        QCOMPARE(sums<footing_sums>().added_horizontal_feet, 200.0f);
        // Run before the second open, so the first window is gone when the block window is opened
        // again.
        test_support::flush_deleted_windows();

        CalculatorFrame& second = open(QStringLiteral("block"));
        // The reopened window has "Grout" chosen and shows the stored rebar price with its
        // separator.
        QVERIFY(second.chosen("Option1"));
        QCOMPARE(text(second, "text7"), QStringLiteral("1,250.00"));
        type_all(second, wall);
        type(second, "Text4", "28");
        click(second, add_to_button);
        // The count restarts with the 28 feet alone: 252 blocks. Horizontal feet go on, 40 + 56 =
        // 96, and so does grout, over 20 + 28 = 48 feet.
        QCOMPARE(record().block_count, 252.0f);
        QCOMPARE(record().block_horizontal_feet, 96.0f);
        QCOMPARE(record().block_grout_yards, yards_of_8_inch_wall(48));
    }
};

// Tests the grout window, which open finds by the name "grout". It keeps its own sums<grout_sums>
// and its two prices in the cost table.
class TestGrout : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    // Calculate shows one decimal of the yards, "&Add to" two.
    void worked_example_over_three_pieces_then_clear() {
        // Calculate on 20 feet gives 1.728 yards, shown as "1.7". At 90 a yard that is 155.6,
        // shown as "$156"; at 40 a yard of labour it is 69.1, shown as "$69".
        CalculatorFrame& w = open(QStringLiteral("grout"));
        const Estimate& e = record();
        type_all(w,
                 {{"text1", "8"}, {"text2", "8"}, {"text3", "8"}, {"Text4", "20"}, {"Text5", "90"}, {"text6", "40"}});
        click(w, calculate_button);
        QCOMPARE(e.grout_included, int16_t(1));
        QCOMPARE(e.grout_yards, yards_of_8_inch_wall(20));
        QCOMPARE(e.grout_grout_cost, single(double(yards_of_8_inch_wall(20)) * 90));
        QCOMPARE(e.grout_labor_cost, single(double(yards_of_8_inch_wall(20)) * 40));
        QCOMPARE(sums<grout_sums>().added_yards, yards_of_8_inch_wall(20));
        QCOMPARE(table().cost_grout_per_yard, 90.0);
        QCOMPARE(table().cost_grout_labor_per_yard, 40.0);
        QCOMPARE(texts(w, {"text7", "Text8", "text9"}), (QStringList{"1.7", "$156", "$69"}));

        // Adding 28 feet gives 48 feet: 4.148 yards, $373, and labour 165.9, shown as "$166".
        type(w, "Text4", "28");
        click(w, add_to_button);
        QCOMPARE(e.grout_yards, yards_of_8_inch_wall(48));
        QCOMPARE(texts(w, {"text7", "Text8", "text9"}), (QStringList{"4.15", "$373", "$166"}));
        // Adding 10 feet gives 58 feet: 5.012 yards, $451.1, and labour 200.5, shown as "$200".
        type(w, "Text4", "10");
        click(w, add_to_button);
        QCOMPARE(e.grout_yards, yards_of_8_inch_wall(58));
        QCOMPARE(sums<grout_sums>().added_yards, yards_of_8_inch_wall(58));
        QCOMPARE(texts(w, {"text7", "Text8", "text9"}), (QStringList{"5.01", "$451", "$200"}));

        // Clear blanks the size and output boxes, keeps both prices, and zeroes the sum. The
        // record keeps the 58-foot yards.
        click(w, clear_button);
        for (const char* box : {"text1", "text2", "text3", "Text4", "text7", "Text8", "text9"})
            QCOMPARE(text(w, box), QStringLiteral(" "));
        QCOMPARE(texts(w, {"Text5", "text6"}), (QStringList{"90", "40"}));
        QCOMPARE(sums<grout_sums>().added_yards, 0.0f);
        QCOMPARE(e.grout_yards, yards_of_8_inch_wall(58));
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        // With the sum zeroed, "&Add to" prices the 20 feet alone and shows two decimals, "1.73".
        type_all(w, {{"text1", "8"}, {"text2", "8"}, {"text3", "8"}, {"Text4", "20"}});
        click(w, add_to_button);
        QCOMPARE(e.grout_yards, yards_of_8_inch_wall(20));
        QCOMPARE(text(w, "text7"), QStringLiteral("1.73"));
    }

    // "&Add to" prices with the typed prices but leaves the table's until Calculate or Exit.
    void add_to_prices_without_storing() {
        // The table is given other prices, so the check after "&Add to" shows that it did not
        // store the typed ones.
        table().cost_grout_per_yard = 80;
        table().cost_grout_labor_per_yard = 30;
        CalculatorFrame& w = open(QStringLiteral("grout"));
        // 6-inch blocks hold 2.5 times the length: 27 feet of a 12-foot wall is 2.5 yards.
        type_all(w,
                 {{"text1", "6"}, {"text2", "4"}, {"text3", "12"}, {"Text4", "27"}, {"Text5", "100"}, {"text6", "50"}});
        click(w, add_to_button);
        // 2.5 × 27 / 12 = 5.625, times the 12-foot height = 67.5 cubic feet, over 27 = 2.5 yards.
        // At the typed 100 and 50 this costs 250 and 125. The 4-inch height plays no part.
        QCOMPARE(record().grout_yards, 2.5f);
        QCOMPARE(record().grout_grout_cost, 250.0f);
        QCOMPARE(record().grout_labor_cost, 125.0f);
        QCOMPARE(table().cost_grout_per_yard, 80.0);
        QCOMPARE(table().cost_grout_labor_per_yard, 30.0);
    }

    // The block wall keeps a grout sum of its own: grout added here starts from this window's sum alone.
    void block_wall_grout_is_not_added_here() {
        // The block window's Calculate sets the block grout sum to the 20-foot yards before the
        // grout window is used.
        CalculatorFrame& walls = open(QStringLiteral("block"));
        type_all(walls, wall);
        click(walls, calculate_button);
        CalculatorFrame& w = open(QStringLiteral("grout"));
        type_all(w, {{"text1", "8"}, {"text2", "8"}, {"text3", "8"}, {"Text4", "28"}});
        // "&Add to" in the grout window starts from its own empty sum, so it holds the 28 feet
        // alone.
        click(w, add_to_button);
        QCOMPARE(record().grout_yards, yards_of_8_inch_wall(28));
        QCOMPARE(sums<block_sums>().added_grout_yards, yards_of_8_inch_wall(20));
        // Clearing the grout window leaves the block window's grout sum as it was.
        click(w, clear_button);
        QCOMPARE(sums<block_sums>().added_grout_yards, yards_of_8_inch_wall(20));
    }

    // Command1 is Calculate and Command2 is "&Add to". The widths allowed are 4, 6, 8 and 12, and
    // the heights 4, 6 and 8. The two buttons' messages differ in their commas and are compared
    // exactly.
    void refusals_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("Calculate, width 10") << "Command1"
                                             << "text1"
                                             << "10"
                                             << "Block width incorrect. Use 4, 6, 8, or 12.";
        QTest::newRow("Calculate, height 10") << "Command1"
                                              << "text2"
                                              << "10"
                                              << "Block height incorrect. Use 4, 6, or 8.";
        QTest::newRow("Add to, blank width") << "Command2"
                                             << "text1"
                                             << ""
                                             << "Block width incorrect. Use 4, 6, 8 or 12.";
        QTest::newRow("Add to, height 10") << "Command2"
                                           << "text2"
                                           << "10"
                                           << "Block height incorrect. Use 4, 6 or 8.";
    }
    // Runs once per row: a valid Calculate, then a new length and grout price, then one refused
    // box.
    void refusals() {
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CalculatorFrame& w = open(QStringLiteral("grout"));
        type_all(w,
                 {{"text1", "8"}, {"text2", "8"}, {"text3", "8"}, {"Text4", "20"}, {"Text5", "90"}, {"text6", "40"}});
        click(w, calculate_button);
        const QStringList shown = texts(w, {"text7", "Text8", "text9"});
        // Zeroed so the check after the refusal shows the refused click set the include flag
        // again.
        record().grout_included = 0;
        type_all(w, {{"Text4", "50"}, {"Text5", "95"}});
        type(w, box.toLatin1().constData(), typed);
        expect_refusal(*fx, w, button.toLatin1().constData(), message, box.toLatin1().constData());
        QCOMPARE(record().grout_included, int16_t(1));
        // Only Calculate stores its prices.
        QCOMPARE(table().cost_grout_per_yard, button == QLatin1String("Command1") ? 95.0 : 90.0);
        // The record's yards, the sum and the output boxes keep the first piece's values.
        QCOMPARE(record().grout_yards, yards_of_8_inch_wall(20));
        QCOMPARE(sums<grout_sums>().added_yards, yards_of_8_inch_wall(20));
        QCOMPARE(texts(w, {"text7", "Text8", "text9"}), shown);
    }

    // Exit stores both prices and keeps the sum, so "&Add to" goes on after reopening; the footing's sums stay.
    void exit_and_reopen() {
        // Uses the sample cost file and shows the main window, whose "checkgrout" action Exit
        // sets.
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        sums<footing_sums>().added_yards = 4;
        CalculatorFrame& first = open(QStringLiteral("grout"));
        type_all(first, {{"text1", "8"}, {"text2", "8"}, {"text3", "8"}, {"Text4", "20"}});
        click(first, calculate_button);
        // Prices typed after Calculate; only Exit stores them here, the grout price with a
        // thousands separator.
        type_all(first, {{"Text5", "1,250.00"}, {"text6", "45"}});
        test_support::find_control<QAction>(main, "checkgrout")->setChecked(false);
        click(first, exit_button);
        // Exit checks the action again after it was unchecked.
        QVERIFY(test_support::find_control<QAction>(main, "checkgrout")->isChecked());
        QCOMPARE(table().cost_grout_per_yard, 1250.0);
        QCOMPARE(table().cost_grout_labor_per_yard, 45.0);
        QCOMPARE(sums<footing_sums>().added_yards, 4.0f);
        test_support::flush_deleted_windows();
        CalculatorFrame& second = open(QStringLiteral("grout"));
        type_all(second, {{"text1", "8"}, {"text2", "8"}, {"text3", "8"}, {"Text4", "28"}});
        click(second, add_to_button);
        // The sum kept through Exit takes the reopened "&Add to" to 20 + 28 = 48 feet. Those yards
        // are priced at the 1250 that Exit stored, since no price was typed in the second window.
        QCOMPARE(record().grout_yards, yards_of_8_inch_wall(48));
        QCOMPARE(record().grout_grout_cost, single(double(yards_of_8_inch_wall(48)) * 1250));
    }
};

// Both test classes are registered from inside this file's own namespace.
REGISTER_TEST(TestBlock)
REGISTER_TEST(TestGrout)
} // namespace TEST_FILE_SCOPE

#include "test_masonry.moc"
