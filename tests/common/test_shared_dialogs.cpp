/*
 * Drives the shared dialogs (pocket calculator, calendar, about box and project-data dialog)
 * through their widgets. It checks captions, object names, layout, what each dialog stores and
 * which message boxes it shows. Message boxes, the clock and the printer are swapped for
 * test_support doubles and recording printers, so each expected answer is queued with expect
 * before the action that shows a box. The project dialog works on a file-level record through the
 * fields callback built by program(), which also picks one of two looks. init resets the record,
 * the calculator memory and the look before every test, and cleanup unloads every form so no
 * window carries into the next test.
 */
#include "common/dialogs/about.h"
#include "common/dialogs/calendar_dialog.h"
#include "common/dialogs/pocket_calculator_dialog.h"
#include "common/dialogs/project_dialog.h"
#include "common/run_time_error.h"
#include "tests/support/controls.h"
#include "tests/support/doubles.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace common::dialogs;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;

namespace {

// The about box as a program names it.
class about_dialog : public about_box<about_dialog> {
public:
    // The test checks that this becomes the window's object name.
    static constexpr const char* form_name = "about";
};

// The project data of a small estimate record of the test's own.
struct project_record {
    QString name, customer, address, city, state, zip, phone, fax;
    float square_feet = 0;
};
// The one record the project dialog reads and stores. init resets it to defaults before every
// test.
project_record record;

// Builds the settings for one of two looks. house gives a grey face, unframed headings, OK right
// after the square-feet box in tab order, and printer font setup on open and on OK. The other look
// gives framed headings, a 9.75-point project-name box and OK last in tab order.
project_dialog_program program(bool house) {
    project_dialog_program p;
    p.caption = house ? QStringLiteral("Vorlim Quarrant ") : QStringLiteral("Vorlim Trellan ");
    p.client_twips = house ? QSize(4620, 4425) : QSize(4755, 5340);
    p.heading = house ? QStringLiteral("Project's name ") : QStringLiteral("Project's name");
    p.grey_face = house;
    p.framed_headings = !house;
    p.project_name_points = house ? 0 : 9.75;
    p.square_feet_pattern = house ? QStringLiteral("#######") : QStringLiteral("########");
    p.ok_after_square_feet = house;
    p.sets_printer_font = house;
    // Hands the dialog the global record's fields. The tests check that what the dialog stores
    // lands in record, and that changes to record show up after a replaced estimate.
    p.fields = [] {
        project_record& r = record;
        return project_fields{r.name, r.square_feet, r.customer, r.address, r.city, r.state, r.zip, r.phone, r.fax};
    };
    return p;
}

// Keeps every font setting in the order made.
class font_log_printer : public test_support::RecordingPrinter {
public:
    // Each override logs first and then passes the call on, so the base printer still tracks the
    // current font for font_name, font_size and font_bold.
    void set_font_name(const QString& name) override {
        log << QStringLiteral("name ") + name;
        RecordingPrinter::set_font_name(name);
    }
    void set_font_size(double points) override {
        log << QStringLiteral("size %1").arg(points);
        RecordingPrinter::set_font_size(points);
    }
    void set_font_bold(bool bold) override {
        log << (bold ? QStringLiteral("bold") : QStringLiteral("regular"));
        RecordingPrinter::set_font_bold(bold);
    }
    // Entries such as "name X", "size 9", "bold" or "regular", kept in call order.
    QStringList log;
};

class offline_printer : public test_support::RecordingPrinter {
public:
    // Raises Printer error on every font-name call, so any printer font setup fails at its first
    // step.
    void set_font_name(const QString&) override { common::raise(QStringLiteral("Printer error")); }
};

// Unloads each top-level widget that is a FormBase, then lets deferred deletions run, so the next
// test starts with no dialog loaded.
void unload_all() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<common::ui::FormBase*>(w)) form->unload();
    test_support::flush_deleted_windows();
}

// The nine boxes in record order, which is also Text1 to Text9 and the order that Enter walks.
QList<QLineEdit*> boxes(project_dialog& d) {
    return {d.project_name_box, d.square_feet_box, d.customer_name_box, d.address_box, d.city_box,
            d.state_box,        d.zip_code_box,    d.phone_box,         d.fax_box};
}

