/*
 * Qt Test cases for the main menu window `menu1` and the shared estimate and cost records reached
 * through ESTIMATE1. Each test builds its own EstimatorFixture, may install the sample cost file,
 * and then opens the window with `menu1::show_it`, so the startup load of the default cost file
 * runs in every test that opens it. Message boxes, file dialogs, the busy pointer and program end
 * go through doubles in the fixture: answers are queued before the action, and the recorded boxes
 * and calls are checked after it. Windows opened from the menu are caught by putting a lambda into
 * `openers().show` under the window's name. Data-driven tests pair a `_data` slot that adds rows
 * with a slot that reads them back through QFETCH.
 */
#include "estimator/core/estimate1.h"
#include "estimator/core/menu1.h"
#include "estimator/core/openers.h"
#include "estimator/costs/form1.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace estimator;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;

namespace {
// The exact critical message expected once at startup when no default cost file can be loaded,
// compared by the first test.
const QString startup_message =
    QStringLiteral("Default cost file cannot be found or loaded. Be sure to open a cost file or fill one out.");
}

// Each private slot is one test case run by QtTest, and a slot whose name ends in `_data` supplies
// the rows for the slot of the same name without the suffix.
class TestMenu1 : public QObject {
    Q_OBJECT
private slots:
    void starts_without_default_cost_file() {
        test_support::EstimatorFixture fx;
        fx.doubles.messages.expect(Answer::ok);
        // The startup message box is shown while `show_it` runs, so its OK answer must be queued
        // on the line before.
        menu1& window = menu1::show_it();
        QCOMPARE(fx.doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx.doubles.messages.shown[0].text, startup_message);
        QCOMPARE(fx.doubles.messages.shown[0].icon, Icon::critical);
        // The list is still filled with all 53 entries when loading fails, and the costs stay
        // equal to a default-constructed `house_unit_costs`.
        QCOMPARE(window.box1->count(), 53);
        QVERIFY(ESTIMATE1::costs() == house_unit_costs{});
        QVERIFY(window.confirm_exit);
        QVERIFY(form1::loaded());
        QVERIFY(!form1::get().isVisible());
    }

    void starts_with_the_sample_cost_file() {
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        menu1& window = menu1::show_it();
        QVERIFY(fx.doubles.messages.shown.empty());
        QCOMPARE(ESTIMATE1::costs().cost_concrete_slab_per_yard, 160.0);
        QCOMPARE(ESTIMATE1::costs().cost_paint_outside_labor_per_sqft, 2.15);
        // The title is compared character for character, trailing space included.
        QCOMPARE(window.windowTitle(), QStringLiteral("Quarrant "));
        QCOMPARE(window.box1->item(2)->text(), QStringLiteral("Doors (inside)\t\t$"));
    }

    void first_shown_in_the_middle_of_the_screen() {
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        menu1& window = menu1::show_it();
        const QRect screen = window.screen()->availableGeometry();
        const QPoint off = window.frameGeometry().center() - screen.center();
        // Manhattan distance between the frame centre and the centre of the available screen area,
        // allowing up to 2 pixels for rounding.
        QVERIFY2(off.manhattanLength() <= 2, qPrintable(QStringLiteral("%1 pixels off").arg(off.manhattanLength())));
    }

    void default_file_cut_inside_record_9_keeps_what_was_read() {
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        QByteArray file = fx.read_file(QStringLiteral("default.cst"));
        // The file is cut 8 bytes after the start of "125,45,165", so it ends at "125,45,1": the
        // first two fields of record 9 are whole and only the digit 1 of the third remains.
        file.truncate(file.indexOf("125,45,165") + 8); // record 9: two fields and a half-written third
        fx.write_file(QStringLiteral("default.cst"), file);
        fx.doubles.messages.expect(Answer::ok);
        menu1::show_it();
        QCOMPARE(fx.doubles.messages.shown.size(), size_t(1));
        const house_unit_costs& c = ESTIMATE1::costs();
        // Values from records 1 to 8 and the whole fields of record 9 must survive the cut, while
        // everything after the partial field stays zero.
        QCOMPARE(c.cost_concrete_footings_per_yard, 165.0f);  // record 1
        QCOMPARE(c.cost_floor_sheeting_other_per_foot, 1.25); // record 8
        QCOMPARE(c.cost_siding_4x9_labor_per_sqft, 0.95);     // record 8, last field
        QCOMPARE(c.cost_trench_tractor_per_hour, 125.0);      // record 9
        QCOMPARE(c.cost_trench_labor_per_hour, 45.0);
        QCOMPARE(c.cost_basement_tractor_per_hour, 1.0); // the digit read before the end
        QCOMPARE(c.cost_basement_labor_per_hour, 0.0);
        QCOMPARE(c.electcost_outlet_each, 0.0f);
        // The window must still open with its full list after the partial load and its one
        // message.
        QCOMPARE(menu1::get().box1->count(), 53);
    }

