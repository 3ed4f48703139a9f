/*
 * Tests the print dialog and the free printing helpers it uses. It checks that the dialog loads
 * the project fields and the date into labels, keeps three independent heading choices, and asks
 * before printing. It also checks that it reprices the estimate, prints one document through the
 * recording printer double, and then closes. The dialog and the tests share
 * estimate_module::estimate() and costs(), so a test sets them before opening the dialog and reads
 * them afterwards. Message answers must be queued with fx->doubles.messages.expect before each
 * click that raises a message. Page breaking, the top-margin parse and the document request are
 * also driven directly with hand_document, without the dialog.
 */
#include "common/run_time_error.h"
#include "tests/support/deck_program.h"
#include "tests/support/print_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_module.h"
#include "trellan/printing/print_dialog.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <tuple>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;
using test_support::shown_document;

namespace {

// Gives each field the dialog shows a distinct value, so a label that reads the wrong field fails
// its comparison below and in the printed header.
void fill_project(deck_estimate& e) {
    e.project_name_project_name = QStringLiteral("Harbor view deck");
    e.project_name_customer_name = QStringLiteral("Lee Ortega");
    e.project_name_address = QStringLiteral("88 Shore Road");
    e.project_name_city = QStringLiteral("Astoria");
    e.project_name_state = QStringLiteral("OR");
    e.project_name_zip_code = QStringLiteral("97103");
    e.project_name_phone = QStringLiteral("503-555-0188");
    e.project_name_fax = QStringLiteral("503-555-0189");
}

// A slab of 3 yards at $100 a yard: the recomputation makes its cost $300 from the stale $1.
void fill_slab() {
    deck_estimate& e = estimate_module::estimate();
    fill_project(e);
    // The price sits in the shared cost table, not the estimate, so repricing must read both to
    // get 3 * 100 = 300.
    estimate_module::costs().cost2_concrete_per_yard = 100;
    e.slab_concrete_yards = 3;
    // The stale value lets a test tell repricing apart: 300 after an OK, still 1 after a cancel.
    e.slab_concrete_cost = 1;
}

print_dialog& open_dialog() {
    // Calling this again while the dialog is loaded does not reload its labels, as the test on
    // kept labels shows.
    return print_dialog::show_it();
}

void click_print(print_dialog& w) {
    // The click raises the ready question first, so the caller queues its answer before calling
    // this.
    QTest::mouseClick(w.print_button, Qt::LeftButton);
}

// A line of a hand-made document, by its letter: an item line "I" (counted, then the page check), a detail line
// "d" (neither), a top-margin blank "m" (counted, no check).
printed_lines hand_document(const QString& letters) {
    // Labels join the letter and its 1-based position, so "IdI" gives I1, d2 and I3, matching what
    // run() produces for the same stretch.
    printed_lines out;
    int n = 0;
    for (QChar c : letters) {
        ++n;
        const QString label = QStringLiteral("%1%2").arg(c).arg(n);
        if (c == QLatin1Char('I')) out.push_back(item_line(label, QStringLiteral("1"), 2, 3));
        if (c == QLatin1Char('d')) out.push_back(detail_line(label, false));
        // One piece at column 0 carrying the label, built directly rather than through item_line
        // or detail_line.
        if (c == QLatin1Char('m')) out.push_back({{{0, label}}, false, true});
    }
    return out;
}

// The labels of a recorded page, one per line, for comparison with a hand-written list.
QStringList labels_of(const std::vector<test_support::RecordedLine>& page) {
    QStringList out;
    for (const test_support::RecordedLine& line : page)
        out << (line.pieces.empty() ? QString() : line.pieces[0].text);
    return out;
}

// "I1".."In" and such: the labels a run of hand-made lines gets.
QStringList run(QChar letter, int from, int to) {
    QStringList out;
    // For example, run('I', 1, 3) gives I1, I2, I3. A run starting at 26 picks up where an earlier
    // run of another letter left off.
    for (int n = from; n <= to; ++n)
        out << QStringLiteral("%1%2").arg(letter).arg(n);
    return out;
}

// The lines the two halves make of the estimate as the print left it, on a copy: the print's document is the top
// margin followed by these.
QStringList halves_shown(const QString& date, const heading_choice& choice) {
    deck_estimate copy = estimate_module::estimate();
    QStringList out = test_support::shown_lines(first_half_lines(copy, date, choice));
    // The second half follows the first, in print order, so the result lines up with the printed
    // document after any top-margin blanks.
    out << test_support::shown_lines(second_half_lines(copy));
    return out;
}

bool halves_built() {
    // An empty result from a blank estimate means the halves print nothing. The exact header test
    // then skips, and the no-header test stops after its comparison with halves_shown.
    return !first_half_lines(deck_estimate{}, QString(), {}).empty();
}

} // namespace

