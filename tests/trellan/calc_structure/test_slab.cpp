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
using test_support::Icon;
namespace estimate_module = trellan::estimate_module;

namespace {

const QString trap = QStringLiteral("Some important fields are blank, cannot calculate.");

// The slab's stored figures, in the order yards, concrete cost, labour cost.
QList<float> figures() {
    return {record().slab_concrete_yards, record().slab_concrete_cost, record().slab_labor_cost};
}
void set_figures(float value) {
    record().slab_concrete_yards = record().slab_concrete_cost = record().slab_labor_cost = value;
}

// One press of the window: "calc", "add" or "clear", with the rectangle typed first ("calc 20 10 4").
void press(CalculatorFrame& w, const QString& step) {
    const QStringList part = step.split(' ');
    if (part[0] == QLatin1String("clear")) {
        click(w, clear_button);
        return;
    }
    type_all(w, {{"text1", part.value(1)}, {"text2", part.value(2)}, {"text3", part.value(3)}});
    click(w, part[0] == QLatin1String("calc") ? calculate_button : add_to_button);
}

} // namespace

class TestSlab : public test_support::TrellanTestCase {
    Q_OBJECT

    // The window opened at $110 of concrete and $45 of labour a cubic yard.
    CalculatorFrame& open_slab() {
        table().cost2_concrete_per_yard = 110;
        table().cost2_concrete_labor_per_yard = 45;
        return open_calculator(test_support::deck_program(), QStringLiteral("form_slab"));
    }

