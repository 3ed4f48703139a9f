/*
 * Drives the project, calculator, calendar and about dialogs through the main window's menus, and
 * checks how the project dialog keeps in step with the shared house estimate record. Each slot
 * first primes the fixture: its cost file, clock, printer settings and the answers to message
 * boxes and file dialogs. It then opens windows through their static show_it or get accessors,
 * which hand back the dialog by reference. The project-dialog slots fill the record with
 * fill_project, open the dialog, and then reset, erase, load or refuse an estimate. They check
 * that the boxes follow the record and that OK or the close box writes the boxes back.
 */
#include "common/dialogs/calendar_dialog.h"
#include "common/dialogs/pocket_calculator_dialog.h"
#include "common/dialogs/project_dialog.h"
#include "estimator/about_dialog.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/estimate_layout.h"
#include "estimator/model/estimate_module.h"
#include "estimator/totals/totals_window.h"
#include "tests/support/controls.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace common::dialogs;
using test_support::Answer;

namespace {

// Gives the nine line edits in the same field order as fill_project, so a test can check every box
// in one loop.
QList<QLineEdit*> boxes(project_dialog& d) {
    return {d.project_name_box, d.square_feet_box, d.customer_name_box, d.address_box, d.city_box,
            d.state_box,        d.zip_code_box,    d.phone_box,         d.fax_box};
}

// Returns the widget that Tab would reach from w. It walks the focus chain forward and skips every
// widget whose focus policy lacks Qt::TabFocus, such as labels or click-only widgets.
QWidget* next_tab_stop(QWidget* w) {
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

// Sets all nine project fields, so a test can tell afterward which of them a dialog overwrote or
// cleared. Only the project name and floor area differ between callers.
void fill_project(house_estimate& e, const QString& name, float square_feet) {
    e.project_name_project_name = name;
    e.project_name_square_feet = square_feet;
    e.project_name_customer_name = QStringLiteral("Ann Lee");
    e.project_name_address = QStringLiteral("12 Oak St");
    e.project_name_city = QStringLiteral("Fresno");
    e.project_name_state = QStringLiteral("CA");
    e.project_name_zip_code = QStringLiteral("93701");
    e.project_name_phone = QStringLiteral("555-0101");
    e.project_name_fax = QStringLiteral("555-0102");
}

} // namespace

class TestHouseDialogs : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void tools_and_view_menus_open_the_shared_dialogs() {
        fx->use_sample_cost_file();
        // The calendar opens on the clock's date, which the slot checks at the end, so a fixed
        // date makes that comparison exact.
        fx->doubles.clock.date = QDate(2027, 5, 3);
        main_window& window = main_window::show_it();
        window.menu.project->trigger();
        QVERIFY(project_dialog::get().isVisible());
        QCOMPARE(project_dialog::get().windowTitle(), QStringLiteral("Vorlim Quarrant "));
        QCOMPARE(project_dialog::get().size(), QSize(308, 295));
        QCOMPARE(project_dialog::get().heading_label->text(), QStringLiteral("Project's name "));
        QCOMPARE(project_dialog::get().palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        // The OK button sits in the tab order between the square-feet box and the customer-name
        // box, not after the last box.
        QCOMPARE(next_tab_stop(project_dialog::get().square_feet_box),
                 static_cast<QWidget*>(project_dialog::get().ok_button));
        QCOMPARE(next_tab_stop(project_dialog::get().ok_button),
                 static_cast<QWidget*>(project_dialog::get().customer_name_box));
        window.menu.calculator->trigger();
        QVERIFY(pocket_calculator_dialog::get().isVisible());
        QCOMPARE(pocket_calculator_dialog::get().windowTitle(), QStringLiteral(" Calculator"));
        window.menu.calendar->trigger();
        QVERIFY(calendar_dialog::get().isVisible());
        QCOMPARE(calendar_dialog::get().windowTitle(), QStringLiteral(" Calender"));
        QCOMPARE(calendar_dialog::get().calendar->geometry(), QRect(16, 16, 297, 177));
        QCOMPARE(calendar_dialog::get().calendar->selectedDate(), QDate(2027, 5, 3));
        window.menu.about->trigger();
        QVERIFY(about_dialog::get().isVisible());
        QCOMPARE(about_dialog::get().windowTitle(), QStringLiteral("About..."));
    }