// A square-feet value of 1234.6 shows rounding at work: the box displays 1235, but the fraction is
// kept when the box is not changed.
void fill_record() {
    record = {QStringLiteral("Garage"),   QStringLiteral("Ann Lee"),  QStringLiteral("12 Oak St"),
              QStringLiteral("Fresno"),   QStringLiteral("CA"),       QStringLiteral("93701"),
              QStringLiteral("555-0101"), QStringLiteral("555-0102"), 1234.6f};
}

// The estimate is replaced (a new project, an opened file) and the program's loop turns once.
void replace_estimate() {
    common::ui::FormBase::estimate_replaced();
    // Letting the loop turn once gives open forms the chance to show the new record before the
    // test checks their boxes.
    test_support::let_the_program_wait();
}

// Keys are tokens separated by blanks. A token that parses as a number picks that digit button,
// and each listed symbol picks its button. Any other token, such as 1/X, falls through to Over.
// "+/-" is matched before the fall-through because it is not a number.
void press(pocket_calculator_dialog& calc, const QString& keys) {
    for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool is_digit = false;
        const int digit = key.toInt(&is_digit);
        QPushButton* b = is_digit                      ? calc.Digits[size_t(digit)]
                         : key == QLatin1String("+")   ? calc.Plus
                         : key == QLatin1String("-")   ? calc.Minus
                         : key == QLatin1String("X")   ? calc.Times
                         : key == QLatin1String("/")   ? calc.Div
                         : key == QLatin1String("=")   ? calc.Equals
                         : key == QLatin1String(".")   ? calc.DotBttn
                         : key == QLatin1String("C")   ? calc.ClearBttn
                         : key == QLatin1String("+/-") ? calc.PlusMinus
                                                       : calc.Over;
        b->click();
    }
}

} // namespace

class TestSharedDialogs : public QObject {
    Q_OBJECT
private slots:
    // The calculator memory outlives its window, so clearing it here keeps one test's pending
    // operation out of the next test.
    void init() {
        record = {};
        pocket_calculator_dialog::memory() = {};
        project_dialog::set_program(program(true));
    }
    // Forms are unloaded while the program is marked as ending quietly, and the ending state is
    // reset afterwards, so the next test starts normally.
    void cleanup() {
        common::platform::end_program_quietly_for_tests();
        unload_all();
        common::platform::reset_program_ending();
    }

    // ---- pocket calculator window

    void calculator_buttons_carry_their_captions() {
        test_support::Doubles doubles;
        // set_look has to come before show_it, since the caption and face colour are given to the
        // window when it is built.
        pocket_calculator_dialog::set_look({QStringLiteral(" Calculator"), QColor(0xD4, 0xD0, 0xC8)});
        pocket_calculator_dialog& calc = pocket_calculator_dialog::show_it();
        QCOMPARE(calc.objectName(), QStringLiteral("MathCalc"));
        QCOMPARE(calc.windowTitle(), QStringLiteral(" Calculator"));
        for (int digit = 0; digit <= 9; ++digit) {
            QCOMPARE(calc.Digits[size_t(digit)]->text(), QString::number(digit));
            QCOMPARE(calc.Digits[size_t(digit)]->property("index").toInt(), digit);
            QCOMPARE(calc.Digits[size_t(digit)]->objectName(), QStringLiteral("Digits"));
        }
        const QList<std::pair<QPushButton*, QString>> captions = {
            {calc.DotBttn, QStringLiteral(".")}, {calc.ClearBttn, QStringLiteral("C")},
            {calc.Plus, QStringLiteral("+")},    {calc.Minus, QStringLiteral("-")},
            {calc.Times, QStringLiteral("X")},   {calc.Div, QStringLiteral("/")},
            {calc.Equals, QStringLiteral("=")},  {calc.PlusMinus, QStringLiteral("+/-")},
            {calc.Over, QStringLiteral("1/X")}};
        for (const auto& [button, caption] : captions)
            QCOMPARE(button->text(), caption);
        // "=" spans the last two columns of the bottom row, under "X" and "/".
        QCOMPARE(calc.Equals->geometry().left(), calc.Times->geometry().left());
        QCOMPARE(calc.Equals->geometry().right(), calc.Div->geometry().right());
        QCOMPARE(calc.Digits[0]->geometry().left(), calc.Digits[8]->geometry().left());
        QCOMPARE(calc.Display->text(), QString());
        QVERIFY(calc.Display->geometry().bottom() < calc.Digits[1]->geometry().top());
    }

