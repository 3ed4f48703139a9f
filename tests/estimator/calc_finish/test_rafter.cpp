/*
 * Tests the rafter calculator window by typing into its boxes, clicking Calculate and checking
 * three things: the five figures stored for rafter section one or two in the estimate record, the
 * five texts shown, and the rafter prices stored in the unit-cost table. `section_fields` and
 * `outputs` read the stored and shown results in the same order, and `with` builds variants of the
 * shared example input. Each test opens a fresh "rafter" window. The failure tests first calculate
 * the example, then reset the included flag to 0. They then check that a refused calculation sets
 * the flag and prices again but leaves the section and display as the example left them.
 */
#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/support/calc_frame_checks.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QRadioButton>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace calc_test;
using test_support::Answer;
using test_support::Icon;

namespace {

// Count, length, wood feet, wood cost, labour cost of one section as stored.
using Section = QList<float>;

// Any number other than 1 reads section two. Fields come back as count, length, wood feet, wood
// cost, labour cost, so a whole Section row can be compared at once.
Section section_fields(int section) {
    const house_estimate& e = record();
    if (section == 1)
        return {e.rafter_section1_count, e.rafter_section1_length, e.rafter_section1_wood_feet,
                e.rafter_section1_wood_cost, e.rafter_section1_labor_cost};
    return {e.rafter_section2_count, e.rafter_section2_length, e.rafter_section2_wood_feet, e.rafter_section2_wood_cost,
            e.rafter_section2_labor_cost};
}

// Shown in the same order as Section: count, length with " ft.", wood feet, wood cost and labour
// cost.
QStringList outputs(CalculatorFrame& w) {
    return {text(w, "Text8"), text(w, "text9"), text(w, "Text10"), text(w, "Text11"), text(w, "Text12")};
}

// 40 by 24 feet, a foot of overhang, a 5/12 pitch, rafters every 16 inches; wood at 1.00 and labour at .50 a foot.
const Boxes example = {{"text1", "40"}, {"text2", "24"}, {"text3", "12"}, {"Text4", "5"},
                       {"Text5", "16"}, {"text6", "1"},  {"text7", ".50"}};

// Works on a copy taken by value, so the shared example stays intact and calls can nest. Every
// pair with that box name gets the new text; a name not in the list changes nothing and adds
// nothing.
Boxes with(Boxes boxes, const QString& box, const QString& typed) {
    for (auto& b : boxes)
        if (b.first == box) b.second = typed;
    return boxes;
}

bool chosen(CalculatorFrame& w, const char* option) {
    return test_support::find_control<QRadioButton>(w, option)->isChecked();
}

// A calculation on one section must leave the other section in this state.
const Section untouched = {0, 0, 0, 0, 0};

} // namespace

