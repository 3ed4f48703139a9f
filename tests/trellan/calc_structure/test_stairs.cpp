#include "tests/support/deck_calc_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/model/estimate_module.h"

#include <QDir>
#include <QLabel>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace calc_test;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;
using Estimate = trellan::deck_estimate;
namespace estimate_module = trellan::estimate_module;

namespace {

const QString trap = QStringLiteral("Some important fields are blank. Estimate cannot be calculated.");
const QString no_height = QStringLiteral("Must input a stair height.");
const QString help_text = QStringLiteral(
    "   After completing the initial inputs, press the calculate button. The number of treads, risers and their "
    "dimensions are calculated.    Adjustments can be made by changing the number of risers, then press the "
    "ADJUST button. Stringer length is the total overall length.");

// Stringers $2.50 (2x10) and $3.25 (2x12) a foot, tread boards $1.50, stair labour $0.50.
void set_prices() {
    table().costform_framing_2x10_wood_per_foot = 2.5f;
    table().costform_framing_2x12_wood_per_foot = 3.25f;
    table().cost2_decking_wood_per_foot = 1.5;
    table().costform_stair_labor_per_foot = 0.5f;
}

// What a calculation stores, flags included; the width and stringer count are the boxes' own.
struct stair_figures {
    float length, stringer_feet, tread_feet, boards, wood, labor;
    int16_t flag_2x10, flag_2x12;
};

void fill_figures(float value) {
    Estimate& e = record();
    e.stair_form_stringer_length_feet = e.stair_form_stringer_feet = e.stair_form_tread_feet = value;
    e.stair_form_tread_boards = e.stair_form_wood_cost = e.stair_form_labor_cost = value;
    e.stair_form_2x10_chosen = e.stair_form_2x12_chosen = int16_t(value);
}

QList<float> figures() {
    const Estimate& e = record();
    return {e.stair_form_stringer_length_feet, e.stair_form_stringer_feet,     e.stair_form_tread_feet,
            e.stair_form_tread_boards,         e.stair_form_wood_cost,         e.stair_form_labor_cost,
            float(e.stair_form_2x10_chosen),   float(e.stair_form_2x12_chosen)};
}

void compare_figures(const stair_figures& f) {
    const Estimate& e = record();
    QCOMPARE(e.stair_form_stringer_length_feet, f.length);
    QCOMPARE(e.stair_form_stringer_feet, f.stringer_feet);
    QCOMPARE(e.stair_form_tread_feet, f.tread_feet);
    QCOMPARE(e.stair_form_tread_boards, f.boards);
    QCOMPARE(e.stair_form_wood_cost, f.wood);
    QCOMPARE(e.stair_form_labor_cost, f.labor);
    QCOMPARE(e.stair_form_2x10_chosen, f.flag_2x10);
    QCOMPARE(e.stair_form_2x12_chosen, f.flag_2x12);
}

const QStringList step_boxes = {"Text4", "Text5", "Text6", "Text7", "Text8"};
const QStringList step_controls = {"Label2", "Label3", "Label8", "Label9", "Label10", "Label11", "Label12",
                                   "Text4",  "Text5",  "Text6",  "Text7",  "Text8",   "Command2"};

QStringList shown_texts(CalculatorFrame& w) {
    return texts(w, {"Text4", "Text5", "Text6", "Text7", "Text8", "Text11", "Text12", "Text13", "Text14"});
}

bool all_shown(CalculatorFrame& w, const QStringList& names, bool shown) {
    for (const QString& n : names)
        if (control(w, n.toLatin1().constData())->isVisible() != shown) return false;
    return true;
}

} // namespace

class TestStairs : public test_support::TrellanTestCase {
    Q_OBJECT

    CalculatorFrame& open_stairs() {
        set_prices();
        return open_calculator(test_support::deck_program(), QStringLiteral("stair_form"));
    }

    // The message told once, as a refusal or the trap tells it: critical, OK alone, no title of its own.
    void told_once(const QString& message) {
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, message);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(fx->doubles.messages.shown[0].buttons, Buttons::ok);
        QCOMPARE(fx->doubles.messages.shown[0].title, QString());
    }

