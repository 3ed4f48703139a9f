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
using trellan::deck_unit_costs;
using Estimate = deck_estimate;
namespace estimate_module = trellan::estimate_module;

namespace {

enum Question { not_asked, answered_yes, answered_no };

const QString question = QStringLiteral(
    "The width or the length of your floor is too wide for a single length joist. It should be supported midspan. "
    "Do you want to double the number of joists? (This does not affect total linear feet.)");
const QString trap = QStringLiteral("Some important fields are blank, cannot calculate.");

// The framing prices of the examples, and 6x6 its own too.
void set_prices() {
    set_framing_prices();
    table().costform_framing_6x6_wood_per_foot = 9.0f;
}

struct set_fields {
    float Estimate::*joists, Estimate::*total_feet, Estimate::*wood_cost, Estimate::*labor_cost;
    std::array<float Estimate::*, 7> sizes;
};
const set_fields set_one = {&Estimate::flojoist_one_joists,
                            &Estimate::flojoist_one_total_feet,
                            &Estimate::flojoist_one_wood_cost,
                            &Estimate::flojoist_one_labor_cost,
                            {&Estimate::flojoist_one_size_2x4, &Estimate::flojoist_one_size_2x6,
                             &Estimate::flojoist_one_size_2x8, &Estimate::flojoist_one_size_2x10,
                             &Estimate::flojoist_one_size_2x12, &Estimate::flojoist_one_size_4x4,
                             &Estimate::flojoist_one_size_4x6}};
const set_fields set_two = {&Estimate::flojoist_two_joists,
                            &Estimate::flojoist_two_total_feet,
                            &Estimate::flojoist_two_wood_cost,
                            &Estimate::flojoist_two_labor_cost,
                            {&Estimate::flojoist_two_size_2x4, &Estimate::flojoist_two_size_2x6,
                             &Estimate::flojoist_two_size_2x8, &Estimate::flojoist_two_size_2x10,
                             &Estimate::flojoist_two_size_2x12, &Estimate::flojoist_two_size_4x4,
                             &Estimate::flojoist_two_size_4x6}};

// Every figure of a set holds something, so that a change shows.
void fill_set(const set_fields& s, float value) {
    for (float Estimate::*f : {s.joists, s.total_feet, s.wood_cost, s.labor_cost})
        record().*f = value;
    for (float Estimate::*f : s.sizes)
        record().*f = value;
}
QList<float> figures(const set_fields& s) {
    QList<float> out = {record().*s.joists, record().*s.total_feet, record().*s.wood_cost, record().*s.labor_cost};
    for (float Estimate::*f : s.sizes)
        out << record().*f;
    return out;
}

// The size options, 2x4 to 4x6.
constexpr const char* size_options[] = {"Option5", "Option6", "Option7", "Option8", "Option9", "Option10", "Option11"};

void click_all(CalculatorFrame& w, const QString& options) {
    for (const QString& o : options.split(' ', Qt::SkipEmptyParts))
        choose(w, o.toLatin1().constData());
}

} // namespace

class TestFlojoist : public test_support::TrellanTestCase {
    Q_OBJECT

    CalculatorFrame& open_joists() {
        set_prices();
        return open_calculator(test_support::deck_program(), QStringLiteral("flojoist"));
    }

    void calculate_answering(CalculatorFrame& w, Question q) {
        if (q != not_asked) fx->doubles.messages.expect(q == answered_yes ? Answer::yes : Answer::no);
        click(w, calculate_button);
        if (q == not_asked) {
            QVERIFY(fx->doubles.messages.shown.empty());
            return;
        }
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, question);
        QCOMPARE(fx->doubles.messages.shown[0].buttons, Buttons::yes_no);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::none);
        QCOMPARE(fx->doubles.messages.shown[0].title, QStringLiteral("Floor joists"));
    }