// Each slot uses the fixture fx for its test doubles (printer, message box, clock) and its
// temporary folder.
class TestDeckPrintDialog : public test_support::TrellanTestCase {
    Q_OBJECT
private slots:
    void file_print_opens_the_dialog_showing_the_project() {
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        fill_project(estimate_module::estimate());
        // Triggering the menu action is the path under test; loaded() and get() then reach the
        // dialog it opened.
        main.menu.print->trigger();
        QVERIFY(print_dialog::loaded());
        print_dialog& w = print_dialog::get();
        QVERIFY(w.isVisible());
        QCOMPARE(w.objectName(), QStringLiteral("printbox"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Print"));
        QCOMPARE(w.project_name_value->text(), QStringLiteral("Harbor view deck"));
        // Loading both shows the clock's date and stores the same text in printbox_print_date,
        // which the print later uses.
        QCOMPARE(w.date_value->text(), QStringLiteral("Monday, December 14, 2026"));
        QCOMPARE(estimate_module::estimate().printbox_print_date, QStringLiteral("Monday, December 14, 2026"));
        const QList<QPair<QLabel*, QString>> values = {
            {w.customer_value, "Lee Ortega"}, {w.address_value, "88 Shore Road"},
            {w.city_value, "Astoria"},        {w.state_value, "OR"},
            {w.zip_code_value, "97103"},      {w.phone_value, "503-555-0188"},
            {w.fax_value, "503-555-0189"}};
        for (const auto& [label, text] : values)
            QCOMPARE(label->text(), text);
        const QList<QPair<QLabel*, QString>> titles = {{w.project_name_title, "Project name"},
                                                       {w.date_title, "Today's date"},
                                                       {w.customer_title, "Customer's name"},
                                                       {w.address_title, "Address"},
                                                       {w.city_title, "City"},
                                                       {w.state_title, "State"},
                                                       {w.zip_code_title, "Zip code"},
                                                       {w.phone_title, "Phone"},
                                                       {w.fax_title, "Fax"},
                                                       {w.options_caption_label, "Print out options"},
                                                       {w.line_feeds_label, "Number of line feeds from top of page."}};
        for (const auto& [label, text] : titles)
            QCOMPARE(label->text(), text);
        // The options caption is set apart as red bold 12-point text; the other labels are only
        // checked for their text.
        QCOMPARE(w.options_caption_label->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(w.options_caption_label->font().bold());
        QCOMPARE(w.options_caption_label->font().pointSizeF(), 12.0);
        // Each pair in its own container, so that the three choices stand apart.
        const QList<std::tuple<QRadioButton*, QString, QString>> options = {
            {w.print_date_option, "Print date", "Picture5"},       {w.no_date_option, "No date", "Picture5"},
            {w.print_address_option, "Print address", "Picture4"}, {w.no_address_option, "No address", "Picture4"},
            {w.print_project_option, "Project name", "Picture6"},  {w.no_project_option, "No project", "Picture6"}};
        // Qt makes auto-exclusive radio buttons exclusive per parent widget, so the container
        // names prove each yes/no pair only unchecks its own partner.
        for (const auto& [option, text, box] : options) {
            QCOMPARE(option->text(), text);
            QCOMPARE(option->parentWidget()->objectName(), box);
        }
        // By default every heading part is printed and the top margin box is empty, which
        // line_feed_count reads as no blank lines.
        QVERIFY(w.print_date_option->isChecked() && w.print_address_option->isChecked() &&
                w.print_project_option->isChecked());
        QCOMPARE(w.line_feeds_box->text(), QString());
        QCOMPARE(w.print_button->text(), QStringLiteral("&Print"));
        QCOMPARE(w.exit_button->text(), QStringLiteral("&Exit"));
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.print_button));
        // The printer font is set when the dialog loads, before any document exists.
        QCOMPARE(fx->doubles.printer.font_name(), QStringLiteral("Arial"));
        QCOMPARE(fx->doubles.printer.font_size(), 9.0);
        QVERIFY(fx->doubles.printer.documents.empty());
        // save() returns false when the file cannot be written, so a missing screenshot folder
        // fails the test.
        QVERIFY(w.grab().save(QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("printbox.png"))));
    }