private slots:
    // Worked by hand: risers of about 7 inches, H / R high; treads 25 − 2 × riser wide; R − 1 treads of two boards;
    // the stringer over √(H² + run²); wood at the stringer price and $1.50 a tread-board foot; labour on tread and
    // stringer feet alike at the rate the box holds.
    void worked_examples_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("stringers");
        QTest::addColumn<QString>("labor");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<stair_figures>("stored");
        QTest::addColumn<float>("labor_rate");
        // 10 risers of 7 in., 9 treads of 11 in.: run 99 in.; √(70² + 99²) / 12 = 10.10397 ft. a stringer, three
        // of them 30.31192 ft.; 18 boards, 54 ft.: wood 75.78 + 81, labour (54 + 30.31) × .50.
        QTest::newRow("70 inches, 2x10") << "Option1"
                                         << "70"
                                         << "36"
                                         << "3"
                                         << ".50" << QStringList{"10",
                                                                 "7.00 in.",
                                                                 "11.00 in.",
                                                                 "10.10 ft.",
                                                                 "8.25 ft.",
                                                                 "3  2x10  at 10.10 feet long",
                                                                 "18  2x6  at 36 inches long ",
                                                                 "$157",
                                                                 "$42"}
                                         << stair_figures{10.10397f, 30.31192f, 54.0f, 18.0f,
                                                          156.7798f, 42.15596f, 1,     0}
                                         << 0.5f;
        // The same at 2x12, with a labour rate shown grouped and read whole: wood 98.51 + 81, labour 84.31 × 1250.
        QTest::newRow("2x12, labour 1,250.00")
            << "Option2"
            << "70 inches"
            << "36in"
            << "3 stringers"
            << "1,250.00" << QStringList{"10",
                                         "7.00 in.",
                                         "11.00 in.",
                                         "10.10 ft.",
                                         "8.25 ft.",
                                         "3  2x12  at 10.10 feet long ",
                                         "18  2x6  at 36 inches long ",
                                         "$180",
                                         "$105,390"}
            << stair_figures{10.10397f, 30.31192f, 54.0f, 18.0f, 179.5137f, 105389.9f, 0, 1} << 1250.0f;
        // 3.5 / 7 shows one riser: no treads, no run, the stringer 3.5 / 12 ft.; two stringers, .5833 ft.
        QTest::newRow("one riser") << "Option1"
                                   << "3.5"
                                   << "36"
                                   << "2"
                                   << ".50" << QStringList{"1",
                                                           "3.50 in.",
                                                           "18.00 in.",
                                                           ".29 ft.",
                                                           ".00 ft.",
                                                           "2  2x10  at .29 feet long",
                                                           "  2x6  at 36 inches long ",
                                                           "$1",
                                                           "$"}
                                   << stair_figures{3.5f / 12,        7.0f / 12,        0.0f, 0.0f,
                                                    7.0f / 12 * 2.5f, 7.0f / 12 * 0.5f, 1,    0}
                                   << 0.5f;
        // 1,000 risers shown with their comma and read back whole: 999 treads of 11 in., run 10,989 in.;
        // √(7000² + 10989²) / 12 = 1,085.7605 ft.; 1,998 boards, 5,994 ft.
        QTest::newRow("1,000 risers") << "Option1"
                                      << "7000"
                                      << "36"
                                      << "2"
                                      << ".50"
                                      << QStringList{"1,000",
                                                     "7.00 in.",
                                                     "11.00 in.",
                                                     "1,085.76 ft.",
                                                     "915.75 ft.",
                                                     "2  2x10  at 1,085.76 feet long",
                                                     "1,998  2x6  at 36 inches long ",
                                                     "$14,420",
                                                     "$4,083"}
                                      << stair_figures{1085.7605f, 2171.521f,  5994.0f, 1998.0f,
                                                       14419.80f,  4082.7605f, 1,       0}
                                      << 0.5f;
        // A blank labour box stores a rate of 0.
        QTest::newRow("labour cleared") << "Option1"
                                        << "70"
                                        << "36"
                                        << "3"
                                        << "" << QStringList{"10",
                                                             "7.00 in.",
                                                             "11.00 in.",
                                                             "10.10 ft.",
                                                             "8.25 ft.",
                                                             "3  2x10  at 10.10 feet long",
                                                             "18  2x6  at 36 inches long ",
                                                             "$157",
                                                             "$"}
                                        << stair_figures{10.10397f, 30.31192f, 54.0f, 18.0f, 156.7798f, 0.0f, 1, 0}
                                        << 0.0f;
    }
    void worked_examples() {
        QFETCH(QString, size);
        QFETCH(QString, height);
        QFETCH(QString, width);
        QFETCH(QString, stringers);
        QFETCH(QString, labor);
        QFETCH(QStringList, shown);
        QFETCH(stair_figures, stored);
        QFETCH(float, labor_rate);
        CalculatorFrame& w = open_stairs();
        QVERIFY(all_shown(w, step_controls, false));
        choose(w, size.toLatin1().constData());
        type_all(w, {{"Text1", height}, {"Text2", width}, {"Text3", stringers}, {"Text10", labor}});
        click(w, calculate_button);
        QVERIFY(fx->doubles.messages.shown.empty());
        QCOMPARE(shown_texts(w), shown);
        compare_figures(stored);
        QCOMPARE(record().stair_form_width_inches, 36.0f);
        QCOMPARE(table().costform_stair_labor_per_foot, labor_rate);
        QCOMPARE(record().stair_form_included, int16_t(1));
        QVERIFY(all_shown(w, step_controls, true));
    }

    // "A&djust" after a Calculate of 70 in., 36 in., three 2x10 stringers: the riser count as the user left it, the
    // boxes read again and the size chosen now; the flag and the count's box stay as they are.
    void adjust_data() {
        QTest::addColumn<QString>("risers");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("stringers");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<stair_figures>("stored");
        // 12 risers of 5.833 in., 11 treads of 13.333 in.: run 146.67 in.; √(70² + 146.67²) / 12 = 13.54291 ft.
        QTest::newRow("up to 12") << "12"
                                  << "Option1"
                                  << "36"
                                  << "3" << QStringList{"12",
                                                        "5.83 in.",
                                                        "13.33 in.",
                                                        "13.54 ft.",
                                                        "12.22 ft.",
                                                        "3  2x10  at 13.54 feet long",
                                                        "22  2x6  at 36 inches long ",
                                                        "$201",
                                                        "$53"}
                                  << stair_figures{13.54291f, 40.62874f, 66.0f, 22.0f, 200.5718f, 53.31437f, 1, 0};
        // 5 risers of 14 in. leave treads of −3 in. and a run of −12 in.; the stringer √(70² + 12²) / 12 stays
        // positive.
        QTest::newRow("down to 5") << "5"
                                   << "Option1"
                                   << "36"
                                   << "3" << QStringList{"5",
                                                         "14.00 in.",
                                                         "-3.00 in.",
                                                         "5.92 ft.",
                                                         "-1.00 ft.",
                                                         "3  2x10  at 5.92 feet long",
                                                         "8  2x6  at 36 inches long ",
                                                         "$80",
                                                         "$21"}
                                   << stair_figures{5.918427f, 17.75528f, 24.0f, 8.0f, 80.38821f, 20.87764f, 1, 0};
        // 2x12 chosen after the Calculate is priced and flagged, so the recomputation prices what the window shows;
        // the new width and stringer count are read: four stringers, 88 ft. of boards 48 in. long.
        QTest::newRow("2x12 chosen, 4 stringers 48 wide")
            << "12"
            << "Option2"
            << "48"
            << "4"
            << QStringList{"12",
                           "5.83 in.",
                           "13.33 in.",
                           "13.54 ft.",
                           "12.22 ft.",
                           "4  2x12  at 13.54 feet long ",
                           "22  2x6  at 48 inches long ",
                           "$308",
                           "$71"}
            << stair_figures{13.54291f, 54.17165f, 88.0f, 22.0f, 308.0579f, 71.08583f, 0, 1};
    }
    void adjust() {
        QFETCH(QString, risers);
        QFETCH(QString, size);
        QFETCH(QString, width);
        QFETCH(QString, stringers);
        QFETCH(QStringList, shown);
        QFETCH(stair_figures, stored);
        CalculatorFrame& w = open_stairs();
        type_all(w, {{"Text1", "70"}, {"Text2", "36"}, {"Text3", "3"}});
        click(w, calculate_button);
        record().stair_form_included = 0;
        choose(w, size.toLatin1().constData());
        type_all(w, {{"Text4", risers}, {"Text2", width}, {"Text3", stringers}});
        click(w, "Command2");
        QVERIFY(fx->doubles.messages.shown.empty());
        QCOMPARE(shown_texts(w), shown);
        compare_figures(stored);
        QCOMPARE(record().stair_form_width_inches, width.toFloat());
        QCOMPARE(record().stair_form_stringer_count, stringers.toFloat());
        QCOMPARE(record().stair_form_included, int16_t(0));
        // The recomputation prices the stairs as the window did.
        record().stair_form_wood_cost = record().stair_form_labor_cost = 0;
        estimate_module::recompute_estimate();
        compare_figures(stored);
    }

    // A riser count that reads as 0 stops "A&djust" with the trap's message; the first figures stay.
    void adjust_without_risers_data() {
        QTest::addColumn<QString>("risers");
        QTest::newRow("blank") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("letters") << "many";
    }
    void adjust_without_risers() {
        QFETCH(QString, risers);
        CalculatorFrame& w = open_stairs();
        type_all(w, {{"Text1", "70"}, {"Text2", "36"}, {"Text3", "3"}});
        click(w, calculate_button);
        const QList<float> before = figures();
        const QStringList texts_before = shown_texts(w).mid(1);
        type(w, "Text4", risers);
        fx->doubles.messages.expect(Answer::ok);
        click(w, "Command2");
        told_once(trap);
        QCOMPARE(figures(), before);
        QCOMPARE(shown_texts(w).mid(1), texts_before);
    }

    // A height that reads as 0 is refused before anything is shown: the flag, the width, the stringer count and the
    // labour rate are stored already, no figure changes, and the focus goes to the height.
    void refused_heights_data() {
        QTest::addColumn<QString>("height");
        QTest::newRow("blank") << "";
        QTest::newRow("zero") << "0.0";
        QTest::newRow("letters") << "tall";
    }
    void refused_heights() {
        QFETCH(QString, height);
        fill_figures(7);
        CalculatorFrame& w = open_stairs();
        type_all(w, {{"Text1", height}, {"Text2", "40"}, {"Text3", "4"}, {"Text10", "2.25"}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        told_once(no_height);
        QCOMPARE(w.focusWidget(), control(w, "Text1"));
        QCOMPARE(record().stair_form_included, int16_t(1));
        QCOMPARE(record().stair_form_width_inches, 40.0f);
        QCOMPARE(record().stair_form_stringer_count, 4.0f);
        QCOMPARE(table().costform_stair_labor_per_foot, 2.25f);
        QCOMPARE(figures(), QList<float>(8, 7.0f));
        QVERIFY(all_shown(w, step_controls, false));
    }

    // Under 3.5 in. the riser count shows as nothing and reads back as 0: the steps are shown, then the trap stops
    // the step with no figure stored. So does a cost too large for the record, after the stringer was worked out.
    void failures_part_way_data() {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("stringers");
        QTest::addColumn<bool>("risers_blank");
        QTest::newRow("3 inches") << "3"
                                  << "3" << true;
        QTest::newRow("stringer feet overflow") << "1e20"
                                                << "1e30" << false;
    }
    void failures_part_way() {
        QFETCH(QString, height);
        QFETCH(QString, stringers);
        QFETCH(bool, risers_blank);
        fill_figures(7);
        CalculatorFrame& w = open_stairs();
        type_all(w, {{"Text1", height}, {"Text2", "36"}, {"Text3", stringers}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        told_once(trap);
        QCOMPARE(figures(), QList<float>(8, 7.0f));
        QCOMPARE(record().stair_form_included, int16_t(1));
        QCOMPARE(text(w, "Text4").isEmpty(), risers_blank);
        QVERIFY(all_shown(w, step_controls, true));
        QCOMPARE(texts(w, {"Text5", "Text11", "Text13"}), QStringList(3, QString()));
    }

    // The wood box shows the chosen size's price: 2x10 at load, 2x12 on its click (the focus stays), 2x10 again on
    // its click (the focus goes to Calculate). Nothing reads it back.
    void size_options() {
        table().costform_framing_2x10_wood_per_foot = 1234.5f;
        table().costform_framing_2x12_wood_per_foot = 2000.25f;
        table().costform_stair_labor_per_foot = 0.75f;
        CalculatorFrame& w = open_calculator(test_support::deck_program(), QStringLiteral("stair_form"));
        QCOMPARE(texts(w, {"Text1", "Text2", "Text3", "Text9", "Text10"}),
                 (QStringList{"", "", "", "1,234.50", ".75"}));
        QVERIFY(option_chosen(w, "Option1"));
        choose(w, "Option2");
        QCOMPARE(text(w, "Text9"), QStringLiteral("2,000.25"));
        QCOMPARE(w.focusWidget(), control(w, "Option2"));
        choose(w, "Option1");
        QCOMPARE(text(w, "Text9"), QStringLiteral("1,234.50"));
        QCOMPARE(w.focusWidget(), control(w, calculate_button));
    }

    // Clear blanks the boxes, hides the steps and "A&djust" and puts the focus into the height; the prices, the
    // size and the stored figures stay.
    void clear_hides_the_steps() {
        CalculatorFrame& w = open_stairs();
        choose(w, "Option2");
        type_all(w, {{"Text1", "70"}, {"Text2", "36"}, {"Text3", "3"}});
        click(w, calculate_button);
        const QList<float> before = figures();
        click(w, "Command5");
        QCOMPARE(texts(w, {"Text1", "Text2", "Text3"}), QStringList(3, " "));
        QCOMPARE(shown_texts(w), QStringList(9, " "));
        QVERIFY(all_shown(w, step_controls, false));
        QCOMPARE(w.focusWidget(), control(w, "Text1"));
        QCOMPARE(texts(w, {"Text9", "Text10"}), (QStringList{"3.25", ".50"}));
        QVERIFY(option_chosen(w, "Option2"));
        QCOMPARE(figures(), before);
    }

    // "&Help" lays the help picture and text over the output panel and "&OK" in place of Clear and Exit; "&OK"
    // takes them away again.
    void help_panel() {
        CalculatorFrame& w = open_stairs();
        const QStringList help = {"Picture4", "Label19", "Command6"};
        const QStringList closing = {"Command3", "Command5"};
        QVERIFY(all_shown(w, help, false) && all_shown(w, closing, true));
        QCOMPARE(label_text(w, "Label20"), QStringLiteral("Output"));
        click(w, "Command4");
        QVERIFY(all_shown(w, help, true) && all_shown(w, closing, false));
        QCOMPARE(label_text(w, "Label20"), QStringLiteral("Help"));
        QCOMPARE(label_text(w, "Label19"), help_text);
        const QString shot = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("stair_form_help.png"));
        QVERIFY(w.grab().save(shot));
        click(w, "Command6");
        QVERIFY(all_shown(w, help, false) && all_shown(w, closing, true));
        QCOMPARE(label_text(w, "Label20"), QStringLiteral("Output"));
    }

    void picture() {
        CalculatorFrame& w = open_stairs();
        type_all(w, {{"Text1", "70"}, {"Text2", "36"}, {"Text3", "3"}});
        click(w, calculate_button);
        const QString shot = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("stair_form.png"));
        QVERIFY(w.grab().save(shot));
    }
};

REGISTER_TEST(TestStairs)
} // namespace TEST_FILE_SCOPE

#include "test_stairs.moc"