    // 12.5 X 4 = shows 50 with no decimal point. After that, 1 followed by 300 zeros is entered
    // twice with X between them. The final = therefore multiplies 1e300 by 1e300, which lies
    // beyond the double range of about 1.8e308.
    void calculator_clicks_and_error_message() {
        test_support::Doubles doubles;
        pocket_calculator_dialog& calc = pocket_calculator_dialog::show_it();
        press(calc, QStringLiteral("1 2 . 5 X 4 ="));
        QCOMPARE(calc.Display->text(), QStringLiteral("50"));
        for (const char* then : {"X", ""}) {
            press(calc, QStringLiteral("1"));
            for (int i = 0; i < 300; ++i)
                press(calc, QStringLiteral("0"));
            press(calc, QString::fromLatin1(then));
        }
        // The answer for the single box is queued before the click that shows it. The box text
        // joins the lead-in and Overflow with CRLF, and the display then reads ERROR.
        doubles.messages.expect(Answer::ok);
        press(calc, QStringLiteral("="));
        QCOMPARE(doubles.messages.shown.size(), size_t(1));
        const auto& box = doubles.messages.shown[0];
        QCOMPARE(box.text, QStringLiteral("The operation resulted in the following error\r\nOverflow"));
        QCOMPARE(box.buttons, Buttons::ok);
        QCOMPARE(box.icon, Icon::none);
        QCOMPARE(box.title, QString());
        QCOMPARE(calc.Display->text(), QStringLiteral("ERROR"));
    }

    // The pending "7 -" survives the close and the window's deletion, so "3 =" in a new window
    // gives 4. In the third window, typing 2 after +/- shows just 2, because the new-number flag
    // from = is still set.
    void calculator_keeps_its_operation_across_a_close() {
        test_support::Doubles doubles;
        pocket_calculator_dialog& calc = pocket_calculator_dialog::show_it();
        press(calc, QStringLiteral("7 -"));
        calc.close();
        test_support::flush_deleted_windows();
        // Once deletions have run, the closed window no longer counts as loaded.
        QVERIFY(!pocket_calculator_dialog::loaded());
        pocket_calculator_dialog& again = pocket_calculator_dialog::show_it();
        QCOMPARE(again.Display->text(), QString());
        press(again, QStringLiteral("3 ="));
        QCOMPARE(again.Display->text(), QStringLiteral("4"));
        // The new-number flag set by "=" also outlives the window.
        again.close();
        test_support::flush_deleted_windows();
        pocket_calculator_dialog& third = pocket_calculator_dialog::show_it();
        press(third, QStringLiteral("+/- 2"));
        QCOMPARE(third.Display->text(), QStringLiteral("2"));
    }

    // ---- calendar

    void calendar_opens_on_today_and_keeps_a_picked_date_while_open() {
        // The clock double fixes today's date. While the window stays open, show_it returns the
        // same window, and the picked date stays even when today changes. After a close and
        // deletion, a new window opens on the new today.
        test_support::Doubles doubles;
        calendar_dialog::set_look({QStringLiteral(" Calender"), QRect(240, 240, 4455, 2655)});
        doubles.clock.date = QDate(2027, 2, 11);
        calendar_dialog& cal = calendar_dialog::show_it();
        QCOMPARE(cal.objectName(), QStringLiteral("Form2"));
        QCOMPARE(cal.windowTitle(), QStringLiteral(" Calender"));
        QCOMPARE(cal.calendar->objectName(), QStringLiteral("Calendar1"));
        QCOMPARE(cal.calendar->selectedDate(), QDate(2027, 2, 11));
        QCOMPARE(cal.calendar->monthShown(), 2);
        QCOMPARE(cal.calendar->geometry(), QRect(16, 16, 297, 177));
        QVERIFY(cal.windowFlags().testFlag(Qt::Tool));
        QCOMPARE(cal.size(), QSize(325, 209));

        cal.calendar->setSelectedDate(QDate(2027, 3, 30));
        doubles.clock.date = QDate(2027, 2, 12);
        QCOMPARE(&calendar_dialog::show_it(), &cal);
        QCOMPARE(cal.calendar->selectedDate(), QDate(2027, 3, 30));

        cal.close();
        test_support::flush_deleted_windows();
        QCOMPARE(calendar_dialog::show_it().calendar->selectedDate(), QDate(2027, 2, 12));
    }

