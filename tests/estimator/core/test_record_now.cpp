#include "common/dialogs/project_dialog.h"
#include "common/dialogs/user_list_window.h"
#include "common/record_layout.h"
#include "estimator/costs/unit_costs_window.h"
#include "estimator/lists/user_lists.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/estimate_layout.h"
#include "estimator/model/estimate_module.h"
#include "estimator/printing/print_dialog.h"
#include "estimator/totals/totals_window.h"
#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/support/controls.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace calc_test;
using common::dialogs::project_dialog;
using common::dialogs::user_list_window;
using test_support::activate_window;
using test_support::Answer;

namespace {

const char* const footing_concrete_box = "Text8";
const char* const cost_footing_concrete_box = "text1";

template <class T = QLineEdit> T* in(QWidget* window, const char* name) {
    return test_support::find_control<T>(window, QString::fromLatin1(name));
}

void click_button(QWidget* window, const char* name) {
    QTest::mouseClick(in<QPushButton>(window, name), Qt::LeftButton);
}

// View > Cost, as the user opens it.
unit_costs_window& open_cost_window(main_window& main) {
    main.menu.unit_costs->trigger();
    return unit_costs_window::get();
}

// Opens an estimate file through File > Open and its dialog.
void open_estimate(main_window& main, const QString& path, test_support::Doubles& doubles) {
    doubles.dialogs.answer(path);
    doubles.messages.expect(Answer::ok);
    main.menu.open_estimate_file->trigger();
    test_support::let_the_program_wait();
}

void new_project(main_window& main, test_support::Doubles& doubles) {
    doubles.messages.expect(Answer::ok);
    main.menu.new_project->trigger();
    test_support::let_the_program_wait();
}

void type_list_row(user_list_window& w, const QString& description, const QString& qty, const QString& label,
                   const QString& cost) {
    test_support::type_over_selected(w.description_box, description);
    test_support::type_over_selected(w.quantity_box, qty);
    test_support::type_over_selected(w.unit_label_box, label);
    test_support::type_over_selected(w.unit_cost_box, cost);
}

QString grid_row(const user_list_window& w, int row) {
    QStringList parts;
    for (int c = 1; c <= 5; ++c)
        parts << w.grid_text(row, c);
    return parts.join(QLatin1Char('|'));
}

} // namespace

// Several windows open at once: the one the user comes back to shows the estimate and the unit costs as they are
// now, and writes back only what the user typed into it.
class TestRecordNow : public test_support::EstimatorTestCase {
    Q_OBJECT

    // The sample cost file read at start, with the footing's prices of these cases: concrete 97.35 and labour 30 a
    // yard, no rebar.
    main_window& start() {
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        table().cost_concrete_footings_per_yard = 97.35f;
        table().cost_concrete_footings_labor_per_yard = 30;
        table().cost_rebar_footing_per_foot = 0;
        return main;
    }

    // The table names the custom insulation R30; another supplier's cost file, "supplier.cst", names it R9.
    void write_supplier_costs() {
        table().insulat_cost_custom_name = QStringLiteral("R30");
        house_unit_costs from_file = table();
        from_file.insulat_cost_custom_name = QStringLiteral("R9");
        common::RecordWriter file;
        common::write_records(file, cost_file_layout(), from_file);
        fx->write_file(QStringLiteral("supplier.cst"), file.bytes());
    }
    void open_supplier_costs(main_window& main) {
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("supplier.cst")));
        fx->doubles.messages.expect(Answer::ok);
        main.menu.open_cost_file->trigger();
        test_support::let_the_program_wait();
    }

