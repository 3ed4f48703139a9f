/*
 * Tests for the "shetrock" calculator window. Each test puts unit costs into the table, opens the
 * window, clicks its radio options, types the length and height boxes and presses Calculate, "&Add
 * to", Clear or the ceiling Calculate. It then compares the estimate record's twelve group fields,
 * the three output boxes and the sums kept in the program records. set_prices runs before open
 * because the window fills its price boxes from the table when it loads. group() reads a group's
 * fields through the member pointers in sheetrock_groups(), and state() reaches the sums.
 */
#include "estimator/calc_finish/sheetrock_arithmetic.h"
#include "estimator/model/pricing.h"
#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/support/calc_frame_checks.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QLabel>
#include <QRadioButton>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace calc_test;
using test_support::Answer;

namespace {

// Shares its geometry with "Command1". Only one of the two is visible, depending on whether walls
// or ceiling is chosen.
constexpr const char* ceiling_calculate_button = "Command2"; // the ceiling's "&Calculate"

// The sums live in the program records, not in the window, so they survive closing and reopening
// it; only Clear zeroes them.
sheetrock_sums& state() {
    return program_records_with<sheetrock_sums>().sums;
}

// Sheets, cost, labour.
QStringList outputs(CalculatorFrame& w) {
    // The object names are used as the window has them, mixed case included; each box shows a
    // rounded figure, e.g. 1.875 sheets as "2".
    return {text(w, "Text5"), text(w, "text6"), text(w, "text7")};
}

// Sheets, cost and labour of one group (walls before ceiling, 1/2 before 5/8, then 4x8, 4x10, 4x12).
struct group_fields {
    // Float, because fractional sheets are stored as they are computed: 90 square feet of 4x12
    // stores 1.875, not 2.
    float sheets;
    double cost;
    float labor;
    // Equality is exact, so an expected labour figure has to come out as the same float the window
    // stored.
    bool operator==(const group_fields&) const = default;
};

// The index is surface x 6 + thickness x 3 + size. Walls 5/8 4x10 is 0 + 3 + 1 = 4, and ceiling
// 5/8 4x10 is 6 + 3 + 1 = 10.
group_fields group(int index) {
    const sheetrock_group& g = sheetrock_groups()[size_t(index)];
    // Applies the group's three member pointers to the current estimate record.
    return {record().*g.sheets, record().*g.cost, record().*g.labor};
}

// Prices a sheet: 1/2 inch 8.50, 10.25, 12.00; 5/8 inch 9.50, 11.50, 13.75; labour .30 and .35 a square foot.
void set_prices() {
    // table() hands back the unit-cost table itself, so these writes are what the window reads and
    // shows.
    house_unit_costs& c = table();
    c.rockcost_half_4x8_per_sheet = 8.5;
    c.rockcost_half_4x10_per_sheet = 10.25;
    c.rockcost_half_4x12_per_sheet = 12;
    c.rockcost_five_eighths_4x8_per_sheet = 9.5;
    c.rockcost_five_eighths_4x10_per_sheet = 11.5;
    c.rockcost_five_eighths_4x12_per_sheet = 13.75;
    c.rockcost_half_labor_per_sqft = 0.3;
    c.rockcost_five_eighths_labor_per_sqft = 0.35;
}

// Square feet are text1 times text2. 40 by 8 gives 320, and 320 / 32 gives 10 sheets of 4x8.
Boxes piece(const QString& length, const QString& height) {
    return {{"text1", length}, {"text2", height}};
}

} // namespace

