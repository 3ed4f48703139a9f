#include "tests/support/deck_calc_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/model/estimate_module.h"

#include <QDir>
#include <limits>
#include <variant>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace calc_test;
using test_support::Answer;
using test_support::Icon;
using trellan::deck_estimate;
namespace estimate_module = trellan::estimate_module;

namespace {

const QString trap = QStringLiteral("Some important fields are blank, cannot calculate.");
const char* const results[] = {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10"};

// The railing prices of the examples, $ a foot, and framing prices of other values, so that a cost priced from the
// wrong list shows.
void set_prices() {
    table().costform_railing_2x4_wood_per_foot = 0.5f;
    table().costform_railing_2x6_wood_per_foot = 0.75f;
    table().costform_railing_2x8_wood_per_foot = 1.25f;
    table().costform_railing_4x4_wood_per_foot = 2.5f;
    table().costform_railing_labor_per_foot = 1;
    table().costform_framing_2x4_wood_per_foot = 3.5f;
    table().costform_framing_2x6_wood_per_foot = 4.25f;
    table().costform_framing_2x8_wood_per_foot = 1234.5f;
}

// The 2x8 cost as the number it must hold; empty or a text gives a value no figure equals.
double number_in(const common::Variant& v) {
    const double* d = std::get_if<double>(&v);
    return d ? *d : std::numeric_limits<double>::quiet_NaN();
}

// The nine figures of the three sizes: feet, wood and labour of 2x4, 2x6 and 2x8.
QList<double> figures() {
    const deck_estimate& e = record();
    return {e.railing_form_feet_2x4,  e.railing_form_feet_2x6,  e.railing_form_feet_2x8,
            e.railing_form_cost_2x4,  e.railing_form_cost_2x6,  number_in(e.railing_form_cost_2x8),
            e.railing_form_labor_2x4, e.railing_form_labor_2x6, e.railing_form_labor_2x8};
}

void fill_figures(float value) {
    deck_estimate& e = record();
    e.railing_form_feet_2x4 = e.railing_form_feet_2x6 = e.railing_form_feet_2x8 = value;
    e.railing_form_cost_2x4 = e.railing_form_cost_2x6 = value;
    e.railing_form_cost_2x8 = common::Variant{double(value)};
    e.railing_form_labor_2x4 = e.railing_form_labor_2x6 = e.railing_form_labor_2x8 = value;
}

QStringList result_texts(CalculatorFrame& w) {
    QStringList out;
    for (const char* b : results)
        out << text(w, b);
    return out;
}

void choose_all(CalculatorFrame& w, const QString& options) {
    for (const QString& o : options.split(' ', Qt::SkipEmptyParts))
        choose(w, o.toLatin1().constData());
}

} // namespace

class TestTopRailing : public test_support::TrellanTestCase {
    Q_OBJECT