    // The slab's running sum as "&Add to" shows it: the yards after one more rectangle of 27 by 6 feet by 6 inches
    // (3 yards).
    float sum_after_adding_three_yards() {
        CalculatorFrame& w = *loaded(QStringLiteral("form_slab"));
        press(w, QStringLiteral("add 27 6 6"));
        return record().slab_concrete_yards;
    }

private slots:
    // Presses worked out by hand at $110 and $45 a yard. Calculate shows the yards to the hundredth, "&Add to" in
    // whole yards; both price the yards the record holds.
    void worked_examples_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<float>("yards");
        QTest::addColumn<float>("concrete_cost");
        QTest::addColumn<float>("labor_cost");
        QTest::addColumn<float>("length");
        QTest::addColumn<QStringList>("shown");
        // 20 × 10 × 4 / 12 / 27 = 800 / 324 = 2.469136 yards.
        QTest::newRow("20 by 10 by 4") << QStringList{"calc 20 10 4"} << 2.469136f << 271.60494f << 111.11111f << 20.0f
                                       << QStringList{"2.47", "$272", "$111"};
        QTest::newRow("the same slab added to itself")
            << QStringList{"calc 20 10 4", "add 20 10 4"} << 4.938272f << 543.20988f << 222.22222f << 20.0f
            << QStringList{"5", "$543", "$222"};
        // 27 × 12 × 12 / 324 = 12 yards; 27 × 6 × 6 / 324 = 3; 9 × 9 × 4 / 324 = 1.
        QTest::newRow("12 yards") << QStringList{"calc 27 12 12"} << 12.0f << 1320.0f << 540.0f << 27.0f
                                  << QStringList{"12.00", "$1,320", "$540"};
        QTest::newRow("12, 3 and 1 yards") << QStringList{"calc 27 12 12", "add 27 6 6", "add 9 9 4"} << 16.0f
                                           << 1760.0f << 720.0f << 9.0f << QStringList{"16", "$1,760", "$720"};
        QTest::newRow("a Calculate starts the sum again")
            << QStringList{"calc 27 12 12", "add 27 6 6", "calc 9 9 4", "add 9 9 4"} << 2.0f << 220.0f << 90.0f << 9.0f
            << QStringList{"2", "$220", "$90"};
        QTest::newRow("Clear starts the sum again") << QStringList{"calc 27 12 12", "clear", "add 27 6 6"} << 3.0f
                                                    << 330.0f << 135.0f << 27.0f << QStringList{"3", "$330", "$135"};
        QTest::newRow("added with no Calculate before")
            << QStringList{"add 27 6 6"} << 3.0f << 330.0f << 135.0f << 27.0f << QStringList{"3", "$330", "$135"};
        QTest::newRow("numbers followed by letters") << QStringList{"calc 20ft 10feet 4in"} << 2.469136f << 271.60494f
                                                     << 111.11111f << 20.0f << QStringList{"2.47", "$272", "$111"};
        // 1,350 × 20 × 12 / 324 = 1,000 yards.
        QTest::newRow("a length with a grouping comma")
            << QStringList{"calc 1,350 20 12"} << 1000.0f << 110000.0f << 45000.0f << 1350.0f
            << QStringList{"1,000.00", "$110,000", "$45,000"};
        QTest::newRow("blank boxes") << QStringList{"calc"} << 0.0f << 0.0f << 0.0f << 0.0f
                                     << QStringList{".00", "$", "$"};
        QTest::newRow("a rectangle of nothing added") << QStringList{"calc 27 12 12", "add"} << 12.0f << 1320.0f
                                                      << 540.0f << 0.0f << QStringList{"12", "$1,320", "$540"};
    }
    void worked_examples() {
        QFETCH(QStringList, steps);
        QFETCH(float, yards);
        QFETCH(float, concrete_cost);
        QFETCH(float, labor_cost);
        QFETCH(float, length);
        QFETCH(QStringList, shown);
        set_figures(7);
        record().shared_slab_railing_length_feet = 7;
        // The slab has no wire mesh: its mesh fields stay as they are.
        record().slab_mesh_per_sqft = record().slab_mesh_sqft = record().slab_mesh_cost = 5;
        CalculatorFrame& w = open_slab();
        for (const QString& step : steps)
            press(w, step);
        QVERIFY(fx->doubles.messages.shown.empty());
        QCOMPARE(record().slab_concrete_yards, yards);
        QCOMPARE(record().slab_concrete_cost, concrete_cost);
        QCOMPARE(record().slab_labor_cost, labor_cost);
        QCOMPARE(record().slab_included, int16_t(1));
        QCOMPARE(record().shared_slab_railing_length_feet, length);
        QCOMPARE(texts(w, {"text6", "text7", "text8"}), shown);
        QCOMPARE(table().cost2_concrete_per_yard, 110.0);
        QCOMPARE(table().cost2_concrete_labor_per_yard, 45.0);
        QCOMPARE((QList<float>{record().slab_mesh_per_sqft, record().slab_mesh_sqft, record().slab_mesh_cost}),
                 QList<float>(3, 5.0f));
    }

    // Calculate stores the rates typed, read whole past a grouping comma; "&Add to" leaves the rate boxes unread
    // and prices with the table's rates.
    void rates_typed() {
        CalculatorFrame& w = open_slab();
        type_all(w, {{"text4", "1,200.50"}, {"text5", "60"}});
        press(w, QStringLiteral("add 27 12 12"));
        QCOMPARE(table().cost2_concrete_per_yard, 110.0);
        QCOMPARE(table().cost2_concrete_labor_per_yard, 45.0);
        QCOMPARE(figures(), (QList<float>{12, 1320, 540}));
        press(w, QStringLiteral("calc 27 12 12"));
        QCOMPARE(table().cost2_concrete_per_yard, 1200.5);
        QCOMPARE(table().cost2_concrete_labor_per_yard, 60.0);
        QCOMPARE(figures(), (QList<float>{12, 14406, 720}));
        QCOMPARE(texts(w, {"text6", "text7", "text8"}), (QStringList{"12.00", "$14,406", "$720"}));
        // The next piece is priced at the rates Calculate stored.
        press(w, QStringLiteral("add 27 6 6"));
        QCOMPARE(figures(), (QList<float>{15, 18007.5f, 900}));
    }

    // Exit stores both rate boxes, a blank one as 0, which the recomputation then prices the slab with.
    void exit_stores_the_rates() {
        CalculatorFrame& w = open_slab();
        press(w, QStringLiteral("calc 27 12 12"));
        type_all(w, {{"text4", ""}, {"text5", "1,250.25"}});
        click(w, exit_button);
        test_support::flush_deleted_windows();
        QVERIFY(!loaded(QStringLiteral("form_slab")));
        QCOMPARE(table().cost2_concrete_per_yard, 0.0);
        QCOMPARE(table().cost2_concrete_labor_per_yard, 1250.25);
        estimate_module::recompute_estimate();
        QCOMPARE(figures(), (QList<float>{12, 0, 15003}));
    }

    // The load fills the rate boxes through "#,###,###.00" and leaves every other box empty: the length last
    // typed here or in a railing window is not offered. The width stands at the right of its box.
    void load() {
        record().shared_slab_railing_length_feet = 33;
        table().cost2_concrete_per_yard = 1234.5;
        table().cost2_concrete_labor_per_yard = 0.5;
        CalculatorFrame& w = open_calculator(test_support::deck_program(), QStringLiteral("form_slab"));
        QCOMPARE(texts(w, {"text1", "text2", "text3", "text4", "text5", "text6", "text7", "text8"}),
                 (QStringList{"", "", "", "1,234.50", ".50", "", "", ""}));
        QVERIFY(box(w, "text2")->alignment() & Qt::AlignRight);
        QVERIFY(!(box(w, "text1")->alignment() & Qt::AlignRight));
        QCOMPARE((QStringList{label(w, "text1"), label(w, "text2"), label(w, "text3"), label(w, "text4"),
                              label(w, "text5"), label(w, "text6"), label(w, "text7"), label(w, "text8")}),
                 (QStringList{"Length in feet", "Width in feet", "Depth in inches", "Concrete per yard",
                              "Labor cost per yard", " Concrete yards", " Concrete cost", " Labor cost"}));
        QCOMPARE(button(w, add_to_button)->text(), QStringLiteral("&Add to"));
        for (const char* output : {"text6", "text7", "text8"})
            QCOMPARE(box(w, output)->parentWidget()->objectName(), QStringLiteral("Picture1"));
    }

    // Clear blanks the dimension and output boxes and starts the sum again; the stored figures, the rates and the
    // rate boxes stay.
    void clear_keeps_the_figures() {
        CalculatorFrame& w = open_slab();
        press(w, QStringLiteral("calc 27 12 12"));
        type(w, "text4", "99");
        click(w, clear_button);
        QCOMPARE(texts(w, {"text1", "text2", "text3", "text6", "text7", "text8"}), QStringList(6, " "));
        QCOMPARE(texts(w, {"text4", "text5"}), (QStringList{"99", "45.00"}));
        QCOMPARE(figures(), (QList<float>{12, 1320, 540}));
        QCOMPARE(table().cost2_concrete_per_yard, 110.0);
        QCOMPARE(sum_after_adding_three_yards(), 3.0f);
    }

    // The running sum starts from nothing in a new project and in an opened estimate; a file that cannot be
    // opened leaves it.
    void a_replaced_estimate_starts_the_sum_again_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<float>("sum");
        QTest::newRow("new project") << "new" << 3.0f;
        QTest::newRow("opened estimate") << "open" << 3.0f;
        QTest::newRow("new project cancelled") << "cancel" << 15.0f;
        QTest::newRow("not an estimate file") << "wrong" << 15.0f;
    }
    void a_replaced_estimate_starts_the_sum_again() {
        QFETCH(QString, how);
        QFETCH(float, sum);
        fx->doubles.messages.answer_every_box();
        trellan::main_window& main = trellan::main_window::show_it();
        CalculatorFrame& w = open_slab();
        press(w, QStringLiteral("calc 27 12 12"));
        if (how == QLatin1String("new") || how == QLatin1String("cancel")) {
            fx->doubles.messages.expect(how == QLatin1String("new") ? Answer::ok : Answer::cancel);
            main.menu.new_project->trigger();
        } else {
            const QString wrong = fx->path(QStringLiteral("wrong.ast"));
            QFile file(wrong);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\"not a deck\"\r\n");
            file.close();
            fx->doubles.dialogs.answer(how == QLatin1String("open") ? fx->program.full_estimate_file : wrong);
            main.menu.open_estimate_file->trigger();
        }
        table().cost2_concrete_per_yard = 110;
        table().cost2_concrete_labor_per_yard = 45;
        QCOMPARE(sum_after_adding_three_yards(), sum);
    }

    // A figure too large for the record stops the step once with the trap's message: the yards, costs and sum
    // keep what they held, the output boxes what they showed, while the dimension, the rates and the flag that
    // came before are stored.
    void an_overflow_stores_no_figure_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<double>("concrete_rate");
        QTest::addColumn<float>("length");
        // 1e30 × 1e30 / 324 yards do not fit a single.
        QTest::newRow("calculate, yards") << "calc 1e30 1e30 1" << 110.0 << 1e30f;
        // 1e37 yards fit; 1e37 × 110 dollars do not, after the yards were worked out.
        QTest::newRow("calculate, concrete cost") << "calc 1e37 1 324" << 110.0 << 1e37f;
        QTest::newRow("add to, concrete cost") << "add 1e37 1 324" << 45.0 << 1e37f;
    }
    void an_overflow_stores_no_figure() {
        QFETCH(QString, step);
        QFETCH(double, concrete_rate);
        QFETCH(float, length);
        CalculatorFrame& w = open_slab();
        press(w, QStringLiteral("calc 27 12 12"));
        record().slab_included = 0;
        type(w, "text4", QString::number(concrete_rate));
        fx->doubles.messages.expect(Answer::ok);
        press(w, step);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, trap);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(fx->doubles.messages.shown[0].buttons, test_support::Buttons::ok);
        QCOMPARE(figures(), (QList<float>{12, 1320, 540}));
        QCOMPARE(texts(w, {"text6", "text7", "text8"}), (QStringList{"12.00", "$1,320", "$540"}));
        QCOMPARE(record().slab_included, int16_t(1));
        QCOMPARE(record().shared_slab_railing_length_feet, length);
        QCOMPARE(table().cost2_concrete_per_yard, step.startsWith(QLatin1String("calc")) ? concrete_rate : 110.0);
        QCOMPARE(sum_after_adding_three_yards(), 15.0f);
    }

    void picture() {
        CalculatorFrame& w = open_slab();
        press(w, QStringLiteral("calc 27 12 12"));
        const QString shot = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("form_slab.png"));
        QVERIFY(w.grab().save(shot));
    }
};

REGISTER_TEST(TestSlab)
} // namespace TEST_FILE_SCOPE

#include "test_slab.moc"
