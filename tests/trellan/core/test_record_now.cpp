#include "common/dialogs/project_dialog.h"
#include "common/dialogs/user_list_window.h"
#include "common/materials_list.h"
#include "tests/support/controls.h"
#include "tests/support/deck_calc_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/costs/unit_costs_page_two.h"
#include "trellan/costs/unit_costs_window.h"
#include "trellan/lists/user_lists.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_layout.h"
#include "trellan/model/estimate_module.h"
#include "trellan/printing/print_dialog.h"
#include "trellan/totals/totals_window.h"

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

using namespace trellan;
using namespace calc_test;
using common::dialogs::project_dialog;
using common::dialogs::user_list_window;
using test_support::activate_window;
using test_support::Answer;

namespace {

const char* const slab_concrete_box = "text4";
const char* const page_two_concrete_box = "Text9";

template <class T = QLineEdit> T* in(QWidget* window, const char* name) {
    return test_support::find_control<T>(window, QString::fromLatin1(name));
}

void click_button(QWidget* window, const char* name) {
    QTest::mouseClick(in<QPushButton>(window, name), Qt::LeftButton);
}

CalculatorFrame& open_slab() {
    return open_calculator(test_support::deck_program(), QStringLiteral("form_slab"));
}

// View > Cost, then page one's "Next page".
unit_costs_page_two& open_page_two(main_window& main) {
    main.menu.unit_costs->trigger();
    click_button(&unit_costs_window::get(), "Command1");
    return unit_costs_page_two::get();
}

// Page one's Exit closes both pages.
void exit_cost_pages() {
    click_button(&unit_costs_window::get(), "Command2");
}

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

user_list_window* open_materials_list(main_window& main) {
    main.choose_materials_entry(common::user_materials_entry);
    return materials_list_window::if_loaded();
}

QString grid_row(const user_list_window& w, int row) {
    QStringList parts;
    for (int c = 1; c <= 5; ++c)
        parts << w.grid_text(row, c);
    return parts.join(QLatin1Char('|'));
}

// The shared figures as the windows offering them open: the deck 10 by 8 feet, the railing 9 feet.
void set_shared_figures() {
    record().shared_length_feet = 10;
    record().shared_width_feet = 8;
    record().shared_slab_railing_length_feet = 9;
}

// Another window changes the shared figures as a user does: its boxes typed, then its Calculate. Decking stores
// 30 by 25 feet (6-inch boards), the joists 18 by 15 (16-inch spacing, short enough to ask nothing), the slab a
// railing length of 40 (6 feet wide, 6 inches deep); Decking stores the length given where there is one.
void change_figures_in(const QString& window, const QString& decking_length = QStringLiteral("30")) {
    CalculatorFrame& w = open_calculator(test_support::deck_program(), window);
    QVERIFY(test_support::wait_until_active(&w));
    if (window == QLatin1String("form_decking"))
        type_all(w, {{"text1", decking_length}, {"text2", "25"}, {"text3", "6"}});
    else if (window == QLatin1String("flojoist"))
        type_all(w, {{"text1", "18"}, {"text2", "15"}, {"text3", "16"}});
    else
        type_all(w, {{"text1", "40"}, {"text2", "6"}, {"text3", "6"}});
    click(w, calculate_button);
}
} // namespace

// Several deck windows open at once: the one the user comes back to shows the estimate and the unit costs as they
// are now, and writes back only what the user typed into it.
class TestDeckRecordNow : public test_support::TrellanTestCase {
    Q_OBJECT