    // ---- about box

    void about_box_shows_the_product_line_and_closes_on_ok() {
        // Clicking OK unloads the box at once: loaded() is false straight after the click, with no
        // deletions flushed first.
        test_support::Doubles doubles;
        about_dialog& box = about_dialog::show_it();
        QCOMPARE(box.objectName(), QStringLiteral("about"));
        QCOMPARE(box.windowTitle(), QStringLiteral("About..."));
        QCOMPARE(box.version_label->text(), QStringLiteral(" Quarrant V. 6"));
        QCOMPARE(box.version_label->objectName(), QStringLiteral("Label1"));
        QCOMPARE(box.web_address_label->objectName(), QStringLiteral("Label4"));
        QVERIFY(!box.web_address_label->text().trimmed().isEmpty());
        QCOMPARE(box.logo->objectName(), QStringLiteral("Picture2"));
        QCOMPARE(box.ok_button->text(), QStringLiteral("&OK"));
        QCOMPARE(box.size(), QSize(248, 296));
        box.ok_button->click();
        QVERIFY(!about_dialog::loaded());
    }

    // ---- project data dialog

    void project_dialog_shows_the_record() {
        // Boxes and labels are paired by index, Text1 with Label1 up to Text9 with Label9. Square
        // feet shows as a rounded whole number, and the heading is 18-point red.
        test_support::Doubles doubles;
        fill_record();
        project_dialog& d = project_dialog::show_it();
        QCOMPARE(d.objectName(), QStringLiteral("project_name"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Vorlim Quarrant "));
        QCOMPARE(d.size(), QSize(308, 295));
        const QStringList texts = {QStringLiteral("Garage"),    QStringLiteral("1235"),     QStringLiteral("Ann Lee"),
                                   QStringLiteral("12 Oak St"), QStringLiteral("Fresno"),   QStringLiteral("CA"),
                                   QStringLiteral("93701"),     QStringLiteral("555-0101"), QStringLiteral("555-0102")};
        const QList<QLineEdit*> b = boxes(d);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(b[i]->text(), texts[i]);
            QCOMPARE(b[i]->objectName(), QStringLiteral("Text%1").arg(i + 1));
        }
        const QList<QLabel*> labels = {d.heading_label,  d.square_feet_label, d.customer_name_label,
                                       d.address_label,  d.city_label,        d.state_label,
                                       d.zip_code_label, d.phone_label,       d.fax_label};
        const QStringList captions = {QStringLiteral("Project's name "),
                                      QStringLiteral("Square feet of project"),
                                      QStringLiteral("Customer's name"),
                                      QStringLiteral("Address"),
                                      QStringLiteral("City"),
                                      QStringLiteral("State"),
                                      QStringLiteral("Zip code"),
                                      QStringLiteral("Phone"),
                                      QStringLiteral("Fax")};
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(labels[i]->text(), captions[i]);
            QCOMPARE(labels[i]->objectName(), QStringLiteral("Label%1").arg(i + 1));
            QCOMPARE(labels[i]->geometry().top() < b[i]->geometry().bottom(), true);
        }
        QCOMPARE(d.ok_button->text(), QStringLiteral("&OK"));
        QCOMPARE(d.heading_label->font().pointSizeF(), 18.0);
        QCOMPARE(d.heading_label->palette().color(QPalette::WindowText), QColor(Qt::red));
        // OK in the lower right corner.
        QVERIFY(d.ok_button->geometry().right() > d.fax_box->geometry().right());
        QVERIFY(d.ok_button->geometry().bottom() > d.phone_box->geometry().bottom());
    }

    // Zero shows as an empty box. Other values round half away from zero with no thousands
    // separator: 2.5 shows 3 and 1234.6 shows 1235.
    void square_feet_display_data() {
        QTest::addColumn<float>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero is empty") << 0.0f << "";
        QTest::newRow("fraction rounds up") << 1234.6f << "1235";
        QTest::newRow("half rounds away") << 2.5f << "3";
        QTest::newRow("no grouping") << 1234567.0f << "1234567";
    }
    void square_feet_display() {
        QFETCH(float, stored);
        QFETCH(QString, shown);
        test_support::Doubles doubles;
        record.square_feet = stored;
        QCOMPARE(project_dialog::show_it().square_feet_box->text(), shown);
    }

