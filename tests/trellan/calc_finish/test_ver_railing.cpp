#include "tests/support/deck_calc_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/model/estimate_module.h"

#include <QDir>
#include <array>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace calc_test;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;
using trellan::deck_estimate;
using Estimate = deck_estimate;

namespace {

const QString trap = QStringLiteral("Some important fields are blank, cannot calculate.");
const QString caution =
    QStringLiteral("Caution! The opening is larger than 24-inch lattice. 4x8 lattice should be used.");
const QString no_spacing = QStringLiteral("Must input a number for vertical spacing.");
const QString no_length = QStringLiteral("Must input a number for length of mid-pieces.");

// Each size its own railing price, $ a foot or a sheet, so that a wrong size shows in the cost.
void set_prices() {
    table().costform_railing_2x2_wood_per_foot = 0.4f;
    table().costform_railing_2x4_wood_per_foot = 1.25f;
    table().costform_railing_2x6_wood_per_foot = 1.5f;
    table().costform_railing_4x4_wood_per_foot = 2;
    table().costform_railing_4x6_wood_per_foot = 2.5f;
    table().costform_railing_6x6_wood_per_foot = 3;
    table().costform_lattice_2x8_per_sheet = 12;
    table().costform_lattice_4x8_per_sheet = 20;
    table().costform_railing_labor_per_foot = 1;
}

using size_fields = std::array<float Estimate::*, 5>;
// Main posts 2x4, 2x6, 4x4, 4x6, 6x6: count, length, feet, wood, labour.
const std::array<size_fields, 5> main_sizes = {{
    {&Estimate::ver_railing_main_posts_2x4, &Estimate::ver_railing_main_post_length_2x4,
     &Estimate::ver_railing_main_feet_2x4, &Estimate::ver_railing_main_wood_2x4, &Estimate::ver_railing_main_labor_2x4},
    {&Estimate::ver_railing_main_posts_2x6, &Estimate::ver_railing_main_post_length_2x6,
     &Estimate::ver_railing_main_feet_2x6, &Estimate::ver_railing_main_wood_2x6, &Estimate::ver_railing_main_labor_2x6},
    {&Estimate::ver_railing_main_posts_4x4, &Estimate::ver_railing_main_post_length_4x4,
     &Estimate::ver_railing_main_feet_4x4, &Estimate::ver_railing_main_wood_4x4, &Estimate::ver_railing_main_labor_4x4},
    {&Estimate::ver_railing_main_posts_4x6, &Estimate::ver_railing_main_post_length_4x6,
     &Estimate::ver_railing_main_feet_4x6, &Estimate::ver_railing_main_wood_4x6, &Estimate::ver_railing_main_labor_4x6},
    {&Estimate::ver_railing_main_posts_6x6, &Estimate::ver_railing_main_post_length_6x6,
     &Estimate::ver_railing_main_feet_6x6, &Estimate::ver_railing_main_wood_6x6, &Estimate::ver_railing_main_labor_6x6},
}};
// Mid-pieces 2x2, 2x4, 4x4, then lattice 2x8, 4x8 (length, square feet, sheets, cost, labour).
const std::array<size_fields, 5> middle_sizes = {{
    {&Estimate::ver_railing_mid_pieces_2x2, &Estimate::ver_railing_mid_length_2x2, &Estimate::ver_railing_mid_feet_2x2,
     &Estimate::ver_railing_mid_wood_2x2, &Estimate::ver_railing_mid_labor_2x2},
    {&Estimate::ver_railing_mid_pieces_2x4, &Estimate::ver_railing_mid_length_2x4, &Estimate::ver_railing_mid_feet_2x4,
     &Estimate::ver_railing_mid_wood_2x4, &Estimate::ver_railing_mid_labor_2x4},
    {&Estimate::ver_railing_mid_pieces_4x4, &Estimate::ver_railing_mid_length_4x4, &Estimate::ver_railing_mid_feet_4x4,
     &Estimate::ver_railing_mid_wood_4x4, &Estimate::ver_railing_mid_labor_4x4},
    {&Estimate::ver_railing_lattice_length_2x8, &Estimate::ver_railing_lattice_sqft_2x8,
     &Estimate::ver_railing_lattice_sheets_2x8, &Estimate::ver_railing_lattice_cost_2x8,
     &Estimate::ver_railing_lattice_labor_2x8},
    {&Estimate::ver_railing_lattice_length_4x8, &Estimate::ver_railing_lattice_sqft_4x8,
     &Estimate::ver_railing_lattice_sheets_4x8, &Estimate::ver_railing_lattice_cost_4x8,
     &Estimate::ver_railing_lattice_labor_4x8},
}};

QList<float> figures(const size_fields& s) {
    QList<float> out;
    for (float Estimate::*f : s)
        out << record().*f;
    return out;
}

// Every size's figures, main posts first: a size a run leaves alone keeps them.
QList<QList<float>> all_figures() {
    QList<QList<float>> out;
    for (const size_fields& s : main_sizes)
        out << figures(s);
    for (const size_fields& s : middle_sizes)
        out << figures(s);
    return out;
}

void fill_all(float value) {
    for (const auto* sizes : {&main_sizes, &middle_sizes})
        for (const size_fields& s : *sizes)
            for (float Estimate::*f : s)
                record().*f = value;
}

void choose_all(CalculatorFrame& w, const QString& options) {
    for (const QString& o : options.split(' ', Qt::SkipEmptyParts))
        choose(w, o.toLatin1().constData());
}

void type_inputs(CalculatorFrame& w, const QStringList& boxes) {
    const char* const names[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
    for (qsizetype k = 0; k < boxes.size(); ++k)
        type(w, names[k], boxes[k]);
}

QStringList outputs(CalculatorFrame& w) {
    return texts(w, {"Text7", "Text8", "Text9", "Text10", "Text11", "Text12"});
}

} // namespace

class TestVerRailing : public test_support::TrellanTestCase {
    Q_OBJECT

