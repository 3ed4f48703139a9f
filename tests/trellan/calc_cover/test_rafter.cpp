/*
 * Drives the rafter calculator through the deck program and checks what its buttons write into the
 * estimate record, what its output boxes show and which message boxes appear. Most tests set the
 * framing prices, open the window, seed both sections' figures with 9 and then click options and
 * type boxes. After Calculate they compare the record's fields, read through member pointers, with
 * figures worked by hand. One window serves both rafter sections; section_fields lets one helper
 * fill or read either section. The last tests check that Clear and Exit reset the roof count
 * shared with the roofing window.
 */
#include "tests/support/deck_calc_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/calc_cover/roofing_sums.h"
#include "trellan/model/estimate_module.h"

#include <QDir>
#include <array>
#include <cmath>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace calc_test;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;
using Estimate = trellan::deck_estimate;

namespace {

// The message Calculate shows when it gives up on section two. A spacing of 0, a blank spacing and
// an overflowing pitch all give this same text.
const QString trap = QStringLiteral("Some important fields are blank, cannot calculate.");

// Member pointers into the estimate record for one rafter section. The first five are its sums.
// sizes holds seven flags in the order 2x4, 2x6, 2x8, 2x10, 2x12, 4x4, 4x6, which the worked
// examples' size column indexes.
struct section_fields {
    float Estimate::*count, Estimate::*length, Estimate::*wood_feet, Estimate::*wood_cost, Estimate::*labor_cost;
    std::array<float Estimate::*, 7> sizes;
};
// Section one's fields, in the order section_fields declares them.
const section_fields section_one = {&Estimate::rafter_section1_count,
                                    &Estimate::rafter_section1_length,
                                    &Estimate::rafter_section1_wood_feet,
                                    &Estimate::rafter_section1_wood_cost,
                                    &Estimate::rafter_section1_labor_cost,
                                    {&Estimate::rafter_section1_size_2x4, &Estimate::rafter_section1_size_2x6,
                                     &Estimate::rafter_section1_size_2x8, &Estimate::rafter_section1_size_2x10,
                                     &Estimate::rafter_section1_size_2x12, &Estimate::rafter_section1_size_4x4,
                                     &Estimate::rafter_section1_size_4x6}};
// Section two's fields, in the same order, so a test can swap sections without other changes.
const section_fields section_two = {&Estimate::rafter_section2_count,
                                    &Estimate::rafter_section2_length,
                                    &Estimate::rafter_section2_wood_feet,
                                    &Estimate::rafter_section2_wood_cost,
                                    &Estimate::rafter_section2_labor_cost,
                                    {&Estimate::rafter_section2_size_2x4, &Estimate::rafter_section2_size_2x6,
                                     &Estimate::rafter_section2_size_2x8, &Estimate::rafter_section2_size_2x10,
                                     &Estimate::rafter_section2_size_2x12, &Estimate::rafter_section2_size_4x4,
                                     &Estimate::rafter_section2_size_4x6}};

// Every figure of a section holds something, so that a change shows.
void fill_section(const section_fields& s, float value) {
    // The five sums first, then the seven size flags: twelve fields, all set to the same value.
    for (float Estimate::*f : {s.count, s.length, s.wood_feet, s.wood_cost, s.labor_cost})
        record().*f = value;
    for (float Estimate::*f : s.sizes)
        record().*f = value;
}
// Reads the same twelve fields in the same order as fill_section. A section left untouched after
// fill_section(s, 9) compares equal to QList<float>(12, 9.0f).
QList<float> figures(const section_fields& s) {
    QList<float> out = {record().*s.count, record().*s.length, record().*s.wood_feet, record().*s.wood_cost,
                        record().*s.labor_cost};
    for (float Estimate::*f : s.sizes)
        out << record().*f;
    return out;
}

// Clicks each named option in turn. Order matters where one option changes what the next acts on,
// such as choosing section two before a size.
void click_all(CalculatorFrame& w, const QStringList& options) {
    for (const QString& o : options)
        choose(w, o.toLatin1().constData());
}

// The five output boxes, in order: rafter count, length in feet, total feet, wood cost and labour
// cost.
QStringList outputs(CalculatorFrame& w) {
    return texts(w, {"text8", "text9", "text10", "Text11", "Text12"});
}

// One rafter of the 20-foot-wide cover, ridge along its length: a rise of 24 inches over a run of 72, and a
// foot of overhang.
const float along_rafter = float((std::sqrt(24.0 * 24 + 72 * 72) + 12) / 12);
// Across it: a rise of 42 inches over a run of 126.
const float across_rafter = float((std::sqrt(42.0 * 42 + 126 * 126) + 12) / 12);

} // namespace

