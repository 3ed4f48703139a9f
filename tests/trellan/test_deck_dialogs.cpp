/*
 * Tests the dialogs that the deck program's main window opens from its menu: the project,
 * calculator, calendar and about dialogs. Each test shows a dialog through its show_it or through
 * a menu action, then checks its object name, caption, size, look, tab order or fields. The
 * project tests read and write the shared record from estimate_module::estimate(). The fixture's
 * doubles supply the printer, the clock and the answers to message boxes. Two small helpers turn
 * data-row strings into a menu action and into the matching dialog, if it is loaded.
 */
#include "common/dialogs/calendar_dialog.h"
#include "common/dialogs/pocket_calculator_dialog.h"
#include "common/dialogs/project_dialog.h"
#include "tests/support/controls.h"
#include "tests/support/deck_program.h"
#include "tests/support/test_registry.h"
#include "trellan/about_dialog.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_module.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using namespace common::dialogs;
using test_support::Answer;

using text_field = QString deck_estimate::*;

namespace {

// Lists the nine project boxes so that a test can check each one. Text2, the square-feet box, is
// second.
QList<QLineEdit*> boxes(project_dialog& d) {
    return {d.project_name_box, d.square_feet_box, d.customer_name_box, d.address_box, d.city_box,
            d.state_box,        d.zip_code_box,    d.phone_box,         d.fax_box};
}

// Fills every project field of the record with non-blank text, so that any field a dialog clears
// or overwrites shows up as a change. Only the name and the square feet vary between callers.
void fill_project(deck_estimate& e, const QString& name, float square_feet) {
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

// Maps a data-row item name to its menu action. Any name not matched falls through to About.
QAction* menu_item(main_window& w, const QString& name) {
    if (name == QLatin1String("project")) return w.menu.project;
    if (name == QLatin1String("calculator")) return w.menu.calculator;
    if (name == QLatin1String("calendar")) return w.menu.calendar;
    return w.menu.about;
}

// Returns the dialog for a form name only while it is loaded, and null otherwise. Any name not
// matched, such as "about_show", falls through to the about dialog.
QWidget* loaded_dialog(const QString& form_name) {
    if (form_name == QLatin1String("project_name")) return project_dialog::if_loaded();
    if (form_name == QLatin1String("MathCalc")) return pocket_calculator_dialog::if_loaded();
    if (form_name == QLatin1String("Form2")) return calendar_dialog::if_loaded();
    return about_dialog::if_loaded();
}

} // namespace

class TestDeckDialogs : public test_support::TrellanTestCase {
    Q_OBJECT
private slots:
    // Client sizes in pixels at 15 twips a pixel.
    void menu_items_open_the_deck_dialogs_data() {
        // Sizes are at 15 twips a pixel: for example, 317 × 356 pixels is 4755 × 5340 twips.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("form_name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::newRow("View > Project") << "project"
                                        << "project_name"
                                        << "Vorlim Trellan " << QSize(317, 356);
        QTest::newRow("Tools > Calculator") << "calculator"
                                            << "MathCalc"
                                            << "Calculator" << QSize(204, 194);
        QTest::newRow("Tools > Calendar") << "calendar"
                                          << "Form2"
                                          << "Vorlim Calender" << QSize(325, 209);
        QTest::newRow("Tools > About") << "about"
                                       << "about_show"
                                       << "About..." << QSize(248, 296);
    }
    void menu_items_open_the_deck_dialogs() {
        QFETCH(QString, item);
        QFETCH(QString, form_name);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        // The dialog must not be loaded before the trigger, so the checks after it prove that the
        // menu item created it.
        QVERIFY(!loaded_dialog(form_name));
        menu_item(window, item)->trigger();
        QWidget* dialog = loaded_dialog(form_name);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->objectName(), form_name);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->size(), client);