private slots:
    // The worked examples, figures worked out by hand at the prices above (2x6 $1.25, 2x10 $2.50, labour $0.75).
    void worked_examples_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("midspan");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("size");
        QTest::addColumn<float>("joists");
        QTest::addColumn<float>("total_feet");
        QTest::addColumn<float>("wood_cost");
        QTest::addColumn<float>("labor_cost");
        QTest::addColumn<QStringList>("shown");
        // 120 / 15 = 8 joists of 12 feet, two rims of 10.
        QTest::newRow("parallel, 2x6") << ""
                                       << "12"
                                       << "10"
                                       << "16"
                                       << "" << int(not_asked) << 0 << 1 << 8.0f << 116.0f << 145.0f << 87.0f
                                       << QStringList{"8", "116", "$145", "$87"};
        // 144 / 15 = 9.6 joists of 10 feet, two rims of 12.
        QTest::newRow("across, 2x6") << "Option2"
                                     << "12"
                                     << "10"
                                     << "16"
                                     << "" << int(not_asked) << 0 << 1 << 9.6f << 120.0f << 150.0f << 90.0f
                                     << QStringList{"10", "120", "$150", "$90"};
        // 48 inches leaves 47: 120 / 47 joists.
        QTest::newRow("48 inches") << ""
                                   << "12"
                                   << "10"
                                   << "48"
                                   << "" << int(not_asked) << 0 << 1 << 120.0f / 47 << 120.0f / 47 * 12 + 20
                                   << (120.0f / 47 * 12 + 20) * 1.25f << (120.0f / 47 * 12 + 20) * 0.75f
                                   << QStringList{"3", "51", "$63", "$38"};
        // 36 inches leaves 35: 210 / 35 = 6 joists of 12 feet, two rims of 17.5: 107 feet.
        QTest::newRow("36 inches") << ""
                                   << "12"
                                   << "17.5"
                                   << "36"
                                   << "" << int(not_asked) << 0 << 1 << 6.0f << 107.0f << 133.75f << 80.25f
                                   << QStringList{"6", "107", "$134", "$80"};
        // 20 by 20 asks nothing: 240 / 23 joists of 20 feet, two rims of 20.
        QTest::newRow("20 by 20, 2x10") << "Option8"
                                        << "20"
                                        << "20"
                                        << "24"
                                        << "" << int(not_asked) << 0 << 3 << 240.0f / 23 << 240.0f / 23 * 20 + 40
                                        << (240.0f / 23 * 20 + 40) * 2.5f << (240.0f / 23 * 20 + 40) * 0.75f
                                        << QStringList{"10", "249", "$622", "$187"};
        // 8 joists of 20.5 feet, two rims of 10, two midspan joists of 20.5: 225 feet; doubled, 20 joists.
        QTest::newRow("20.5 long, 2 midspan, doubled")
            << ""
            << "20.5"
            << "10"
            << "16"
            << "2" << int(answered_yes) << 0 << 1 << 20.0f << 225.0f << 281.25f << 168.75f
            << QStringList{"20", "225", "$281", "$169"};
        QTest::newRow("20.5 long, 2 midspan, not doubled")
            << ""
            << "20.5"
            << "10"
            << "16"
            << "2" << int(answered_no) << 0 << 1 << 10.0f << 225.0f << 281.25f << 168.75f
            << QStringList{"10", "225", "$281", "$169"};
        // Two midspan joists across: 116 + 2 × 10 feet.
        QTest::newRow("2 midspan across the width, 4x6") << "Option4 Option11"
                                                         << "12"
                                                         << "10"
                                                         << "16"
                                                         << "2" << int(not_asked) << 0 << 6 << 10.0f << 136.0f << 782.0f
                                                         << 102.0f << QStringList{"10", "136", "$782", "$102"};
        // A number followed by letters reads as the number.
        QTest::newRow("feet with letters, 2x4") << "Option5"
                                                << "12ft"
                                                << "10 feet"
                                                << "16in"
                                                << "" << int(not_asked) << 0 << 0 << 8.0f << 116.0f << 58.0f << 87.0f
                                                << QStringList{"8", "116", "$58", "$87"};
        // The second set reads no midspan joists.
        QTest::newRow("set two ignores the midspan joists, 2x10")
            << "Option13 Option8"
            << "12"
            << "10"
            << "16"
            << "2" << int(not_asked) << 1 << 3 << 8.0f << 116.0f << 290.0f << 87.0f
            << QStringList{"8", "116", "$290", "$87"};
        // 360 / 15 = 24 joists of 12 feet, two rims of 30: 348 feet; doubled, 48 joists.
        QTest::newRow("set two, wider than a span, doubled, 2x12")
            << "Option13 Option9"
            << "12"
            << "30"
            << "16"
            << "" << int(answered_yes) << 1 << 4 << 48.0f << 348.0f << 1131.0f << 261.0f
            << QStringList{"48", "348", "$1,131", "$261"};
    }
    void worked_examples() {
        QFETCH(QString, options);
        QFETCH(QString, length);
        QFETCH(QString, width);
        QFETCH(QString, spacing);
        QFETCH(QString, midspan);
        QFETCH(int, question);
        QFETCH(int, set);
        QFETCH(int, size);
        QFETCH(float, joists);
        QFETCH(float, total_feet);
        QFETCH(float, wood_cost);
        QFETCH(float, labor_cost);
        QFETCH(QStringList, shown);
        fill_set(set_one, 7);
        fill_set(set_two, 7);
        CalculatorFrame& w = open_joists();
        click_all(w, options);
        type_all(w, {{"text1", length}, {"text2", width}, {"text3", spacing}, {"Text11", midspan}});
        calculate_answering(w, Question(question));
        const set_fields& s = set ? set_two : set_one;
        QCOMPARE(record().*s.joists, joists);
        QCOMPARE(record().*s.total_feet, total_feet);
        QCOMPARE(record().*s.wood_cost, wood_cost);
        QCOMPARE(record().*s.labor_cost, labor_cost);
        for (int n = 0; n < 7; ++n)
            QCOMPARE(record().*s.sizes[size_t(n)], n == size ? 1.0f : 0.0f);
        QCOMPARE(texts(w, {"Text6", "text7", "text8", "Text9"}), shown);
        QCOMPARE(record().flojoist_included, int16_t(1));
        // The other set keeps what it held.
        QCOMPARE(figures(set ? set_one : set_two), QList<float>(11, 7.0f));
    }

    // Each spacing but the five is refused with the set's own message; the flag and the dimensions are stored
    // already, no figure of either set changes, and the focus goes to the spacing.
    void refused_spacings_data() {
        QTest::addColumn<QString>("set_option");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("message");
        const QString one = QStringLiteral("Joist spacing is incorrect. Use 12, 16, 24, 36 or 48. ");
        const QString two = QStringLiteral("Joist spacing is incorrect. Use 12, 16, 24, 36 or 48.");
        QTest::newRow("47, set one") << ""
                                     << "47" << one;
        QTest::newRow("10, set one") << ""
                                     << "10" << one;
        QTest::newRow("blank, set one") << ""
                                        << "" << one;
        QTest::newRow("16.5, set one") << ""
                                       << "16.5" << one;
        QTest::newRow("47, set two") << "Option13"
                                     << "47" << two;
        QTest::newRow("blank, set two") << "Option13"
                                        << "" << two;
    }
    void refused_spacings() {
        QFETCH(QString, set_option);
        QFETCH(QString, spacing);
        QFETCH(QString, message);
        fill_set(set_one, 7);
        fill_set(set_two, 7);
        CalculatorFrame& w = open_joists();
        click_all(w, set_option);
        type_all(w, {{"text1", "30"}, {"text2", "25"}, {"text3", spacing}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, message);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(fx->doubles.messages.shown[0].buttons, Buttons::ok);
        QCOMPARE(fx->doubles.messages.shown[0].title, QString());
        QCOMPARE(w.focusWidget(), control(w, "text3"));
        QCOMPARE(record().flojoist_included, int16_t(1));
        QCOMPARE(record().shared_length_feet, 30.0f);
        QCOMPARE(record().shared_width_feet, 25.0f);
        QCOMPARE(figures(set_one), QList<float>(11, 7.0f));
        QCOMPARE(figures(set_two), QList<float>(11, 7.0f));
    }

    // Two Calculates with different sizes: only the last size's flag is set.
    void the_last_size_alone_is_flagged() {
        CalculatorFrame& w = open_joists();
        type_all(w, {{"text1", "12"}, {"text2", "10"}, {"text3", "16"}});
        choose(w, "Option8");
        click(w, calculate_button);
        choose(w, "Option5");
        click(w, calculate_button);
        QCOMPARE(figures(set_one).mid(4), (QList<float>{1, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(record().flojoist_one_wood_cost, 58.0f);
    }

    // The load shows the shared dimensions (0 as one blank), the 2x6 price and the labour rate through
    // "#,###,###.00"; a size click shows its price through "#,###,###.##".
    void load_and_size_clicks() {
        record().shared_length_feet = 12.5f;
        record().shared_width_feet = 0;
        table().costform_framing_2x6_wood_per_foot = 1234.5f;
        table().costform_framing_labor_per_foot = 0.7f;
        CalculatorFrame& w = open_calculator(test_support::deck_program(), QStringLiteral("flojoist"));
        QCOMPARE(texts(w, {"text1", "text2", "text4", "text5"}), (QStringList{"12.5", " ", "1,234.50", ".70"}));
        QCOMPARE(text(w, "Text10"), QStringLiteral("Floor joist one"));
        QVERIFY(option_chosen(w, "Option12") && option_chosen(w, "Option1") && option_chosen(w, "Option3") &&
                option_chosen(w, "Option6"));
        table().costform_framing_2x10_wood_per_foot = 2.5f;
        choose(w, "Option8");
        QCOMPARE(text(w, "text4"), QStringLiteral("2.5"));
        table().costform_framing_4x6_wood_per_foot = 1500.25f;
        choose(w, "Option11");
        QCOMPARE(text(w, "text4"), QStringLiteral("1,500.25"));
    }

    // The second set keeps the wood price box's number, read whole past its grouping comma, as Exit does; the
    // first set leaves it.
    void wood_price_box_is_kept_whole() {
        table().flojoist_wood_per_foot = 3;
        CalculatorFrame& w = open_joists();
        table().costform_framing_2x6_wood_per_foot = 1234.5f;
        type(w, "text4", "1,234.50");
        type_all(w, {{"text1", "12"}, {"text2", "10"}, {"text3", "16"}});
        click(w, calculate_button);
        QCOMPARE(table().flojoist_wood_per_foot, 3.0);
        choose(w, "Option13");
        type_all(w, {{"text1", "12"}, {"text2", "10"}, {"text3", "16"}});
        click(w, calculate_button);
        QCOMPARE(table().flojoist_wood_per_foot, 1234.5);
        // Nothing prices with the box: the set is priced at the 2x6 list price.
        QCOMPARE(record().flojoist_two_wood_cost, 116.0f * 1234.5f);
        type(w, "text4", "2,000.75");
        click(w, exit_button);
        QCOMPARE(table().flojoist_wood_per_foot, 2000.75);
        QCOMPARE(table().costform_framing_2x6_wood_per_foot, 1234.5f);
    }

    // Switching the set names it in the heading, blanks the dimension, spacing and output boxes and puts the focus
    // into the length; the midspan joists, the prices and every stored figure stay.
    void switching_the_set() {
        CalculatorFrame& w = open_joists();
        type_all(w, {{"text1", "12"}, {"text2", "10"}, {"text3", "16"}, {"Text11", "2"}});
        click(w, calculate_button);
        const QList<float> before = figures(set_one);
        choose(w, "Option13");
        QCOMPARE(text(w, "Text10"), QStringLiteral(" Floor joist two"));
        QCOMPARE(texts(w, {"text1", "text2", "text3", "Text6", "text7", "text8", "Text9"}), QStringList(7, " "));
        QCOMPARE(texts(w, {"Text11", "text4", "text5"}), (QStringList{"2", "1.25", ".75"}));
        QCOMPARE(w.focusWidget(), control(w, "text1"));
        QCOMPARE(figures(set_one), before);
        QCOMPARE(record().shared_length_feet, 12.0f);
        choose(w, "Option12");
        QCOMPARE(text(w, "Text10"), QStringLiteral(" Floor joist one "));
    }

    // Clear blanks the midspan box too and nothing else: the options and prices stay, and so do the figures.
    void clear_keeps_the_choices() {
        CalculatorFrame& w = open_joists();
        choose(w, "Option2");
        choose(w, "Option8");
        type_all(w, {{"text1", "12"}, {"text2", "10"}, {"text3", "16"}, {"Text11", "2"}});
        click(w, calculate_button);
        const QList<float> before = figures(set_one);
        click(w, clear_button);
        QCOMPARE(texts(w, {"text1", "text2", "text3", "Text11", "Text6", "text7", "text8", "Text9"}),
                 QStringList(8, " "));
        QCOMPARE(text(w, "text4"), QStringLiteral("2.5"));
        QVERIFY(option_chosen(w, "Option2") && option_chosen(w, "Option8"));
        QCOMPARE(figures(set_one), before);
    }

    // A cost too large for the record stops the step once, with the trap's message, after the set's figures were
    // worked out: none of them is stored, while the flag and the dimensions are.
    void an_overflow_stores_no_figure() {
        fill_set(set_one, 7);
        CalculatorFrame& w = open_joists();
        table().costform_framing_2x6_wood_per_foot = 1e10f;
        type_all(w, {{"text1", "1e30"}, {"text2", "10"}, {"text3", "16"}});
        fx->doubles.messages.expect(Answer::no);
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(fx->doubles.messages.shown[0].text, question);
        QCOMPARE(fx->doubles.messages.shown[1].text, trap);
        QCOMPARE(fx->doubles.messages.shown[1].icon, Icon::critical);
        QCOMPARE(figures(set_one), QList<float>(11, 7.0f));
        QCOMPARE(record().flojoist_included, int16_t(1));
        QCOMPARE(record().shared_length_feet, 1e30f);
        QCOMPARE(texts(w, {"Text6", "text7", "text8", "Text9"}), QStringList(4, ""));
    }

    // The recomputation prices both sets as the window did, each by its size.
    void recomputation_agrees() {
        CalculatorFrame& w = open_joists();
        choose(w, "Option7");
        type_all(w, {{"text1", "12"}, {"text2", "10"}, {"text3", "16"}});
        click(w, calculate_button);
        choose(w, "Option13");
        choose(w, "Option10");
        type_all(w, {{"text1", "14"}, {"text2", "9"}, {"text3", "12"}});
        click(w, calculate_button);
        const QList<float> one = figures(set_one), two = figures(set_two);
        QCOMPARE(record().flojoist_one_wood_cost, 116.0f * 1.75f);
        // 108 / 11 joists of 14 feet, two rims of 9, at the 4x4 price.
        QCOMPARE(record().flojoist_two_wood_cost, (108.0f / 11 * 14 + 18) * 4.5f);
        record().flojoist_one_wood_cost = record().flojoist_two_wood_cost = 0;
        record().flojoist_one_labor_cost = record().flojoist_two_labor_cost = 0;
        estimate_module::recompute_estimate();
        QCOMPARE(figures(set_one), one);
        QCOMPARE(figures(set_two), two);
    }

    // The size options stand over our drawing of joists: the picture shows more than its ground beside them, and a
    // click at the middle of each size reaches that size.
    void size_options_over_the_drawing() {
        CalculatorFrame& w = open_joists();
        const std::vector<const char*> sizes(std::begin(size_options), std::end(size_options));
        const int ink = ink_in_picture(w, "Picture2", sizes);
        QVERIFY2(ink > 500, qPrintable(QStringLiteral("%1 pixels drawn").arg(ink)));
        for (const char* name : sizes) {
            QWidget* option = control(w, name);
            QVERIFY2(option->isVisible(), name);
            QCOMPARE(w.childAt(option->mapTo(&w, option->rect().center())), option);
        }
    }

    void picture() {
        CalculatorFrame& w = open_joists();
        type_all(w, {{"text1", "12"}, {"text2", "10"}, {"text3", "16"}});
        click(w, calculate_button);
        const QString shot = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("flojoist.png"));
        QVERIFY(w.grab().save(shot));
    }
};

REGISTER_TEST(TestFlojoist)
} // namespace TEST_FILE_SCOPE

#include "test_flojoist.moc"