    void project_dialog_sets_the_house_printer_font() {
        // The font is set to another name, with bold on, first, so the checks prove that showing
        // the dialog sets name, size and weight itself.
        fx->doubles.printer.set_font_name(QStringLiteral("Courier New"));
        fx->doubles.printer.set_font_bold(true);
        project_dialog::show_it();
        QCOMPARE(fx->doubles.printer.font_name(), QStringLiteral("Arial"));
        QCOMPARE(fx->doubles.printer.font_size(), 9.0);
        QVERIFY(!fx->doubles.printer.font_bold());
    }

    void project_dialog_edits_the_house_record() {
        house_estimate& e = estimate_module::estimate();
        fill_project(e, QStringLiteral("Garage"), 1234.6f);
        project_dialog& d = project_dialog::show_it();
        QCOMPARE(d.project_name_box->text(), QStringLiteral("Garage"));
        // The stored 1234.6 shows rounded to a whole number: 1234.6 becomes 1235.
        QCOMPARE(d.square_feet_box->text(), QStringLiteral("1235"));
        QCOMPARE(d.city_box->text(), QStringLiteral("Fresno"));
        QCOMPARE(d.fax_box->text(), QStringLiteral("555-0102"));
        d.customer_name_box->setText(QStringLiteral("Bo Wu"));
        d.zip_code_box->setText(QStringLiteral("93612"));
        // OK writes the edited boxes back. The checks after it show that untouched boxes keep the
        // record's values, and that the stored floor area stays 1234.6 rather than the 1235 on
        // screen.
        d.ok_button->click();
        QCOMPARE(e.project_name_customer_name, QStringLiteral("Bo Wu"));
        QCOMPARE(e.project_name_zip_code, QStringLiteral("93612"));
        QCOMPARE(e.project_name_address, QStringLiteral("12 Oak St"));
        QCOMPARE(e.project_name_square_feet, 1234.6f);
    }

    void new_project_shows_the_cleared_project_data() {
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        fill_project(estimate_module::estimate(), QStringLiteral("Garage"), 900);
        // A cancelled confirmation must leave the project dialog unloaded; only the confirmed New
        // Project below loads it.
        fx->doubles.messages.expect(Answer::cancel);
        window.menu.new_project->trigger();
        QVERIFY(!project_dialog::loaded());
        fx->doubles.messages.expect(Answer::ok);
        window.menu.new_project->trigger();
        QVERIFY(project_dialog::loaded());
        // After the reset each box shows a single blank, except the box named Text2, which is
        // empty.
        for (QLineEdit* box : boxes(project_dialog::get()))
            QCOMPARE(box->text(), box->objectName() == QLatin1String("Text2") ? QString() : QStringLiteral(" "));
    }

    // The open dialog follows the record when New Project clears it: its old texts must not come back on close.
    void new_project_refreshes_an_open_dialog_data() {
        // Two rows: leaving the dialog by OK and leaving it by its close box must both store the
        // cleared record.
        QTest::addColumn<bool>("close_box");
        QTest::newRow("OK") << false;
        QTest::newRow("close box") << true;
    }
    void new_project_refreshes_an_open_dialog() {
        QFETCH(bool, close_box);
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        house_estimate& e = estimate_module::estimate();
        fill_project(e, QStringLiteral("Garage"), 900);
        window.menu.project->trigger();
        project_dialog& d = project_dialog::get();
        // This edit is never stored. The reset has to drop it, so it cannot reach the record when
        // the dialog closes.
        d.address_box->setText(QStringLiteral("edited, not yet stored"));
        fx->doubles.messages.expect(Answer::ok);
        window.menu.new_project->trigger();
        test_support::let_the_program_wait();
        // The dialog that was open is refilled in place, not replaced by a new instance.
        QCOMPARE(&project_dialog::get(), &d);
        QCOMPARE(d.project_name_box->text(), QStringLiteral(" "));
        // The square-feet box is empty after the reset, while the text boxes each hold a single
        // blank.
        QCOMPARE(d.square_feet_box->text(), QString());
        QCOMPARE(d.address_box->text(), QStringLiteral(" "));
        QCOMPARE(d.fax_box->text(), QStringLiteral(" "));
        if (close_box)
            d.close();
        else
            d.ok_button->click();
        // Whichever way the dialog closes, the record keeps the reset values: single blanks, and a
        // floor area of 0.
        QCOMPARE(e.project_name_project_name, QStringLiteral(" "));
        QCOMPARE(e.project_name_address, QStringLiteral(" "));
        QCOMPARE(e.project_name_fax, QStringLiteral(" "));
        QCOMPARE(e.project_name_square_feet, 0.0f);
    }