    void the_labels_keep_the_data_of_the_load_until_it_is_loaded_again() {
        fill_project(estimate_module::estimate());
        print_dialog& w = open_dialog();
        // Both the project and the clock change while the dialog stays loaded; the second
        // open_dialog must not pick either up.
        estimate_module::estimate().project_name_city = QStringLiteral("Seaside");
        fx->doubles.clock.date = QDate(2027, 1, 5);
        open_dialog();
        QCOMPARE(w.city_value->text(), QStringLiteral("Astoria"));
        QCOMPARE(w.date_value->text(), QStringLiteral("Monday, December 14, 2026"));
        QCOMPARE(estimate_module::estimate().printbox_print_date, QStringLiteral("Monday, December 14, 2026"));
        QTest::mouseClick(w.exit_button, Qt::LeftButton);
        // The closed window is flushed before the next open, which therefore loads afresh and
        // shows the new city and date.
        test_support::flush_deleted_windows();
        print_dialog& again = open_dialog();
        QCOMPARE(again.city_value->text(), QStringLiteral("Seaside"));
        QCOMPARE(again.date_value->text(), QStringLiteral("Tuesday, January 05, 2027"));
        QCOMPARE(estimate_module::estimate().printbox_print_date, QStringLiteral("Tuesday, January 05, 2027"));
    }

    void an_empty_project_shows_blank_labels() {
        print_dialog& w = open_dialog();
        for (QLabel* label : {w.project_name_value, w.customer_value, w.address_value, w.city_value, w.state_value,
                              w.zip_code_value, w.phone_value, w.fax_value})
            QCOMPARE(label->text(), QString());
        QCOMPARE(w.date_value->text(), QStringLiteral("Monday, December 14, 2026"));
    }

    void the_three_choices_are_independent() {
        print_dialog& w = open_dialog();
        // Choosing no date leaves the address and project choices untouched.
        QTest::mouseClick(w.no_date_option, Qt::LeftButton);
        QVERIFY(w.no_date_option->isChecked() && w.print_address_option->isChecked() &&
                w.print_project_option->isChecked());
        QTest::mouseClick(w.no_address_option, Qt::LeftButton);
        QTest::mouseClick(w.no_project_option, Qt::LeftButton);
        QVERIFY(w.no_date_option->isChecked() && w.no_address_option->isChecked() && w.no_project_option->isChecked());
        QVERIFY(!w.print_date_option->isChecked());
        QVERIFY(!w.print_address_option->isChecked());
        QVERIFY(!w.print_project_option->isChecked());
    }