        // The grab's pixel size, divided by the device pixel ratio, must equal the dialog's
        // logical size. At a ratio of 2 the project dialog grabs as 634 × 712.
        const QImage picture = dialog->grab().toImage();
        QCOMPARE(picture.size() / picture.devicePixelRatio(), dialog->size());
        // When DECK_DIALOG_GRABS names a folder, each grab is kept there as <form name>.png. When
        // it is unset, nothing is written.
        const QString folder = qEnvironmentVariable("DECK_DIALOG_GRABS");
        if (!folder.isEmpty()) QVERIFY(picture.save(folder + QLatin1Char('/') + form_name + ".png"));
    }

    void project_dialog_has_the_deck_look() {
        // A printer font unlike any the dialog uses is set first, so the closing checks can prove
        // that showing the dialog left the printer alone.
        fx->doubles.printer.set_font_name(QStringLiteral("Courier New"));
        fx->doubles.printer.set_font_size(11);
        project_dialog& d = project_dialog::show_it();
        QCOMPARE(d.heading_label->text(), QStringLiteral("Project's name"));
        QCOMPARE(d.heading_label->alignment(), Qt::AlignCenter);
        QCOMPARE(d.heading_label->frameShape(), QFrame::Box);
        QCOMPARE(d.heading_label->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(d.heading_label->font().pointSizeF(), 18.0);
        QCOMPARE(d.square_feet_label->text(), QStringLiteral("Square feet of project"));
        QCOMPARE(d.square_feet_label->alignment(), Qt::AlignCenter);
        QCOMPARE(d.square_feet_label->frameShape(), QFrame::Box);
        QCOMPARE(d.project_name_box->font().pointSizeF(), 9.75);
        QVERIFY(d.project_name_box->font().bold());
        QVERIFY(!d.autoFillBackground()); // the system's colour, not the house's grey
        // Tab runs the boxes in order and ends on OK.
        QWidget* w = d.project_name_box;
        // Walks ten stops along the focus chain from the first box, skipping widgets without Tab
        // focus. The ten names are the nine boxes followed by OK.
        QStringList order;
        for (int i = 0; i < 10; ++i) {
            order << w->objectName();
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
        }
        // If the order differs, the test returns here and skips the printer checks.
        if (!test_support::same_tab_order(order, QStringList{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
                                                             "Text7", "Text8", "Text9", "Command1"}))
            return;
        // The deck dialog leaves the printer alone.
        QCOMPARE(fx->doubles.printer.font_name(), QStringLiteral("Courier New"));
        QCOMPARE(fx->doubles.printer.font_size(), 11.0);
    }

    // "########": 0 shows empty, a fraction rounds, eight digits fit.
    void square_feet_shown_data() {
        QTest::addColumn<float>("stored");
        QTest::addColumn<QString>("shown");
        // Traced through the format: 0 gives an empty box, and 1234.6 rounds to 1235.
        QTest::newRow("zero") << 0.0f << "";
        QTest::newRow("fraction") << 1234.6f << "1235";
        QTest::newRow("eight digits") << 12345678.0f << "12345678";
    }
    void square_feet_shown() {
        QFETCH(float, stored);
        QFETCH(QString, shown);
        // The record is set before the dialog is shown, because the box takes its text from the
        // record on show.
        estimate_module::estimate().project_name_square_feet = stored;
        QCOMPARE(project_dialog::show_it().square_feet_box->text(), shown);
    }

    // Each box edits its own field of the deck record.
    void boxes_edit_their_fields_data() {
        QTest::addColumn<QString>("box");
        // Each row names the QString member of deck_estimate that its box edits. Text2 has no row,
        // since square feet is a float and is tested on its own.
        QTest::addColumn<text_field>("field");
        QTest::newRow("Text1") << "Text1" << &deck_estimate::project_name_project_name;
        QTest::newRow("Text3") << "Text3" << &deck_estimate::project_name_customer_name;
        QTest::newRow("Text4") << "Text4" << &deck_estimate::project_name_address;
        QTest::newRow("Text5") << "Text5" << &deck_estimate::project_name_city;
        QTest::newRow("Text6") << "Text6" << &deck_estimate::project_name_state;
        QTest::newRow("Text7") << "Text7" << &deck_estimate::project_name_zip_code;
        QTest::newRow("Text8") << "Text8" << &deck_estimate::project_name_phone;
        QTest::newRow("Text9") << "Text9" << &deck_estimate::project_name_fax;
    }
    void boxes_edit_their_fields() {
        QFETCH(QString, box);
        QFETCH(text_field, field);
        deck_estimate& e = estimate_module::estimate();
        fill_project(e, QStringLiteral("Back deck"), 320);
        // A copy of the whole record lets the check after OK prove that only the one field
        // changed.
        const deck_estimate before = e;
        project_dialog& d = project_dialog::show_it();
        QLineEdit* edited = d.findChild<QLineEdit*>(box);
        QVERIFY(edited);
        QCOMPARE(edited->text(), e.*field);
        // The leading and trailing spaces and the comma check that the text is stored untrimmed.
        edited->setText(QStringLiteral(" typed, kept as typed "));
        d.ok_button->click();
        // OK unloads the dialog rather than only hiding it.
        QVERIFY(!project_dialog::loaded());
        QCOMPARE(e.*field, QStringLiteral(" typed, kept as typed "));
        deck_estimate expected = before;
        expected.*field = e.*field;
        QVERIFY(e == expected); // no other field changed
    }

    // What the square-feet box stores, from a record holding 1234.6; the house dialog's mends hold here too: a
    // box left as shown keeps the fraction, and grouped thousands read whole.
    void square_feet_stored_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("stored");
        // A null QString marks the row where the box is not touched. An empty string would be
        // typed into the box as a value.
        QTest::newRow("left alone keeps the fraction") << QString() << 1234.6f;
        QTest::newRow("retyped as shown keeps the fraction") << "1235" << 1234.6f;
        QTest::newRow("plain") << "2500" << 2500.0f;
        QTest::newRow("with words") << "2500 sq ft" << 2500.0f;
        QTest::newRow("grouped thousands") << "1,500" << 1500.0f;
        QTest::newRow("not a number") << "big" << 0.0f;
    }
    void square_feet_stored() {
        QFETCH(QString, typed);
        QFETCH(float, stored);
        estimate_module::estimate().project_name_square_feet = 1234.6f;
        project_dialog& d = project_dialog::show_it();
        // The box shows 1235 for 1234.6. The rows expect a retyped "1235" to keep 1234.6, and
        // "big" to store 0.
        QCOMPARE(d.square_feet_box->text(), QStringLiteral("1235"));
        // isNull, not isEmpty, picks out the untouched row.
        if (!typed.isNull()) d.square_feet_box->setText(typed);
        d.close(); // the close box stores as OK does
        QCOMPARE(estimate_module::estimate().project_name_square_feet, stored);
    }

    void new_project_shows_the_cleared_project_data() {
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        fill_project(estimate_module::estimate(), QStringLiteral("Back deck"), 320);
        // Cancelling the confirmation leaves the record as it was and opens no dialog. Answering
        // OK afterwards clears the record and shows the project dialog.
        fx->doubles.messages.expect(Answer::cancel);
        window.menu.new_project->trigger();
        QVERIFY(!project_dialog::loaded());
        QCOMPARE(estimate_module::estimate().project_name_project_name, QStringLiteral("Back deck"));
        fx->doubles.messages.expect(Answer::ok);
        window.menu.new_project->trigger();
        QVERIFY(project_dialog::loaded());
        // After the clear, every box shows a single space except square feet, which shows empty
        // because 0 shows as empty.
        for (QLineEdit* box : boxes(project_dialog::get()))
            QCOMPARE(box->text(), box->objectName() == QLatin1String("Text2") ? QString() : QStringLiteral(" "));
    }

    // The open dialog follows the record when New project clears it: its old texts must not come back on close.
    void new_project_refreshes_an_open_dialog_data() {
        QTest::addColumn<bool>("close_box");
        QTest::newRow("OK") << false;
        QTest::newRow("close box") << true;
    }
    void new_project_refreshes_an_open_dialog() {
        QFETCH(bool, close_box);
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        deck_estimate& e = estimate_module::estimate();
        fill_project(e, QStringLiteral("Back deck"), 320);
        window.menu.project->trigger();
        project_dialog& d = project_dialog::get();
        QCOMPARE(d.project_name_box->text(), QStringLiteral("Back deck"));
        d.address_box->setText(QStringLiteral("edited, not yet stored"));
        fx->doubles.messages.expect(Answer::ok);
        window.menu.new_project->trigger();
        test_support::let_the_program_wait();
        // New project refreshes the dialog that is already open instead of replacing it with a new
        // one.
        QCOMPARE(&project_dialog::get(), &d);
        for (QLineEdit* box : boxes(d))
            QCOMPARE(box->text(), box->objectName() == QLatin1String("Text2") ? QString() : QStringLiteral(" "));
        // Either way of closing stores the boxes. The checks prove that what is stored is the
        // cleared text, not the address typed before New project.
        if (close_box)
            d.close();
        else
            d.ok_button->click();
        QCOMPARE(e.project_name_project_name, QStringLiteral(" "));
        QCOMPARE(e.project_name_address, QStringLiteral(" "));
        QCOMPARE(e.project_name_fax, QStringLiteral(" "));
        QCOMPARE(e.project_name_square_feet, 0.0f);
    }

    void calculator_display_takes_the_window_background() {
        // The calculator memory is cleared so that a value left by an earlier test cannot change
        // the sum.
        pocket_calculator_dialog::memory() = {};
        pocket_calculator_dialog& calc = pocket_calculator_dialog::show_it();
        QCOMPARE(calc.Display->palette().color(QPalette::Window), QColor(Qt::white));
        // 2 + 3 = 5, and "=" again adds 2 to the result.
        for (QPushButton* b : {calc.Digits[2], calc.Plus, calc.Digits[3], calc.Equals})
            b->click();
        QCOMPARE(calc.Display->text(), QStringLiteral("5"));
        calc.Equals->click();
        QCOMPARE(calc.Display->text(), QStringLiteral("7"));
    }

    void calendar_has_the_deck_place_and_opens_on_today() {
        // The clock double is fixed, so the selected-date check does not depend on the day the
        // test runs.
        fx->doubles.clock.date = QDate(2027, 5, 3);
        calendar_dialog& c = calendar_dialog::show_it();
        // The calendar's place and size in the dialog, in pixels.
        QCOMPARE(c.calendar->geometry(), QRect(8, 5, 305, 196));
        QCOMPARE(c.calendar->selectedDate(), QDate(2027, 5, 3));
    }

    void about_box_shows_the_product_line_and_closes_on_ok() {
        about_dialog& a = about_dialog::show_it();
        QCOMPARE(a.version_label->text(), QStringLiteral(" Quarrant V. 6"));
        QCOMPARE(a.ok_button->text(), QStringLiteral("&OK"));
        // OK unloads the about dialog.
        a.ok_button->click();
        QVERIFY(!about_dialog::loaded());
    }
};

REGISTER_TEST(TestDeckDialogs)
} // namespace TEST_FILE_SCOPE

#include "test_deck_dialogs.moc"
