#include "tests/support/deck_calc_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_module.h"

#include <QAction>
#include <QDir>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace calc_test;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;

namespace {

const QString width_refused = QStringLiteral("Wood width is incorrect. Enter 1-99.");

// Length, width, board width and the two rates, typed into text1 to text5.
void type_area(CalculatorFrame& w, const QStringList& boxes) {
    const char* names[] = {"text1", "text2", "text3", "text4", "text5"};
    for (qsizetype k = 0; k < boxes.size(); ++k)
        type(w, names[k], boxes[k]);
}

// The decking figures of the record: linear feet, wood cost, labour cost.
QList<float> figures() {
    return {record().form_decking_wood_length_feet, record().form_decking_wood_cost, record().form_decking_labor_cost};
}

// Whether the figures are those worked out by hand, to single precision, as QCOMPARE compares one number.
bool figures_are(const QList<float>& expected) {
    const QList<float> now = figures();
    for (qsizetype k = 0; k < expected.size(); ++k)
        if (!qFuzzyCompare(now[k], expected[k])) {
            qWarning("figure %d is %.9g, not %.9g", int(k), double(now[k]), double(expected[k]));
            return false;
        }
    return true;
}

// The dimensions, the board width and the rates as the window stored them.
QList<double> stored_entry() {
    return {record().shared_length_feet, record().shared_width_feet, record().form_decking_board_width_inches,
            table().cost2_decking_wood_per_foot, table().cost2_decking_labor_per_foot};
}

// 12 by 10 feet of 5.5-inch boards at $1.10 and $0.55 a foot: 1440 / 5.5 feet, $288 and $144.
const QStringList first_area = {"12", "10", "5.5", "1.10", ".55"};
const QList<float> first_figures = {1440 / 5.5f, 288, 144};
const QStringList first_shown = {"262", "$288", "$144"};
// 6 by 4 feet more: 288 / 5.5 feet, together 1728 / 5.5, at the same rates $345.60 and $172.80.
const QStringList second_area = {"6", "4", "5.5", "1.10", ".55"};
const QList<float> both_figures = {1728 / 5.5f, 345.6f, 172.8f};
const QStringList both_shown = {"314", "$346", "$173"};

} // namespace

class TestDecking : public test_support::TrellanTestCase {
    Q_OBJECT

    CalculatorFrame& open_decking() {
        return open_calculator(test_support::deck_program(), QStringLiteral("form_decking"));
    }

    // Opens the window and prices the first area.
    CalculatorFrame& first_area_priced() {
        CalculatorFrame& w = open_decking();
        type_area(w, first_area);
        click(w, calculate_button);
        return w;
    }

private slots:
    // The worked examples, figures worked out by hand: an area alone, areas added to it, the sum after Clear.
    void worked_examples_data() {
        QTest::addColumn<QStringList>("calculated"); // none: no Calculate
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QStringList>("added"); // none: no "&Add to"
        QTest::addColumn<QList<float>>("result");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<double>>("stored");
        const QList<double> second_stored = {6, 4, 5.5, 1.1, .55};
        QTest::newRow("12 by 10") << first_area << false << QStringList{} << first_figures << first_shown
                                  << QList<double>{12, 10, 5.5, 1.1, .55};
        QTest::newRow("6 by 4 added") << first_area << false << second_area << both_figures << both_shown
                                      << second_stored;
        // The whole sum at the wood rate of the second area: 1728 / 5.5 × 2.20 = $691.20.
        QTest::newRow("a rate raised for the second area prices both")
            << first_area << false << QStringList{"6", "4", "5.5", "2.20", ".55"}
            << QList<float>{1728 / 5.5f, 691.2f, 172.8f} << QStringList{"314", "$691", "$173"}
            << QList<double>{6, 4, 5.5, 2.2, .55};
        QTest::newRow("added first after the start")
            << QStringList{} << false << second_area << QList<float>{288 / 5.5f, 57.6f, 28.8f}
            << QStringList{"52", "$58", "$29"} << second_stored;
        QTest::newRow("Clear keeps the sum")
            << first_area << true << second_area << both_figures << both_shown << second_stored;
        QTest::newRow("numbers followed by letters")
            << QStringList{"12ft", "10 feet", "5.5in", "1.10 a foot", ".55/ft"} << false << QStringList{}
            << first_figures << first_shown << QList<double>{12, 10, 5.5, 1.1, .55};
        // 1 × 2 × 12 / 0.5 = 48 feet.
        QTest::newRow("half-inch boards")
            << QStringList{"2", "1", "0.5", "1", "1"} << false << QStringList{} << QList<float>{48, 48, 48}
            << QStringList{"48", "$48", "$48"} << QList<double>{2, 1, .5, 1, 1};
        // 10 × 25 × 12 / 150 = 20 feet.
        QTest::newRow("150-inch boards") << QStringList{"25", "10", "150", "1", "2"} << false << QStringList{}
                                         << QList<float>{20, 20, 40} << QStringList{"20", "$20", "$40"}
                                         << QList<double>{25, 10, 150, 1, 2};
        // The rates as the load shows them from $1,000 on come back whole: 1440 / 5.5 × 1100 = $288,000.
        QTest::newRow("rates with grouping commas")
            << QStringList{"12", "10", "5.5", "1,100.00", "2,200.00"} << false << QStringList{}
            << QList<float>{1440 / 5.5f, 288000, 576000} << QStringList{"262", "$288,000", "$576,000"}
            << QList<double>{12, 10, 5.5, 1100, 2200};
        // 55 × 100 × 12 / 0.5 = 132,000 feet.
        QTest::newRow("feet shown grouped")
            << QStringList{"100", "55", "0.5", ".5", ".25"} << false << QStringList{}
            << QList<float>{132000, 66000, 33000} << QStringList{"132,000", "$66,000", "$33,000"}
            << QList<double>{100, 55, .5, .5, .25};
    }
    void worked_examples() {
        QFETCH(QStringList, calculated);
        QFETCH(bool, cleared);
        QFETCH(QStringList, added);
        QFETCH(QList<float>, result);
        QFETCH(QStringList, shown);
        QFETCH(QList<double>, stored);
        CalculatorFrame& w = open_decking();
        if (!calculated.isEmpty()) {
            type_area(w, calculated);
            click(w, calculate_button);
        }
        if (cleared) click(w, clear_button);
        if (!added.isEmpty()) {
            type_area(w, added);
            click(w, add_to_button);
        }
        QVERIFY(fx->doubles.messages.shown.empty());
        QVERIFY(figures_are(result));
        QCOMPARE(texts(w, {"text6", "text7", "Text8"}), shown);
        QCOMPARE(stored_entry(), stored);
        QCOMPARE(record().form_decking_included, int16_t(1));
    }