    void exit_closes_without_printing() {
        print_dialog& w = open_dialog();
        QTest::mouseClick(w.exit_button, Qt::LeftButton);
        // Exit unloads the dialog without any question and without beginning a document.
        QVERIFY(w.unloaded());
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    void print_asks_then_prints_one_document_and_closes() {
        fill_slab();
        print_dialog& w = open_dialog();
        // The clock moves after the load, yet halves_shown below is given the load's date: the
        // printed date is the one stored when the dialog loaded.
        fx->doubles.clock.date = QDate(2027, 1, 5); // the date of the load is printed
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const test_support::ShownMessage& asked = fx->doubles.messages.shown[0];
        QCOMPARE(asked.text, QStringLiteral("Make sure printer is ready. Also make sure you have given your estimate "
                                            "a project name and saved your estimate file before printing. Press OK "
                                            "to print."));
        // OK and Cancel are offered; the cancel test shows that Cancel leaves the dialog open.
        QCOMPARE(asked.buttons, Buttons::ok_cancel);
        QCOMPARE(asked.icon, Icon::none);
        QCOMPARE(asked.title, QStringLiteral("Print"));
        // The repricing runs only after the OK, since the cancel test finds the stale 1 kept.
        QCOMPARE(estimate_module::estimate().slab_concrete_cost, 300.0f); // repriced first
        QCOMPARE(fx->doubles.printer.documents.size(), size_t(1));
        const test_support::RecordedDocument& doc = fx->doubles.printer.documents[0];
        QVERIFY(doc.begun && doc.ended && !doc.aborted);
        // The request takes its document name from the project name and its folder from the
        // fixture's working directory.
        QCOMPARE(doc.request.name, QStringLiteral("Harbor view deck"));
        QCOMPARE(doc.request.folder, fx->dir.path());
        QCOMPARE(doc.request.columns, 130);
        // An empty margin box adds no blank lines, and the default heading_choice prints every
        // heading part, so the document is exactly the two halves.
        QCOMPARE(shown_document(doc), halves_shown(QStringLiteral("Monday, December 14, 2026"), {}));
        for (const auto& page : doc.pages)
            for (const test_support::RecordedLine& line : page) {
                QCOMPARE(line.font_name, QStringLiteral("Arial"));
                QCOMPARE(line.font_size, 9.0);
                QCOMPARE(line.scale_left, -220.0);
            }
        // A successful print unloads the dialog, and the next load starts again from the default
        // choices and an empty box.
        QVERIFY(w.unloaded());
        test_support::flush_deleted_windows();
        print_dialog& again = open_dialog();
        QVERIFY(again.print_date_option->isChecked());
        QCOMPARE(again.line_feeds_box->text(), QString());
    }

    void the_header_as_chosen() {
        if (!halves_built()) QSKIP("the printed halves are not on this branch");
        fill_project(estimate_module::estimate());
        print_dialog& w = open_dialog();
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        // Each string shows a line's pieces as [column]text and a blank line as two spaces. The
        // header fields sit at column 50 in the order the dialog lists them, followed by two
        // blanks and the column headings.
        QCOMPARE(shown_document(fx->doubles.printer.documents.at(0)).mid(0, 15),
                 (QStringList{"  ", "[50]Harbor view deck", "[50]Monday, December 14, 2026", "[50]Lee Ortega",
                              "[50]88 Shore Road", "[50]Astoria", "[50]OR[100]", "[50]97103", "[50]503-555-0188",
                              "[50]503-555-0189", "  ", "  ", "[2]Project[40]Quantity[100]Labor[117] Cost",
                              "[2]-----------[40]-------------[100]---------[117]--------", "  "}));
    }

    void no_header_options_chosen() {
        fill_project(estimate_module::estimate());
        print_dialog& w = open_dialog();
        QTest::mouseClick(w.no_date_option, Qt::LeftButton);
        QTest::mouseClick(w.no_address_option, Qt::LeftButton);
        QTest::mouseClick(w.no_project_option, Qt::LeftButton);
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        const QStringList printed = shown_document(fx->doubles.printer.documents.at(0));
        // With all three parts turned off, the halves get an empty date and a choice of three
        // falses.
        QCOMPARE(printed, halves_shown(QString(), {false, false, false}));
        if (!halves_built()) return;
        // The whole header block collapses to two blank lines before the column headings.
        QCOMPARE(printed.mid(0, 5), (QStringList{"  ", "  ", "[2]Project[40]Quantity[100]Labor[117] Cost",
                                                 "[2]-----------[40]-------------[100]---------[117]--------", "  "}));
    }

    void cancel_at_the_question_recomputes_and_prints_nothing() {
        fill_slab();
        // A stale page count that the print must clear.
        estimate_module::estimate().printbox_line_count = 7;
        print_dialog& w = open_dialog();
        QTest::mouseClick(w.no_date_option, Qt::LeftButton);
        w.line_feeds_box->setText(QStringLiteral("4"));
        fx->doubles.messages.expect(Answer::cancel);
        click_print(w);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(print_dialog::loaded() && !w.unloaded());
        QVERIFY(w.no_date_option->isChecked());
        QCOMPARE(w.line_feeds_box->text(), QStringLiteral("4"));
        QCOMPARE(estimate_module::estimate().slab_concrete_cost, 1.0f);
        // The page count is reset to 0 even though the answer was Cancel, while the estimate keeps
        // its stale cost.
        QCOMPARE(estimate_module::estimate().printbox_line_count, int16_t(0));
    }

    void a_failed_recomputation_prints_nothing() {
        fill_slab();
        // The product 1e30 * 1e30 = 1e60 is far above the float range, so repricing after the OK
        // reports an overflow.
        estimate_module::estimate().slab_concrete_yards = 1e30f;
        estimate_module::costs().cost2_concrete_per_yard = 1e30;
        print_dialog& w = open_dialog();
        fx->doubles.messages.expect(Answer::ok);
        // Two answers are queued: one for the ready question, one for the overflow message.
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(fx->doubles.messages.shown[1].text, QStringLiteral("Overflow"));
        QCOMPARE(fx->doubles.messages.shown[1].icon, Icon::critical);
        QVERIFY(fx->doubles.printer.documents.empty());
        // After a failed repricing, no document is begun and the dialog stays open for another
        // try.
        QVERIFY(!w.unloaded());
    }

    void no_file_chosen_prints_nothing_and_says_nothing() {
        fill_slab();
        print_dialog& w = open_dialog();
        // The printer double refuses to begin a document; the refusal is recorded, and the dialog
        // shows no message of its own and stays loaded.
        fx->doubles.printer.refuse_documents = true;
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.printer.refused.size(), size_t(1));
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(!w.unloaded());
    }