    // The sample cost file read at start, with the slab's rates of these cases: concrete 118.46 and labour 30 a
    // yard.
    main_window& start() {
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        table().cost2_concrete_per_yard = 118.46;
        table().cost2_concrete_labor_per_yard = 30;
        return main;
    }

private slots:
    // The slab open; page two of the cost window stores 123.45 for concrete meanwhile. A rate box the user has not
    // typed into, or whose typed rate Calculate stored, shows 123.45 on the return and the slab's Exit stores that;
    // a box typed into and never stored keeps what was typed.
    void a_slab_rate_box_on_the_return_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        QTest::newRow("untouched") << QString() << false << "123.45" << 123.45;
        QTest::newRow("typed") << "111" << false << "111" << 111.0;
        QTest::newRow("typed and stored by Calculate") << "111" << true << "123.45" << 123.45;
    }
    void a_slab_rate_box_on_the_return() {
        QFETCH(QString, typed);
        QFETCH(bool, calculated);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        main_window& main = start();
        CalculatorFrame& slab = open_slab();
        QCOMPARE(text(slab, slab_concrete_box), QStringLiteral("118.46"));
        if (!typed.isEmpty()) type(slab, slab_concrete_box, typed);
        if (calculated) {
            type_all(slab, {{"text1", "27"}, {"text2", "6"}, {"text3", "6"}});
            click(slab, calculate_button);
            QCOMPARE(table().cost2_concrete_per_yard, 111.0);
        }

        unit_costs_page_two& page_two = open_page_two(main);
        QVERIFY(test_support::wait_until_active(&page_two));
        QCOMPARE(in(&page_two, page_two_concrete_box)->text(), calculated ? QStringLiteral("111.00") : "118.46");
        test_support::type_over_selected(in(&page_two, page_two_concrete_box), QStringLiteral("123.45"));
        exit_cost_pages();
        QVERIFY(!unit_costs_window::loaded() && !unit_costs_page_two::loaded());
        QCOMPARE(table().cost2_concrete_per_yard, 123.45);

        QVERIFY(activate_window(&slab));
        QCOMPARE(text(slab, slab_concrete_box), shown);
        click(slab, exit_button);
        QVERIFY(!loaded(QStringLiteral("form_slab")));
        QCOMPARE(table().cost2_concrete_per_yard, stored);
    }

    // The roof sheet window on "Other" shows its board prices as plain digits: 1.75 a foot and 1 of labour. A cost
    // file opened meanwhile holds 2.5 and 3: back in the window they show as "2.5" and "3", still plain, not as
    // "2.50" and "3.00", and its Exit stores them.
    void a_price_box_shown_plain_stays_plain_on_the_return() {
        main_window& main = start();
        table().cost2_roof_other_per_foot = 1.75f;
        table().cost2_roof_other_labor_per_foot = 1;
        const deck_unit_costs held = table();
        table().cost2_roof_other_per_foot = 2.5f;
        table().cost2_roof_other_labor_per_foot = 3;
        fx->write_file(QStringLiteral("supplier.dst"), fx->program.cost_file_bytes(fx->program.copy_records()));
        table() = held;

        CalculatorFrame& roof = open_calculator(test_support::deck_program(), QStringLiteral("roofsheet"));
        QVERIFY(test_support::wait_until_active(&roof));
        choose(roof, "Option4");
        QCOMPARE(texts(roof, {"text6", "text7"}), (QStringList{"1.75", "1"}));

        QVERIFY(activate_window(&main));
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("supplier.dst")));
        fx->doubles.messages.expect(Answer::ok);
        main.menu.open_cost_file->trigger();
        QCOMPARE(table().cost2_roof_other_per_foot, 2.5f);

        QVERIFY(activate_window(&roof));
        QCOMPARE(texts(roof, {"text6", "text7"}), (QStringList{"2.5", "3"}));
        click(roof, exit_button);
        QVERIFY(!loaded(QStringLiteral("roofsheet")));
        QCOMPARE(table().cost2_roof_other_per_foot, 2.5f);
        QCOMPARE(table().cost2_roof_other_labor_per_foot, 3.0f);
    }

    // The other way round: the slab's Exit stores 140 while page two is open; page two shows 140.00 when the user
    // comes back to it, and closing the pages leaves 140.
    void page_two_shows_a_rate_the_slab_stored() {
        main_window& main = start();
        unit_costs_page_two& page_two = open_page_two(main);
        QCOMPARE(in(&page_two, page_two_concrete_box)->text(), QStringLiteral("118.46"));
        CalculatorFrame& slab = open_slab();
        QVERIFY(test_support::wait_until_active(&slab));
        type(slab, slab_concrete_box, QStringLiteral("140"));
        click(slab, exit_button);
        QCOMPARE(table().cost2_concrete_per_yard, 140.0);

        QVERIFY(activate_window(&page_two));
        QCOMPARE(in(&page_two, page_two_concrete_box)->text(), QStringLiteral("140.00"));
        exit_cost_pages();
        QVERIFY(!unit_costs_page_two::loaded());
        QCOMPARE(table().cost2_concrete_per_yard, 140.0);
    }

    // "User Defined Materials" stays open while estimate B (Xray, Yankee) gives way to estimate A (Alpha, Bravo,
    // Charlie): the list shows A's rows and total, and row 2 deletes Bravo. After New project it shows no rows.
    void a_user_list_shows_the_estimate_that_replaced_its_own() {
        main_window& main = start();
        deck_estimate b;
        b.materials_items[1] = {QString(), QStringLiteral("Xray"), QStringLiteral("2"), QStringLiteral("ea"),
                                QStringLiteral("10")};
        b.materials_items[2] = {QString(), QStringLiteral("Yankee"), QStringLiteral("1"), QStringLiteral("ea"),
                                QStringLiteral("10")};
        deck_estimate a;
        a.materials_items[1] = {QString(), QStringLiteral("Alpha"), QStringLiteral("1"), QStringLiteral("ea"),
                                QStringLiteral("4")};
        a.materials_items[2] = {QString(), QStringLiteral("Bravo"), QStringLiteral("2"), QStringLiteral("ea"),
                                QStringLiteral("5")};
        a.materials_items[3] = {QString(), QStringLiteral("Charlie"), QStringLiteral("3"), QStringLiteral("ea"),
                                QStringLiteral("6")};
        fx->write_file(QStringLiteral("b.ast"), estimate_file_bytes(b));
        fx->write_file(QStringLiteral("a.ast"), estimate_file_bytes(a));

        open_estimate(main, fx->path(QStringLiteral("b.ast")), fx->doubles);
        user_list_window* list = open_materials_list(main);
        QVERIFY(list && list->isVisible());
        // 2 x 10 + 1 x 10 = 30.
        QCOMPARE(grid_row(*list, 2), QStringLiteral("Yankee|1|ea|$10.00|$10.00"));
        QCOMPARE(list->total_box->text(), QStringLiteral("$30.00"));

        QVERIFY(activate_window(&main));
        open_estimate(main, fx->path(QStringLiteral("a.ast")), fx->doubles);
        // 1 x 4 + 2 x 5 + 3 x 6 = 32; the next free row is the fourth.
        QCOMPARE(grid_row(*list, 1), QStringLiteral("Alpha|1|ea|$4.00|$4.00"));
        QCOMPARE(grid_row(*list, 2), QStringLiteral("Bravo|2|ea|$5.00|$10.00"));
        QCOMPARE(grid_row(*list, 3), QStringLiteral("Charlie|3|ea|$6.00|$18.00"));
        QCOMPARE(list->total_box->text(), QStringLiteral("$32.00"));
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

    // The totals window, left open while the slab grows, the project gets its name and a list row is added, lists
    // the estimate afresh when the user comes back; Copy then copies the figures the window shows.
    void the_totals_window_lists_the_changed_estimate_afresh() {
        main_window& main = start();
        table().cost2_concrete_per_yard = 120;
        CalculatorFrame& slab = open_slab();
        // 27 ft by 6 ft by 6 in is 27 x 6 x 6 / 12 / 27 = 3 yards: $360 of concrete and $90 of labour.
        type_all(slab, {{"text1", "27"}, {"text2", "6"}, {"text3", "6"}});
        click(slab, calculate_button);
        main.menu.totals->trigger();
        totals_window& totals = totals_window::get();
        QCOMPARE(totals.materials_total_box->text(), QStringLiteral("$360"));
        QCOMPARE(totals.grand_total_box->text(), QStringLiteral("$450"));

        // As much again: 6 yards, $720 of concrete and $180 of labour.
        QVERIFY(activate_window(&slab));
        click(slab, add_to_button);
        QCOMPARE(record().slab_concrete_yards, 6.0f);
        main.menu.project->trigger();
        project_dialog& project = project_dialog::get();
        test_support::type_over_selected(project.project_name_box, QStringLiteral("Hansen deck"));
        test_support::type_over_selected(project.square_feet_box, QStringLiteral("200"));
        QTest::mouseClick(project.ok_button, Qt::LeftButton);
        // Screws, 4 boxes at $5.
        user_list_window* list = open_materials_list(main);
        QVERIFY(list);
        test_support::type_over_selected(list->description_box, QStringLiteral("Screws"));
        test_support::type_over_selected(list->quantity_box, QStringLiteral("4"));
        test_support::type_over_selected(list->unit_label_box, QStringLiteral("box"));
        test_support::type_over_selected(list->unit_cost_box, QStringLiteral("5"));
        QTest::mouseClick(list->button_add, Qt::LeftButton);

        // Materials 720 + 20 = 740, labour 180, in all 920: $4.60, shown whole, a square foot over 200.
        QVERIFY(activate_window(&totals));
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Hansen deck"));
        QCOMPARE(totals.materials_total_box->text(), QStringLiteral("$740"));
        QCOMPARE(totals.labor_total_box->text(), QStringLiteral("$180"));
        QCOMPARE(totals.grand_total_box->text(), QStringLiteral("$920"));
        QVERIFY(totals.per_square_foot_box->isVisible());
        QCOMPARE(totals.per_square_foot_box->text(), QStringLiteral("$5 per sq ft."));
        const QStringList lines = test_support::list_entries(totals.totals_box);
        QVERIFY2(lines.contains(QStringLiteral("Concrete Slab\t6 Yards\t\t\t\t$180\t\t$720")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(lines.contains(QStringLiteral("Materials total cost (User Defined Materials) \t\t\t\t$20")),
                 qPrintable(lines.join(QLatin1Char('\n'))));

        fx->doubles.messages.expect(Answer::ok);
        QTest::mouseClick(totals.copy_button, Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(QStringLiteral("\t\t\t\tHansen deck\r\n")), qPrintable(copied));
        QVERIFY2(copied.contains(QStringLiteral("\r\nConcrete slab\t\t\t6 Yards\t\t\t\t$180\t\t$720\r\n")),
                 qPrintable(copied));
        QVERIFY2(copied.contains(QStringLiteral("\t\t\t\t\t\tTotals 180\t740\r\n\r\n\t\t\t\t\t\tGrand total  920")),
                 qPrintable(copied));
        QCOMPARE(totals.per_square_foot_box->text(), QStringLiteral("$5 per sq ft."));
        QCOMPARE(totals.grand_total_box->text(), QStringLiteral("$920"));
    }

    // Back to the totals window with nothing changed: the name the user typed into its box stays, with the caret
    // and the selection where they were, and the next key replaces the selection.
    void a_return_with_nothing_changed_leaves_the_totals_window_alone() {
        main_window& main = start();
        estimate_module::estimate().project_name_project_name = QStringLiteral("Hansen deck");
        main.menu.totals->trigger();
        totals_window& totals = totals_window::get();
        QVERIFY(test_support::wait_until_active(&totals));
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Hansen deck"));
        test_support::type_over_selected(totals.project_name_box, QStringLiteral("Lund porch"));
        for (int k = 0; k < 5; ++k)
            QTest::keyClick(totals.project_name_box, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(totals.project_name_box->selectedText(), QStringLiteral("porch"));

        QVERIFY(activate_window(&main));
        QVERIFY(activate_window(&totals));
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Lund porch"));
        QCOMPARE(totals.project_name_box->selectedText(), QStringLiteral("porch"));
        QCOMPARE(totals.project_name_box->cursorPosition(), 5);
        QCOMPARE(QApplication::focusWidget(), totals.project_name_box);
        QTest::keyClicks(totals.project_name_box, QStringLiteral("deck"));
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Lund deck"));
    }

    // The print dialog, open while the project dialog's OK stores new texts or New project clears them, shows the
    // project and customer as they are now when the user comes back to it.
    void the_print_dialog_shows_the_project_now_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("customer");
        QTest::newRow("project dialog's OK") << "ok"
                                             << "Lund porch"
                                             << "Eva Lund";
        QTest::newRow("new project") << "new"
                                     << " "
                                     << " ";
    }
    void the_print_dialog_shows_the_project_now() {
        QFETCH(QString, how);
        QFETCH(QString, project);
        QFETCH(QString, customer);
        main_window& main = start();
        deck_estimate& e = estimate_module::estimate();
        e.project_name_project_name = QStringLiteral("Hansen deck");
        e.project_name_customer_name = QStringLiteral("Ada Byrne");
        main.menu.print->trigger();
        print_dialog& print = print_dialog::get();
        QVERIFY(test_support::wait_until_active(&print));
        QCOMPARE(print.project_name_value->text(), QStringLiteral("Hansen deck"));
        QCOMPARE(print.customer_value->text(), QStringLiteral("Ada Byrne"));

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

    // Joists opened offers the deck's length, 10; Decking then calculates with 30 typed. Back in Joists, its
    // untouched length box shows 30, as a Joists opened afresh would, and its Calculate prices 30 feet: 10 feet
    // wide at 16 inches is 120 / 15 = 8 joists of 30 feet and two rims of 10, 260 feet; 2x6 at $1.25 is $325,
    // labour at $.75 is $195. 30 feet asks whether to double the joists; No keeps 8.
    void an_untouched_offered_length_follows_another_window() {
        set_framing_prices();
        record().shared_length_feet = 10;
        record().shared_width_feet = 10;
        CalculatorFrame& joists = open_calculator(test_support::deck_program(), QStringLiteral("flojoist"));
        QVERIFY(test_support::wait_until_active(&joists));
        QCOMPARE(texts(joists, {"text1", "text2"}), (QStringList{"10", "10"}));
        QCOMPARE(box(joists, "text1")->selectedText(), QStringLiteral("10"));

        CalculatorFrame& decking = open_calculator(test_support::deck_program(), QStringLiteral("form_decking"));
        QVERIFY(test_support::wait_until_active(&decking));
        type_all(decking, {{"text1", "30"}, {"text3", "6"}});
        click(decking, calculate_button);
        QCOMPARE(record().shared_length_feet, 30.0f);

        QVERIFY(activate_window(&joists));
        QCOMPARE(texts(joists, {"text1", "text2"}), (QStringList{"30", "10"}));
        // The focus is back in the length box, the figure selected whole as the load left it: typing replaces it.
        QCOMPARE(QApplication::focusWidget(), box(joists, "text1"));
        QCOMPARE(box(joists, "text1")->selectedText(), QStringLiteral("30"));
        type(joists, "text3", QStringLiteral("16"));
        fx->doubles.messages.expect(Answer::no);
        click(joists, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(texts(joists, {"Text6", "text7", "text8", "Text9"}), (QStringList{"8", "260", "$325", "$195"}));
        QCOMPARE(record().shared_length_feet, 30.0f);
        QCOMPARE(record().flojoist_one_total_feet, 260.0f);
    }

    // Every box a window is offered a shared figure in, left as offered or typed into (12), while another window
    // changes the figure: on the return the untouched box shows the figure now, the typed one what was typed.
    void an_offered_figure_on_the_return_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("offered_box");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("changed_in");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("now");
        struct offer {
            const char* window;
            const char* box;
            const char* offered;
            const char* changed_in;
            const char* now;
        };
        const offer offers[] = {
            {"flojoist", "text1", "10", "form_decking", "30"},  {"flojoist", "text2", "8", "form_decking", "25"},
            {"form_decking", "text1", "10", "flojoist", "18"},  {"form_decking", "text2", "8", "flojoist", "15"},
            {"rafter", "text1", "10", "form_decking", "30"},    {"rafter", "text2", "8", "form_decking", "25"},
            {"roofsheet", "text1", "10", "form_decking", "30"}, {"roofsheet", "text2", "8", "form_decking", "25"},
            {"roofing", "text1", "10", "form_decking", "30"},   {"roofing", "text2", "8", "form_decking", "25"},
            {"railing_form", "Text1", "9", "form_slab", "40"},  {"ver_railing", "Text1", "9", "form_slab", "40"},
        };
        for (const offer& o : offers) {
            QTest::addRow("%s %s, untouched", o.window, o.box)
                << o.window << o.box << o.offered << o.changed_in << false << o.now;
            QTest::addRow("%s %s, typed", o.window, o.box)
                << o.window << o.box << o.offered << o.changed_in << true << "12";
        }
    }
    void an_offered_figure_on_the_return() {
        QFETCH(QString, window);
        QFETCH(QString, offered_box);
        QFETCH(QString, offered);
        QFETCH(QString, changed_in);
        QFETCH(bool, typed);
        QFETCH(QString, now);
        set_shared_figures();
        CalculatorFrame& w = open_calculator(test_support::deck_program(), window);
        QVERIFY(test_support::wait_until_active(&w));
        const QByteArray name = offered_box.toLatin1();
        QCOMPARE(text(w, name.constData()), offered);
        if (typed) type(w, name.constData(), QStringLiteral("12"));

        change_figures_in(changed_in);
        QVERIFY(activate_window(&w));
        QCOMPARE(text(w, name.constData()), now);
    }

    // Clear, or a new rafter or roof sheet section, blanks the offered boxes: the user emptied them, and they stay
    // empty while another window stores a length of 30 (the slab 40), also where the blank offered a 0. An untouched
    // blank offering 0 takes 30, and an untouched 10 gives way to a length of 0 with the blank a load shows for it.
    void an_offered_box_the_user_emptied_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<float>("length");
        QTest::addColumn<QString>("emptied_by");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("now");
        struct emptied {
            const char* name;
            const char* window;
            float length;
            const char* emptied_by;
            const char* stored;
            const char* offered;
            const char* now;
        };
        const emptied rows[] = {
            {"0 offered, untouched", "flojoist", 0, "", "30", " ", "30"},
            {"10 offered, Clear", "flojoist", 10, "Command4", "30", "10", " "},
            {"0 offered, Clear", "flojoist", 0, "Command4", "30", " ", " "},
            {"0 offered, the top railing's Clear", "railing_form", 0, "Command3", "40", " ", " "},
            {"0 offered, a new rafter section", "rafter", 0, "Option13", "30", " ", " "},
            {"0 offered, a new roof sheet section", "roofsheet", 0, "Option6", "30", " ", " "},
            {"10 offered, untouched, 0 stored", "flojoist", 10, "", "0", "10", " "},
        };
        for (const emptied& r : rows)
            QTest::newRow(r.name) << r.window << r.length << r.emptied_by << r.stored << r.offered << r.now;
    }
    void an_offered_box_the_user_emptied() {
        QFETCH(QString, window);
        QFETCH(float, length);
        QFETCH(QString, emptied_by);
        QFETCH(QString, stored);
        QFETCH(QString, offered);
        QFETCH(QString, now);
        start();
        record().shared_length_feet = length;
        record().shared_slab_railing_length_feet = length;
        CalculatorFrame& w = open_calculator(test_support::deck_program(), window);
        QVERIFY(test_support::wait_until_active(&w));
        const bool railing = window == QLatin1String("railing_form");
        const char* const length_box = railing ? "Text1" : "text1";
        QCOMPARE(text(w, length_box), offered);
        if (emptied_by.startsWith(QLatin1String("Command")))
            click(w, emptied_by.toLatin1().constData());
        else if (emptied_by.startsWith(QLatin1String("Option")))
            choose(w, emptied_by.toLatin1().constData());
        QCOMPARE(text(w, length_box), emptied_by.isEmpty() ? offered : " ");

        change_figures_in(railing ? QStringLiteral("form_slab") : QStringLiteral("form_decking"), stored);
        QCOMPARE(railing ? record().shared_slab_railing_length_feet : record().shared_length_feet, stored.toFloat());
        QVERIFY(activate_window(&w));
        QCOMPARE(text(w, length_box), now);
    }

    // A rate box left with the caret inside it, part of it selected, or all of it selected: a return with nothing
    // changed leaves it so, and the next key goes where the user left off.
    void a_return_with_nothing_changed_leaves_the_rate_box_alone_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        // The concrete box shows 118.46. "caret": Home and Right twice leave the caret after "11"; "part": with
        // Shift they select the "11"; "whole": Ctrl+A selects it all; "typed": 12 typed over it, the caret one to
        // the left.
        for (const char* window : {"form_slab", "cost2"}) {
            const auto row = [window](const char* name, const char* keys, const char* typed, const char* after) {
                QTest::addRow("%s: %s", window, name) << QString::fromLatin1(window) << QString::fromLatin1(keys)
                                                      << QString::fromLatin1(typed) << QString::fromLatin1(after);
            };
            row("caret inside", "caret", "9", "1198.46");
            row("part selected", "part", "2", "28.46");
            row("whole selected", "whole", "5", "5");
            row("caret in a typed price", "typed", "3", "132");
        }
    }
    void a_return_with_nothing_changed_leaves_the_rate_box_alone() {
        QFETCH(QString, window);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        main_window& main = start();
        QWidget* form = nullptr;
        QLineEdit* rate = nullptr;
        if (window == QLatin1String("form_slab")) {
            CalculatorFrame& slab = open_slab();
            form = &slab;
            rate = box(slab, slab_concrete_box);
        } else {
            form = &open_page_two(main);
            rate = in(form, page_two_concrete_box);
        }
        QVERIFY(test_support::wait_until_active(form));
        QCOMPARE(rate->text(), QStringLiteral("118.46"));
        rate->setFocus();
        if (keys == QLatin1String("whole")) {
            QTest::keyClick(rate, Qt::Key_A, Qt::ControlModifier);
        } else if (keys == QLatin1String("typed")) {
            test_support::type_over_selected(rate, QStringLiteral("12"));
            QTest::keyClick(rate, Qt::Key_Left);
        } else {
            QTest::keyClick(rate, Qt::Key_Home);
            const Qt::KeyboardModifiers how = keys == QLatin1String("part") ? Qt::ShiftModifier : Qt::NoModifier;
            QTest::keyClick(rate, Qt::Key_Right, how);
            QTest::keyClick(rate, Qt::Key_Right, how);
        }
        const QString text_left = rate->text();
        const int caret_left = rate->cursorPosition();
        const QString selection_left = rate->selectedText();

        QVERIFY(activate_window(&main));
        QVERIFY(activate_window(form));
        QCOMPARE(QApplication::focusWidget(), rate);
        QCOMPARE(rate->text(), text_left);
        QCOMPARE(rate->cursorPosition(), caret_left);
        QCOMPARE(rate->selectedText(), selection_left);
        QTest::keyClicks(rate, typed);
        QCOMPARE(rate->text(), after);
    }
};

REGISTER_TEST(TestDeckRecordNow)
} // namespace TEST_FILE_SCOPE

#include "test_record_now.moc"