    CalculatorFrame& open_railing() {
        set_prices();
        return open_calculator(test_support::deck_program(), QStringLiteral("railing_form"));
    }

private slots:
    // Worked out by hand at 2x4 $0.50, 2x6 $0.75, 2x8 $1.25 a foot and the labour rate typed. Figures: feet, wood
    // and labour of 2x4, 2x6, 2x8; the boxes Text3 to Text10.
    void worked_examples_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("middle_rails");
        QTest::addColumn<QString>("labor");
        QTest::addColumn<QList<double>>("figures");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<float>("rate");
        // Top 2x6, two 2x4 middle rails, 2x4 bottom: 2x4 40 + 20, 2x6 20.
        QTest::newRow("top 2x6, two 2x4 middle rails, 2x4 bottom")
            << ""
            << "20"
            << "2"
            << "1.00" << QList<double>{60, 20, 0, 30, 15, 0, 60, 20, 0}
            << QStringList{"60 ft.", "20 ft.", " ", "$30", "$15", " ", "$45", "$80"} << 1.0f;
        QTest::newRow("letters after the numbers")
            << ""
            << "20 feet"
            << "2 rails"
            << "1.00 a foot" << QList<double>{60, 20, 0, 30, 15, 0, 60, 20, 0}
            << QStringList{"60 ft.", "20 ft.", " ", "$30", "$15", " ", "$45", "$80"} << 1.0f;
        // The 2x8 feet have no full stop after "ft".
        QTest::newRow("top 2x8") << "Option3"
                                 << "20"
                                 << "2"
                                 << "1.00" << QList<double>{60, 0, 20, 30, 0, 25, 60, 0, 20}
                                 << QStringList{"60 ft.", " ", "20 ft", "$30", " ", "$25", "$55", "$80"} << 1.0f;
        // The number of middle rails is read and left out.
        QTest::newRow("no middle or bottom rails")
            << "Option4 Option7"
            << "20"
            << "3"
            << "1.00" << QList<double>{0, 20, 0, 0, 15, 0, 0, 20, 0}
            << QStringList{" ", "20 ft.", " ", " ", "$15", " ", "$15", "$20"} << 1.0f;
        // 2.5 middle rails of 12 feet: 30 feet of 2x6, and the 12 of the bottom; $31.50 shows as $32.
        QTest::newRow("top 2x4, 2.5 2x6 middle rails, 2x6 bottom")
            << "Option1 Option6 Option9"
            << "12"
            << "2.5"
            << "1.00" << QList<double>{12, 42, 0, 6, 31.5, 0, 12, 42, 0}
            << QStringList{"12 ft.", "42 ft.", " ", "$6", "$32", " ", "$38", "$54"} << 1.0f;
        QTest::newRow("middle rails without a number")
            << ""
            << "20"
            << ""
            << "1.00" << QList<double>{20, 20, 0, 10, 15, 0, 20, 20, 0}
            << QStringList{"20 ft.", "20 ft.", " ", "$10", "$15", " ", "$25", "$40"} << 1.0f;
        QTest::newRow("no length") << ""
                                   << ""
                                   << "2"
                                   << "1.00" << QList<double>(9, 0.0)
                                   << QStringList{" ", " ", " ", " ", " ", " ", "$", "$"} << 1.0f;
        // The rate is read whole past its grouping comma and becomes the table's.
        QTest::newRow("a rate of 1,000.00")
            << ""
            << "20"
            << "2"
            << "1,000.00" << QList<double>{60, 20, 0, 30, 15, 0, 60000, 20000, 0}
            << QStringList{"60 ft.", "20 ft.", " ", "$30", "$15", " ", "$45", "$80,000"} << 1000.0f;
        // A negative length flows through: the sizes show nothing, the totals show the sums, -$22.50 as -$23.
        QTest::newRow("a negative length") << ""
                                           << "-10"
                                           << "2"
                                           << "1.00" << QList<double>{-30, -10, 0, -15, -7.5, 0, -30, -10, 0}
                                           << QStringList{" ", " ", " ", " ", " ", " ", "-$23", "-$40"} << 1.0f;
    }
    void worked_examples() {
        QFETCH(QString, options);
        QFETCH(QString, length);
        QFETCH(QString, middle_rails);
        QFETCH(QString, labor);
        QFETCH(QList<double>, figures);
        QFETCH(QStringList, shown);
        QFETCH(float, rate);
        fill_figures(7);
        CalculatorFrame& w = open_railing();
        choose_all(w, options);
        type_all(w, {{"Text1", length}, {"Text11", middle_rails}, {"Text2", labor}});
        click(w, calculate_button);
        QVERIFY(fx->doubles.messages.shown.empty());
        QCOMPARE(TEST_FILE_SCOPE::figures(), figures);
        QCOMPARE(result_texts(w), shown);
        QCOMPARE(record().railing_form_included, int16_t(1));
        QCOMPARE(record().shared_slab_railing_length_feet, float(common::leading_number(length)));
        QCOMPARE(table().costform_railing_labor_per_foot, rate);
        // Calculate stores the 2x8 cost as a number, also when it is 0.
        QVERIFY(std::holds_alternative<double>(record().railing_form_cost_2x8));
    }

    // A second Calculate with other sizes replaces the first whole.
    void a_second_calculation_replaces_the_first() {
        CalculatorFrame& w = open_railing();
        type_all(w, {{"Text1", "20"}, {"Text11", "2"}});
        choose_all(w, "Option3 Option6 Option9");
        click(w, calculate_button);
        choose_all(w, "Option1 Option4 Option7");
        type(w, "Text1", "10");
        click(w, calculate_button);
        QCOMPARE(figures(), (QList<double>{10, 0, 0, 5, 0, 0, 10, 0, 0}));
        QCOMPARE(result_texts(w), (QStringList{"10 ft.", " ", " ", "$5", " ", " ", "$5", "$10"}));
    }