    CalculatorFrame& open_railing() {
        set_prices();
        return open_calculator(test_support::deck_program(), QStringLiteral("ver_railing"));
    }

    void expect_message(const QString& message, Icon icon) {
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, message);
        QCOMPARE(fx->doubles.messages.shown[0].icon, icon);
        QCOMPARE(fx->doubles.messages.shown[0].buttons, Buttons::ok);
        QCOMPARE(fx->doubles.messages.shown[0].title, QString());
    }

private slots:
    // Worked out by hand at the prices above. The boxes typed are Text1 to Text5; main and middle are the figures
    // of the chosen post size and of the chosen mid-piece size (0 to 2) or lattice sheet (3, 4).
    void worked_examples_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("post");
        QTest::addColumn<QList<float>>("main");
        QTest::addColumn<int>("middle");
        QTest::addColumn<QList<float>>("middle_figures");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("cautioned");
        // 120 / 48 = 2.5 posts of 36 inches, 7.5 feet; 120 / 4 = 30 pieces of 30 inches, 75 feet.
        QTest::newRow("4x4 posts, 2x2 mid-pieces")
            << "" << QStringList{"10", "48", "36", "4", "30"} << 2 << QList<float>{2.5f, 36, 7.5f, 15, 7.5f} << 0
            << QList<float>{30, 30, 75, 30, 75}
            << QStringList{"3 4x4 main posts at 36 inches long",
                           "8 total linear feet for 4x4     $15",
                           "30 2x2 middle posts at 30 inches long",
                           "75 total linear feet for 2x2     $30",
                           "$45",
                           "$83"}
            << false;
        QTest::newRow("letters after the numbers")
            << "" << QStringList{"10 ft", "48 in", "36in", "4 inches", "30\""} << 2
            << QList<float>{2.5f, 36, 7.5f, 15, 7.5f} << 0 << QList<float>{30, 30, 75, 30, 75}
            << QStringList{"3 4x4 main posts at 36 inches long",
                           "8 total linear feet for 4x4     $15",
                           "30 2x2 middle posts at 30 inches long",
                           "75 total linear feet for 2x2     $30",
                           "$45",
                           "$83"}
            << false;
        // 144 / 36 = 4 posts of 42 inches, 14 feet; 144 / 6 = 24 pieces of 33 inches, 66 feet.
        QTest::newRow("2x6 posts, 4x4 mid-pieces")
            << "Option8 Option7" << QStringList{"12", "36", "42", "6", "33"} << 1 << QList<float>{4, 42, 14, 21, 14}
            << 2 << QList<float>{24, 33, 66, 132, 66}
            << QStringList{"4 2x6 main posts at 42 inches long",
                           "14 total linear feet for 2x6     $21",
                           "24 4x4 middle posts at 33 inches long",
                           "66 total linear feet for 4x4     $132",
                           "$153",
                           "$80"}
            << false;
        // 144 / 48 = 3 posts of 40 inches, 10 feet; 144 / 12 = 12 pieces of 36 inches, 36 feet.
        QTest::newRow("2x4 posts, 2x4 mid-pieces")
            << "Option1 Option6" << QStringList{"12", "48", "40", "12", "36"} << 0 << QList<float>{3, 40, 10, 12.5f, 10}
            << 1 << QList<float>{12, 36, 36, 45, 36}
            << QStringList{"3 2x4 main posts at 40 inches long",
                           "10 total linear feet for 2x4     $13",
                           "12 2x4 middle posts at 36 inches long",
                           "36 total linear feet for 2x4     $45",
                           "$58",
                           "$46"}
            << false;
        QTest::newRow("4x6 posts") << "Option3" << QStringList{"12", "48", "40", "12", "36"} << 3
                                   << QList<float>{3, 40, 10, 25, 10} << 0
                                   << QList<float>{12, 36, 36, float(36 * 0.4f), 36}
                                   << QStringList{"3 4x6 main posts at 40 inches long",
                                                  "10 total linear feet for 4x6     $25",
                                                  "12 2x2 middle posts at 36 inches long",
                                                  "36 total linear feet for 2x2     $14",
                                                  "$39",
                                                  "$46"}
                                   << false;
        QTest::newRow("6x6 posts") << "Option4" << QStringList{"12", "48", "40", "12", "36"} << 4
                                   << QList<float>{3, 40, 10, 30, 10} << 0
                                   << QList<float>{12, 36, 36, float(36 * 0.4f), 36}
                                   << QStringList{"3 6x6 main posts at 40 inches long",
                                                  "10 total linear feet for 6x6     $30",
                                                  "12 2x2 middle posts at 36 inches long",
                                                  "36 total linear feet for 2x2     $14",
                                                  "$44",
                                                  "$46"}
                                   << false;
        // 120 × 30 / 144 = 25 square feet, 1.5625 sheets of 2x8 at $12; labour by the 10 feet of railing.
        QTest::newRow("2x8 lattice over 24 inches")
            << "Option9" << QStringList{"10", "48", "36", "", "30"} << 2 << QList<float>{2.5f, 36, 7.5f, 15, 7.5f} << 3
            << QList<float>{10, 25, 1.5625f, 18.75f, 10}
            << QStringList{"3 4x4 main posts at 36 inches long",
                           "8 total linear feet for 4x4     $15",
                           "2   2x8 lattice ",
                           "25 square feet lattice   $19",
                           "$34",
                           "$18"}
            << true;
        QTest::newRow("2x8 lattice of 24 inches")
            << "Option9" << QStringList{"10", "48", "36", "", "24"} << 2 << QList<float>{2.5f, 36, 7.5f, 15, 7.5f} << 3
            << QList<float>{10, 20, 1.25f, 15, 10}
            << QStringList{"3 4x4 main posts at 36 inches long",
                           "8 total linear feet for 4x4     $15",
                           "1   2x8 lattice ",
                           "20 square feet lattice   $15",
                           "$30",
                           "$18"}
            << false;
        // 120 × 48 / 144 = 40 square feet, 1.25 sheets of 4x8 at $20; the same labour as a lower opening.
        QTest::newRow("4x8 lattice of 48 inches")
            << "Option9 Option12" << QStringList{"10", "48", "36", "", "48"} << 2
            << QList<float>{2.5f, 36, 7.5f, 15, 7.5f} << 4 << QList<float>{10, 40, 1.25f, 25, 10}
            << QStringList{"3 4x4 main posts at 36 inches long",
                           "8 total linear feet for 4x4     $15",
                           "1   4x8 lattice ",
                           "40 square feet lattice   $25",
                           "$40",
                           "$18"}
            << false;
        // No opening: no lattice, but its labour is charged all the same.
        QTest::newRow("lattice without a height")
            << "Option9" << QStringList{"10", "48", "36", "", ""} << 2 << QList<float>{2.5f, 36, 7.5f, 15, 7.5f} << 3
            << QList<float>{10, 0, 0, 0, 10}
            << QStringList{"3 4x4 main posts at 36 inches long",
                           "8 total linear feet for 4x4     $15",
                           "   2x8 lattice ",
                           " square feet lattice   $",
                           "$15",
                           "$18"}
            << false;
    }
    void worked_examples() {
        QFETCH(QString, options);
        QFETCH(QStringList, boxes);
        QFETCH(int, post);
        QFETCH(QList<float>, main);
        QFETCH(int, middle);
        QFETCH(QList<float>, middle_figures);
        QFETCH(QStringList, shown);
        QFETCH(bool, cautioned);
        fill_all(7);
        CalculatorFrame& w = open_railing();
        choose_all(w, options);
        type_inputs(w, boxes);
        if (cautioned) fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        if (cautioned)
            expect_message(caution, Icon::exclamation);
        else
            QVERIFY(fx->doubles.messages.shown.empty());
        QList<QList<float>> expected(10, QList<float>(5, 7.0f));
        expected[post] = main;
        expected[5 + middle] = middle_figures;
        QCOMPARE(all_figures(), expected);
        QCOMPARE(outputs(w), shown);
        QCOMPARE(record().ver_railing_included, int16_t(1));
        QCOMPARE(record().shared_slab_railing_length_feet, float(common::leading_number(boxes[0])));
        // Lattice shows its sheet price in whole dollars and the rate again.
        if (middle >= 3) QCOMPARE(texts(w, {"Text13", "Text6"}), (QStringList{middle == 3 ? "12" : "20", "1.00"}));
    }

    // Wood rails without a spacing or a length of mid-pieces are refused, the spacing first, after the main posts
    // were stored and shown; the mid-pieces, the middle lines and the totals keep what they held.
    void refused_mid_pieces_data() {
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no spacing") << ""
                                    << "30" << no_spacing << "Text4";
        QTest::newRow("no spacing, no length") << "0"
                                               << "" << no_spacing << "Text4";
        QTest::newRow("no length") << "4"
                                   << "none" << no_length << "Text5";
    }
    void refused_mid_pieces() {
        QFETCH(QString, spacing);
        QFETCH(QString, length);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        fill_all(7);
        CalculatorFrame& w = open_railing();
        type_inputs(w, {"10", "48", "36", spacing, length});
        for (const char* b : {"Text9", "Text10", "Text11", "Text12"})
            type(w, b, "old");
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        expect_message(message, Icon::exclamation);
        QCOMPARE(w.focusWidget()->objectName(), focus);
        QList<QList<float>> expected(10, QList<float>(5, 7.0f));
        expected[2] = {2.5f, 36, 7.5f, 15, 7.5f};
        QCOMPARE(all_figures(), expected);
        QCOMPARE(outputs(w), (QStringList{"3 4x4 main posts at 36 inches long", "8 total linear feet for 4x4     $15",
                                          "old", "old", "old", "old"}));
        QCOMPARE(record().ver_railing_included, int16_t(1));
    }

    // A failure stores none of the run's figures: a blank main-post spacing fails before any, a mid-piece count too
    // large for the record after the main posts were worked out. The flag, the length and the rate are stored.
    void a_failure_stores_no_figure_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("no main-post spacing") << QStringList{"10", "", "36", "4", "30"};
        QTest::newRow("too many mid-pieces") << QStringList{"10", "48", "36", "1e-300", "30"};
    }
    void a_failure_stores_no_figure() {
        QFETCH(QStringList, boxes);
        fill_all(7);
        CalculatorFrame& w = open_railing();
        type_inputs(w, boxes);
        type(w, "Text6", "1.25");
        type(w, "Text7", "old");
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        expect_message(trap, Icon::critical);
        QCOMPARE(all_figures(), QList<QList<float>>(10, QList<float>(5, 7.0f)));
        QCOMPARE(record().ver_railing_included, int16_t(1));
        QCOMPARE(record().shared_slab_railing_length_feet, 10.0f);
        QCOMPARE(table().costform_railing_labor_per_foot, 1.25f);
        QCOMPARE(text(w, "Text7"), QStringLiteral("old"));
    }

    // The caution comes before the rest of the step: a lattice too large for the record is told after it, by the
    // error trap; no figure is stored and the focus stays on the button.
    void caution_then_trap() {
        fill_all(7);
        CalculatorFrame& w = open_railing();
        choose_all(w, "Option9");
        type_inputs(w, {"10", "48", "36", "", "1e300"});
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(fx->doubles.messages.shown[0].text, caution);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::exclamation);
        QCOMPARE(fx->doubles.messages.shown[1].text, trap);
        QCOMPARE(fx->doubles.messages.shown[1].icon, Icon::critical);
        QCOMPARE(all_figures(), QList<QList<float>>(10, QList<float>(5, 7.0f)));
        QCOMPARE(w.focusWidget(), control(w, calculate_button));
    }

    // Each size keeps its figures: posts of 4x4 and then of 6x6 both stay, the window shows the last.
    void sizes_add_up_in_the_estimate() {
        CalculatorFrame& w = open_railing();
        type_inputs(w, {"10", "48", "36", "4", "30"});
        click(w, calculate_button);
        choose(w, "Option4");
        click(w, calculate_button);
        QCOMPARE(figures(main_sizes[2]), (QList<float>{2.5f, 36, 7.5f, 15, 7.5f}));
        QCOMPARE(figures(main_sizes[4]), (QList<float>{2.5f, 36, 7.5f, 22.5f, 7.5f}));
        QCOMPARE(outputs(w).mid(0, 2),
                 (QStringList{"3 6x6 main posts at 36 inches long", "8 total linear feet for 6x6     $23"}));
        QCOMPARE(text(w, "Text11"), QStringLiteral("$53"));
    }

    // A rate with cents stays so through a lattice Calculate and the next one.
    void the_rate_keeps_its_cents() {
        CalculatorFrame& w = open_railing();
        choose(w, "Option9");
        type_inputs(w, {"10", "48", "36", "", "20"});
        type(w, "Text6", "1.25");
        click(w, calculate_button);
        QCOMPARE(text(w, "Text6"), QStringLiteral("1.25"));
        click(w, calculate_button);
        QCOMPARE(table().costform_railing_labor_per_foot, 1.25f);
        QCOMPARE(record().ver_railing_lattice_labor_2x8, 12.5f);
    }

    // The load: the design's options and labels, the shared length (0 as one blank), a blank mid-piece length, the
    // railing 4x4 price and the labour rate.
    void load_data() {
        QTest::addColumn<float>("length");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a length") << 12.5f << "12.5";
        QTest::newRow("none") << 0.0f << " ";
    }
    void load() {
        QFETCH(float, length);
        QFETCH(QString, shown);
        record().shared_slab_railing_length_feet = length;
        set_prices();
        table().costform_railing_4x4_wood_per_foot = 1234.5f;
        table().costform_railing_labor_per_foot = 0.7f;
        CalculatorFrame& w = open_calculator(test_support::deck_program(), QStringLiteral("ver_railing"));
        QCOMPARE(texts(w, {"Text1", "Text5", "Text13", "Text6"}), (QStringList{shown, " ", "1,234.50", ".70"}));
        for (const char* option : {"Option2", "Option10", "Option5", "Option11"})
            QVERIFY2(option_chosen(w, option), option);
        QCOMPARE(label_text(w, "Label3"), QStringLiteral(" Post"));
        QCOMPARE(label_text(w, "Label24"), QStringLiteral("Length of mid pieces in inches"));
        QCOMPARE(label_text(w, "Label25"), QStringLiteral("Vertical spacing of mid-pieces"));
        QVERIFY(control(w, "Picture1")->isVisible() && !control(w, "Picture5")->isVisible());
        QVERIFY(box(w, "Text4")->isVisible() && label_named(w, "Label25")->isVisible());
    }

    // A size clicked shows its railing price without grouping or trailing zeros; nothing is stored.
    void size_clicks_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2x4 posts") << "Option1"
                                   << "1.25";
        QTest::newRow("2x6 posts") << "Option8"
                                   << "1.5";
        QTest::newRow("4x6 posts") << "Option3"
                                   << "2.5";
        QTest::newRow("6x6 posts") << "Option4"
                                   << "1234.5";
        QTest::newRow("4x4 posts") << "Option1 Option2"
                                   << "2";
        QTest::newRow("2x4 mid-pieces") << "Option6"
                                        << "1.25";
        QTest::newRow("4x4 mid-pieces") << "Option7"
                                        << "2";
        QTest::newRow("2x2 mid-pieces") << "Option6 Option5"
                                        << "0.4";
        QTest::newRow("4x8 lattice") << "Option9 Option12"
                                     << "2.00";
    }
    void size_clicks() {
        QFETCH(QString, option);
        QFETCH(QString, shown);
        CalculatorFrame& w = open_railing();
        table().costform_railing_6x6_wood_per_foot = 1234.5f;
        const test_support::records_copy stored = fx->program.copy_records();
        choose_all(w, option);
        QCOMPARE(text(w, "Text13"), shown);
        QVERIFY(fx->program.same_estimate(stored, fx->program.live_records()));
        QVERIFY(fx->program.same_costs(stored, fx->program.live_records()));
    }

    // Lattice hides the mid-piece spacing and its sizes, names its own and blanks the middle lines, the totals and
    // the height; wood rails bring them back with both boxes blank, so the spacing is asked for again.
    void switching_the_middle_section() {
        CalculatorFrame& w = open_railing();
        type_inputs(w, {"10", "48", "36", "4", "30"});
        click(w, calculate_button);
        choose(w, "Option9");
        QVERIFY(!box(w, "Text4")->isVisible() && !label_named(w, "Label25")->isVisible());
        QCOMPARE(label_text(w, "Label3"), QStringLiteral("Lattice size"));
        QCOMPARE(label_text(w, "Label24"), QStringLiteral("Vertical spacing of mid pieces"));
        QVERIFY(!control(w, "Picture1")->isVisible() && control(w, "Picture5")->isVisible());
        QCOMPARE(texts(w, {"Text4", "Text5", "Text7", "Text9", "Text10", "Text11", "Text12"}),
                 (QStringList{"4", " ", "3 4x4 main posts at 36 inches long", " ", " ", " ", " "}));
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("Text5"));
        // Enter in the main-post length passes the hidden spacing by.
        control(w, "Text3")->setFocus();
        press_enter(control(w, "Text3"));
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("Text5"));

        type(w, "Text5", "20");
        choose(w, "Option10");
        QVERIFY(box(w, "Text4")->isVisible() && label_named(w, "Label25")->isVisible());
        QCOMPARE(label_text(w, "Label3"), QStringLiteral(" Post"));
        QCOMPARE(label_text(w, "Label24"), QStringLiteral("Length of mid pieces in inches"));
        QVERIFY(control(w, "Picture1")->isVisible() && !control(w, "Picture5")->isVisible());
        QCOMPARE(texts(w, {"Text4", "Text5", "Text9", "Text10", "Text11", "Text12"}), QStringList(6, " "));
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("Text4"));
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        expect_message(no_spacing, Icon::exclamation);
    }

    // Clear blanks the boxes and changes nothing stored: the estimate keeps the last railing.
    void clear_keeps_the_estimate() {
        CalculatorFrame& w = open_railing();
        choose(w, "Option8");
        type_inputs(w, {"10", "48", "36", "4", "30"});
        click(w, calculate_button);
        const test_support::records_copy stored = fx->program.copy_records();
        click(w, "Command5");
        QCOMPARE(texts(w, {"Text1", "Text2", "Text3", "Text4", "Text5"}), QStringList(5, " "));
        QCOMPARE(outputs(w), QStringList(6, " "));
        QCOMPARE(texts(w, {"Text13", "Text6"}), (QStringList{"1.5", "1.00"}));
        QVERIFY(option_chosen(w, "Option8"));
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("Command5"));
        QVERIFY(fx->program.same_estimate(stored, fx->program.live_records()));
    }

    // The post sizes stand on the window over our drawing of a railing: the picture shows more than its ground
    // around them, and a click at the middle of each size reaches that size, not the picture.
    void post_sizes_over_the_drawing() {
        CalculatorFrame& w = open_railing();
        const std::vector<const char*> sizes = {"Option1", "Option8", "Option2", "Option3", "Option4"};
        const int ink = ink_in_picture(w, "Picture6", sizes);
        QVERIFY2(ink > 500, qPrintable(QStringLiteral("%1 pixels drawn").arg(ink)));
        for (const char* name : sizes) {
            QWidget* option = control(w, name);
            QVERIFY2(option->isVisible(), name);
            QCOMPARE(w.childAt(option->mapTo(&w, option->rect().center())), option);
        }
    }

    void picture() {
        CalculatorFrame& w = open_railing();
        type_inputs(w, {"10", "48", "36", "4", "30"});
        click(w, calculate_button);
        const QString shot = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("ver_railing.png"));
        QVERIFY(w.grab().save(shot));
    }
};

REGISTER_TEST(TestVerRailing)
} // namespace TEST_FILE_SCOPE

#include "test_ver_railing.moc"