    // What the square-feet box stores on OK, from a record holding 1234.6.
    void square_feet_stored_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("stored");
        QTest::newRow("left alone keeps the fraction") << QString() << 1234.6f;
        QTest::newRow("retyped as shown keeps the fraction") << "1235" << 1234.6f;
        QTest::newRow("number with a unit") << "2500 sq ft" << 2500.0f;
        QTest::newRow("fraction typed") << "1800.5" << 1800.5f;
        QTest::newRow("grouped thousands") << "1,500" << 1500.0f;
        QTest::newRow("not a number") << "large" << 0.0f;
        QTest::newRow("emptied") << "" << 0.0f;
    }
    // A null typed value leaves the box as shown; any other value first clears the box and then
    // types. A box still showing 1235, or retyped as 1235, keeps 1234.6, so display rounding never
    // loses the fraction. Otherwise the leading number is taken, with thousands separators
    // allowed, and text with no number stores 0.
    void square_feet_stored() {
        QFETCH(QString, typed);
        QFETCH(float, stored);
        test_support::Doubles doubles;
        fill_record();
        project_dialog& d = project_dialog::show_it();
        if (!typed.isNull()) {
            d.square_feet_box->clear();
            QTest::keyClicks(d.square_feet_box, typed);
        }
        d.ok_button->click();
        QVERIFY(!project_dialog::loaded());
        QCOMPARE(record.square_feet, stored);
    }

    void ok_and_close_box_store_every_box_as_typed_data() {
        QTest::addColumn<bool>("close_box");
        QTest::newRow("OK") << false;
        QTest::newRow("close box") << true;
    }
    // OK and the window's close box both store every box exactly as typed, blanks and case kept,
    // and show no message. The emptied fax box stores an empty text.
    void ok_and_close_box_store_every_box_as_typed() {
        QFETCH(bool, close_box);
        test_support::Doubles doubles;
        fill_record();
        project_dialog& d = project_dialog::show_it();
        const QStringList typed = {QStringLiteral(" Deck  "), QStringLiteral("640"),      QStringLiteral("Bo Wu"),
                                   QStringLiteral("9 Elm"),   QStringLiteral("Clovis"),   QStringLiteral("ca"),
                                   QStringLiteral("93612 "),  QStringLiteral("555-0199"), QString()};
        const QList<QLineEdit*> b = boxes(d);
        for (int i = 0; i < 9; ++i) {
            b[i]->clear();
            QTest::keyClicks(b[i], typed[i]);
        }
        if (close_box)
            d.close();
        else
            d.ok_button->click();
        QVERIFY(!project_dialog::loaded());
        QCOMPARE(record.name, QStringLiteral(" Deck  "));
        QCOMPARE(record.square_feet, 640.0f);
        QCOMPARE(record.customer, QStringLiteral("Bo Wu"));
        QCOMPARE(record.address, QStringLiteral("9 Elm"));
        QCOMPARE(record.city, QStringLiteral("Clovis"));
        QCOMPARE(record.state, QStringLiteral("ca"));
        QCOMPARE(record.zip, QStringLiteral("93612 "));
        QCOMPARE(record.phone, QStringLiteral("555-0199"));
        QCOMPARE(record.fax, QString());
        QVERIFY(doubles.messages.shown.empty());
    }

    // Edits made in the boxes before the estimate is replaced are dropped. The boxes show the new
    // record, with 0 square feet as an empty box, and closing then stores those values, not
    // Visalia or 999.
    void a_replaced_estimate_shows_the_new_record_and_closing_keeps_it() {
        test_support::Doubles doubles;
        fill_record();
        project_dialog& d = project_dialog::show_it();
        d.city_box->setText(QStringLiteral("Visalia"));
        d.square_feet_box->setText(QStringLiteral("999"));
        record = {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                  QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                  QStringLiteral(" "), QStringLiteral(" "), 0.0f};
        replace_estimate();
        for (QLineEdit* box : boxes(d))
            QCOMPARE(box->text(), box == d.square_feet_box ? QString() : QStringLiteral(" "));
        d.close();
        QCOMPARE(record.city, QStringLiteral(" "));
        QCOMPARE(record.name, QStringLiteral(" "));
        QCOMPARE(record.square_feet, 0.0f);
    }

    // After the replace, the box shows 1235 for the new 1234.6, and the 75 typed earlier is gone.
    // OK then stores 1234.6, because the box still shows the untouched rounded value.
    void a_fraction_shown_for_a_replaced_estimate_is_kept_as_well() {
        test_support::Doubles doubles;
        project_dialog& d = project_dialog::show_it();
        QTest::keyClicks(d.square_feet_box, QStringLiteral("75"));
        record.square_feet = 1234.6f;
        replace_estimate();
        QCOMPARE(d.square_feet_box->text(), QStringLiteral("1235"));
        d.ok_button->click();
        QCOMPARE(record.square_feet, 1234.6f);
    }

    // The window must be active for focus changes to register. Return in each of the first eight
    // boxes moves focus to the next box, and in the fax box it moves to OK. Return on OK then
    // stores and unloads the dialog.
    void enter_walks_the_boxes_and_presses_ok() {
        test_support::Doubles doubles;
        project_dialog& d = project_dialog::show_it();
        d.activateWindow();
        QVERIFY(test_support::wait_until_active(&d));
        const QList<QLineEdit*> b = boxes(d);
        for (int i = 0; i < 8; ++i) {
            b[i]->setFocus();
            QTest::keyClick(b[i], Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b[i + 1]));
        }
        QTest::keyClicks(d.fax_box, QStringLiteral("555-0300"));
        QTest::keyClick(d.fax_box, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.ok_button));
        QVERIFY(project_dialog::loaded());
        QTest::keyClick(d.ok_button, Qt::Key_Return);
        QVERIFY(!project_dialog::loaded());
        QCOMPARE(record.fax, QStringLiteral("555-0300"));
    }

    void tab_order_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("house") << true << QStringList{"Text1", "Text2", "Command1", "Text3", "Text4",
                                                      "Text5", "Text6", "Text7",    "Text8", "Text9"};
        QTest::newRow("deck") << false << QStringList{"Text1", "Text2", "Text3", "Text4", "Text5",
                                                      "Text6", "Text7", "Text8", "Text9", "Command1"};
    }
    // Walks the focus chain from the project-name box, skipping widgets that take no tab focus,
    // and records one name per expected entry. The house look puts OK (Command1) right after the
    // square-feet box, and the other look puts it last.
    void tab_order() {
        QFETCH(bool, house);
        QFETCH(QStringList, order);
        test_support::Doubles doubles;
        project_dialog::set_program(program(house));
        project_dialog& d = project_dialog::show_it();
        QWidget* w = d.project_name_box;
        QStringList seen;
        for (int i = 0; i < order.size(); ++i) {
            seen << w->objectName();
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
        }
        test_support::same_tab_order(seen, order);
    }

    // The other look is built first, and then the house look after it for contrast: unframed
    // labels, the dialog's own font in the name box, and a grey face.
    void variants_differ_in_look() {
        test_support::Doubles doubles;
        project_dialog::set_program(program(false));
        project_dialog& deck = project_dialog::show_it();
        QCOMPARE(deck.windowTitle(), QStringLiteral("Vorlim Trellan "));
        QCOMPARE(deck.size(), QSize(317, 356));
        QCOMPARE(deck.heading_label->text(), QStringLiteral("Project's name"));
        QCOMPARE(deck.heading_label->alignment(), Qt::AlignCenter);
        QCOMPARE(deck.square_feet_label->frameShape(), QFrame::Box);
        QCOMPARE(deck.project_name_box->font().pointSizeF(), 9.75);
        QVERIFY(!deck.autoFillBackground());
        deck.close();
        test_support::flush_deleted_windows();
        project_dialog::set_program(program(true));
        project_dialog& house = project_dialog::show_it();
        QCOMPARE(house.square_feet_label->frameShape(), QFrame::NoFrame);
        QCOMPARE(house.project_name_box->font().pointSizeF(), house.font().pointSizeF());
        QCOMPARE(house.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    }

    void house_variant_sets_the_printer_font_data() {
        QTest::addColumn<bool>("house");
        QTest::newRow("house") << true;
        QTest::newRow("deck") << false;
    }
    // Only the house look sets the printer font, both when the dialog opens and again on OK. It
    // sets the heading font bold at 20 points, then the body font regular at 9, and leaves the
    // body font in place. Nothing is printed in either look.
    void house_variant_sets_the_printer_font() {
        QFETCH(bool, house);
        test_support::Doubles doubles;
        font_log_printer printer;
        common::platform::set_printer(&printer);
        project_dialog::set_program(program(house));
        project_dialog& d = project_dialog::show_it();
        const QStringList heading_then_body = {"name Arial", "regular", "size 9"};
        QStringList expected;
        if (house) expected = QStringList{"name Arial", "bold", "size 20"} + heading_then_body;
        QCOMPARE(printer.log, expected);
        printer.log.clear();
        d.ok_button->click();
        QCOMPARE(printer.log, expected);
        QVERIFY(printer.documents.empty());
        if (house) {
            QCOMPARE(printer.font_name(), QStringLiteral("Arial"));
            QCOMPARE(printer.font_size(), 9.0);
            QVERIFY(!printer.font_bold());
        }
    }

    void square_feet_too_large_is_reported_once_data() {
        QTest::addColumn<bool>("close_box");
        QTest::newRow("OK") << false;
        QTest::newRow("close box") << true;
    }
    // 5E+38 does not fit a float, so storing square feet raises one critical Overflow box. Square
    // feet keeps its old 1234.6, while the other boxes are still stored, whether the window closes
    // by OK or by its close box.
    void square_feet_too_large_is_reported_once() {
        QFETCH(bool, close_box);
        test_support::Doubles doubles;
        fill_record();
        project_dialog& d = project_dialog::show_it();
        d.square_feet_box->setText(QStringLiteral("5E+38"));
        d.customer_name_box->setText(QStringLiteral("Bo Wu"));
        d.project_name_box->setText(QStringLiteral("Shed"));
        doubles.messages.expect(Answer::ok);
        if (close_box)
            d.close();
        else
            d.ok_button->click();
        QVERIFY(!project_dialog::loaded());
        QCOMPARE(doubles.messages.shown.size(), size_t(1));
        QCOMPARE(doubles.messages.shown[0].text, QStringLiteral("Overflow"));
        QCOMPARE(doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(doubles.messages.shown[0].buttons, Buttons::ok);
        QCOMPARE(doubles.messages.shown[0].title, QString());
        QCOMPARE(record.square_feet, 1234.6f);
        QCOMPARE(record.customer, QStringLiteral("Bo Wu"));
        QCOMPARE(record.name, QStringLiteral("Shed"));
    }

    void printer_out_of_reach_data() {
        QTest::addColumn<bool>("house");
        QTest::newRow("house") << true;
        QTest::newRow("deck") << false;
    }
    // With a printer whose font setup fails, the house look shows one box on opening and a
    // critical Printer error box on OK, each answered OK. The other look never touches the printer
    // and shows nothing. In both looks the boxes are filled and every typed value is stored.
    void printer_out_of_reach() {
        QFETCH(bool, house);
        test_support::Doubles doubles;
        offline_printer printer;
        common::platform::set_printer(&printer);
        project_dialog::set_program(program(house));
        fill_record();
        if (house) doubles.messages.expect(Answer::ok);
        project_dialog& d = project_dialog::show_it();
        QCOMPARE(doubles.messages.shown.size(), size_t(house ? 1 : 0));
        QCOMPARE(d.fax_box->text(), QStringLiteral("555-0102"));
        QCOMPARE(d.square_feet_box->text(), QStringLiteral("1235"));
        d.project_name_box->setText(QStringLiteral("Shed"));
        d.square_feet_box->setText(QStringLiteral("80"));
        d.fax_box->setText(QStringLiteral("none"));
        if (house) doubles.messages.expect(Answer::ok);
        d.ok_button->click();
        QVERIFY(!project_dialog::loaded());
        QCOMPARE(doubles.messages.shown.size(), size_t(house ? 2 : 0));
        if (house) {
            QCOMPARE(doubles.messages.shown[1].text, QStringLiteral("Printer error"));
            QCOMPARE(doubles.messages.shown[1].icon, Icon::critical);
        }
        QCOMPARE(record.name, QStringLiteral("Shed"));
        QCOMPARE(record.square_feet, 80.0f);
        QCOMPARE(record.fax, QStringLiteral("none"));
    }
};

// Creates a full QApplication, which the dialogs need.
QTEST_MAIN(TestSharedDialogs)
#include "test_shared_dialogs.moc"