    // Erasing all totals resets the record like New Project; an open dialog must not write its old texts back.
    void erase_all_totals_refreshes_an_open_dialog() {
        fx->use_sample_cost_file();
        main_window::show_it();
        house_estimate& e = estimate_module::estimate();
        fill_project(e, QStringLiteral("Garage"), 900);
        project_dialog& d = project_dialog::show_it();
        QCOMPARE(d.project_name_box->text(), QStringLiteral("Garage"));
        totals_window& totals = totals_window::show_it();
        // Erase all totals is an entry in the totals window's short-name list. It is found by its
        // exact text, and exactly one match is required.
        const QList<QListWidgetItem*> erase =
            totals.short_name_list->findItems(QStringLiteral("Erase all totals"), Qt::MatchExactly);
        QCOMPARE(erase.size(), 1);
        const QPoint at = totals.short_name_list->visualItemRect(erase.first()).center();
        fx->doubles.messages.expect(Answer::ok);
        // A click at the entry's centre selects it, and a double-click at the same point runs it.
        // The expected OK answers its confirmation.
        QTest::mouseClick(totals.short_name_list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(totals.short_name_list->viewport(), Qt::LeftButton, {}, at);
        test_support::let_the_program_wait();
        QCOMPARE(d.project_name_box->text(), QStringLiteral(" "));
        d.ok_button->click();
        QCOMPARE(e.project_name_project_name, QStringLiteral(" "));
        QCOMPARE(e.project_name_city, QStringLiteral(" "));
        QCOMPARE(e.project_name_square_feet, 0.0f);
    }

    void opening_an_estimate_refreshes_an_open_dialog() {
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        // A separate record goes into a file in the estimate format, so loading that file has to
        // replace what fill_project put into the live record.
        house_estimate saved;
        fill_project(saved, QStringLiteral("Deck addition"), 1234.6f);
        saved.project_name_city = QStringLiteral("Visalia");
        fx->write_file(QStringLiteral("job.est"), estimate_file_bytes(saved));
        fill_project(estimate_module::estimate(), QStringLiteral("Garage"), 900);
        window.menu.project->trigger();
        project_dialog& d = project_dialog::get();
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("job.est")));
        fx->doubles.messages.expect(Answer::ok);
        window.menu.open_estimate_file->trigger();
        test_support::let_the_program_wait();
        QCOMPARE(d.project_name_box->text(), QStringLiteral("Deck addition"));
        // Here too the loaded 1234.6 square feet show as 1235, while the record still holds 1234.6
        // after the dialog closes.
        QCOMPARE(d.square_feet_box->text(), QStringLiteral("1235"));
        QCOMPARE(d.city_box->text(), QStringLiteral("Visalia"));
        d.close();
        const house_estimate& e = estimate_module::estimate();
        QCOMPARE(e.project_name_project_name, QStringLiteral("Deck addition"));
        QCOMPARE(e.project_name_city, QStringLiteral("Visalia"));
        QCOMPARE(e.project_name_square_feet, 1234.6f);
    }

    void refused_estimate_leaves_the_open_dialog_as_it_is() {
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        fill_project(estimate_module::estimate(), QStringLiteral("Garage"), 900);
        window.menu.project->trigger();
        project_dialog& d = project_dialog::get();
        d.project_name_box->setText(QStringLiteral("Garage and shop"));
        // The file holds one short numeric line, which the open refuses.
        fx->write_file(QStringLiteral("bad.est"), QByteArray("100\r\n"));
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("bad.est")));
        fx->doubles.messages.expect(Answer::ok);
        window.menu.open_estimate_file->trigger();
        // The refused load leaves the box with the user's unsaved edit, and closing the dialog
        // afterward stores that edit in the record.
        QCOMPARE(d.project_name_box->text(), QStringLiteral("Garage and shop"));
        d.close();
        QCOMPARE(estimate_module::estimate().project_name_project_name, QStringLiteral("Garage and shop"));
    }
};

REGISTER_TEST(TestHouseDialogs)
} // namespace TEST_FILE_SCOPE

#include "test_house_dialogs.moc"