class TestRafter : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    // Each row carries the inputs, the option clicks, the five stored figures, the five shown
    // texts and the labour price the table should hold; the wood price is 1.00 in every row.
    void worked_examples_data() {
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<Section>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<double>("labor_price");
        // Rise 60, run 144, rafter 156 + 12 = 168 inches; 2 x 480 / 16 = 60 rafters.
        QTest::newRow("ridge along the length") << example << QStringList{} << Section{60, 14, 840, 840, 420}
                                                << QStringList{"60", "14.00 ft.", "840 ft.", "$840", "$420"} << 0.5;
        // Across: 2 x 288 / 16 = 36 rafters; rise 100, run 240, rafter 260 + 12 = 272 inches.
        const float across = single(272.0 / 12);
        // Clicking Option2 switches to the ridge across: 36 rafters of about 22.67 feet, giving
        // 816 feet of wood, $816 for wood and $408 for labour at .50.
        QTest::newRow("ridge across") << example << QStringList{"Option2"}
                                      << Section{36, across, single(across * 36.0), 816, 408}
                                      << QStringList{"36", "22.67 ft.", "816 ft.", "$816", "$408"} << 0.5;
        // 2 x 300 / 16 = 37.5 rafters, stored as they come.
        QTest::newRow("half a rafter") << with(example, "text1", "25") << QStringList{}
                                       << Section{37.5, 14, 525, 525, 262.5}
                                       << QStringList{"38", "14.00 ft.", "525 ft.", "$525", "$263"} << 0.5;
        // No pitch: (6 x 24 + 12) / 12 = 13 feet; 2 x 480 / 24 = 40 rafters.
        QTest::newRow("flat") << with(with(example, "Text4", ""), "Text5", "24") << QStringList{}
                              << Section{40, 13, 520, 520, 260}
                              << QStringList{"40", "13.00 ft.", "520 ft.", "$520", "$260"} << 0.5;
        // 12.0 counts as a spacing of 12: 2 x 480 / 12 = 80 rafters of 14 feet, so 1,120 feet of
        // wood.
        QTest::newRow("spacing 12.0") << with(example, "Text5", "12.0") << QStringList{}
                                      << Section{80, 14, 1120, 1120, 560}
                                      << QStringList{"80", "14.00 ft.", "1,120 ft.", "$1,120", "$560"} << 0.5;
        // Only the leading number of the spacing box is read, so "16 inches" gives the same
        // figures as the first row.
        QTest::newRow("spacing with words")
            << with(example, "Text5", "16 inches") << QStringList{} << Section{60, 14, 840, 840, 420}
            << QStringList{"60", "14.00 ft.", "840 ft.", "$840", "$420"} << 0.5;
        // The comma is read as a thousands separator, so labour is 1000 a foot: 840 x 1000 =
        // 840000, shown as $840,000.
        QTest::newRow("thousands in a price")
            << with(example, "text7", "1,000.00") << QStringList{} << Section{60, 14, 840, 840, 840000}
            << QStringList{"60", "14.00 ft.", "840 ft.", "$840", "$840,000"} << 1000.0;
    }
    void worked_examples() {
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, clicks);
        QFETCH(Section, stored);
        QFETCH(QStringList, shown);
        QFETCH(double, labor_price);
        CalculatorFrame& w = open(QStringLiteral("rafter"));
        // The options are clicked before typing, so the chosen ridge direction is already set when
        // Calculate reads the boxes.
        click_all(w, clicks);
        type_boxes(w, boxes);
        click(w, calculate_button);
        QCOMPARE(record().rafter_included, int16_t(1));
        QCOMPARE(section_fields(1), stored);
        QCOMPARE(section_fields(2), untouched);
        QCOMPARE(outputs(w), shown);
        QCOMPARE(table().cost_wood_rafter_per_foot, 1.0);
        QCOMPARE(table().cost_wood_rafter_labor_per_foot, labor_price);
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // Any spacing but 12, 16 or 24 is refused after the prices were stored; nothing else changes.
    void spacing_refused_data() {
        QTest::addColumn<QString>("spacing");
        QTest::newRow("18") << "18";
        QTest::newRow("blank") << "";
        QTest::newRow("words") << "sixteen";
        // 12.0 and "16 inches" pass in the worked examples, so the check is on the number read;
        // 16.5 reads as a number but is not 12, 16 or 24.
        QTest::newRow("16.5") << "16.5";
    }
    void spacing_refused() {
        QFETCH(QString, spacing);
        CalculatorFrame& w = open(QStringLiteral("rafter"));
        type_boxes(w, example);
        click(w, calculate_button);
        record().rafter_included = 0;
        // The second attempt changes the length, the wood price (2.5) and the labour price (.75)
        // besides the spacing. Only the prices and the flag may reach storage; the section must
        // keep the example's 60 rafters.
        type_boxes(w, with(with(with(example, "text1", "90"), "text6", "2.5"), "Text5", spacing));
        type(w, "text7", ".75");
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        // Exactly one message is expected: the first calculation showed none, and the refusal
        // shows only this one.
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const test_support::ShownMessage& m = fx->doubles.messages.shown[0];
        QCOMPARE(m.text, QStringLiteral("Rafter spacing is incorrect. Use 12, 16 or 24."));
        QCOMPARE(m.icon, Icon::critical);
        QCOMPARE(m.buttons, test_support::Buttons::ok);
        QCOMPARE(m.title, QString());
        // After the refusal, focus is put back on the spacing box.
        QCOMPARE(w.focusWidget(), control(w, "Text5"));
        QCOMPARE(record().rafter_included, int16_t(1));
        QCOMPARE(table().cost_wood_rafter_per_foot, 2.5);
        QCOMPARE(table().cost_wood_rafter_labor_per_foot, 0.75);
        QCOMPARE(section_fields(1), (Section{60, 14, 840, 840, 420}));
        QCOMPARE(outputs(w), (QStringList{"60", "14.00 ft.", "840 ft.", "$840", "$420"}));
    }

    // Each section keeps its own figures; choosing one empties the boxes and names it.
    void two_sections() {
        CalculatorFrame& w = open(QStringLiteral("rafter"));
        QVERIFY(chosen(w, "Option3"));
        QCOMPARE(text(w, "Text13"), QStringLiteral("Rafter section one"));
        type_boxes(w, example);
        click(w, calculate_button);

        QTest::mouseClick(control(w, "Option2"), Qt::LeftButton);
        QTest::mouseClick(control(w, "Option4"), Qt::LeftButton);
        // Option2 is clicked before switching to section two, and it stays chosen afterwards. That
        // is why section two's calculation comes out as the across case: 36 rafters.
        QCOMPARE(text(w, "Text13"), QStringLiteral("Rafter section two"));
        for (const char* box :
             {"text1", "text2", "text3", "Text4", "Text5", "Text8", "text9", "Text10", "Text11", "Text12"})
            QCOMPARE(text(w, box), QStringLiteral(" "));
        // Only the box whose value becomes the wood price keeps its text when the section changes.
        QCOMPARE(text(w, "text6"), QStringLiteral("1"));
        QVERIFY(chosen(w, "Option2"));
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        QCOMPARE(section_fields(2), untouched);

        type_boxes(w, example);
        click(w, calculate_button);
        // Section two keeps its own result, and section one still holds the figures from the first
        // Calculate.
        const float across = single(272.0 / 12);
        QCOMPARE(section_fields(2), (Section{36, across, single(across * 36.0), 816, 408}));
        QCOMPARE(section_fields(1), (Section{60, 14, 840, 840, 420}));

        // Clear keeps the section; choosing section one again blanks the boxes and changes no figure.
        click(w, clear_button);
        QVERIFY(chosen(w, "Option4"));
        QCOMPARE(text(w, "Text13"), QStringLiteral("Rafter section two"));
        QTest::mouseClick(control(w, "Option3"), Qt::LeftButton);
        QCOMPARE(text(w, "Text13"), QStringLiteral("Rafter section one"));
        QCOMPARE(text(w, "text9"), QStringLiteral(" "));
        QCOMPARE(section_fields(1), (Section{60, 14, 840, 840, 420}));
        QCOMPARE(section_fields(2), (Section{36, across, single(across * 36.0), 816, 408}));

        // A window opened again starts on section one with the ridge along the length.
        QTest::mouseClick(control(w, "Option4"), Qt::LeftButton);
        // The window is exited and deleted windows are flushed before opening again. The new load
        // therefore starts on Option3 and Option1, although Option4 and Option2 were chosen.
        click(w, exit_button);
        test_support::flush_deleted_windows();
        CalculatorFrame& again = open(QStringLiteral("rafter"));
        QVERIFY(chosen(again, "Option3"));
        QVERIFY(chosen(again, "Option1"));
        QCOMPARE(text(again, "Text13"), QStringLiteral("Rafter section one"));
    }

    // Clicking Option1 after Option2 puts focus on text6, whose value the worked examples store as
    // the rafter wood price per foot.
    void choosing_yes_moves_to_the_wood_price() {
        CalculatorFrame& w = open(QStringLiteral("rafter"));
        QTest::mouseClick(control(w, "Option2"), Qt::LeftButton);
        QTest::mouseClick(control(w, "Option1"), Qt::LeftButton);
        QCOMPARE(w.focusWidget(), control(w, "text6"));
    }

    // A calculation that fails part-way leaves the section as it was; the flag and the prices are stored.
    void failure_stores_no_result() {
        CalculatorFrame& w = open(QStringLiteral("rafter"));
        type_boxes(w, example);
        click(w, calculate_button);
        record().rafter_included = 0;
        // 1.5e38 rafters still fit a single; their wood feet do not.
        type_all(w, {{"text1", "1e38"}, {"text6", "2"}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        // An overflow part-way is reported with the same message as blank fields.
        QCOMPARE(fx->doubles.messages.shown[0].text,
                 QStringLiteral("Some important fields are blank, cannot calculate."));
        QCOMPARE(record().rafter_included, int16_t(1));
        // The wood price of 2 typed with the failing length is stored even though the section
        // keeps its earlier figures.
        QCOMPARE(table().cost_wood_rafter_per_foot, 2.0);
        QCOMPARE(section_fields(1), (Section{60, 14, 840, 840, 420}));
        QCOMPARE(outputs(w), (QStringList{"60", "14.00 ft.", "840 ft.", "$840", "$420"}));
    }
};

REGISTER_TEST(TestRafter)
} // namespace TEST_FILE_SCOPE

#include "test_rafter.moc"