private slots:
    // Footings open; the Cost window stores 123.45 for footing concrete meanwhile. A box the user has not typed
    // into, or whose typed price Calculate stored, shows 123.45 on the return and its Exit stores that; a box
    // typed into and never stored keeps what was typed.
    void a_footing_price_box_on_the_return_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("stored");
        QTest::newRow("untouched") << QString() << false << "123.45" << 123.45f;
        QTest::newRow("typed") << "111" << false << "111" << 111.0f;
        QTest::newRow("typed and stored by Calculate") << "111" << true << "123.45" << 123.45f;
    }
    void a_footing_price_box_on_the_return() {
        QFETCH(QString, typed);
        QFETCH(bool, calculated);
        QFETCH(QString, shown);
        QFETCH(float, stored);
        main_window& main = start();
        CalculatorFrame& footing = open(QStringLiteral("footing"));
        QCOMPARE(text(footing, footing_concrete_box), QStringLiteral("97.35"));
        if (!typed.isEmpty()) type(footing, footing_concrete_box, typed);
        if (calculated) {
            type_all(footing, {{"text1", "27"}, {"text2", "12"}, {"text3", "12"}});
            click(footing, calculate_button);
            QCOMPARE(table().cost_concrete_footings_per_yard, 111.0f);
        }

        unit_costs_window& cost = open_cost_window(main);
        QVERIFY(test_support::wait_until_active(&cost));
        QCOMPARE(in(&cost, cost_footing_concrete_box)->text(), calculated ? QStringLiteral("111.00") : "97.35");
        test_support::type_over_selected(in(&cost, cost_footing_concrete_box), QStringLiteral("123.45"));
        click_button(&cost, "Command1");
        QVERIFY(!unit_costs_window::loaded());
        QCOMPARE(table().cost_concrete_footings_per_yard, 123.45f);

        QVERIFY(activate_window(&footing));
        QCOMPARE(text(footing, footing_concrete_box), shown);
        click(footing, exit_button);
        QVERIFY(!loaded(QStringLiteral("footing")));
        QCOMPARE(table().cost_concrete_footings_per_yard, stored);
    }

    // Another supplier's cost file, opened while Footings is open, prices the footing: the box shows its 150 on
    // the return, Calculate prices a yard (27 ft by 12 in by 12 in) at 150, and Exit leaves 150.
    void a_cost_file_opened_meanwhile_prices_the_footing() {
        main_window& main = start();
        house_unit_costs from_file = table();
        from_file.cost_concrete_footings_per_yard = 150;
        common::RecordWriter file;
        common::write_records(file, cost_file_layout(), from_file);
        fx->write_file(QStringLiteral("supplier.cst"), file.bytes());

        CalculatorFrame& footing = open(QStringLiteral("footing"));
        QCOMPARE(text(footing, footing_concrete_box), QStringLiteral("97.35"));
        QVERIFY(activate_window(&main));
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("supplier.cst")));
        fx->doubles.messages.expect(Answer::ok);
        main.menu.open_cost_file->trigger();
        QCOMPARE(fx->doubles.messages.shown.at(0).text, QStringLiteral("The cost file has been loaded!"));
        QCOMPARE(table().cost_concrete_footings_per_yard, 150.0f);

        QVERIFY(activate_window(&footing));
        QCOMPARE(text(footing, footing_concrete_box), QStringLiteral("150.00"));
        type_all(footing, {{"text1", "27"}, {"text2", "12"}, {"text3", "12"}});
        click(footing, calculate_button);
        QCOMPARE(record().footing_concrete_yards, 1.0f);
        QCOMPARE(record().footing_concrete_cost, 150.0f);
        click(footing, exit_button);
        QCOMPARE(table().cost_concrete_footings_per_yard, 150.0f);
    }

    // The other way round: Footings stores 140 while the Cost window is open; the Cost window shows 140.00 when the
    // user comes back to it, and its Exit leaves 140.
    void the_cost_window_shows_a_price_footings_stored() {
        main_window& main = start();
        unit_costs_window& cost = open_cost_window(main);
        QCOMPARE(in(&cost, cost_footing_concrete_box)->text(), QStringLiteral("97.35"));
        CalculatorFrame& footing = open(QStringLiteral("footing"));
        QVERIFY(test_support::wait_until_active(&footing));
        type(footing, footing_concrete_box, QStringLiteral("140"));
        click(footing, exit_button);
        QCOMPARE(table().cost_concrete_footings_per_yard, 140.0f);

        QVERIFY(activate_window(&cost));
        QCOMPARE(in(&cost, cost_footing_concrete_box)->text(), QStringLiteral("140.00"));
        click_button(&cost, "Command1");
        QVERIFY(!unit_costs_window::loaded());
        QCOMPARE(table().cost_concrete_footings_per_yard, 140.0f);
    }

    // "User defined materials" stays open while estimate B (Xray, Yankee) gives way to estimate A (Alpha, Bravo,
    // Charlie): the list shows A's rows and total, and row 2 deletes Bravo. After New Project it shows no rows.
    void a_user_list_shows_the_estimate_that_replaced_its_own() {
        main_window& main = start();
        house_estimate b;
        b.materials_items[1] = {QString(), QStringLiteral("Xray"), QStringLiteral("2"), QStringLiteral("ea"),
                                QStringLiteral("10")};
        b.materials_items[2] = {QString(), QStringLiteral("Yankee"), QStringLiteral("1"), QStringLiteral("ea"),
                                QStringLiteral("10")};
        house_estimate a;
        a.materials_items[1] = {QString(), QStringLiteral("Alpha"), QStringLiteral("1"), QStringLiteral("ea"),
                                QStringLiteral("4")};
        a.materials_items[2] = {QString(), QStringLiteral("Bravo"), QStringLiteral("2"), QStringLiteral("ea"),
                                QStringLiteral("5")};
        a.materials_items[3] = {QString(), QStringLiteral("Charlie"), QStringLiteral("3"), QStringLiteral("ea"),
                                QStringLiteral("6")};
        fx->write_file(QStringLiteral("b.est"), estimate_file_bytes(b));
        fx->write_file(QStringLiteral("a.est"), estimate_file_bytes(a));

        open_estimate(main, fx->path(QStringLiteral("b.est")), fx->doubles);
        main.choose_materials_entry(0);
        user_list_window* list = materials_list_window::if_loaded();
        QVERIFY(list && list->isVisible());
        // 2 x 10 + 1 x 10 = 30.
        QCOMPARE(grid_row(*list, 2), QStringLiteral("Yankee|1|ea|$10|$10"));
        QCOMPARE(list->total_box->text(), QStringLiteral("$30"));

        QVERIFY(activate_window(&main));
        open_estimate(main, fx->path(QStringLiteral("a.est")), fx->doubles);
        // 1 x 4 + 2 x 5 + 3 x 6 = 32; the next free row is the fourth.
        QCOMPARE(grid_row(*list, 1), QStringLiteral("Alpha|1|ea|$4|$4"));
        QCOMPARE(grid_row(*list, 2), QStringLiteral("Bravo|2|ea|$5|$10"));
        QCOMPARE(grid_row(*list, 3), QStringLiteral("Charlie|3|ea|$6|$18"));
        QCOMPARE(list->total_box->text(), QStringLiteral("$32"));
        QCOMPARE(list->row_box->text(), QStringLiteral("4"));

        QVERIFY(activate_window(list));
        test_support::type_over_selected(list->row_box, QStringLiteral("2"));
        QTest::mouseClick(list->button_delete, Qt::LeftButton);
        const item_grid& items = estimate_module::estimate().materials_items;
        QCOMPARE(items[1][1], QStringLiteral("Alpha"));
        QCOMPARE(items[2][1], QStringLiteral("Charlie"));
        QVERIFY(items[3][1].isEmpty());
        QCOMPARE(estimate_module::estimate().materials_total, 22.0f); // 4 + 18

        QVERIFY(activate_window(&main));
        new_project(main, fx->doubles);
        for (int row = 1; row <= 3; ++row)
            QCOMPARE(grid_row(*list, row).remove(QLatin1Char(' ')), QStringLiteral("||||"));
        QCOMPARE(list->total_box->text().trimmed(), QString());
        QCOMPARE(list->row_box->text(), QStringLiteral("1"));
    }

    // The totals window, left open while the footing grows, the project gets its name and a list row is added,
    // lists the estimate afresh when the user comes back; Copy then copies the figures the window shows.
    void the_totals_window_lists_the_changed_estimate_afresh() {
        main_window& main = start();
        CalculatorFrame& footing = open(QStringLiteral("footing"));
        // 27 ft by 12 in by 12 in is 1 yard: $97.35 of concrete and $30 of labour.
        type_all(footing, {{"text1", "27"}, {"text2", "12"}, {"text3", "12"}});
        click(footing, calculate_button);
        main.menu.totals->trigger();
        totals_window& totals = totals_window::get();
        QCOMPARE(totals.materials_total_box->text(), QStringLiteral("$97"));
        QCOMPARE(totals.grand_total_box->text(), QStringLiteral("$127"));

        // 54 more feet is 2 yards more: 3 yards, $292.05 of concrete and $90 of labour.
        QVERIFY(activate_window(&footing));
        type(footing, "text1", QStringLiteral("54"));
        click(footing, add_to_button);
        QCOMPARE(record().footing_concrete_yards, 3.0f);
        main.menu.project->trigger();
        project_dialog& project = project_dialog::get();
        test_support::type_over_selected(project.project_name_box, QStringLiteral("Miller house"));
        test_support::type_over_selected(project.square_feet_box, QStringLiteral("100"));
        QTest::mouseClick(project.ok_button, Qt::LeftButton);
        // Gravel, 2 yards at $10.
        main.choose_materials_entry(0);
        user_list_window* list = materials_list_window::if_loaded();
        QVERIFY(list);
        type_list_row(*list, QStringLiteral("Gravel"), QStringLiteral("2"), QStringLiteral("yd"), QStringLiteral("10"));
        QTest::mouseClick(list->button_add, Qt::LeftButton);

        // Materials 292.05 + 20 = 312.05, labour 90, in all 402.05: $4.02 a square foot over 100.
        QVERIFY(activate_window(&totals));
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Miller house"));
        QCOMPARE(totals.materials_total_box->text(), QStringLiteral("$312"));
        QCOMPARE(totals.labor_total_box->text(), QStringLiteral("$90"));
        QCOMPARE(totals.grand_total_box->text(), QStringLiteral("$402"));
        QVERIFY(totals.per_square_foot_box->isVisible());
        QCOMPARE(totals.per_square_foot_box->text(), QStringLiteral("$4.02 per sq. ft."));
        const QStringList lines = test_support::list_entries(totals.totals_box);
        QVERIFY2(lines.contains(QStringLiteral("Concrete footings \t3 yards     \t\t\t$90\t\t$292")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(lines.contains(QStringLiteral("Materials total cost (User defined materials) \t\t\t\t$20")),
                 qPrintable(lines.join(QLatin1Char('\n'))));

        fx->doubles.messages.expect(Answer::ok);
        QTest::mouseClick(totals.copy_button, Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(QStringLiteral("\t\t\t\tMiller house\r\n")), qPrintable(copied));
        QVERIFY2(copied.contains(QStringLiteral("\r\nConcrete footings \t3 yards \t\t\t$90\t\t$292\r\n")),
                 qPrintable(copied));
        QVERIFY2(copied.contains(QStringLiteral("\t\t\t\t\t\tTotals 90\t312\r\n\r\n\t\t\t\t\t\tGrand total  402\r\n")),
                 qPrintable(copied));
        QCOMPARE(totals.per_square_foot_box->text(), QStringLiteral("$4.02 per sq. ft."));
        QCOMPARE(totals.grand_total_box->text(), QStringLiteral("$402"));
    }

    // A unit cost stored in the Cost window while the totals are open: coming back, the totals are priced afresh
    // with it. The footing's yard (27 ft by 12 in by 12 in) at 150 is $150 of concrete, with $30 of labour $180.
    void the_totals_window_prices_afresh_with_a_changed_unit_cost() {
        main_window& main = start();
        CalculatorFrame& footing = open(QStringLiteral("footing"));
        type_all(footing, {{"text1", "27"}, {"text2", "12"}, {"text3", "12"}});
        click(footing, calculate_button);
        main.menu.totals->trigger();
        totals_window& totals = totals_window::get();
        QCOMPARE(totals.materials_total_box->text(), QStringLiteral("$97"));

        unit_costs_window& cost = open_cost_window(main);
        QVERIFY(test_support::wait_until_active(&cost));
        test_support::type_over_selected(in(&cost, cost_footing_concrete_box), QStringLiteral("150"));
        click_button(&cost, "Command1");
        QCOMPARE(table().cost_concrete_footings_per_yard, 150.0f);

        QVERIFY(activate_window(&totals));
        QCOMPARE(totals.materials_total_box->text(), QStringLiteral("$150"));
        QCOMPARE(totals.labor_total_box->text(), QStringLiteral("$30"));
        QCOMPARE(totals.grand_total_box->text(), QStringLiteral("$180"));
    }

    // Back to the totals window with nothing changed: the name the user typed into its box stays, with the caret
    // and the selection where they were, and the next key replaces the selection.
    void a_return_with_nothing_changed_leaves_the_totals_window_alone() {
        main_window& main = start();
        estimate_module::estimate().project_name_project_name = QStringLiteral("Miller house");
        main.menu.totals->trigger();
        totals_window& totals = totals_window::get();
        QVERIFY(test_support::wait_until_active(&totals));
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Miller house"));
        test_support::type_over_selected(totals.project_name_box, QStringLiteral("Smith job"));
        for (int k = 0; k < 3; ++k)
            QTest::keyClick(totals.project_name_box, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(totals.project_name_box->selectedText(), QStringLiteral("job"));

        QVERIFY(activate_window(&main));
        QVERIFY(activate_window(&totals));
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Smith job"));
        QCOMPARE(totals.project_name_box->selectedText(), QStringLiteral("job"));
        QCOMPARE(totals.project_name_box->cursorPosition(), 6);
        QCOMPARE(QApplication::focusWidget(), totals.project_name_box);
        QTest::keyClicks(totals.project_name_box, QStringLiteral("barn"));
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Smith barn"));
    }

    // Footings 200 ft by 12 in by 12 in is 200 x 1 x 1 / 27 = 7.407 yards a piece. After a new project or an
    // opened estimate one more "&Add to" holds that one piece, priced at 97.35 and 30 a yard, not the sum of three.
    void a_new_or_opened_estimate_starts_the_running_sums_afresh_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("new project") << "new";
        QTest::newRow("opened estimate") << "open";
    }
    void a_new_or_opened_estimate_starts_the_running_sums_afresh() {
        QFETCH(QString, how);
        main_window& main = start();
        fx->write_file(QStringLiteral("empty.est"), estimate_file_bytes(house_estimate{}));
        CalculatorFrame& footing = open(QStringLiteral("footing"));
        type_all(footing, {{"text1", "200"}, {"text2", "12"}, {"text3", "12"}});
        click(footing, calculate_button);
        click(footing, add_to_button);
        const float piece = single(200.0 / 27);
        QCOMPARE(record().footing_concrete_yards, single(2 * double(piece)));

        QVERIFY(activate_window(&main));
        if (how == QLatin1String("new"))
            new_project(main, fx->doubles);
        else
            open_estimate(main, fx->path(QStringLiteral("empty.est")), fx->doubles);
        QCOMPARE(record().footing_concrete_yards, 0.0f);

        QVERIFY(activate_window(&footing));
        click(footing, add_to_button);
        QCOMPARE(record().footing_concrete_yards, piece);
        // 7.407 x 97.35 = 721.11 and 7.407 x 30 = 222.22.
        QCOMPARE(record().footing_concrete_cost, single(double(piece) * double(97.35f)));
        QCOMPARE(record().footing_labor_cost, single(double(piece) * 30));
        QCOMPARE(text(footing, "Text10"), QStringLiteral("7.41"));
    }

    // Ceiling joists on "Other" shows the custom insulation's name, R30; another supplier's cost file names it R9
    // meanwhile. Once the loop waits, a name the user typed (R38) stays and Calculate stores it; an untouched one
    // shows R9 as the table pads it, which Calculate leaves.
    void a_typed_insulation_name_stays_over_a_cost_file_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("typed") << "R38"
                               << "R38"
                               << "R38   ";
        QTest::newRow("untouched") << QString() << "R9    "
                                   << "R9    ";
    }
    void a_typed_insulation_name_stays_over_a_cost_file() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        main_window& main = start();
        write_supplier_costs();

        CalculatorFrame& ceiling = open(QStringLiteral("ceiling"));
        choose(ceiling, "Option4");
        QCOMPARE(text(ceiling, "Text11"), QStringLiteral("R30   "));
        if (!typed.isEmpty()) type(ceiling, "Text11", typed);
        QVERIFY(activate_window(&main));
        open_supplier_costs(main);
        QCOMPARE(table().insulat_cost_custom_name.text(), QStringLiteral("R9    "));
        QVERIFY(!ceiling.isActiveWindow());
        QCOMPARE(text(ceiling, "Text11"), shown);

        QVERIFY(activate_window(&ceiling));
        type_all(ceiling, {{"text1", "12"}, {"text2", "10"}, {"text3", "24"}});
        click(ceiling, calculate_button);
        test_support::let_the_program_wait();
        QCOMPARE(text(ceiling, "Text11"), shown);
        QCOMPARE(table().insulat_cost_custom_name.text(), stored);
    }

    // Ceiling joists with the custom insulation's name R30 in the table. A name typed while "Other" is chosen
    // (R38), which Calculate then stores, is the table's from then on: another supplier's cost file naming it R9
    // shows in the box once the loop waits, and the next Calculate keeps R9. A name typed while "R19" is chosen
    // stores nothing: the table keeps R30, which "Other" then shows, and the cost file's R9 follows there too.
    void a_stored_insulation_name_follows_a_cost_file_data() {
        QTest::addColumn<bool>("other");
        QTest::addColumn<QString>("stored_by_calculate");
        QTest::newRow("typed under Other") << true << "R38   ";
        // "R19" is chosen as the window opens, the name box showing beside "Other".
        QTest::newRow("typed under R19") << false << "R30   ";
    }
    void a_stored_insulation_name_follows_a_cost_file() {
        QFETCH(bool, other);
        QFETCH(QString, stored_by_calculate);
        main_window& main = start();
        write_supplier_costs();

        CalculatorFrame& ceiling = open(QStringLiteral("ceiling"));
        if (other) choose(ceiling, "Option4");
        QVERIFY(box(ceiling, "Text11")->isVisible());
        type(ceiling, "Text11", QStringLiteral("R38"));
        type_all(ceiling, {{"text1", "12"}, {"text2", "10"}, {"text3", "24"}});
        click(ceiling, calculate_button);
        test_support::let_the_program_wait();
        QCOMPARE(table().insulat_cost_custom_name.text(), stored_by_calculate);
        QCOMPARE(text(ceiling, "Text11"), QStringLiteral("R38"));

        QVERIFY(activate_window(&main));
        open_supplier_costs(main);
        QCOMPARE(table().insulat_cost_custom_name.text(), QStringLiteral("R9    "));
        QVERIFY(!ceiling.isActiveWindow());
        QCOMPARE(text(ceiling, "Text11"), other ? QStringLiteral("R9    ") : QStringLiteral("R38"));

        QVERIFY(activate_window(&ceiling));
        if (!other) choose(ceiling, "Option4");
        QCOMPARE(text(ceiling, "Text11"), QStringLiteral("R9    "));
        click(ceiling, calculate_button);
        test_support::let_the_program_wait();
        QCOMPARE(text(ceiling, "Text11"), QStringLiteral("R9    "));
        QCOMPARE(table().insulat_cost_custom_name.text(), QStringLiteral("R9    "));
    }

    // The print dialog, open while the project dialog's OK stores new texts or New Project clears them, shows the
    // project and customer as they are now when the user comes back to it.
    void the_print_dialog_shows_the_project_now_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("customer");
        QTest::newRow("project dialog's OK") << "ok"
                                             << "Garage"
                                             << "Bo Wu";
        QTest::newRow("new project") << "new"
                                     << " "
                                     << " ";
    }
    void the_print_dialog_shows_the_project_now() {
        QFETCH(QString, how);
        QFETCH(QString, project);
        QFETCH(QString, customer);
        main_window& main = start();
        house_estimate& e = estimate_module::estimate();
        e.project_name_project_name = QStringLiteral("Miller residence");
        e.project_name_customer_name = QStringLiteral("Dana Miller");
        main.menu.print->trigger();
        print_dialog& print = print_dialog::get();
        QVERIFY(test_support::wait_until_active(&print));
        QCOMPARE(print.project_name_value->text(), QStringLiteral("Miller residence"));
        QCOMPARE(print.customer_value->text(), QStringLiteral("Dana Miller"));

        QVERIFY(activate_window(&main));
        if (how == QLatin1String("new")) {
            new_project(main, fx->doubles);
        } else {
            main.menu.project->trigger();
            project_dialog& dialog = project_dialog::get();
            QVERIFY(test_support::wait_until_active(&dialog));
            test_support::type_over_selected(dialog.project_name_box, project);
            test_support::type_over_selected(dialog.customer_name_box, customer);
            QTest::mouseClick(dialog.ok_button, Qt::LeftButton);
        }
        QCOMPARE(e.project_name_project_name, project);
        QVERIFY(activate_window(&print));
        QCOMPARE(print.project_name_value->text(), project);
        QCOMPARE(print.customer_value->text(), customer);
    }

    // A price box left with the caret inside it, part of it selected, or all of it selected as a key brought the
    // focus there: a return with nothing changed leaves it so, and the next key goes where the user left off.
    void a_return_with_nothing_changed_leaves_the_price_box_alone_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        // The concrete box shows 97.35. "caret": Home and Right twice leave the caret after "97"; "part": with Shift
        // they select the "97"; "whole": Ctrl+A selects it all; "typed": 12 typed over it, the
        // caret one to the left.
        for (const char* window : {"footing", "cost"}) {
            const auto row = [window](const char* name, const char* keys, const char* typed, const char* after) {
                QTest::addRow("%s: %s", window, name) << QString::fromLatin1(window) << QString::fromLatin1(keys)
                                                      << QString::fromLatin1(typed) << QString::fromLatin1(after);
            };
            row("caret inside", "caret", "1", "971.35");
            row("part selected", "part", "8", "8.35");
            row("whole selected", "whole", "5", "5");
            row("caret in a typed price", "typed", "3", "132");
        }
    }
    void a_return_with_nothing_changed_leaves_the_price_box_alone() {
        QFETCH(QString, window);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        main_window& main = start();
        QWidget* form = nullptr;
        QLineEdit* price = nullptr;
        if (window == QLatin1String("footing")) {
            CalculatorFrame& footing = open(QStringLiteral("footing"));
            form = &footing;
            price = box(footing, footing_concrete_box);
        } else {
            form = &open_cost_window(main);
            price = in(form, cost_footing_concrete_box);
        }
        QVERIFY(test_support::wait_until_active(form));
        QCOMPARE(price->text(), QStringLiteral("97.35"));
        if (keys == QLatin1String("whole")) {
            price->setFocus();
            QTest::keyClick(price, Qt::Key_A, Qt::ControlModifier);
        } else if (keys == QLatin1String("typed")) {
            test_support::type_over_selected(price, QStringLiteral("12"));
            QTest::keyClick(price, Qt::Key_Left);
        } else {
            price->setFocus();
            QTest::keyClick(price, Qt::Key_Home);
            const Qt::KeyboardModifiers how = keys == QLatin1String("part") ? Qt::ShiftModifier : Qt::NoModifier;
            QTest::keyClick(price, Qt::Key_Right, how);
            QTest::keyClick(price, Qt::Key_Right, how);
        }
        const QString text_left = price->text();
        const int caret_left = price->cursorPosition();
        const QString selection_left = price->selectedText();

        QVERIFY(activate_window(&main));
        QVERIFY(activate_window(form));
        QCOMPARE(QApplication::focusWidget(), price);
        QCOMPARE(price->text(), text_left);
        QCOMPARE(price->cursorPosition(), caret_left);
        QCOMPARE(price->selectedText(), selection_left);
        QTest::keyClicks(price, typed);
        QCOMPARE(price->text(), after);
    }
};

REGISTER_TEST(TestRecordNow)
} // namespace TEST_FILE_SCOPE

#include "test_record_now.moc"