    void controls_and_menus_carry_their_names() {
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        menu1& window = menu1::show_it();
        // 21 trade buttons, matching the 21 items checked in the Functions menu below.
        QCOMPARE(window.trade_buttons.size(), size_t(21));
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("button_floorjost"))->text(),
                 QStringLiteral("Floor Joist"));
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("Command1"))->parentWidget(), window.Picture1);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Materials"));
        // Menu shortcuts are compared as key sequences, so the comparison does not depend on how
        // the text spells them.
        QCOMPARE(window.new_project->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
        QCOMPARE(window.cost_view->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        const QList<QAction*> items = window.functions->actions();
        QCOMPARE(items.size(), 21);
        QCOMPARE(items.first()->text(), QStringLiteral("&Basement"));
        QCOMPARE(items[6]->text(), QStringLiteral("Foot&ings"));
        QCOMPARE(items.last()->text(), QStringLiteral("Woo&d wall"));
        // No Functions item starts with a check mark on a fresh estimate.
        for (QAction* a : items)
            QVERIFY(!a->isChecked());
        // Tab order: the slab button, then the list, then plumbing.
        QCOMPARE(window.trade_buttons["button_slab"]->nextInFocusChain(), static_cast<QWidget*>(window.box1));
        // Fixed window width in pixels.
        QCOMPARE(window.size().width(), 637);
    }

    void check_marks_follow_the_flags_data() {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("was_checked");
        QTest::addColumn<bool>("checked");
        // Flag 0 clears the mark and 1 sets it, while any other value, such as 2 or -1, leaves the
        // mark as it was before.
        QTest::newRow("0 clears") << 0 << true << false;
        QTest::newRow("1 sets") << 1 << false << true;
        QTest::newRow("2 leaves a mark") << 2 << true << true;
        QTest::newRow("2 leaves no mark") << 2 << false << false;
        QTest::newRow("-1 leaves a mark") << -1 << true << true;
    }
    void check_marks_follow_the_flags() {
        QFETCH(int, flag);
        QFETCH(bool, was_checked);
        QFETCH(bool, checked);
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        menu1& window = menu1::show_it();
        QAction* foot = window.trade_items["checkfoot"];
        foot->setChecked(was_checked);
        // `footing_included` is an int16_t, so the row's int is narrowed before it is stored.
        ESTIMATE1::estimate().footing_included = int16_t(flag);
        window.check_check();
        QCOMPARE(foot->isChecked(), checked);
        // Opening the Functions menu applies the same rules.
        foot->setChecked(was_checked);
        // Emitting `aboutToShow` stands in for opening the menu, so the same flag rules must run
        // without calling `check_check` directly.
        emit window.functions->aboutToShow();
        QCOMPARE(foot->isChecked(), checked);
    }

    void choosing_a_functions_item_leaves_its_mark() {
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        menu1& window = menu1::show_it();
        int shown = 0;
        // The lambda captures the local counter by reference, so it is erased at the end of the
        // test before that counter goes out of scope.
        openers().show[QStringLiteral("slab")] = [&] { ++shown; };
        window.trade_items["checkslab"]->trigger();
        QCOMPARE(shown, 1);
        // After the item is triggered it is expected to be unchecked, and the slab button opens
        // the same window a second time.
        QVERIFY(!window.trade_items["checkslab"]->isChecked());
        window.trade_buttons["button_slab"]->click();
        QCOMPARE(shown, 2);
        openers().show.erase(QStringLiteral("slab"));
    }

    void new_project_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("erased");
        QTest::newRow("OK erases") << Answer::ok << true;
        QTest::newRow("Cancel keeps") << Answer::cancel << false;
    }
    void new_project() {
        QFETCH(Answer, answer);
        QFETCH(bool, erased);
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        menu1& window = menu1::show_it();
        house_estimate& e = ESTIMATE1::estimate();
        e.footing_concrete_yards = 4;
        e.form1_heating_cost = 1500;
        e.footing_included = 1;
        int project_shown = 0;
        openers().show[QStringLiteral("project_name")] = [&] { ++project_shown; };
        // The list is filled before the reset, so the Heating line shows $1,500 and any change to
        // it after the answer comes from the erase.
        ESTIMATE1::fill_materials_list();
        fx.doubles.messages.expect(answer);
        window.new_project->trigger();
        const auto& box = fx.doubles.messages.shown.at(0);
        QCOMPARE(box.text, QStringLiteral("This will erase all current totals."));
        QCOMPARE(box.title, QStringLiteral("New project"));
        QCOMPARE(box.buttons, Buttons::ok_cancel);
        // OK must zero the estimate's quantities and flags and open the project-name window once,
        // while Cancel changes nothing.
        QCOMPARE(e.footing_concrete_yards, erased ? 0.0f : 4.0f);
        QCOMPARE(e.footing_included, int16_t(erased ? 0 : 1));
        QCOMPARE(project_shown, erased ? 1 : 0);
        QCOMPARE(window.box1->item(34)->text(),
                 erased ? QStringLiteral("Heating\t\t\t$") : QStringLiteral("Heating\t\t\t$1,500"));
        // A new project keeps the loaded unit costs.
        QCOMPARE(ESTIMATE1::costs().cost_concrete_slab_per_yard, 160.0);
        openers().show.erase(QStringLiteral("project_name"));
    }

    // The two exit paths: every answer, with the texts and titles each path asks with.
    void exit_paths_data() {
        // `quit_menu` picks the File quit action over closing the window, `save` is empty for no
        // save dialog, "cancel" to dismiss the dialog, or a file name relative to the fixture.
        QTest::addColumn<bool>("quit_menu");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QString>("save");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("still_loaded");
        using L = QList<Answer>;
        // The answers are given in order: exit yes or no, then save yes, no or cancel, then OK for
        // the message that follows a save attempt.
        QTest::newRow("close: No") << false << L{Answer::no} << "" << false << true;
        QTest::newRow("close: Yes, Cancel") << false << L{Answer::yes, Answer::cancel} << "" << false << true;
        QTest::newRow("close: Yes, No") << false << L{Answer::yes, Answer::no} << "" << true << false;
        QTest::newRow("close: Yes, Yes, saved")
            << false << L{Answer::yes, Answer::yes, Answer::ok} << "job" << true << false;
        QTest::newRow("close: Yes, Yes, cancelled save")
            << false << L{Answer::yes, Answer::yes, Answer::ok} << "cancel" << false << true;
        QTest::newRow("close: Yes, Yes, failed save")
            << false << L{Answer::yes, Answer::yes, Answer::ok} << "missing/job" << false << true;
        QTest::newRow("quit: No") << true << L{Answer::no} << "" << false << true;
        QTest::newRow("quit: Yes, Cancel") << true << L{Answer::yes, Answer::cancel} << "" << false << true;
        // Unlike the close path, ending through the quit action leaves `menu1` loaded, which is
        // why `still_loaded` differs between the two groups.
        QTest::newRow("quit: Yes, No") << true << L{Answer::yes, Answer::no} << "" << true << true;
        QTest::newRow("quit: Yes, Yes, saved")
            << true << L{Answer::yes, Answer::yes, Answer::ok} << "job" << true << true;
        QTest::newRow("quit: Yes, Yes, cancelled save")
            << true << L{Answer::yes, Answer::yes, Answer::ok} << "cancel" << false << true;
    }
    void exit_paths() {
        QFETCH(bool, quit_menu);
        QFETCH(QList<Answer>, answers);
        QFETCH(QString, save);
        QFETCH(bool, ended);
        QFETCH(bool, still_loaded);
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        menu1& window = menu1::show_it();
        for (Answer a : answers)
            fx.doubles.messages.expect(a);
        // A dismissed save dialog is modelled by answering with no path.
        if (save == QStringLiteral("cancel"))
            fx.doubles.dialogs.answer(std::nullopt);
        else if (!save.isEmpty())
            fx.doubles.dialogs.answer(fx.path(save));
        if (quit_menu)
            window.quit_exit->trigger();
        else
            window.close();
        QCOMPARE(fx.doubles.end.calls, ended ? 1 : 0);
        // The window counts as unloaded only when it was closed and the program was told to end.
        QCOMPARE(menu1::loaded(), still_loaded);
        // A save that did not happen leaves the program running, and a later save must not end it.
        QCOMPARE(ESTIMATE1::estimate().menu1_exit_after_save, int16_t(ended && !save.isEmpty() ? 1 : 0));
        QCOMPARE(QFile::exists(fx.path(QStringLiteral("job.est"))), save == QStringLiteral("job"));
        const auto& shown = fx.doubles.messages.shown;
        // One message box is expected for each queued answer, so a save row that ends early would
        // fail here.
        QCOMPARE(shown.size(), size_t(answers.size()));
        QCOMPARE(shown[0].text, quit_menu ? QStringLiteral("Do you want to exit Quarrant?")
                                          : QStringLiteral("Do you want to exit Vorlim Quarrant?"));
        QCOMPARE(shown[0].title, quit_menu ? QStringLiteral("Exit Quarrant") : QStringLiteral("Exit Paint & Quarrant"));
        QCOMPARE(shown[0].buttons, Buttons::yes_no);
        if (shown.size() > 1) {
            QCOMPARE(shown[1].text, QStringLiteral("Do you want to save your estimate?"));
            // The close path's second title differs from its first and is compared exactly, double
            // space included.
            QCOMPARE(shown[1].title, quit_menu ? QStringLiteral("Exit Quarrant") : QStringLiteral("Exit  Quarrant"));
            QCOMPARE(shown[1].buttons, Buttons::yes_no_cancel);
        }
    }

    void exit_without_confirmation_asks_nothing() {
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        menu1& window = menu1::show_it();
        // With confirmation off, the quit action neither asks nor ends, while closing the window
        // ends the program at once, with no message at all.
        window.confirm_exit = false;
        window.quit_exit->trigger();
        QCOMPARE(fx.doubles.end.calls, 0);
        window.close();
        QCOMPARE(fx.doubles.end.calls, 1);
        QVERIFY(fx.doubles.messages.shown.empty());
    }

    void list_lines_and_item_codes_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("code");
        // The item code stored on a click is the list index plus one, from 1 for the first user
        // entry to 52 for the last item.
        QTest::newRow("user materials") << 0 << "User Defined Materials" << 1.0;
        QTest::newRow("user labour") << 1 << "User Defined Labor" << 2.0;
        // 1249.6 is shown rounded to whole dollars with a thousands separator, as $1,250.
        QTest::newRow("first item") << 2 << "Doors (inside)\t\t$1,250" << 3.0;
        // The number of tabs depends on the label length, so long labels get one tab and short
        // ones two or three.
        QTest::newRow("one tab") << 4 << "Doors (sliding glass)\t$" << 5.0;
        QTest::newRow("three tabs") << 33 << "Tile (all)\t\t\t$" << 34.0;
        QTest::newRow("last item") << 51 << "Tapping mud (sheetrock)\t$" << 52.0;
    }
    void list_lines_and_item_codes() {
        QFETCH(int, entry);
        QFETCH(QString, line);
        QFETCH(double, code);
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        ESTIMATE1::estimate().form1_doors_inside_cost = 1249.6f;
        menu1& window = menu1::show_it();
        QCOMPARE(window.box1->item(entry)->text(), line);
        window.box1_click(entry);
        // The code is stored as a double even though it only takes whole values.
        QCOMPARE(ESTIMATE1::estimate().menu1_material_item_code, code);
        QCOMPARE(window.box1->item(52)->text(), QStringLiteral("Erase all materials"));
    }

    void user_list_entries_show_their_window_with_the_hourglass() {
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        menu1& window = menu1::show_it();
        QString shown;
        openers().show[QStringLiteral("labor_mat")] = [&] { shown = QStringLiteral("labor_mat"); };
        // Entry 1 opens the labor window through its opener and leaves the busy pointer on.
        window.box1_click(1);
        QCOMPARE(shown, QStringLiteral("labor_mat"));
        QVERIFY(fx.doubles.busy.busy());
        openers().show.erase(QStringLiteral("labor_mat"));
        // A window not built yet is not offered, and the pointer is left alone.
        fx.doubles.busy.set_busy(false);
        // Entry 0 has no registered opener, and the busy pointer must stay off.
        window.box1_click(0);
        QVERIFY(!fx.doubles.busy.busy());
    }

    void view_cost_shows_the_hourglass_while_it_opens() {
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        menu1& window = menu1::show_it();
        bool busy_while_showing = false;
        // The lambda records the pointer state at the moment the window is shown, proving the
        // pointer is set before showing and cleared after.
        openers().show[QStringLiteral("total1")] = [&] { busy_while_showing = fx.doubles.busy.busy(); };
        window.view_totals->trigger();
        QVERIFY(busy_while_showing);
        QVERIFY(!fx.doubles.busy.busy()); // also when the window was open already and ran no load handler
        openers().show.erase(QStringLiteral("total1"));
    }

    void erase_all_materials_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<float>("heating");
        QTest::newRow("OK") << Answer::ok << 0.0f;
        QTest::newRow("Cancel") << Answer::cancel << 1500.0f;
    }
    void erase_all_materials() {
        QFETCH(Answer, answer);
        QFETCH(float, heating);
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        house_estimate& e = ESTIMATE1::estimate();
        e.form1_heating_cost = 1500;
        e.form1_heating_labor = 300;
        e.form1_molding_qty = 9;
        e.menu1_material_item_code = 36;
        // The item code and the first user row are set so the test can check that erasing
        // materials leaves them alone.
        e.user_rows[0].cost = 5.0;
        menu1& window = menu1::show_it();
        fx.doubles.messages.expect(answer);
        window.box1_click(52);
        QCOMPARE(fx.doubles.messages.shown[0].text, QStringLiteral("Yes! I want to erase all materials."));
        QCOMPARE(fx.doubles.messages.shown[0].title, QStringLiteral("Erase materials"));
        QCOMPARE(e.form1_heating_cost, heating);
        QCOMPARE(e.form1_molding_qty, heating == 0 ? 0.0f : 9.0f);
        // Erasing materials clears form quantities and costs only on OK, and never the stored item
        // code or the user rows.
        QCOMPARE(e.menu1_material_item_code, 36.0);
        QCOMPARE(std::get<double>(e.user_rows[0].cost), 5.0);
        QCOMPARE(window.box1->item(34)->text(),
                 heating == 0 ? QStringLiteral("Heating\t\t\t$") : QStringLiteral("Heating\t\t\t$1,500"));
    }

    void reset_estimate_clears_and_keeps() {
        test_support::EstimatorFixture fx;
        house_estimate& e = ESTIMATE1::estimate();
        e.block_vertical_bar_length = 48;
        e.block_count = 300;
        e.elect_material_14 = 12;
        e.elect_panel_wire_size = QStringLiteral("4/0");
        e.roofsheet_wood_width = 6;
        e.stucco_stucco_cost = 800;
        e.paint_interior_labor_cost = 950;
        e.materails_items[3][1] = QStringLiteral("Gravel");
        e.labor_mat_scratch[100][4] = QStringLiteral("25");
        e.project_name_city = QStringLiteral("Fresno");
        e.project_name_square_feet = 1800;
        e.estimate1_grand_total = 99;
        e.menu1_material_item_code = 12;
        e.shared_grid_row = 7;
        ESTIMATE1::costs().cost_block_each = 2.35;
        // Reset clears quantities, totals and text tables but keeps settings such as bar length,
        // wire size, sheet width, the item code, the grid row and all unit costs.
        ESTIMATE1::reset_estimate();
        ESTIMATE1::reset_estimate(); // twice is the same as once
        QCOMPARE(e.block_vertical_bar_length, 48.0f);
        QCOMPARE(e.block_count, 0.0f);
        QCOMPARE(e.elect_material_14, 12.0f);
        QCOMPARE(e.elect_panel_wire_size, QStringLiteral("4/0"));
        QCOMPARE(e.roofsheet_wood_width, 6.0f);
        QCOMPARE(e.stucco_stucco_cost, 0.0f);
        QCOMPARE(e.paint_interior_labor_cost, 0.0);
        QVERIFY(e.materails_items[3][1].isEmpty());
        QVERIFY(e.labor_mat_scratch[100][4].isEmpty());
        // The city is reset to a single space, not to an empty string.
        QCOMPARE(e.project_name_city, QStringLiteral(" "));
        QCOMPARE(e.project_name_square_feet, 0.0f);
        QCOMPARE(e.estimate1_grand_total, 0.0f);
        QCOMPARE(e.menu1_material_item_code, 12.0);
        QCOMPARE(e.shared_grid_row, 7.0f);
        QCOMPARE(ESTIMATE1::costs().cost_block_each, 2.35);
        // Every user row comes back with zero cost and labor, the name "User input" padded to 15
        // characters, and a unit of 15 spaces.
        for (const user_row& row : e.user_rows) {
            QCOMPARE(std::get<double>(row.cost), 0.0);
            QCOMPARE(std::get<double>(row.labor), 0.0);
            QCOMPARE(row.name.text(), QStringLiteral("User input     "));
            QCOMPARE(row.unit.text(), QString(15, QLatin1Char(' ')));
        }
    }

    // A default-constructed record differs from a reset one: its user costs are empty rather than
    // zero, and its names are blank.
    void fresh_record_has_empty_user_rows() {
        const house_estimate e;
        QVERIFY(common::is_empty(e.user_rows[9].cost));
        QCOMPARE(e.user_rows[0].name.text(), QString(15, QLatin1Char(' ')));
    }
};

// Adds the class to the test registry, and the moc include is needed because a Q_OBJECT class is
// defined in this source file.
REGISTER_TEST(TestMenu1)
#include "test_menu1.moc"