// Each slot runs on a fresh fixture from TrellanTestCase; fx holds its message and dialog doubles.
class TestRafter : public test_support::TrellanTestCase {
    Q_OBJECT

    CalculatorFrame& open_rafters() {
        // Prices go into the table before the window opens, because the load reads them into the
        // price boxes.
        set_framing_prices();
        return open_calculator(test_support::deck_program(), QStringLiteral("rafter"));
    }

private slots:
    // The worked examples on a cover of 21 by 12 feet, figures worked out by hand at the prices above.
    void worked_examples_data() {
        // clicks are options chosen before typing. size is the index in section_fields::sizes
        // whose flag must be 1. count and length are the stored rafter figures, and wood_price
        // prices the row's size. shown is the five output texts.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("overhang");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<int>("size");
        QTest::addColumn<float>("count");
        QTest::addColumn<float>("length");
        QTest::addColumn<double>("wood_price");
        QTest::addColumn<QStringList>("shown");
        // 2 x 252 / 16 + 2 = 33.5 rafters, stored unrounded.
        QTest::newRow("hip along, 2x6") << QStringList{} << "12"
                                        << "4"
                                        << "16" << 1 << 33.5f << along_rafter << 1.25
                                        << QStringList{"34", "7.32", "245", "$307", "$184"};
        // 2 x 144 / 16 + 2 = 20 rafters, spaced along the width.
        QTest::newRow("hip across, 2x6") << QStringList{"Option2"} << "12"
                                         << "4"
                                         << "16" << 1 << 20.0f << across_rafter << 1.25
                                         << QStringList{"20", "12.07", "241", "$302", "$181"};
        // Flat: 144 / 16 + 1 = 10 rafters of 252 + 12 inches; the pitch plays no part.
        QTest::newRow("flat along, 2x4") << QStringList{"Option10", "Option3"} << "12"
                                         << "4"
                                         << "16" << 0 << 10.0f << 22.0f << 0.5
                                         << QStringList{"10", "22.00", "220", "$110", "$165"};
        // Flat across: 252 / 12 + 1 = 22 rafters of 144 + 12 inches.
        QTest::newRow("flat across, 4x6")
            << QStringList{"Option10", "Option2", "Option9"} << "12"
            << "4"
            << "12" << 6 << 22.0f << 13.0f << 5.75 << QStringList{"22", "13.00", "286", "$1,645", "$215"};
        // No pitch: the rafter is the run and the overhang, (72 + 18) / 12 feet.
        QTest::newRow("no pitch, 2x12") << QStringList{"Option7"} << "18"
                                        << ""
                                        << "24" << 4 << 2 * 252.0f / 24 + 2 << 7.5f << 3.25
                                        << QStringList{"23", "7.50", "173", "$561", "$129"};
        // "16.0" is 16.
        QTest::newRow("spacing 16.0, 2x8")
            << QStringList{"Option5"} << "12"
            << "4"
            << "16.0" << 2 << 33.5f << along_rafter << 1.75 << QStringList{"34", "7.32", "245", "$429", "$184"};
    }
    // The record is checked with the same float arithmetic the expected figures need. Feet are
    // count times length, and costs are feet times the row's wood price and .75 for labour. For
    // "hip along, 2x6" that is 33.5 × 7.3246 ≈ 245.4 feet, 306.7 at 1.25 and 184.0 at .75, shown
    // as 245, $307 and $184.
    void worked_examples() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, overhang);
        QFETCH(QString, pitch);
        QFETCH(QString, spacing);
        QFETCH(int, size);
        QFETCH(float, count);
        QFETCH(float, length);
        QFETCH(double, wood_price);
        QFETCH(QStringList, shown);
        CalculatorFrame& w = open_rafters();
        // Both sections start at 9, so the test sees which one Calculate wrote and that the other
        // stays untouched.
        fill_section(section_one, 9);
        fill_section(section_two, 9);
        click_all(w, clicks);
        // The cover is 21 by 12 feet, that is 252 by 144 inches. Half of 144 is the run of 72 for
        // a ridge along the length, and a 4/12 pitch over it gives a rise of 24.
        type_all(w, {{"text1", "21"}, {"text2", "12"}, {"text3", overhang}, {"text4", pitch}, {"Text5", spacing}});
        click(w, calculate_button);
        // A correct entry raises no message box at all.
        QVERIFY(fx->doubles.messages.shown.empty());
        const Estimate& e = record();
        QCOMPARE(e.rafter_included, int16_t(1));
        // The count is stored unrounded (33.5) though the box shows 34.
        QCOMPARE(e.rafter_section1_count, count);
        QCOMPARE(e.rafter_section1_length, length);
        // Worked in double and then narrowed to float, so the comparison matches a float result
        // exactly.
        const float feet = float(double(count) * length);
        QCOMPARE(e.rafter_section1_wood_feet, feet);
        QCOMPARE(e.rafter_section1_wood_cost, float(double(feet) * wood_price));
        QCOMPARE(e.rafter_section1_labor_cost, float(double(feet) * 0.75));
        // Only the flag of the chosen size is 1; the other six are set to 0, not left at 9.
        for (int n = 0; n < 7; ++n)
            QCOMPARE(e.*section_one.sizes[size_t(n)], n == size ? 1.0f : 0.0f);
        // Section two's twelve figures are still the seeded 9s.
        QCOMPARE(figures(section_two), QList<float>(12, 9.0f));
        // Lengths show two decimals and costs show whole dollars with grouping commas: the "flat
        // across, 4x6" row shows 1,644.5 as $1,645.
        QCOMPARE(outputs(w), shown);
        // The deck keeps the typed feet.
        QCOMPARE(e.shared_length_feet, 21.0f);
        QCOMPARE(e.shared_width_feet, 12.0f);
    }

    // The second section takes any spacing but 0, keeps the first section's figures and, like the first, leaves
    // the typed feet to the deck (which the next window offers).
    void second_section() {
        // Option13 switches to section two, and Option6 picks 2x10, whose expected price is 2.5 a
        // foot.
        CalculatorFrame& w = open_rafters();
        fill_section(section_one, 9);
        // Section two is chosen first, because choosing a section empties the boxes (see
        // section_choice).
        choose(w, "Option13");
        choose(w, "Option6");
        type_all(w, {{"text1", "21"}, {"text2", "12"}, {"text3", "12"}, {"text4", "4"}, {"Text5", "19.2"}});
        click(w, calculate_button);
        QVERIFY(fx->doubles.messages.shown.empty());
        const Estimate& e = record();
        // 2 x 252 / 19.2 + 2 = 28.25 rafters.
        const float feet = float(28.25 * double(along_rafter));
        QCOMPARE(e.rafter_section2_count, 28.25f);
        QCOMPARE(e.rafter_section2_length, along_rafter);
        QCOMPARE(e.rafter_section2_wood_feet, feet);
        QCOMPARE(e.rafter_section2_wood_cost, float(double(feet) * 2.5));
        QCOMPARE(e.rafter_section2_labor_cost, float(double(feet) * 0.75));
        QCOMPARE(e.rafter_section2_size_2x10, 1.0f);
        QCOMPARE(e.rafter_section2_size_2x6, 0.0f);
        // Writing section two leaves section one's seeded figures as they were.
        QCOMPARE(figures(section_one), QList<float>(12, 9.0f));
        QCOMPARE(outputs(w), (QStringList{"28", "7.32", "207", "$517", "$155"}));
        QCOMPARE(e.shared_length_feet, 21.0f);
        QCOMPARE(e.shared_width_feet, 12.0f);
        click(w, exit_button);
        // The roofing window loads the typed 21 by 12 feet, so the shared feet carry from one
        // window to the next.
        CalculatorFrame& roofing = open_calculator(test_support::deck_program(), QStringLiteral("roofing"));
        QCOMPARE(texts(roofing, {"text1", "text2"}), (QStringList{"21", "12"}));
    }

    // The first section refuses a spacing other than 12, 16 or 24; the second divides by its spacing, and a blank
    // or 0 there stores nothing. Either way the include flag is set and the deck keeps the typed feet.
    void refusals_data() {
        // message is the one box expected, and focus is the control that should hold focus after
        // it; empty means it is not checked. pitch is typed into text4.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("pitch");
        const QString refused = QStringLiteral("Rafter spacing is incorrect. Use 12, 16 or 24.");
        QTest::newRow("section one, 18") << QStringList{} << "18" << refused << "Text5"
                                         << "4";
        QTest::newRow("section one, 19.2") << QStringList{} << "19.2" << refused << "Text5"
                                           << "4";
        // Section two takes any spacing but 0. The section-one refusal text does not apply to it;
        // the general trap message does.
        QTest::newRow("section two, 0") << QStringList{"Option13"} << "0" << trap << ""
                                        << "4";
        QTest::newRow("section two, blank flat") << QStringList{"Option13", "Option10"} << "" << trap << ""
                                                 << "4";
        // 1e200 is beyond float range. The row expects the same trap message, with nothing stored
        // in either section.
        QTest::newRow("section two, pitch overflows") << QStringList{"Option13"} << "16" << trap << ""
                                                      << "1e200";
    }
    void refusals() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, spacing);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QString, pitch);
        CalculatorFrame& w = open_rafters();
        fill_section(section_one, 9);
        fill_section(section_two, 9);
        click_all(w, clicks);
        type_all(w, {{"text1", "21"}, {"text2", "12"}, {"text3", "12"}, {"text4", pitch}, {"Text5", spacing}});
        // "kept" in every output box shows that a refused Calculate writes no output.
        for (const char* b : {"text8", "text9", "text10", "Text11", "Text12"})
            type(w, b, "kept");
        // Queues an OK for the single box Calculate is expected to show.
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, message);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(fx->doubles.messages.shown[0].buttons, Buttons::ok);
        // Only the section-one refusal moves focus, back to the spacing box Text5.
        if (!focus.isEmpty()) QCOMPARE(w.focusWidget()->objectName(), focus);
        // The include flag is set even though the calculation is refused.
        QCOMPARE(record().rafter_included, int16_t(1));
        QCOMPARE(figures(section_one), QList<float>(12, 9.0f));
        QCOMPARE(figures(section_two), QList<float>(12, 9.0f));
        QCOMPARE(outputs(w), QStringList(5, QStringLiteral("kept")));
        QCOMPARE(record().shared_length_feet, 21.0f);
        QCOMPARE(record().shared_width_feet, 12.0f);
    }

    // The load counts the cover window and shows the deck's dimensions and the 2x6 price through the pattern; a
    // size chosen shows its price as the table holds it. Neither price box prices anything.
    void load_and_price_boxes() {
        // The 2x6 and 4x4 prices are both set to 1234.5, large enough to need a grouping comma.
        // The labour price of .75 shows its form without a leading zero.
        table().costform_framing_2x6_wood_per_foot = 1234.5f;
        table().costform_framing_2x10_wood_per_foot = 2.5f;
        table().costform_framing_4x4_wood_per_foot = 1234.5f;
        table().costform_framing_labor_per_foot = 0.75f;
        record().shared_length_feet = 21.5f;
        // The counter of opened cover windows starts at 3, so its step to 4 on load is visible.
        record().awning_roof_forms_opened = 3;
        CalculatorFrame& w = open_calculator(test_support::deck_program(), QStringLiteral("rafter"));
        QCOMPARE(record().awning_roof_forms_opened, int16_t(4));
        // The 2x6 price comes through the display pattern as 1,234.50. text2 shows a single space.
        QCOMPARE(texts(w, {"text1", "text2", "text6", "Text7"}), (QStringList{"21.5", " ", "1,234.50", ".75"}));
        QCOMPARE(text(w, "Text13"), QStringLiteral("Rafter section one"));
        // Option6 (2x10) puts the table value in text6 as it is, "2.5", with no pattern applied.
        choose(w, "Option6");
        QCOMPARE(text(w, "text6"), QStringLiteral("2.5"));
        // Option8 shows 1234.5 without grouping. That is the 4x4 price, set equal to the 2x6 one.
        choose(w, "Option8");
        QCOMPARE(text(w, "text6"), QStringLiteral("1234.5"));
        // The 99s typed into both price boxes must not price anything, as the next checks show.
        type_all(w, {{"text1", "21"},
                     {"text2", "12"},
                     {"text3", "12"},
                     {"text4", "4"},
                     {"Text5", "16"},
                     {"text6", "99"},
                     {"Text7", "99"}});
        click(w, calculate_button);
        const float feet = float(33.5 * double(along_rafter));
        // Priced at the table's 1234.5 and .75, not the typed 99s. Calculate also leaves both
        // table prices unchanged.
        QCOMPARE(record().rafter_section1_wood_cost, float(double(feet) * 1234.5));
        QCOMPARE(record().rafter_section1_labor_cost, float(double(feet) * 0.75));
        QCOMPARE(table().costform_framing_4x4_wood_per_foot, 1234.5f);
        QCOMPARE(table().costform_framing_labor_per_foot, 0.75f);
        // Shown again, the open window runs no load.
        test_support::deck_program().show_window(QStringLiteral("rafter"));
        QCOMPARE(record().awning_roof_forms_opened, int16_t(4));
    }

    // A section chosen empties the boxes and names itself; the stored figures stay.
    void section_choice() {
        // Choosing a section clears boxes but not the record, so section one's seeded figures must
        // survive it.
        CalculatorFrame& w = open_rafters();
        fill_section(section_one, 9);
        type_all(w, {{"text1", "21"}, {"Text5", "16"}, {"text8", "x"}});
        choose(w, "Option13");
        // The caption gains a leading space once a section is chosen; the load text has none.
        QCOMPARE(text(w, "Text13"), QStringLiteral(" Rafter section two"));
        // Ten boxes, inputs and outputs alike, are set to a single space. That includes text8,
        // where "x" was typed.
        QCOMPARE(
            texts(w, {"text1", "text2", "text3", "text4", "Text5", "text8", "text9", "text10", "Text11", "Text12"}),
            QStringList(10, QStringLiteral(" ")));
        // After a section change, focus goes to the first input box.
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("text1"));
        // Option12 goes back to section one.
        choose(w, "Option12");
        QCOMPARE(text(w, "Text13"), QStringLiteral(" Rafter section one"));
        QCOMPARE(figures(section_one), QList<float>(12, 9.0f));
        // "Yes" sends the focus to the wood price, chosen already or not.
        choose(w, "Option1");
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("text6"));
    }

    // " Help" tells the pitch example.
    void help() {
        CalculatorFrame& w = open_rafters();
        QCOMPARE(button(w, "Command5")->text(), QStringLiteral(" Help"));
        fx->doubles.messages.expect(Answer::ok);
        click(w, "Command5");
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Enter a whole number. 5 for a 5/12 pitch."));
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::exclamation);
        QCOMPARE(fx->doubles.messages.shown[0].title, QStringLiteral("Roof pitch example"));
    }

    // Clear and Exit let the roofing window sum two roofs again; closing the window does not.
    void clear_and_exit_free_the_roof_count_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<float>("left");
        QTest::newRow("Clear") << "Clear" << 0.0f;
        QTest::newRow("Exit") << "Exit" << 0.0f;
        QTest::newRow("closed") << "closed" << 3.0f;
    }
    void clear_and_exit_free_the_roof_count() {
        QFETCH(QString, how);
        QFETCH(float, left);
        CalculatorFrame& w = open_rafters();
        // roofing_sums is program-wide state shared with the roofing window: a roof count of 3 and
        // 8.5 squares.
        trellan::program_records_with<trellan::roofing_sums>().sums = {3, 8.5f};
        // Clear and Exit are the window's own buttons; w.close() closes it the way the title bar
        // would.
        if (how == "Clear")
            click(w, clear_button);
        else if (how == "Exit")
            click(w, exit_button);
        else
            w.close();
        // Clear and Exit reset only the count. The squares stay at 8.5 in every row, which is why
        // test_roofing's rafter rows sum onto the old squares.
        QCOMPARE(trellan::program_records_with<trellan::roofing_sums>().sums.roof_count, left);
        QCOMPARE(trellan::program_records_with<trellan::roofing_sums>().sums.squares, 8.5f);
    }

    void screenshot() {
        CalculatorFrame& w = open_rafters();
        // Saves a picture of the freshly opened window as rafter.png under SCREENSHOT_DIR. The
        // test fails if the save fails.
        QVERIFY(w.grab().save(QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("rafter.png"))));
    }
};

REGISTER_TEST(TestRafter)
} // namespace TEST_FILE_SCOPE

#include "test_rafter.moc"