class TestSheetrock : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    // Each row gives the options to click before typing, the button to press, the one group index
    // it should fill, and the stored and shown figures.
    void worked_examples_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("index");
        QTest::addColumn<group_fields>("stored");
        QTest::addColumn<QStringList>("shown");
        // 320 / 32 = 10 sheets; labour 10 x 32 x .30.
        QTest::newRow("walls 1/2 4x8") << QStringList{} << piece("40", "8") << "Command1" << 0
                                       << group_fields{10, 85, single(10 * 32 * 0.3)}
                                       << QStringList{"10", "$85", "$96"};
        // 90 / 48 = 1.875 sheets, shown as 2 and priced as 1.875.
        QTest::newRow("walls 1/2 4x12") << QStringList{"Option5"} << piece("10", "9") << "Command1" << 2
                                        << group_fields{1.875f, 22.5, single(1.875 * 48 * 0.3)}
                                        << QStringList{"2", "$23", "$27"};
        // 160 / 40 = 4 sheets of 5/8 inch.
        QTest::newRow("walls 5/8 4x10") << QStringList{"Option2", "Option4"} << piece("20", "8") << "Command1" << 4
                                        << group_fields{4, 46, single(4 * 40 * 0.35)} << QStringList{"4", "$46", "$56"};
        // A ceiling 12 by 16: 192 / 32 = 6 sheets, priced with the boxes as loaded.
        QTest::newRow("ceiling 1/2 4x8") << QStringList{"Option7"} << piece("12", "16") << "Command2" << 6
                                         << group_fields{6, 51, single(6 * 32 * 0.3)} << QStringList{"6", "$51", "$58"};
    }
    void worked_examples() {
        QFETCH(QStringList, clicks);
        QFETCH(Boxes, boxes);
        QFETCH(QString, button);
        QFETCH(int, index);
        QFETCH(group_fields, stored);
        QFETCH(QStringList, shown);
        set_prices();
        // The height stays the sheetrock window's own: the wood wall's stud length is not touched.
        record().shared_height_feet = 7;
        CalculatorFrame& w = open(QStringLiteral("shetrock"));
        click_all(w, clicks);
        type_boxes(w, boxes);
        click(w, button.toLatin1());
        // Any successful calculation sets the record's sheetrock flag to 1.
        QCOMPARE(record().sheetrock_included, int16_t(1));
        // Only the chosen group may change; the other eleven must still compare equal to a zeroed
        // group_fields.
        for (int k = 0; k < 12; ++k)
            QCOMPARE(group(k), k == index ? stored : group_fields{});
        // Cost and labour are shown in whole dollars: 22.5 shows "$23" and 1.875 x 48 x .30 = 27.0
        // shows "$27".
        QCOMPARE(outputs(w), shown);
        QCOMPARE(record().shared_height_feet, 7.0f);
        // A plain Calculate leaves the sums alone.
        QCOMPARE(sheetrock_sheets_sum(state(), index >= 6, sheetrock_thickness::half, sheetrock_size::s4x8), 0.0f);
        QCOMPARE(state().sheetrock_add_to_flag, 0.0f);
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // "&Add to" sums the pieces and shows the sum; a plain Calculate shows one piece and leaves the sum as it was.
    void add_to_and_calculate() {
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("shetrock"));
        // Trace: Add to 40x8 gives 10, Add to 20x8 adds 5 for 15, Calculate 8x8 shows 2 and leaves
        // the sum at 15, and Add to 8x8 gives 15 + 2 = 17.
        const QList<std::pair<const char*, Boxes>> steps = {{"Command5", piece("40", "8")},
                                                            {"Command5", piece("20", "8")},
                                                            {"Command1", piece("8", "8")},
                                                            {"Command5", piece("8", "8")}};
        const float shown_sheets[] = {10, 15, 2, 17};
        const float sums[] = {10, 15, 15, 17};
        for (int k = 0; k < 4; ++k) {
            type_boxes(w, steps[k].second);
            click(w, steps[k].first);
            QCOMPARE(group(0).sheets, shown_sheets[k]);
            QCOMPARE(state().sheetrock_walls_half_4x8_sheets_sum, sums[k]);
            QCOMPARE(state().sheetrock_add_to_flag, 0.0f);
        }
        // 17 x 8.50 = 144.5, and labour 17 x 32 x .30 = 163.2, shown as "$145" and "$163".
        QCOMPARE(group(0), (group_fields{17, 144.5, single(17 * 32 * 0.3)}));
        QCOMPARE(outputs(w), (QStringList{"17", "$145", "$163"}));
    }

    // Every surface, thickness and size has its own sum.
    void sums_by_group() {
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("shetrock"));
        type_boxes(w, piece("40", "8"));
        click(w, "Command5");
        // Option5 picks 4x12, so 48 by 8 = 384 square feet, and 384 / 48 gives the 8 sheets
        // checked next.
        QTest::mouseClick(control(w, "Option5"), Qt::LeftButton);
        type_boxes(w, piece("48", "8"));
        click(w, "Command5");
        QCOMPARE(group(2).sheets, 8.0f);
        // Option3 puts the size back to 4x8 but leaves 1/2 inch (Option1) and walls (Option6) as
        // they were.
        QTest::mouseClick(control(w, "Option3"), Qt::LeftButton);
        QVERIFY(!test_support::find_control<QRadioButton>(w, "Option5")->isChecked());
        QVERIFY(test_support::find_control<QRadioButton>(w, "Option1")->isChecked());
        QVERIFY(test_support::find_control<QRadioButton>(w, "Option6")->isChecked());
        QTest::mouseClick(control(w, "Option7"), Qt::LeftButton);
        type_boxes(w, piece("12", "16"));
        click(w, "Command5");
        QCOMPARE(group(0).sheets, 10.0f);
        QCOMPARE(group(6).sheets, 6.0f);
        // Each of the three Add to presses went to its own sum, and none of them added into
        // another.
        QCOMPARE(state().sheetrock_walls_half_4x8_sheets_sum, 10.0f);
        QCOMPARE(state().sheetrock_walls_half_4x12_sheets_sum, 8.0f);
        QCOMPARE(state().sheetrock_ceiling_half_4x8_sheets_sum, 6.0f);
        QCOMPARE(label_text(w, "Label3"), QStringLiteral("Width in feet  "));
    }

    // The sums outlive the window, and Clear ends them; Clear keeps the price boxes.
    void sums_end_at_clear_only() {
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("shetrock"));
        type_boxes(w, piece("40", "8"));
        click(w, "Command5");
        w.close();
        // Lets the closed window be deleted, so the next open builds a new window that can only
        // find the 10 sheets in the kept sums.
        test_support::flush_deleted_windows();
        CalculatorFrame& again = open(QStringLiteral("shetrock"));
        type_boxes(again, piece("20", "8"));
        click(again, "Command5");
        QCOMPARE(group(0).sheets, 15.0f);
        type_all(again, {{"Text4", ".40"}});
        // Clear zeroes the sum but leaves the stored group, blanks the outputs, keeps both price
        // boxes as typed and writes neither box into the table.
        click(again, clear_button);
        QCOMPARE(state().sheetrock_walls_half_4x8_sheets_sum, 0.0f);
        QCOMPARE(group(0).sheets, 15.0f);
        QCOMPARE(outputs(again), (QStringList{" ", " ", " "}));
        QCOMPARE(text(again, "text3"), QStringLiteral("8.50"));
        QCOMPARE(text(again, "Text4"), QStringLiteral(".40"));
        QCOMPARE(table().rockcost_half_labor_per_sqft, 0.3);
        type_boxes(again, piece("20", "8"));
        click(again, "Command5");
        // The sum starts again from zero: 160 / 32 = 5 sheets, 5 x 8.50 = 42.5.
        QCOMPARE(group(0), (group_fields{5, 42.5, single(5 * 32 * 0.3)}));
    }

    // The ceiling Calculate stores the two price boxes into the chosen thickness and size; the walls one reads
    // the table only.
    void ceiling_stores_the_price_boxes() {
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("shetrock"));
        type_boxes(w, piece("40", "8") + Boxes{{"text3", "13.00"}, {"Text4", ".40"}});
        // The walls Calculate ignores the typed 13.00 and .40 and prices with the table's 8.50 and
        // .30.
        click(w, calculate_button);
        QCOMPARE(table().rockcost_half_4x8_per_sheet, 8.5);
        QCOMPARE(table().rockcost_half_labor_per_sqft, 0.3);
        QTest::mouseClick(control(w, "Option7"), Qt::LeftButton);
        type_boxes(w, piece("12", "16") + Boxes{{"text3", "12.50"}, {"Text4", ".35"}});
        // With ceiling, 1/2 inch and 4x8 chosen, this press writes 12.50 and .35 into those two
        // unit costs.
        click(w, ceiling_calculate_button);
        QCOMPARE(table().rockcost_half_4x8_per_sheet, 12.5);
        QCOMPARE(table().rockcost_half_labor_per_sqft, 0.35);
        QCOMPARE(table().rockcost_five_eighths_4x8_per_sheet, 9.5);
        // 6 sheets x 12.50 = 75, and labour uses the newly stored .35.
        QCOMPARE(group(6), (group_fields{6, 75, single(6 * 32 * 0.35)}));
        // The walls figures were priced before.
        QCOMPARE(group(0), (group_fields{10, 85, single(10 * 32 * 0.3)}));
    }

    // A thickness click shows the new thickness's price for the size chosen, so a ceiling Calculate stores the
    // price into the right unit cost.
    void thickness_shows_its_own_price() {
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("shetrock"));
        // Option4 picks 4x10. The 1/2 inch price 10.25 shows, and the labour rate shows through
        // its pattern as ".30".
        QTest::mouseClick(control(w, "Option4"), Qt::LeftButton);
        QCOMPARE(text(w, "text3"), QStringLiteral("10.25"));
        QCOMPARE(text(w, "Text4"), QStringLiteral(".30"));
        QTest::mouseClick(control(w, "Option7"), Qt::LeftButton);
        // Option2 switches to 5/8 inch. Its 4x10 price shows, but the labour rate shows as plain
        // digits, "0.35", not through the pattern.
        QTest::mouseClick(control(w, "Option2"), Qt::LeftButton);
        QCOMPARE(text(w, "text3"), QStringLiteral("11.50"));
        QCOMPARE(text(w, "Text4"), QStringLiteral("0.35"));
        QCOMPARE(w.focusWidget(), control(w, "Option5"));
        QVERIFY(test_support::find_control<QRadioButton>(w, "Option4")->isChecked());
        QCOMPARE(state().sheetrock_mode, 4.0f);
        type_boxes(w, piece("20", "8"));
        // 160 / 40 = 4 sheets, priced at the 11.50 just stored, into group 10. The 1/2 inch 4x10
        // cost stays 10.25.
        click(w, ceiling_calculate_button);
        QCOMPARE(table().rockcost_five_eighths_4x10_per_sheet, 11.5);
        QCOMPARE(table().rockcost_half_4x10_per_sheet, 10.25);
        QCOMPARE(group(10), (group_fields{4, 46, single(4 * 40 * 0.35)}));
        QTest::mouseClick(control(w, "Option1"), Qt::LeftButton);
        QCOMPARE(text(w, "text3"), QStringLiteral("10.25"));
        QCOMPARE(text(w, "Text4"), QStringLiteral("0.3"));
        QCOMPARE(state().sheetrock_mode, 3.0f);
    }

    // The labour rate shows through "#,###,###.00" at load and after every size choice, also one after a thickness
    // showed it as plain digits, all of a double's: 1/2 inch at 1.5, 5/8 inch at 12.3456789012.
    void a_size_shows_the_labour_rate_through_the_pattern() {
        set_prices();
        table().rockcost_half_labor_per_sqft = 1.5;
        table().rockcost_five_eighths_labor_per_sqft = 12.3456789012;
        CalculatorFrame& w = open(QStringLiteral("shetrock"));
        QCOMPARE(text(w, "Text4"), QStringLiteral("1.50"));
        choose(w, "Option4");
        QCOMPARE(texts(w, {"text3", "Text4"}), (QStringList{"10.25", "1.50"}));
        choose(w, "Option2");
        // A thickness click shows every digit of the double rather than rounding it.
        QCOMPARE(text(w, "Text4"), QStringLiteral("12.3456789012"));
        choose(w, "Option5");
        // A size choice puts the rate back through the pattern, so 12.3456789012 shows as "12.35".
        QCOMPARE(texts(w, {"text3", "Text4"}), (QStringList{"13.75", "12.35"}));
        // The pattern stays with the box: a rate stored elsewhere shows through it too.
        table().rockcost_five_eighths_labor_per_sqft = 0.5;
        // Gives the window a turn to redisplay; the pattern drops the leading zero, so 0.5 shows
        // as ".50".
        test_support::let_the_program_wait();
        QCOMPARE(text(w, "Text4"), QStringLiteral(".50"));
    }

    // Ceiling blanks the boxes and swaps the "&Calculate" buttons, and Enter follows; Walls swaps them back.
    void choosing_the_surface() {
        CalculatorFrame& w = open(QStringLiteral("shetrock"));
        QVERIFY(button(w, calculate_button)->isVisible());
        QVERIFY(!button(w, ceiling_calculate_button)->isVisible());
        // Equal geometry means the swap keeps the Calculate button in the same place on screen.
        QCOMPARE(button(w, ceiling_calculate_button)->geometry(), button(w, calculate_button)->geometry());
        type_boxes(w, piece("40", "8"));
        click(w, calculate_button);
        QTest::mouseClick(control(w, "Option7"), Qt::LeftButton);
        // Choosing ceiling blanks the outputs and both size boxes, and puts the focus in text1.
        QCOMPARE(outputs(w), (QStringList{" ", " ", " "}));
        QCOMPARE(text(w, "text1"), QStringLiteral(" "));
        QCOMPARE(text(w, "text2"), QStringLiteral(" "));
        QVERIFY(!button(w, calculate_button)->isVisible());
        QVERIFY(button(w, ceiling_calculate_button)->isVisible());
        QCOMPARE(label_text(w, "Label2"), QStringLiteral("Ceiling"));
        QCOMPARE(label_text(w, "Label3"), QStringLiteral("Width in feet"));
        QCOMPARE(state().sheetrock_surface, 2.0f);
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        // Enter in the second size box moves the focus to whichever Calculate button is visible.
        press_enter(control(w, "text2"));
        QCOMPARE(w.focusWidget(), control(w, ceiling_calculate_button));
        QTest::mouseClick(control(w, "Option6"), Qt::LeftButton);
        QVERIFY(button(w, calculate_button)->isVisible());
        QVERIFY(!button(w, ceiling_calculate_button)->isVisible());
        QCOMPARE(label_text(w, "Label2"), QStringLiteral("Walls"));
        QCOMPARE(label_text(w, "Label3"), QStringLiteral("Height in feet"));
        QCOMPARE(state().sheetrock_surface, 1.0f);
        press_enter(control(w, "text2"));
        QCOMPARE(w.focusWidget(), control(w, calculate_button));
    }

    // A calculation that fails part-way stores none of its results and ends the sum's turn; the flag stays.
    void failure_stores_no_result_data() {
        // The rows cover Add to on walls, the ceiling Calculate, and Add to on the ceiling.
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("index");
        QTest::newRow("walls, add to") << "Option6"
                                       << "Command5" << 0;
        QTest::newRow("ceiling") << "Option7"
                                 << "Command2" << 6;
        QTest::newRow("ceiling, add to") << "Option7"
                                         << "Command5" << 6;
    }
    void failure_stores_no_result() {
        QFETCH(QString, surface);
        QFETCH(QString, button);
        QFETCH(int, index);
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("shetrock"));
        QTest::mouseClick(control(w, surface.toLatin1()), Qt::LeftButton);
        type_boxes(w, piece("40", "8"));
        // A first Add to of 40 by 8 leaves 10 sheets in both the group and its sum before the
        // failing step.
        click(w, "Command5");
        const group_fields before = group(index);
        // Zeroed so the check below shows that the failing press still sets the flag.
        record().sheetrock_included = 0;
        // 1e38 x 1e10 = 1e48, which is beyond a float's range.
        type_boxes(w, piece("1e38", "1e10"));
        // Queues OK as the answer to the message box the failure raises.
        fx->doubles.messages.expect(Answer::ok);
        click(w, button.toLatin1());
        QVERIFY(!fx->doubles.messages.shown.empty());
        QCOMPARE(fx->doubles.messages.shown.back().text,
                 QStringLiteral("Some important fields are blank, cannot calculate."));
        QCOMPARE(record().sheetrock_included, int16_t(1));
        QCOMPARE(group(index), before);
        QCOMPARE(sheetrock_sheets_sum(state(), index >= 6, sheetrock_thickness::half, sheetrock_size::s4x8), 10.0f);
        QCOMPARE(state().sheetrock_add_to_flag, 0.0f);
        // The outputs still show the earlier 10-sheet result.
        QCOMPARE(outputs(w), (QStringList{"10", "$85", "$96"}));
        // The next plain Calculate adds nothing.
        type_boxes(w, piece("8", "8"));
        click(w, index >= 6 ? ceiling_calculate_button : calculate_button);
        // 64 / 32 = 2 sheets alone, not 10 + 2, so the failed press left nothing to add into the
        // next one.
        QCOMPARE(group(index).sheets, 2.0f);
    }

    void cost_opens_the_sheetrock_prices() {
        CalculatorFrame& w = open(QStringLiteral("shetrock"));
        click(w, "Command8");
        QWidget* prices = nullptr;
        // The price window is found among the top-level widgets by its object name; it only counts
        // while it is visible.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "rockcost" && top->isVisible()) prices = top;
        QVERIFY(prices);
        QCOMPARE(prices->windowTitle(), QStringLiteral("Sheetrock cost"));
        // Opening the price window leaves the sheetrock window loaded.
        QVERIFY(loaded(QStringLiteral("shetrock")));
    }
};

REGISTER_TEST(TestSheetrock)
} // namespace TEST_FILE_SCOPE

#include "test_sheetrock.moc"