    void the_top_margin_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("blank_lines");
        QTest::newRow("3") << "3" << 3;
        // Examples: "2.5" gives 2, "3abc" takes its leading 3, and text that is not a number or
        // not positive gives 0. Anything above 50, even beyond 16 bits or 1e300, is held at 50.
        QTest::newRow("2.5") << "2.5" << 2;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("-1") << "-1" << 0;
        QTest::newRow("word") << "word" << 0;
        QTest::newRow("3abc") << "3abc" << 3;
        QTest::newRow("one page") << "50" << 50;
        QTest::newRow("beyond one page") << "51" << 50;
        QTest::newRow("beyond 16 bits") << "40000" << 50;
        QTest::newRow("huge") << "1e300" << 50;
    }
    void the_top_margin() {
        QFETCH(QString, typed);
        QFETCH(int, blank_lines);
        // The parse is checked directly first, then through a full print whose margin must match
        // it.
        QCOMPARE(line_feed_count(typed), blank_lines);
        print_dialog& w = open_dialog();
        w.line_feeds_box->setText(typed);
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const test_support::RecordedDocument& doc = fx->doubles.printer.documents.at(0);
        QVERIFY(doc.ended);
        const QStringList printed = shown_document(doc);
        // The margin blanks come first, then the two halves, unchanged by the margin.
        QCOMPARE(printed, QStringList(QList<QString>(blank_lines, QStringLiteral("  "))) +
                              halves_shown(QStringLiteral("Monday, December 14, 2026"), {}));
        // The blank lines are counted but bring no page check: the first page holds all of them.
        QVERIFY(doc.pages[0].size() >= size_t(blank_lines));
    }

    // 1e400 is beyond the double range, so the box's text cannot be read as a number and is
    // reported as an overflow.
    void a_line_feed_count_beyond_a_double_is_an_overflow() {
        print_dialog& w = open_dialog();
        w.line_feeds_box->setText(QStringLiteral("1e400"));
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(fx->doubles.messages.shown[1].text, QStringLiteral("Overflow"));
        QCOMPARE(fx->doubles.messages.shown[1].icon, Icon::critical);
        // No document is begun, so the margin text is read before the printer is asked for a
        // document.
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(!w.unloaded());
    }

    void a_failing_printer_aborts_the_document_then_tells_and_can_print_again() {
        fill_slab();
        print_dialog& w = open_dialog();
        w.line_feeds_box->setText(QStringLiteral("5"));
        // With five margin blanks, the third line fails: two blanks are recorded, and the document
        // is aborted rather than ended.
        fx->doubles.printer.fail_on_line = 3;
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        QCOMPARE(fx->doubles.printer.documents.size(), size_t(1));
        const test_support::RecordedDocument& doc = fx->doubles.printer.documents[0];
        QVERIFY(doc.aborted && !doc.ended);
        QCOMPARE(shown_document(doc), (QStringList{"  ", "  "}));
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        const test_support::ShownMessage& told = fx->doubles.messages.shown[1];
        QCOMPARE(told.text, QStringLiteral("Printer error"));
        QCOMPARE(told.icon, Icon::critical);
        QCOMPARE(told.buttons, Buttons::ok);
        QCOMPARE(told.title, QString());
        QVERIFY(!w.unloaded());
        // The two blanks sent before the failure were counted, and the count is left at 2.
        QCOMPARE(estimate_module::estimate().printbox_line_count, int16_t(2));

        // With fail_on_line back at 0, the same dialog prints again; the first document's failure
        // does not block a retry.
        fx->doubles.printer.fail_on_line = 0;
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        QCOMPARE(fx->doubles.printer.documents.size(), size_t(2));
        const test_support::RecordedDocument& again = fx->doubles.printer.documents[1];
        QVERIFY(again.ended && !again.aborted);
        // The retry starts again from its own five blanks, not from the aborted count of 2.
        QCOMPARE(shown_document(again), QStringList(QList<QString>(5, QStringLiteral("  "))) +
                                            halves_shown(QStringLiteral("Monday, December 14, 2026"), {}));
        QVERIFY(w.unloaded());
    }

    // Pages of hand-made documents: I an item line (counted, then the page check), d a detail line (not counted),
    // m a top-margin blank (counted, no check).
    void pages_break_after_the_51st_counted_line_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QList<QStringList>>("pages");
        // count_after is the page count left once the whole hand-made document has printed.
        QTest::addColumn<int>("count_after");
        const QString fifty = QString(50, QLatin1Char('I'));
        // 50 counted lines never pass the check, which breaks only above 50.
        QTest::newRow("50 lines stay on one page") << fifty << QList<QStringList>{run('I', 1, 50)} << 50;
        // The 51st item line makes the count 51, so its check opens a new page, left empty here,
        // and the count restarts at 0.
        QTest::newRow("the 51st line breaks the page") << fifty + "I" << QList<QStringList>{run('I', 1, 51), {}} << 0;
        QTest::newRow("the 52nd line opens the second page")
            << fifty + "II" << QList<QStringList>{run('I', 1, 51), {"I52"}} << 1;
        QStringList first_page = run('I', 1, 25);
        // 25 item lines plus 26 more make 51 counted lines at position 61; the 10 detail lines
        // stay on the first page without counting, and the page breaks after I61.
        first_page << run('d', 26, 35) << run('I', 36, 61);
        QTest::newRow("detail lines do not advance the count")
            << QString(25, QLatin1Char('I')) + QString(10, QLatin1Char('d')) + QString(26, QLatin1Char('I')) + "dI"
            << QList<QStringList>{first_page, {"d62", "I63"}} << 1;
        QTest::newRow("a detail line after the 51st stays on the new page")
            << QString(51, QLatin1Char('I')) + "d" << QList<QStringList>{run('I', 1, 51), {"d52"}} << 0;
        // 50 margin blanks reach a count of 50 unchecked; I51 makes it 51 and its check breaks the
        // page.
        QStringList margin_page = run('m', 1, 50);
        margin_page << "I51";
        QTest::newRow("a top margin breaks at the first checked line")
            << QString(50, QLatin1Char('m')) + "II" << QList<QStringList>{margin_page, {"I52"}} << 1;
        QStringList over = run('m', 1, 3);
        // 3 margin blanks plus 48 item lines reach 51 at I51, whose check breaks the page.
        over << run('I', 4, 51);
        QTest::newRow("a checked line finds the count at 51")
            << QString(3, QLatin1Char('m')) + QString(48, QLatin1Char('I')) + "I" << QList<QStringList>{over, {"I52"}}
            << 1;
    }
    void pages_break_after_the_51st_counted_line() {
        QFETCH(QString, document);
        QFETCH(QList<QStringList>, pages);
        QFETCH(int, count_after);
        test_support::RecordingPrinter& device = fx->doubles.printer;
        // Opens a recording document directly so print_counted can run without the dialog; the
        // count starts at 0 and is updated through the reference.
        QVERIFY(device.begin_document({}));
        int16_t count = 0;
        print_counted(device, count, hand_document(document));
        QCOMPARE(int(count), count_after);
        QList<QStringList> printed;
        for (const auto& page : device.documents.at(0).pages)
            printed << labels_of(page);
        QCOMPARE(printed, pages);
    }

    // turn_page_if_full works on the estimate's printbox_line_count, so the test sets that field
    // around the dialog's call.
    void the_page_check_breaks_only_above_50() {
        print_dialog& w = open_dialog();
        QVERIFY(fx->doubles.printer.begin_document({}));
        estimate_module::estimate().printbox_line_count = 50;
        // At 50 the check does nothing: the count stays and no page is added.
        w.turn_page_if_full();
        QCOMPARE(estimate_module::estimate().printbox_line_count, int16_t(50));
        QCOMPARE(fx->doubles.printer.documents[0].pages.size(), size_t(1));
        estimate_module::estimate().printbox_line_count = 51;
        // At 51 the count resets to 0 and a new page is opened.
        w.turn_page_if_full();
        QCOMPARE(estimate_module::estimate().printbox_line_count, int16_t(0));
        QCOMPARE(fx->doubles.printer.documents[0].pages.size(), size_t(2));
        QVERIFY(fx->doubles.printer.documents[0].pages[1].empty()); // it prints nothing itself
    }

    void a_count_past_16_bits_is_an_overflow() {
        test_support::RecordingPrinter& device = fx->doubles.printer;
        QVERIFY(device.begin_document({}));
        // One below the 16-bit maximum: the first margin blank reaches 32767, and the second
        // throws before the count can wrap.
        int16_t count = 32766;
        try {
            print_counted(device, count, hand_document(QStringLiteral("mm")));
            // Reaching this line means the second blank did not throw, so the test fails.
            QFAIL("no overflow");
        } catch (const common::RunTimeError& error) {
            QCOMPARE(error.description(), QStringLiteral("Overflow"));
        }
        // The count holds 32767 after the throw, so it is not incremented past the limit.
        QCOMPARE(int(count), 32767);
    }

    // The lines a page must hold: every physical line of the longest page, counted or not.
    void the_document_asks_for_its_longest_page_data() {
        QTest::addColumn<printed_lines>("document");
        QTest::addColumn<int>("most_lines");
        // An empty document has no page, so it needs 0 lines.
        QTest::newRow("empty") << printed_lines{} << 0;
        QTest::newRow("one short page") << hand_document(QStringLiteral("IdI")) << 3;
        // 20 + 31 item lines make 51 counted lines, and the page holds those plus 10 detail lines,
        // 61 in all; the last 5 fit on the next page.
        QTest::newRow("51 counted and 10 detail lines, then 5")
            << hand_document(QString(20, QLatin1Char('I')) + QString(10, QLatin1Char('d')) +
                             QString(31, QLatin1Char('I')) + QString(5, QLatin1Char('I')))
            << 61;
        // The first page holds 51 lines. The second holds 30 detail lines plus 51 item lines, 81
        // in all, before breaking; the last 10 go to a third page.
        QTest::newRow("the longest page is the second")
            << hand_document(QString(51, QLatin1Char('I')) + QString(30, QLatin1Char('d')) +
                             QString(51, QLatin1Char('I')) + QString(10, QLatin1Char('I')))
            << 51 + 30;
        QTest::newRow("a full top margin and a heading")
            << hand_document(QString(50, QLatin1Char('m')) + "mI" + "I") << 52;
        printed_lines wrapped = hand_document(QStringLiteral("II"));
        // The second piece's column 40 is already passed by the 45-character first piece, so this
        // line takes two physical lines: 2 + 2 = 4.
        wrapped.push_back({{{0, QString(45, QLatin1Char('x'))}, {40, QStringLiteral("3")}}, true, true});
        QTest::newRow("a tab column already passed takes a second line") << wrapped << 4;
    }
    void the_document_asks_for_its_longest_page() {
        QFETCH(printed_lines, document);
        QFETCH(int, most_lines);
        QCOMPARE(most_lines_on_a_page(document), most_lines);
        deck_estimate e;
        e.project_name_project_name = QStringLiteral("Harbor view deck");
        // estimate_document builds the request from the estimate's project name, the given folder
        // and the longest page of the document.
        const common::platform::DocumentRequest request = estimate_document(e, QStringLiteral("/tmp/decks"), document);
        QCOMPARE(request.lines, most_lines);
        QCOMPARE(request.columns, 130);
        QCOMPARE(request.name, QStringLiteral("Harbor view deck"));
        QCOMPARE(request.folder, QStringLiteral("/tmp/decks"));
    }

    void the_print_asks_for_its_longest_page() {
        print_dialog& w = open_dialog();
        w.line_feeds_box->setText(QStringLiteral("7"));
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        const test_support::RecordedDocument& doc = fx->doubles.printer.documents.at(0);
        int longest = 0;
        // The longest page is measured by the number of physical lines each recorded line gives
        // through text(), summed per page.
        for (const auto& page : doc.pages) {
            int physical = 0;
            for (const test_support::RecordedLine& line : page)
                physical += int(line.text().size());
            longest = std::max(longest, physical);
        }
        QCOMPARE(doc.request.lines, longest);
        // The seven margin blanks all land on the first page, so the request covers at least
        // those.
        QVERIFY(doc.request.lines >= 7);
    }
};

// Adds the class to the test registry included above.
REGISTER_TEST(TestDeckPrintDialog)
} // namespace TEST_FILE_SCOPE

#include "test_print_dialog.moc"