    // The load shows the shared length (0 as one blank), the railing 4x4 price in the wood box and the labour rate.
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
        CalculatorFrame& w = open_calculator(test_support::deck_program(), QStringLiteral("railing_form"));
        QCOMPARE(texts(w, {"Text1", "Text12", "Text2", "Text11"}), (QStringList{shown, "1,234.50", ".70", ""}));
        QCOMPARE(result_texts(w), QStringList(8, ""));
        for (const char* option : {"Option2", "Option5", "Option8"})
            QVERIFY2(option_chosen(w, option), option);
        QVERIFY(box(w, "Text11")->isVisible());
    }

    // A size clicked shows its framing price in the wood box without grouping or trailing zeros; some move the focus
    // on from the option clicked, and the middle sizes show the number of middle rails again. Nothing is stored.
    void option_clicks_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("wood");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("number_shown");
        QTest::newRow("top 2x4") << ""
                                 << "Option1"
                                 << "3.5"
                                 << "Option1" << true;
        QTest::newRow("top 2x8") << ""
                                 << "Option3"
                                 << "1234.5"
                                 << "Option3" << true;
        QTest::newRow("top 2x6") << "Option1"
                                 << "Option2"
                                 << "4.25"
                                 << "Option2" << true;
        QTest::newRow("no middle rails") << ""
                                         << "Option4"
                                         << "2.50"
                                         << "Option4" << false;
        QTest::newRow("middle 2x6") << "Option4"
                                    << "Option6"
                                    << "4.25"
                                    << "Text11" << true;
        QTest::newRow("middle 2x4") << "Option6 Option4"
                                    << "Option5"
                                    << "3.5"
                                    << "Text11" << true;
        QTest::newRow("no bottom rail") << ""
                                        << "Option7"
                                        << "2.50"
                                        << "Option7" << true;
        QTest::newRow("bottom 2x6") << ""
                                    << "Option9"
                                    << "4.25"
                                    << "Option9" << true;
        QTest::newRow("bottom 2x4") << "Option9"
                                    << "Option8"
                                    << "3.5"
                                    << "Command1" << true;
    }
    void option_clicks() {
        QFETCH(QString, before);
        QFETCH(QString, option);
        QFETCH(QString, wood);
        QFETCH(QString, focus);
        QFETCH(bool, number_shown);
        CalculatorFrame& w = open_railing();
        choose_all(w, before);
        type(w, "Text12", "2.50");
        const test_support::records_copy stored = fx->program.copy_records();
        choose(w, option.toLatin1());
        QCOMPARE(text(w, "Text12"), wood);
        QCOMPARE(w.focusWidget()->objectName(), focus);
        QCOMPARE(box(w, "Text11")->isVisible(), number_shown);
        QVERIFY(fx->program.same_estimate(stored, fx->program.live_records()));
        QVERIFY(fx->program.same_costs(stored, fx->program.live_records()));
    }

    // Enter in the length passes the hidden number of middle rails by.
    void enter_passes_a_hidden_number() {
        CalculatorFrame& w = open_railing();
        choose(w, "Option4");
        control(w, "Text1")->setFocus();
        press_enter(control(w, "Text1"));
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("Command1"));
        QCOMPARE(record().railing_form_included, int16_t(0));
    }

    // Clear blanks the length and the results, zeroes every size (the 2x8 cost as the number 0) and puts the focus
    // into the length; the number of rails, the prices, the options, the length and rate stored and the include
    // flag stay.
    void clear_takes_the_railing_out() {
        CalculatorFrame& w = open_railing();
        choose_all(w, "Option3 Option6");
        type_all(w, {{"Text1", "20"}, {"Text11", "2"}, {"Text2", "1.50"}});
        click(w, calculate_button);
        control(w, "Text11")->setFocus();
        click(w, "Command3");
        QCOMPARE(figures(), QList<double>(9, 0.0));
        QVERIFY(std::holds_alternative<double>(record().railing_form_cost_2x8));
        QCOMPARE(text(w, "Text1"), QStringLiteral(" "));
        QCOMPARE(result_texts(w), QStringList(8, " "));
        QCOMPARE(texts(w, {"Text11", "Text12", "Text2"}), (QStringList{"2", "4.25", "1.50"}));
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("Text1"));
        QVERIFY(option_chosen(w, "Option3") && option_chosen(w, "Option6") && option_chosen(w, "Option8"));
        QCOMPARE(record().shared_slab_railing_length_feet, 20.0f);
        QCOMPARE(table().costform_railing_labor_per_foot, 1.5f);
        QCOMPARE(record().railing_form_included, int16_t(1));
        // Nothing of the railing is left for the estimate.
        estimate_module::recompute_estimate();
        QCOMPARE(figures(), QList<double>(9, 0.0));
    }

    // A size too long for the record stops Calculate once with the trap's message: the flag, the length and the
    // rate are stored, no figure changes (not even to the zeros the calculation starts from), and the results
    // are blank.
    void an_overflow_stores_no_figure() {
        fill_figures(7);
        CalculatorFrame& w = open_railing();
        choose(w, "Option9");
        type_all(w, {{"Text1", "3e38"}, {"Text2", "2"}});
        type(w, "Text3", "old");
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, trap);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(figures(), QList<double>(9, 7.0));
        QCOMPARE(record().railing_form_included, int16_t(1));
        QCOMPARE(record().shared_slab_railing_length_feet, 3e38f);
        QCOMPARE(table().costform_railing_labor_per_foot, 2.0f);
        QCOMPARE(result_texts(w), QStringList(8, " "));
    }

    void picture() {
        CalculatorFrame& w = open_railing();
        type_all(w, {{"Text1", "20"}, {"Text11", "2"}});
        click(w, calculate_button);
        const QString shot = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("railing_form.png"));
        QVERIFY(w.grab().save(shot));
    }
};

REGISTER_TEST(TestTopRailing)
} // namespace TEST_FILE_SCOPE

#include "test_top_railing.moc"