    // A board width of 0 or less is refused by both buttons after the entry was stored and the trade marked; the
    // figures, the boxes and the running sum stay, so the next area adds to the sum as it was.
    void refused_board_widths_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("board");
        QTest::addColumn<double>("stored_board");
        QTest::newRow("blank, Calculate") << calculate_button << "" << 0.0;
        QTest::newRow("0, Calculate") << calculate_button << "0" << 0.0;
        QTest::newRow("-5.5, Calculate") << calculate_button << "-5.5" << -5.5;
        QTest::newRow("letters, Add to") << add_to_button << "wide" << 0.0;
        QTest::newRow("-0.5, Add to") << add_to_button << "-0.5" << -0.5;
        QTest::newRow("0, Add to") << add_to_button << "0" << 0.0;
    }
    void refused_board_widths() {
        QFETCH(QString, button);
        QFETCH(QString, board);
        QFETCH(double, stored_board);
        CalculatorFrame& w = first_area_priced();
        record().form_decking_included = 0;
        type_area(w, {"6", "4", board, "2.20", ".65"});
        fx->doubles.messages.expect(Answer::ok);
        click(w, button.toLatin1());
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, width_refused);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(fx->doubles.messages.shown[0].buttons, Buttons::ok);
        QCOMPARE(fx->doubles.messages.shown[0].title, QString());
        QCOMPARE(w.focusWidget(), control(w, "text3"));
        QCOMPARE(stored_entry(), (QList<double>{6, 4, stored_board, 2.2, .65}));
        QCOMPARE(record().form_decking_included, int16_t(1));
        QVERIFY(figures_are(first_figures));
        QCOMPARE(texts(w, {"text6", "text7", "Text8"}), first_shown);
        type_area(w, second_area);
        click(w, add_to_button);
        QVERIFY(figures_are(both_figures));
    }

    // A number too large stops either button with the run-time error's own text, once. A failure part-way stores
    // none of the results: the figures, the boxes and the running sum stay; what the entry stored before stays.
    void overflows_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("area");
        QTest::addColumn<QList<double>>("stored");
        QTest::newRow("feet too many, Calculate")
            << calculate_button << QStringList{"1e30", "1e30", "5.5", "1.10", ".55"}
            << QList<double>{1e30f, 1e30f, 5.5, 1.1, .55};
        QTest::newRow("feet too many, Add to") << add_to_button << QStringList{"1e30", "1e30", "5.5", "1.10", ".55"}
                                               << QList<double>{1e30f, 1e30f, 5.5, 1.1, .55};
        // The labour is priced before the wood: the wood rate fails after it.
        QTest::newRow("wood cost too large, Calculate")
            << calculate_button << QStringList{"6", "4", "5.5", "1e300", ".55"} << QList<double>{6, 4, 5.5, 1e300, .55};
        QTest::newRow("wood cost too large, Add to")
            << add_to_button << QStringList{"6", "4", "5.5", "1e300", ".55"} << QList<double>{6, 4, 5.5, 1e300, .55};
        QTest::newRow("labour cost too large, Add to")
            << add_to_button << QStringList{"6", "4", "5.5", "1.10", "1e300"} << QList<double>{6, 4, 5.5, 1.1, 1e300};
        // A width past any number stores nothing of the entry.
        QTest::newRow("width beyond any number, Calculate")
            << calculate_button << QStringList{"6", "1e400", "5.5", "2.20", ".65"}
            << QList<double>{12, 10, 5.5, 1.1, .55};
        QTest::newRow("length too large for its field, Add to")
            << add_to_button << QStringList{"1e39", "4", "5.5", "2.20", ".65"} << QList<double>{12, 10, 5.5, 1.1, .55};
    }
    void overflows() {
        QFETCH(QString, button);
        QFETCH(QStringList, area);
        QFETCH(QList<double>, stored);
        CalculatorFrame& w = first_area_priced();
        type_area(w, area);
        fx->doubles.messages.expect(Answer::ok);
        click(w, button.toLatin1());
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Overflow"));
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(fx->doubles.messages.shown[0].buttons, Buttons::ok);
        QCOMPARE(stored_entry(), stored);
        QVERIFY(figures_are(first_figures));
        QCOMPARE(texts(w, {"text6", "text7", "Text8"}), first_shown);
        type_area(w, second_area);
        click(w, add_to_button);
        QVERIFY(figures_are(both_figures));
    }

    // A new project or an opened estimate starts the running sum from 0; a cancelled one leaves it.
    void sum_after_a_new_estimate_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QList<float>>("result");
        const QList<float> second_alone = {288 / 5.5f, 57.6f, 28.8f};
        QTest::newRow("New project") << "new_project" << true << second_alone;
        QTest::newRow("New project cancelled") << "new_project" << false << both_figures;
        QTest::newRow("estimate opened") << "load_estimate_file" << true << second_alone;
        QTest::newRow("estimate not opened") << "load_estimate_file" << false << both_figures;
    }
    void sum_after_a_new_estimate() {
        QFETCH(QString, command);
        QFETCH(bool, done);
        QFETCH(QList<float>, result);
        fx->doubles.messages.answer_every_box();
        trellan::main_window& main = trellan::main_window::show_it();
        CalculatorFrame& w = first_area_priced();
        if (command == QLatin1String("new_project")) {
            fx->doubles.messages.expect(done ? Answer::ok : Answer::cancel);
        } else if (done) {
            fx->doubles.dialogs.answer(test_support::deck_program().full_estimate_file);
        } else {
            fx->doubles.dialogs.answer(std::nullopt);
        }
        test_support::find_control<QAction>(&main, command)->trigger();
        type_area(w, second_area);
        click(w, add_to_button);
        QVERIFY(figures_are(result));
    }

    // The load offers the deck's dimensions (0 as one blank) and shows both rates through "#,###,###.00"; the
    // labels say what the boxes hold.
    void load() {
        record().shared_length_feet = 12.5f;
        record().shared_width_feet = 0;
        table().cost2_decking_wood_per_foot = 1234.5;
        table().cost2_decking_labor_per_foot = 0.7;
        CalculatorFrame& w = open_decking();
        QCOMPARE(texts(w, {"text1", "text2", "text3", "text4", "text5", "text6", "text7", "Text8"}),
                 (QStringList{"12.5", " ", "", "1,234.50", ".70", "", "", ""}));
        QCOMPARE((QStringList{label(w, "text1"), label(w, "text2"), label(w, "text3"), label(w, "text4"),
                              label_text(w, "Label9"), label(w, "text6"), label(w, "text7"), label(w, "Text8")}),
                 (QStringList{"Length in feet", "Width in feet", "Wood width in inches ", "Wood  per foot",
                              "Labor per Linel. ft. ", "Total wood length", "Wood cost", "Labor cost"}));
        QCOMPARE(button(w, add_to_button)->text(), QStringLiteral("&Add to"));
    }

    // The joists window's last length and width are offered here, and this window's last ones there.
    void dimensions_shared_with_the_joists() {
        CalculatorFrame& joists = open_calculator(test_support::deck_program(), QStringLiteral("flojoist"));
        type_all(joists, {{"text1", "14"}, {"text2", "9.5"}, {"text3", "16"}});
        click(joists, calculate_button);
        click(joists, exit_button);
        CalculatorFrame& w = open_decking();
        QCOMPARE(texts(w, {"text1", "text2"}), (QStringList{"14", "9.5"}));
        type_area(w, {"20", "0", "5.5"});
        click(w, add_to_button);
        click(w, exit_button);
        test_support::flush_deleted_windows();
        CalculatorFrame& again = open_calculator(test_support::deck_program(), QStringLiteral("flojoist"));
        QCOMPARE(texts(again, {"text1", "text2"}), (QStringList{"20", " "}));
    }

    void picture() {
        CalculatorFrame& w = first_area_priced();
        const QString shot = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("form_decking.png"));
        QVERIFY(w.grab().save(shot));
    }
};

REGISTER_TEST(TestDecking)
} // namespace TEST_FILE_SCOPE

#include "test_decking.moc"
