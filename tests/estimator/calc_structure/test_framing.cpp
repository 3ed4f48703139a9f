/*
 * Drives the floor joist, ceiling joist and wood wall calculator windows through scripted clicks
 * and typed text, then checks three things: the figures stored in the estimate record, the prices
 * stored in the cost table, and the texts each window shows. Message boxes go through the
 * fixture's message double. Each expected answer is queued before the click that raises a box, and
 * the boxes shown are then compared by text, buttons, icon and title. Both joist windows share one
 * data-driven check: a joist_window describes the window, and check_joist_example runs one row of
 * add_joist_columns() through it. Record fields are preset to 5 wherever a test must tell the
 * figures a step writes from the ones it leaves.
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
using test_support::Buttons;
using test_support::Icon;
using Estimate = house_estimate;

namespace {

// not_asked means no message box at all may appear on Calculate; the other two script the midspan
// question's reply. Rows carry it as an int column, and check_joist_example casts it back.
enum Question { not_asked, answered_yes, answered_no };

// Compared word for word with the box the floor window shows; it differs from the ceiling text
// only in the word floor.
const QString floor_question = QStringLiteral(
    "The width or the length of your floor is too wide for a single-length joist. It should be supported midspan. "
    "Do you want to double the number of joists? (This does not affect total linear feet.)");
const QString ceiling_question = QStringLiteral(
    "The width or the length of your ceiling is too wide for a single-length joist. It should be supported midspan. "
    "Do you want to double the number of joists? (This does not affect total linear feet.)");

// Clicks each space-separated option name in turn. An empty string clicks nothing, which is how
// rows keep the window's default options.
void click_all(CalculatorFrame& w, const QString& options) {
    for (const QString& o : options.split(' ', Qt::SkipEmptyParts))
        choose(w, o.toLatin1().constData());
}

// Scripts the midspan question's answer, presses Calculate and checks the question as it was put.
void calculate_answering(test_support::ProgramFixture& fx, CalculatorFrame& w, Question q, const QString& text,
                         const QString& title) {
    // The answer is queued before Calculate is pressed because the question is put during the
    // click.
    if (q != not_asked) fx.doubles.messages.expect(q == answered_yes ? Answer::yes : Answer::no);
    click(w, calculate_button);
    if (q == not_asked) {
        // With no answer queued, any box at all fails here. So not_asked rows also check that the
        // sizes stay under the question's limit, as in the 20 by 20 row.
        QVERIFY(fx.doubles.messages.shown.empty());
        return;
    }
    // Exactly one box: the question, with Yes/No buttons, no icon and the window's caption as its
    // title.
    QCOMPARE(fx.doubles.messages.shown.size(), size_t(1));
    QCOMPARE(fx.doubles.messages.shown[0].text, text);
    QCOMPARE(fx.doubles.messages.shown[0].buttons, Buttons::yes_no);
    QCOMPARE(fx.doubles.messages.shown[0].icon, Icon::none);
    QCOMPARE(fx.doubles.messages.shown[0].title, title);
}

// Joists, total feet, insulation square feet, wood cost, labour cost, insulation cost (the panel top to bottom).
QStringList floor_outputs(CalculatorFrame& w) {
    // These box names belong to the floor panel; the ceiling panel holds square feet and
    // insulation cost in Text13 and text14 instead of Text12 and Text13.
    return texts(w, {"text6", "text7", "Text12", "Text8", "text9", "Text13"});
}
QStringList ceiling_outputs(CalculatorFrame& w) {
    return texts(w, {"text6", "text7", "Text13", "Text8", "text9", "text14"});
}

// Joists at 1.50 a foot of wood and .75 of labour; insulation at .50 (R11), .80 (R19) and .60 (custom) a square foot.
void set_joist_prices() {
    // The cost table is changed in place, and the worked rows' dollar figures follow from these
    // prices; for example, 92 feet × 1.50 = $138 of wood.
    house_unit_costs& c = table();
    c.cost_wood_floor_joist_per_foot = 1.5;
    c.cost_wood_floor_joist_labor_per_foot = 0.75;
    c.cost_wood_ceiling_joist_per_foot = 1.5;
    c.cost_wood_ceiling_joist_labor_per_foot = 0.75;
    c.insulat_cost_r11_per_sqft = 0.5f;
    c.insulat_cost_r19_per_sqft = 0.8f;
    c.insulat_cost_custom_per_sqft = 0.6f;
    // The ceiling window shows this name padded to six characters: R30 and three spaces.
    c.insulat_cost_custom_name = QStringLiteral("R30");
}

// A spacing refusal is a critical, OK-only box with no title. Its text is passed in because the
// joist windows and the stud window word it differently.
void expect_spacing_refusal(test_support::ProgramFixture& fx, CalculatorFrame& w, const QString& message) {
    // Queued before the click, because the refusal is shown during Calculate.
    fx.doubles.messages.expect(Answer::ok);
    click(w, calculate_button);
    QCOMPARE(fx.doubles.messages.shown.size(), size_t(1));
    QCOMPARE(fx.doubles.messages.shown[0].text, message);
    QCOMPARE(fx.doubles.messages.shown[0].icon, Icon::critical);
    QCOMPARE(fx.doubles.messages.shown[0].buttons, Buttons::ok);
    QCOMPARE(fx.doubles.messages.shown[0].title, QString());
}

// Pointers to one area's seven record fields, so that one fill, check and example routine serves
// either area of either joist window. first_insulation and second_insulation are the two
// insulation costs a window can store: R11 and R19 on a floor, R19 and other on a ceiling.
struct area_fields {
    float Estimate::*joists;
    float Estimate::*total_feet;
    float Estimate::*insulation_sqft;
    float Estimate::*first_insulation;
    float Estimate::*second_insulation;
    float Estimate::*wood_cost;
    float Estimate::*labor_cost;
};
// Floor area one; floor_two mirrors it with the second area's fields.
const area_fields floor_one = {&Estimate::flojoist_one_joists,          &Estimate::flojoist_one_total_feet,
                               &Estimate::flojoist_one_insulation_sqft, &Estimate::flojoist_one_r11_cost,
                               &Estimate::flojoist_one_r19_cost,        &Estimate::flojoist_one_wood_cost,
                               &Estimate::flojoist_one_labor_cost};
const area_fields floor_two = {&Estimate::flojoist_two_joists,          &Estimate::flojoist_two_total_feet,
                               &Estimate::flojoist_two_insulation_sqft, &Estimate::flojoist_two_r11_cost,
                               &Estimate::flojoist_two_r19_cost,        &Estimate::flojoist_two_wood_cost,
                               &Estimate::flojoist_two_labor_cost};
// On a ceiling the first insulation is R19, and the second is the custom kind chosen with Option4.
const area_fields ceiling_one = {&Estimate::ceiling_one_joists,
                                 &Estimate::ceiling_one_total_feet,
                                 &Estimate::ceiling_one_insulation_sqft,
                                 &Estimate::ceiling_one_r19_cost,
                                 &Estimate::ceiling_one_other_insulation_cost,
                                 &Estimate::ceiling_one_wood_cost,
                                 &Estimate::ceiling_one_labor_cost};
const area_fields ceiling_two = {&Estimate::ceiling_two_joists,
                                 &Estimate::ceiling_two_total_feet,
                                 &Estimate::ceiling_two_insulation_sqft,
                                 &Estimate::ceiling_two_r19_cost,
                                 &Estimate::ceiling_two_other_insulation_cost,
                                 &Estimate::ceiling_two_wood_cost,
                                 &Estimate::ceiling_two_labor_cost};

// Writes value into all seven fields of the area through the member pointers. Tests use 5, so any
// figure the window writes or zeroes shows up as a change.
void fill_area(const area_fields& a, float value) {
    for (float Estimate::*f : {a.joists, a.total_feet, a.insulation_sqft, a.first_insulation, a.second_insulation,
                               a.wood_cost, a.labor_cost})
        record().*f = value;
}

// Checks that all seven fields still hold value, which proves a step left that area alone.
void expect_area(const area_fields& a, float value) {
    for (float Estimate::*f : {a.joists, a.total_feet, a.insulation_sqft, a.first_insulation, a.second_insulation,
                               a.wood_cost, a.labor_cost})
        QCOMPARE(record().*f, value);
}

// The examples' columns: options to click, the three inputs, the question's answer, the stored figures, the texts.
void add_joist_columns() {
    // The column order must match the << order in every row: options, length, width, spacing,
    // question as an int from Question, area_two, the five stored figures, then the six shown
    // texts. Wood and labour costs have no column; check_joist_example derives them from
    // total_feet.
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<int>("question");
    QTest::addColumn<bool>("area_two");
    QTest::addColumn<float>("joists");
    QTest::addColumn<float>("total_feet");
    QTest::addColumn<float>("sqft");
    QTest::addColumn<float>("first_insulation");
    QTest::addColumn<float>("second_insulation");
    QTest::addColumn<QStringList>("shown");
}

// What tells the two joist windows apart in their worked examples.
struct joist_window {
    // Object name passed to open(), as Latin-1 bytes.
    const char* name;
    // These refer to the namespace-scope area_fields constants; a joist_window is only built as a
    // temporary argument, so they outlive it.
    const area_fields& one;
    const area_fields& two;
    // The window's include flag in the record; every example expects it set to 1 after Calculate.
    int16_t Estimate::*included;
    // Expected question text; caption is the title expected on that box.
    const QString& question;
    QString caption;
    // Reads the window's six output boxes in panel order, top to bottom.
    QStringList (*outputs)(CalculatorFrame&);
};

// One row of add_joist_columns() through the window; the other area's figures stay as they were.
void check_joist_example(test_support::ProgramFixture& fx, const joist_window& j) {
    QFETCH(QString, options);
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QString, spacing);
    QFETCH(int, question);
    QFETCH(bool, area_two);
    QFETCH(float, joists);
    QFETCH(float, total_feet);
    QFETCH(float, sqft);
    QFETCH(float, first_insulation);
    QFETCH(float, second_insulation);
    QFETCH(QStringList, shown);
    // Prices go in before open(), because the window fills its price boxes from the table when it
    // opens; insulation_rate_box shows this by reading .50 right after opening.
    set_joist_prices();
    // a is the area the row calculates. The other area is preset to 5 as well and must still hold
    // 5 at the end.
    const area_fields& a = area_two ? j.two : j.one;
    fill_area(area_two ? j.one : j.two, 5);
    // Presetting 5 makes every expected 0, such as the unused insulation cost, a real write rather
    // than a leftover default.
    fill_area(a, 5);
    CalculatorFrame& w = open(QString::fromLatin1(j.name));
    click_all(w, options);
    // text1, text2 and text3 take length, width and spacing. An empty string leaves the box empty,
    // as in the nothing-but-a-spacing row.
    type_all(w, {{"text1", length}, {"text2", width}, {"text3", spacing}});
    calculate_answering(fx, w, Question(question), j.question, j.caption);
    const Estimate& e = record();
    QCOMPARE(e.*j.included, int16_t(1));
    QCOMPARE(e.*a.joists, joists);
    QCOMPARE(e.*a.total_feet, total_feet);
    QCOMPARE(e.*a.insulation_sqft, sqft);
    QCOMPARE(e.*a.first_insulation, first_insulation);
    QCOMPARE(e.*a.second_insulation, second_insulation);
    // Wood and labour costs follow from the stored feet and the prices set above. In the first
    // floor row, 92 × 1.5 = 138 and 92 × 0.75 = 69.
    QCOMPARE(e.*a.wood_cost, single(total_feet * 1.5));
    QCOMPARE(e.*a.labor_cost, single(total_feet * 0.75));
    expect_area(area_two ? j.one : j.two, 5);
    // Shown texts are rounded figures: 8.5 joists show as 9, and labour of 91.5 shows as $92.
    QCOMPARE(j.outputs(w), shown);
}

} // namespace

// Floor joist window, opened as flojoist. Option1 (Yes) is the default; Option2 turns the joists
// across the length. Option3, Option4 and Option5 pick R11, R19 or no insulation, and Option6 and
// Option7 pick area one or two.
class TestFlojoist : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    // Joists = width × 12 / spacing + 1 (across: length in place of width). Each joist is as long
    // as the other side, and two rims are as long as the side the joists spread over. Across: 30 ×
    // 12 / 16 + 1 = 23.5, and 23.5 × 14 + 2 × 30 = 389 feet. Yes doubles the count only: at 20.5
    // by 10, 6 joists become 12, but the feet stay 6 × 20.5 + 20 = 143.
    void worked_examples_data() {
        add_joist_columns();
        // 12 × 10 / 24 + 1 joists 12 feet long and two 10-foot rims; 120 square feet of R11.
        QTest::newRow("parallel, R11") << ""
                                       << "12"
                                       << "10"
                                       << "24" << int(not_asked) << false << 6.0f << 92.0f << 120.0f << 60.0f << 0.0f
                                       << QStringList{"6", "92", "120", "$138", "$69", "$60"};
        // 8.5 joists, kept with the fraction.
        QTest::newRow("16-inch spacing") << ""
                                         << "12"
                                         << "10"
                                         << "16" << int(not_asked) << false << 8.5f << 122.0f << 120.0f << 60.0f << 0.0f
                                         << QStringList{"9", "122", "120", "$183", "$92", "$60"};
        // Across the length: 12 × 30 / 16 + 1 = 23.5 joists 14 feet long and two 30-foot rims; asked, and No.
        QTest::newRow("across, R19, answered No")
            << "Option2 Option4"
            << "30"
            << "14"
            << "16" << int(answered_no) << false << 23.5f << 389.0f << 420.0f << 0.0f << 336.0f
            << QStringList{"24", "389", "420", "$584", "$292", "$336"};
        // Yes doubles the joists and leaves the feet.
        QTest::newRow("20.5 feet, answered Yes")
            << ""
            << "20.5"
            << "10"
            << "24" << int(answered_yes) << false << 12.0f << 143.0f << 205.0f << 102.5f << 0.0f
            << QStringList{"12", "143", "205", "$215", "$107", "$103"};
        // Neither side is above 20 feet, so no question: 20 × 12 / 12 + 1 = 21 joists × 20 + two
        // 20-foot rims = 460 feet, and 400 square feet at .50 = $200. With the 20.5 row, this puts
        // the question's limit between 20 and 20.5 feet.
        QTest::newRow("20 by 20 asks nothing") << ""
                                               << "20"
                                               << "20"
                                               << "12" << int(not_asked) << false << 21.0f << 460.0f << 400.0f << 200.0f
                                               << 0.0f << QStringList{"21", "460", "400", "$690", "$345", "$200"};
        // No insulation: no area, no cost, and the cost box keeps the blank the "None" click left.
        QTest::newRow("none") << "Option5"
                              << "12"
                              << "10"
                              << "24" << int(not_asked) << false << 6.0f << 92.0f << 0.0f << 0.0f << 0.0f
                              << QStringList{"6", "92", "", "$138", "$69", " "};
        // Blank length and width count as 0: 0 / 12 + 1 = 1 joist and 0 feet. Zero figures show as
        // empty boxes, and zero costs as a bare $.
        QTest::newRow("nothing but a spacing") << ""
                                               << ""
                                               << ""
                                               << "12" << int(not_asked) << false << 1.0f << 0.0f << 0.0f << 0.0f
                                               << 0.0f << QStringList{"1", "", "", "$", "$", ""};
        // Option7 stores the 16-inch row's figures in area two, and area one must keep its 5s.
        QTest::newRow("area two") << "Option7"
                                  << "12"
                                  << "10"
                                  << "16" << int(not_asked) << true << 8.5f << 122.0f << 120.0f << 60.0f << 0.0f
                                  << QStringList{"9", "122", "120", "$183", "$92", "$60"};
    }
    // Floor rows run with the floor area fields, the floor question and Floor joist as that box's
    // title.
    void worked_examples() {
        check_joist_example(*fx, {"flojoist", floor_one, floor_two, &Estimate::flojoist_included, floor_question,
                                  QStringLiteral("Floor joist"), floor_outputs});
    }

    // 15 and 16.5 are not among 12, 16 or 24, and a blank spacing is refused too.
    void spacing_refusal_data() {
        QTest::addColumn<QString>("spacing");
        QTest::newRow("15") << "15";
        QTest::newRow("16.5") << "16.5";
        QTest::newRow("blank") << "";
    }
    // Refused before the question: nothing but the include flag and the typed prices is stored, and the
    // Functions item is marked all the same.
    void spacing_refusal() {
        QFETCH(QString, spacing);
        fx->use_sample_cost_file();
        // The main window is shown because the test reads its checkflrjoist action after Exit.
        main_window& main = main_window::show_it();
        set_joist_prices();
        fill_area(floor_one, 5);
        CalculatorFrame& w = open(QStringLiteral("flojoist"));
        // Text4 is the wood price box; 2.25 must reach the table even though the calculation is
        // refused.
        type_all(w, {{"text1", "30"}, {"text2", "14"}, {"text3", spacing}, {"Text4", "2.25"}});
        expect_spacing_refusal(*fx, w, QStringLiteral("Joist spacing is incorrect. Use 12, 16 or 24."));
        QCOMPARE(record().flojoist_included, int16_t(1));
        QCOMPARE(table().cost_wood_floor_joist_per_foot, 2.25);
        expect_area(floor_one, 5);
        // No output box is written; all six stay empty.
        QCOMPARE(floor_outputs(w), (QStringList{"", "", "", "", "", ""}));
        // Unchecked first, so a checked item after Exit can only come from the window's Exit.
        test_support::find_control<QAction>(main, "checkflrjoist")->setChecked(false);
        click(w, exit_button);
        QVERIFY(test_support::find_control<QAction>(main, "checkflrjoist")->isChecked());
    }

    // The question comes before the rest of the step: a total too large for the record is told after it, by the
    // error trap, and the results and the focus stay where they were.
    void question_before_the_trap() {
        set_joist_prices();
        CalculatorFrame& w = open(QStringLiteral("flojoist"));
        // 1e38 fits in a float, but 8.5 joists of that length do not: the total passes the largest
        // float, about 3.4e38. A length above 20 asks the question first.
        type_all(w, {{"text1", "1e38"}, {"text2", "10"}, {"text3", "16"}});
        // Yes answers the question and OK answers the error box that follows; they are queued in
        // the order the boxes appear.
        fx->doubles.messages.expect(Answer::yes);
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(fx->doubles.messages.shown[0].text, floor_question);
        QCOMPARE(fx->doubles.messages.shown[0].buttons, Buttons::yes_no);
        QCOMPARE(fx->doubles.messages.shown[1].text,
                 QStringLiteral("Some important fields are blank, cannot calculate."));
        QCOMPARE(fx->doubles.messages.shown[1].icon, Icon::critical);
        // None of the six output boxes is written.
        QCOMPARE(floor_outputs(w), QStringList(6, QString()));
        // After the error, focus is back on Calculate.
        QCOMPARE(w.focusWidget(), control(w, calculate_button));
    }

    // The rate box follows the insulation chosen, and a rate typed there is the one used and kept.
    void insulation_rate_box() {
        set_joist_prices();
        CalculatorFrame& w = open(QStringLiteral("flojoist"));
        // The window opens on R11, so the rate box shows the table's .50.
        QCOMPARE(text(w, "Text11"), QStringLiteral(".50"));
        choose(w, "Option4");
        QCOMPARE(text(w, "Text11"), QStringLiteral(".80"));
        // Typing .9 into Text11 while R19 is chosen replaces the .80 for this calculation, and .9
        // is stored as the R19 rate.
        type_all(w, {{"text1", "12"}, {"text2", "10"}, {"text3", "24"}, {"Text11", ".9"}});
        click(w, calculate_button);
        QCOMPARE(table().insulat_cost_r19_per_sqft, 0.9f);
        QCOMPARE(table().insulat_cost_r11_per_sqft, 0.5f);
        // 120 square feet × 0.9 = 108, shown as $108.
        QCOMPARE(record().flojoist_one_r19_cost, single(120 * double(0.9f)));
        QCOMPARE(text(w, "Text13"), QStringLiteral("$108"));
        // "None" blanks the insulation results and leaves the rate box as it stands.
        choose(w, "Option5");
        // None blanks both insulation result boxes to a single space.
        QCOMPARE(texts(w, {"Text12", "Text13"}), (QStringList{" ", " "}));
        QCOMPARE(text(w, "Text11"), QStringLiteral(".9"));
        choose(w, "Option3");
        QCOMPARE(text(w, "Text11"), QStringLiteral(".50"));
        // A rate of 0 costs nothing, and the cost box keeps what it showed.
        type(w, "Text13", "kept");
        type(w, "Text11", "0");
        click(w, calculate_button);
        // Both costs are 0: the calculation also zeroes the R19 cost stored by the earlier R19
        // calculation.
        QCOMPARE(record().flojoist_one_r11_cost, 0.0f);
        QCOMPARE(record().flojoist_one_r19_cost, 0.0f);
        QCOMPARE(text(w, "Text13"), QStringLiteral("kept"));
    }

    // A part's choice blanks the inputs and results and names the part; the record keeps both parts.
    void switching_parts() {
        set_joist_prices();
        CalculatorFrame& w = open(QStringLiteral("flojoist"));
        // Text10 names the area being worked on.
        QCOMPARE(text(w, "Text10"), QStringLiteral("Floor joist one"));
        type_all(w, {{"text1", "12"}, {"text2", "10"}, {"text3", "24"}});
        click(w, calculate_button);
        choose(w, "Option7");
        QCOMPARE(text(w, "Text10"), QStringLiteral("Floor joist two"));
        // After the switch, inputs and results show a single space, not empty text.
        for (const char* box : {"text1", "text2", "text3", "text6", "text7", "Text8", "text9", "Text12", "Text13"})
            QCOMPARE(text(w, box), QStringLiteral(" "));
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        // Area one's 6 joists from the first calculation survive the switch.
        QCOMPARE(record().flojoist_one_joists, 6.0f);
        type_all(w, {{"text1", "12"}, {"text2", "10"}, {"text3", "16"}});
        click(w, calculate_button);
        QCOMPARE(record().flojoist_two_joists, 8.5f);
        QCOMPARE(record().flojoist_one_joists, 6.0f);
        // Clear keeps area two chosen and named.
        click(w, clear_button);
        QVERIFY(w.chosen("Option7"));
        QCOMPARE(text(w, "Text10"), QStringLiteral("Floor joist two"));
        // Back in area one, area two's 8.5 joists are still in the record.
        choose(w, "Option6");
        QCOMPARE(text(w, "Text10"), QStringLiteral("Floor joist one"));
        QCOMPARE(record().flojoist_two_joists, 8.5f);
    }

    // Enter moves focus along the options: from Option1 to Option3, then to the wood price box
    // Text4, with both options still chosen.
    void enter_on_the_options() {
        CalculatorFrame& w = open(QStringLiteral("flojoist"));
        control(w, "Option1")->setFocus();
        press_enter(control(w, "Option1"));
        QCOMPARE(w.focusWidget(), control(w, "Option3"));
        press_enter(control(w, "Option3"));
        QCOMPARE(w.focusWidget(), control(w, "Text4"));
        QVERIFY(w.chosen("Option1"));
        QVERIFY(w.chosen("Option3"));
    }

    // Exit stores no price; the window opens again on part one, "Yes" and "R11", whatever was stored.
    void exit_and_reopen() {
        set_joist_prices();
        CalculatorFrame& first = open(QStringLiteral("flojoist"));
        // Area two, across and R19 are chosen before calculating, so the reopen checks show none
        // of them is kept.
        click_all(first, "Option7 Option2 Option4");
        type_all(first, {{"text1", "12"}, {"text2", "10"}, {"text3", "24"}});
        click(first, calculate_button);
        // Text5 is the labour price; Exit must not store this 3.
        type(first, "Text5", "3");
        click(first, exit_button);
        QCOMPARE(table().cost_wood_floor_joist_labor_per_foot, 0.75);
        test_support::flush_deleted_windows();
        CalculatorFrame& second = open(QStringLiteral("flojoist"));
        // Option1, Option3 and Option6 are the choices on open.
        for (const char* option : {"Option1", "Option3", "Option6"})
            QVERIFY2(second.chosen(option), option);
        QCOMPARE(text(second, "Text10"), QStringLiteral("Floor joist one"));
        QCOMPARE(text(second, "Text11"), QStringLiteral(".50"));
        // Results start empty, not with the first window's figures.
        QCOMPARE(text(second, "text6"), QString());
    }
};

// Ceiling joist window, opened as ceiling. Option3 and Option4 pick R19 or other insulation, and
// Option5 and Option6 pick area one or two.
class TestCeiling : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    // Ceiling joists = side × 12 / spacing with no + 1; otherwise the arithmetic matches the
    // floor's. So 10 × 12 / 24 = 5, and 5 × 12 + two 10-foot rims = 80 feet. A blank width across
    // gives 12 × 12 / 24 = 6 joists of 0 feet plus two 12-foot rims = 24 feet, and no area. R19
    // costs .80 a square foot and other insulation .60.
    void worked_examples_data() {
        add_joist_columns();
        // Area two, across: 12 × 24 / 16 = 18 joists 12 feet long and two 24-foot rims; 288 square feet of R19.
        QTest::newRow("area two, across, answered No")
            << "Option6 Option2"
            << "24"
            << "12"
            << "16" << int(answered_no) << true << 18.0f << 264.0f << 288.0f << 230.4f << 0.0f
            << QStringList{"18", "264", "288", "$396", "$198", "$230"};
        // No joist beyond the spacings: 5 where a floor has 6.
        QTest::newRow("parallel, R19") << ""
                                       << "12"
                                       << "10"
                                       << "24" << int(not_asked) << false << 5.0f << 80.0f << 120.0f << 96.0f << 0.0f
                                       << QStringList{"5", "80", "120", "$120", "$60", "$96"};
        // 10 × 12 / 16 = 7.5 joists, shown as 8. Feet are 7.5 × 12 + 20 = 110, giving $165 of wood
        // and $82.50 of labour shown as $83.
        QTest::newRow("7.5 joists") << ""
                                    << "12"
                                    << "10"
                                    << "16" << int(not_asked) << false << 7.5f << 110.0f << 120.0f << 96.0f << 0.0f
                                    << QStringList{"8", "110", "120", "$165", "$83", "$96"};
        // A length above 20 feet asks the question. Yes doubles 5 joists to 10, while the feet
        // stay 5 × 21 + 20 = 125.
        QTest::newRow("21 feet, answered Yes")
            << ""
            << "21"
            << "10"
            << "24" << int(answered_yes) << false << 10.0f << 125.0f << 210.0f << 168.0f << 0.0f
            << QStringList{"10", "125", "210", "$188", "$94", "$168"};
        // Option4 puts 120 × .60 = $72 in the other-insulation cost and leaves the R19 cost at 0.
        QTest::newRow("other insulation") << "Option4"
                                          << "12"
                                          << "10"
                                          << "24" << int(not_asked) << false << 5.0f << 80.0f << 120.0f << 0.0f << 72.0f
                                          << QStringList{"5", "80", "120", "$120", "$60", "$72"};
        // The same in area two, selected with Option6.
        QTest::newRow("other insulation, area two") << "Option6 Option4"
                                                    << "12"
                                                    << "10"
                                                    << "24" << int(not_asked) << true << 5.0f << 80.0f << 120.0f << 0.0f
                                                    << 72.0f << QStringList{"5", "80", "120", "$120", "$60", "$72"};
        // No area: no insulation cost, and the cost box keeps its text (empty at load).
        QTest::newRow("no width") << "Option2"
                                  << "12"
                                  << ""
                                  << "24" << int(not_asked) << false << 6.0f << 24.0f << 0.0f << 0.0f << 0.0f
                                  << QStringList{"6", "24", "", "$36", "$18", ""};
    }
    // Ceiling rows use the ceiling fields, the ceiling question and Ceiling joist as that box's
    // title.
    void worked_examples() {
        check_joist_example(*fx, {"ceiling", ceiling_one, ceiling_two, &Estimate::ceiling_included, ceiling_question,
                                  QStringLiteral("Ceiling joist"), ceiling_outputs});
    }

    // The wood and labour prices typed are stored before the spacing is checked.
    void spacing_refusal() {
        set_joist_prices();
        fill_area(ceiling_one, 5);
        CalculatorFrame& w = open(QStringLiteral("ceiling"));
        // Spacing 20 is refused. Text4 and Text5 are the wood and labour price boxes.
        type_all(w, {{"text1", "30"}, {"text2", "12"}, {"text3", "20"}, {"Text4", "1.95"}, {"Text5", ".85"}});
        expect_spacing_refusal(*fx, w, QStringLiteral("Joist spacing is incorrect. Use 12, 16 or 24."));
        QCOMPARE(record().ceiling_included, int16_t(1));
        QCOMPARE(table().cost_wood_ceiling_joist_per_foot, 1.95);
        QCOMPARE(table().cost_wood_ceiling_joist_labor_per_foot, 0.85);
        expect_area(ceiling_one, 5);
    }

    // "Other" shows the custom insulation's name (all six characters) and rate; "R19" hides the name.
    void insulation_choices() {
        set_joist_prices();
        CalculatorFrame& w = open(QStringLiteral("ceiling"));
        // On the ceiling window the rate sits in Text12; at open it shows R19's .80.
        QVERIFY(box(w, "Text11")->isVisible());
        QCOMPARE(text(w, "Text12"), QStringLiteral(".80"));
        // Focus starts on text1, so the jump to Text4 after choosing Other can be seen.
        control(w, "text1")->setFocus();
        choose(w, "Option4");
        QVERIFY(box(w, "Text11")->isVisible());
        // The custom name comes back padded to six characters.
        QCOMPARE(text(w, "Text11"), QStringLiteral("R30   "));
        QCOMPARE(text(w, "Text12"), QStringLiteral(".60"));
        QCOMPARE(w.focusWidget(), control(w, "Text4"));
        choose(w, "Option3");
        QVERIFY(!box(w, "Text11")->isVisible());
        QCOMPARE(text(w, "Text12"), QStringLiteral(".80"));
    }

    // A rate typed in either area goes to the insulation chosen; a name typed for the custom insulation is kept,
    // one the window blanked is not.
    void typed_rates_and_name() {
        set_joist_prices();
        CalculatorFrame& w = open(QStringLiteral("ceiling"));
        // Area two is used, so the test also shows that a rate typed there reaches the shared
        // table.
        choose(w, "Option6");
        type_all(w, {{"text1", "12"}, {"text2", "10"}, {"text3", "24"}, {"Text12", ".85"}});
        click(w, calculate_button);
        QCOMPARE(table().insulat_cost_r19_per_sqft, 0.85f);
        // 120 × the stored 0.85 rate.
        QCOMPARE(record().ceiling_two_r19_cost, single(120 * double(0.85f)));

        choose(w, "Option4");
        type_all(w, {{"Text11", "R38"}, {"Text12", ".65"}});
        click(w, calculate_button);
        QCOMPARE(table().insulat_cost_custom_per_sqft, 0.65f);
        // The typed name is stored padded to six characters.
        QCOMPARE(table().insulat_cost_custom_name.text(), QStringLiteral("R38   "));
        // 120 × .65 = 78 goes to the other-insulation cost, and the calculation zeroes the R19
        // cost from before.
        QCOMPARE(record().ceiling_two_other_insulation_cost, 78.0f);
        QCOMPARE(record().ceiling_two_r19_cost, 0.0f);

        // Switching to area one and back leaves the name box blank. Calculating with it blank
        // keeps the stored R38.
        choose(w, "Option5");
        choose(w, "Option6");
        QCOMPARE(text(w, "Text11"), QStringLiteral(" "));
        type_all(w, {{"text1", "12"}, {"text2", "10"}, {"text3", "24"}});
        click(w, calculate_button);
        QCOMPARE(table().insulat_cost_custom_name.text(), QStringLiteral("R38   "));
    }

    // Area one keeps the name and the insulation results; area two blanks them. Clear keeps the name and options.
    void switching_parts_and_clear() {
        set_joist_prices();
        CalculatorFrame& w = open(QStringLiteral("ceiling"));
        // Other is chosen, so the name box Text11 takes part.
        choose(w, "Option4");
        type_all(w, {{"text1", "12"}, {"text2", "10"}, {"text3", "24"}});
        click(w, calculate_button);
        choose(w, "Option6");
        QCOMPARE(text(w, "Text10"), QStringLiteral("Ceiling joist two"));
        for (const char* box :
             {"text1", "text2", "text3", "text6", "text7", "Text8", "text9", "Text11", "Text13", "text14"})
            QCOMPARE(text(w, box), QStringLiteral(" "));
        // Area two's calculation with the name R49: 120 square feet at .60 = $72.
        type_all(w, {{"text1", "12"}, {"text2", "10"}, {"text3", "24"}, {"Text11", "R49"}});
        click(w, calculate_button);
        choose(w, "Option5");
        QCOMPARE(text(w, "Text10"), QStringLiteral("Ceiling joist one"));
        for (const char* box : {"text1", "text2", "text3", "text6", "text7", "Text8", "text9"})
            QCOMPARE(text(w, box), QStringLiteral(" "));
        // Back in area one, the inputs are blank, but the name and area two's insulation results
        // are still shown.
        QCOMPARE(texts(w, {"Text11", "Text13", "text14"}), (QStringList{"R49", "120", "$72"}));
        click(w, clear_button);
        // Clear blanks the insulation results but keeps the name R49.
        QCOMPARE(texts(w, {"Text11", "Text13", "text14"}), (QStringList{"R49", " ", " "}));
        QVERIFY(w.chosen("Option4"));
        QVERIFY(w.chosen("Option5"));
        QCOMPARE(w.focusWidget(), control(w, "text1"));
    }

    // Enter on Yes goes to R19; on No or R19 it goes to the wood price box; on Other focus stays
    // put.
    void enter_on_the_options_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("Yes") << "Option1"
                             << "Option3";
        QTest::newRow("No") << "Option2"
                            << "Text4";
        QTest::newRow("R19") << "Option3"
                             << "Text4";
        QTest::newRow("Other") << "Option4"
                               << "Option4";
    }
    void enter_on_the_options() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        CalculatorFrame& w = open(QStringLiteral("ceiling"));
        // Object names are converted to Latin-1 bytes for control().
        control(w, from.toLatin1())->setFocus();
        press_enter(control(w, from.toLatin1()));
        QCOMPARE(w.focusWidget()->objectName(), to);
    }
};

// Wood wall window, opened as woodwall. Option3 and Option4 pick 2x4 or 2x6 walls, and Option2
// turns insulation off; each size stores its own figures and prices.
class TestWoodwall : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    // Studs = length × 12 divided by one less than the spacing, plus 2; the row with plates,
    // windows and doors adds 7 more: 240 / 15 + 7 + 2 = 25. Wood length = studs × height + plates
    // × length, e.g. 25 × 8 + 3 × 20 = 260. Insulation covers length × height with no openings
    // taken off: 20 × 8 = 160 at .50 = $80.
    void worked_examples_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("typed"); // length, height, spacing, plates, windows, doors
        QTest::addColumn<float>("studs");
        QTest::addColumn<float>("plate_length");
        QTest::addColumn<float>("wood_length");
        QTest::addColumn<float>("sqft");
        QTest::addColumn<float>("insulation_cost");
        QTest::addColumn<QStringList>("shown");
        // 12 × 20 / 15 + 7 + 2 = 25 studs 8 feet long, 60 feet of plate; 160 square feet of R11 at .50.
        QTest::newRow("2x4, with openings")
            << "" << QStringList{"20", "8", "16", "3", "2", "1"} << 25.0f << 60.0f << 260.0f << 160.0f << 80.0f
            << QStringList{"25", "8", "60", "260", "$130", "$91", "160", "$80"};
        // At 24-inch spacing the divisor is 23: 276 / 23 + 2 = 14 studs × 8 = 112 feet, with $56
        // of wood and $39.20 of labour shown as $39.
        QTest::newRow("24-inch spacing") << "" << QStringList{"23", "8", "24", "", "", ""} << 14.0f << 0.0f << 112.0f
                                         << 184.0f << 92.0f
                                         << QStringList{"14", "8", "", "112", "$56", "$39", "184", "$92"};
        // 120 / 15 + 2 = 10 studs; 11 feet gives 132 / 15 + 2 = 10.8.
        QTest::newRow("10 feet") << "" << QStringList{"10", "8", "16", "", "", ""} << 10.0f << 0.0f << 80.0f << 80.0f
                                 << 40.0f << QStringList{"10", "8", "", "80", "$40", "$28", "80", "$40"};
        // 10.8 studs, kept with the fraction.
        QTest::newRow("11 feet") << "" << QStringList{"11", "8", "16", "", "", ""} << 10.8f << 0.0f << 86.4f << 88.0f
                                 << 44.0f << QStringList{"11", "8", "", "86", "$43", "$30", "88", "$44"};
        // A height of 8.5 shows as 9; 10 studs × 8.5 + 2 plates × 10 = 105 feet.
        QTest::newRow("8.5 feet high") << "" << QStringList{"10", "8.5", "16", "2", "", ""} << 10.0f << 20.0f << 105.0f
                                       << 85.0f << 42.5f
                                       << QStringList{"10", "9", "20", "105", "$53", "$37", "85", "$43"};
        // No insulation: nothing stored and both insulation boxes blanked.
        QTest::newRow("no insulation") << "Option2" << QStringList{"20", "8", "16", "3", "2", "1"} << 25.0f << 60.0f
                                       << 260.0f << 0.0f << 0.0f
                                       << QStringList{"25", "8", "60", "260", "$130", "$91", " ", " "};
    }
    void worked_examples() {
        QFETCH(QString, options);
        QFETCH(QStringList, typed);
        QFETCH(float, studs);
        QFETCH(float, plate_length);
        QFETCH(float, wood_length);
        QFETCH(float, sqft);
        QFETCH(float, insulation_cost);
        QFETCH(QStringList, shown);
        // The 2x6 figures are preset to 5 so the 2x4 calculation can be shown to leave them.
        record().woodwall_2x6_studs = 5;
        record().woodwall_2x6_stud_length = 5;
        CalculatorFrame& w = open(QStringLiteral("woodwall"));
        click_all(w, options);
        // Typed one by one, because the row keeps the six inputs as a list.
        const char* inputs[] = {"text1", "text2", "text3", "Text4", "Text5", "text6"};
        for (int k = 0; k < 6; ++k)
            type(w, inputs[k], typed[k]);
        // Wood price .5, labour .35 and insulation rate .5 for every row.
        type_all(w, {{"text7", ".5"}, {"Text8", ".35"}, {"Text15", ".5"}});
        click(w, calculate_button);
        const Estimate& e = record();
        QCOMPARE(e.woodwall_included, int16_t(1));
        // 2x4 stores the typed height in shared_height_feet.
        QCOMPARE(e.shared_height_feet, float(typed[1].toDouble()));
        QCOMPARE(e.woodwall_2x4_studs, studs);
        QCOMPARE(e.woodwall_2x4_plate_length, plate_length);
        QCOMPARE(e.woodwall_2x4_wood_length, wood_length);
        // Costs follow from the wood length: 260 × 0.5 = 130 and 260 × 0.35 = 91.
        QCOMPARE(e.woodwall_2x4_wood_cost, single(double(wood_length) * 0.5));
        QCOMPARE(e.woodwall_2x4_labor_cost, single(double(wood_length) * 0.35));
        QCOMPARE(e.woodwall_2x4_insulation_sqft, sqft);
        QCOMPARE(e.woodwall_2x4_insulation_cost, insulation_cost);
        QCOMPARE(table().cost_wood_2x4_wall_per_foot, 0.5);
        QCOMPARE(table().cost_wood_2x4_wall_labor_per_foot, 0.35);
        QCOMPARE(table().insulat_cost_r11_per_sqft, 0.5f);
        QCOMPARE(e.woodwall_2x6_studs, 5.0f);
        QCOMPARE(e.woodwall_2x6_stud_length, 5.0f);
        QCOMPARE(texts(w, {"text9", "Text10", "Text11", "Text12", "Text13", "text14", "Text17", "Text18"}), shown);
    }

    // 2x6 walls keep their own figures and prices; the 2x4 stud length, which the totals list, stays.
    void two_by_six() {
        // 2x4 figures and prices are preset to prove the 2x6 calculation leaves them.
        record().shared_height_feet = 9;
        record().woodwall_2x4_studs = 5;
        table().cost_wood_2x4_wall_per_foot = 0.4;
        table().cost_wood_2x6_wall_per_foot = 0.7;
        table().cost_wood_2x6_wall_labor_per_foot = 0.45;
        table().insulat_cost_r11_per_sqft = 0.5f;
        table().insulat_cost_r19_per_sqft = 0.75f;
        CalculatorFrame& w = open(QStringLiteral("woodwall"));
        // Typed before the switch, to see that choosing 2x6 blanks it.
        type(w, "text1", "5");
        choose(w, "Option4");
        QCOMPARE(findChild_label21(w), QStringLiteral("2x6 Walls"));
        // Choosing 2x6 loads the 2x6 wood and labour prices and R19's .75 into the rate boxes.
        QCOMPARE(texts(w, {"text7", "Text8", "Text15"}), (QStringList{".70", ".45", ".75"}));
        QCOMPARE(text(w, "text1"), QStringLiteral(" "));
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        type_all(w, {{"text1", "20"}, {"text2", "8"}, {"text3", "16"}, {"Text4", "3"}, {"Text5", "2"}, {"text6", "1"}});
        // The wood price is raised to .80 for this calculation: 260 feet × .8 = 208, and
        // insulation is 160 × .75 = 120.
        type(w, "text7", ".8");
        click(w, calculate_button);
        const Estimate& e = record();
        QCOMPARE(e.woodwall_2x6_studs, 25.0f);
        QCOMPARE(e.woodwall_2x6_stud_length, 8.0f);
        QCOMPARE(e.woodwall_2x6_wood_length, 260.0f);
        QCOMPARE(e.woodwall_2x6_wood_cost, 208.0f);
        QCOMPARE(e.woodwall_2x6_insulation_cost, 120.0f);
        QCOMPARE(table().cost_wood_2x6_wall_per_foot, 0.8);
        // shared_height_feet keeps 9 although 8 was typed, so the 2x6 calculation does not store
        // the height.
        QCOMPARE(e.shared_height_feet, 9.0f);
        QCOMPARE(e.woodwall_2x4_studs, 5.0f);
        QCOMPARE(table().cost_wood_2x4_wall_per_foot, 0.4);
        QCOMPARE(table().insulat_cost_r11_per_sqft, 0.5f);
    }

    // 2x6 blanks every input and result; 2x4 leaves the insulation results as they were.
    void switching_sizes() {
        CalculatorFrame& w = open(QStringLiteral("woodwall"));
        // A 2x4 calculation first; choosing 2x6 then blanks all fourteen boxes.
        type_all(w, {{"text1", "20"}, {"text2", "8"}, {"text3", "16"}, {"Text15", ".5"}});
        click(w, calculate_button);
        choose(w, "Option4");
        for (const char* box : {"text1", "text2", "text3", "Text4", "Text5", "text6", "text9", "Text10", "Text11",
                                "Text12", "Text13", "text14", "Text17", "Text18"})
            QCOMPARE(text(w, box), QStringLiteral(" "));
        type_all(w, {{"text1", "20"}, {"text2", "8"}, {"text3", "16"}, {"Text15", ".5"}});
        click(w, calculate_button);
        // Back on 2x4, inputs and results are blank, but the 2x6 insulation results (160 at .50 =
        // $80) stay and the rate box shows .50.
        choose(w, "Option3");
        QCOMPARE(findChild_label21(w), QStringLiteral("2x4 Walls"));
        QCOMPARE(texts(w, {"text1", "text9", "Text17", "Text18"}), (QStringList{" ", " ", "160", "$80"}));
        QCOMPARE(text(w, "Text15"), QStringLiteral(".50"));
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        // Clear blanks the insulation results and keeps 2x4 chosen.
        click(w, clear_button);
        QCOMPARE(texts(w, {"Text17", "Text18"}), (QStringList{" ", " "}));
        QVERIFY(w.chosen("Option3"));
    }

    void spacing_refusal_data() {
        QTest::addColumn<QString>("spacing");
        // Only 16 and 24 are accepted, so 12, which the joist windows allow, is refused here.
        QTest::newRow("12") << "12";
        QTest::newRow("blank") << "";
    }
    // The height and the three prices are stored before the spacing is checked; nothing else.
    void spacing_refusal() {
        QFETCH(QString, spacing);
        record().woodwall_2x4_studs = 5;
        CalculatorFrame& w = open(QStringLiteral("woodwall"));
        type_all(
            w,
            {{"text1", "20"}, {"text2", "9"}, {"text3", spacing}, {"text7", ".6"}, {"Text8", ".3"}, {"Text15", ".45"}});
        // Focus starts on text1, so the move to the spacing box text3 after the refusal can be
        // seen.
        control(w, "text1")->setFocus();
        expect_spacing_refusal(*fx, w, QStringLiteral("Stud spacing is incorrect. Use 16 or 24."));
        QCOMPARE(w.focusWidget(), control(w, "text3"));
        QCOMPARE(record().woodwall_included, int16_t(1));
        QCOMPARE(record().shared_height_feet, 9.0f);
        QCOMPARE(table().cost_wood_2x4_wall_per_foot, 0.6);
        QCOMPARE(table().cost_wood_2x4_wall_labor_per_foot, 0.3);
        QCOMPARE(table().insulat_cost_r11_per_sqft, 0.45f);
        QCOMPARE(record().woodwall_2x4_studs, 5.0f);
        // The wood length is still 0, so no wall figure was computed.
        QCOMPARE(record().woodwall_2x4_wood_length, 0.0f);
    }

    // Enter on Option1 goes to the wood price box text7. Exit after choosing 2x6 stores no 2x6
    // price, and the window reopens on 2x4 and Option1.
    void enter_on_yes_and_reopen() {
        CalculatorFrame& first = open(QStringLiteral("woodwall"));
        control(first, "Option1")->setFocus();
        press_enter(control(first, "Option1"));
        QCOMPARE(first.focusWidget(), control(first, "text7"));
        click_all(first, "Option4 Option2");
        type(first, "text7", "9");
        click(first, exit_button);
        // This price is never set by the test, so 0.0 means the typed 9 was not stored.
        QCOMPARE(table().cost_wood_2x6_wall_per_foot, 0.0);
        test_support::flush_deleted_windows();
        CalculatorFrame& second = open(QStringLiteral("woodwall"));
        QVERIFY(second.chosen("Option3"));
        QVERIFY(second.chosen("Option1"));
        QCOMPARE(findChild_label21(second), QStringLiteral("2x4 Walls"));
    }

private:
    // Label21 shows 2x4 Walls or 2x6 Walls, following the size chosen.
    static QString findChild_label21(CalculatorFrame& w) { return label_named(w, "Label21")->text(); }
};

// Registers each class with the test registry; the .moc include below is needed because Q_OBJECT
// classes are declared in this .cpp file.
REGISTER_TEST(TestFlojoist)
REGISTER_TEST(TestCeiling)
REGISTER_TEST(TestWoodwall)
} // namespace TEST_FILE_SCOPE

#include "test_framing.moc"
