/*
 * Exercises the print dialog as a user would: opening it from the main window's Print menu item,
 * its labels, options and control names, the three independent heading choices, and the Print and
 * Exit buttons. Each test fills the shared estimate through estimate_module, opens the dialog, and
 * queues the answers the message boxes will give with expect before clicking. It then inspects the
 * recording printer's documents, the messages shown and whether the dialog unloaded.
 * small_estimate_lines is the whole expected print of fill_small_estimate, and every failure path
 * tested here (cancel, refused document, overflow, printer error) leaves the dialog loaded.
 */
#include "estimator/main_window/main_window.h"
#include "estimator/model/estimate_module.h"
#include "estimator/printing/print_dialog.h"
#include "tests/support/controls.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/print_helpers.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;
using test_support::shown_document;

namespace {

// Sets all eight project fields that the heading block prints. The dialog's labels and the
// expected lines compare against these exact strings, so a change here must also be made in
// small_estimate_lines and in the label checks.
void fill_project(house_estimate& e) {
    e.project_name_project_name = QStringLiteral("Miller residence");
    e.project_name_customer_name = QStringLiteral("Dana Miller");
    e.project_name_address = QStringLiteral("1204 Cedar Lane");
    e.project_name_city = QStringLiteral("Springfield");
    e.project_name_state = QStringLiteral("OR");
    e.project_name_zip_code = QStringLiteral("97477");
    e.project_name_phone = QStringLiteral("541-555-0134");
    e.project_name_fax = QStringLiteral("541-555-0135");
}

// Stucco priced from its unit costs (3 yards: $450 material, $600 labour), one general item, one row of each list.
void fill_small_estimate() {
    house_estimate& e = estimate_module::estimate();
    house_unit_costs& c = estimate_module::costs();
    fill_project(e);
    // These are the per-yard unit costs the print reprices stucco from: 3 yards × $150 = $450
    // material and 3 × $200 = $600 labour, as the expected stucco line shows.
    c.cost_stucco_per_yard = 150;
    c.cost_stucco_labor_per_yard = 200;
    e.stucco_yards = 3;
    e.stucco_stucco_cost = 1; // stale: the print reprices it
    // A general item: $2,000 material and $500 labour give the Heating line under
    // Supplies/Materials and feed both totals.
    e.form1_heating_cost = 2000;
    e.form1_heating_labor = 500;
    // List rows are indexed from 1. Lumber prices at 12 × 3.5 = $42, and its unit cost is shown as
    // $ 3.50.
    e.materials_items[1] = {QString(), "Lumber", "12", "pcs", "3.5"};
    // Framing crew prices at 40 hours × $35 = $1,400 in the labour list.
    e.labor_mat_items[1] = {QString(), "Framing crew", "40", "hrs", "35"};
}

// Totals: labour 600 + 500 + 1,400 = 2,500; material 450 + 2,000 + 42 = 2,492; grand total 4,992.
const QStringList small_estimate_lines = {
    "  ",
    "[50]Miller residence",
    "[50]Monday, December 14, 2026",
    "[50]Dana Miller",
    "[50]1204 Cedar Lane",
    "[50]Springfield",
    "[50]OR",
    "[50]97477",
    "[50]541-555-0134",
    "[50]541-555-0135",
    "  ",
    "  ",
    "[2]Project[40]Quantity[93]Labor[113] Cost",
    "[2]-----------[40]-------------[93]-------[113]------",
    "Stucco        [40]3 yards[93]$ 600[113]$ 450",
    "  ",
    "[1]Supplies/Materials[40]Quantity[73]Unit Cost",
    "[1]------------------[40]---------[73]---------",
    "Heating[93]$ 500[113]$ 2,000",
    "[1]Lumber[40]12pcs [73]$ 3.50[113]$ 42",
    "  ",
    "[1]Labor[40]Hours[73]Unit Cost[93]",
    "[1]--------------[40]-------[73]-----------[93]",
    "[1]Framing crew[40]40hrs [73]$ 35.00[93]$ 1,400",
    "  ",
    "  ",
    "[60]Totals[93]$ 2,500[113]$ 2,492",
    "  ",
    "[83]Grand total[113]$ 4,992",
    "  ",
};

// Shows the dialog through its own show_it and hands back the shown window for the test to drive.
print_dialog& open_dialog() {
    return print_dialog::show_it();
}

// A real mouse click, so the button's click handling runs. Any message answers the click will
// consume must already be queued with expect.
void click_print(print_dialog& w) {
    QTest::mouseClick(w.print_button, Qt::LeftButton);
}

} // namespace

// Each slot runs on the fixture fx from EstimatorTestCase, whose doubles record printer output,
// message boxes, file-dialog calls and the clock date.
class TestPrintDialog : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void file_print_opens_the_dialog_showing_the_project() {
        // The main window is shown with the sample cost file in place. The project is filled
        // before the menu opens the dialog, so its labels read the filled values.
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        fill_project(estimate_module::estimate());
        // Triggering the menu action, rather than calling show_it, checks that the Print item is
        // wired to the dialog.
        main.menu.print->trigger();
        QVERIFY(print_dialog::loaded());
        print_dialog& w = print_dialog::get();
        QVERIFY(w.isVisible());
        QCOMPARE(w.objectName(), QStringLiteral("Form3"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Print "));
        QCOMPARE(w.size(), QSize(321, 371));
        QCOMPARE(w.project_name_value->text(), QStringLiteral("Miller residence"));
        // The date comes from the fixture clock at load and is stored in the print run as
        // print_date, which the printed heading uses later.
        QCOMPARE(w.date_value->text(), QStringLiteral("Monday, December 14, 2026"));
        QCOMPARE(estimate_print_run().print_date, QStringLiteral("Monday, December 14, 2026"));
        const QList<QPair<QLabel*, QString>> values = {
            {w.customer_value, "Dana Miller"}, {w.address_value, "1204 Cedar Lane"},
            {w.city_value, "Springfield"},     {w.state_value, "OR"},
            {w.zip_code_value, "97477"},       {w.phone_value, "541-555-0134"},
            {w.fax_value, "541-555-0135"}};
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
                                                       {w.options_caption_label, "Print options"},
                                                       {w.line_feeds_label, "Number of line feeds from top of page."}};
        for (const auto& [label, text] : titles)
            QCOMPARE(label->text(), text);
        const QList<QPair<QRadioButton*, QString>> options = {
            {w.print_date_option, "Print date"},       {w.no_date_option, "No date"},
            {w.print_address_option, "Print address"}, {w.no_address_option, "No address"},
            {w.print_project_option, "Project name"},  {w.no_project_option, "No project"}};
        for (const auto& [option, text] : options)
            QCOMPARE(option->text(), text);
        // All three choices start on their print option.
        QVERIFY(w.print_date_option->isChecked() && w.print_address_option->isChecked() &&
                w.print_project_option->isChecked());
        // The line-feed box starts empty, which line_feed_count reads as zero feeds.
        QCOMPARE(w.line_feeds_box->text(), QString());
        QCOMPARE(w.print_button->text(), QStringLiteral("&Print"));
        QCOMPARE(w.exit_button->text(), QStringLiteral("&Exit"));
        // The Print button holds the focus once the dialog has loaded.
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.print_button));
        // Each control under the external name its window's users know it by.
        const QList<QPair<QWidget*, const char*>> named = {{w.print_button, "Command1"},
                                                           {w.exit_button, "Command3"},
                                                           {w.project_name_title, "Label11"},
                                                           {w.project_name_value, "Label1"},
                                                           {w.date_title, "Label12"},
                                                           {w.date_value, "Label10"},
                                                           {w.customer_title, "Label13"},
                                                           {w.customer_value, "Label3"},
                                                           {w.address_title, "Label14"},
                                                           {w.address_value, "Label4"},
                                                           {w.city_title, "Label15"},
                                                           {w.city_value, "Label5"},
                                                           {w.state_title, "Label16"},
                                                           {w.state_value, "Label6"},
                                                           {w.zip_code_title, "Label17"},
                                                           {w.zip_code_value, "Label7"},
                                                           {w.phone_title, "Label18"},
                                                           {w.phone_value, "Label8"},
                                                           {w.fax_title, "Label2"},
                                                           {w.fax_value, "Label19"},
                                                           {w.options_caption_label, "Label20"},
                                                           {w.options_panel, "Picture4"},
                                                           {w.print_date_option, "Option1"},
                                                           {w.no_date_option, "Option2"},
                                                           {w.print_address_option, "Option5"},
                                                           {w.no_address_option, "Option6"},
                                                           {w.print_project_option, "Option7"},
                                                           {w.no_project_option, "Option8"},
                                                           {w.line_feeds_label, "Label9"},
                                                           {w.line_feeds_box, "Text1"}};
        // Each control's objectName is checked, one by one, against the pairs above.
        for (const auto& [control, name] : named)
            QCOMPARE(control->objectName(), QString::fromLatin1(name));
        // The load leaves the printer at Arial 9 point, bold from the heading's setting.
        QCOMPARE(fx->doubles.printer.font_name(), QStringLiteral("Arial"));
        QCOMPARE(fx->doubles.printer.font_size(), 9.0);
        QVERIFY(fx->doubles.printer.font_bold());
        // Loading sets the printer font but begins no document.
        QVERIFY(fx->doubles.printer.documents.empty());
    }

    // Clicking a "no" option clears only its own partner. The other two choices keep their print
    // option, so the three pairs are exclusive only within each pair.
    void the_three_choices_are_independent() {
        print_dialog& w = open_dialog();
        QTest::mouseClick(w.no_date_option, Qt::LeftButton);
        QVERIFY(w.no_date_option->isChecked());
        QVERIFY(w.print_address_option->isChecked());
        QVERIFY(w.print_project_option->isChecked());
        QTest::mouseClick(w.no_project_option, Qt::LeftButton);
        QVERIFY(w.no_date_option->isChecked() && w.print_address_option->isChecked() &&
                w.no_project_option->isChecked());
        QVERIFY(!w.print_date_option->isChecked() && !w.print_project_option->isChecked());
    }

    void print_prints_the_whole_estimate_and_closes() {
        fill_small_estimate();
        print_dialog& w = open_dialog();
        // Two line feeds: the document begins with two blank lines ahead of small_estimate_lines,
        // as the comparison below expects.
        w.line_feeds_box->setText(QStringLiteral("2"));
        // The queued OK answers the confirmation question checked below; the print starts only
        // after it.
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const test_support::ShownMessage& asked = fx->doubles.messages.shown[0];
        QCOMPARE(asked.text, QStringLiteral("Make sure printer is ready. Also make sure you have given your estimate "
                                            "a project name and saved your estimate file before printing. Press OK "
                                            "to print."));
        QCOMPARE(asked.buttons, Buttons::ok_cancel);
        QCOMPARE(asked.icon, Icon::none);
        QCOMPARE(asked.title, QStringLiteral("Print"));
        QCOMPARE(fx->doubles.printer.documents.size(), size_t(1));
        const test_support::RecordedDocument& doc = fx->doubles.printer.documents[0];
        QVERIFY(doc.begun && doc.ended && !doc.aborted);
        // The document is offered under the project name, in the fixture's directory.
        QCOMPARE(doc.request.name, QStringLiteral("Miller residence"));
        QCOMPARE(doc.request.folder, fx->dir.path());
        QCOMPARE(doc.pages.size(), size_t(1));
        QCOMPARE(shown_document(doc), QStringList({"  ", "  "}) + small_estimate_lines);
        // Every recorded line keeps the load's Arial 9-point bold font and the left scale of -220.
        for (const test_support::RecordedLine& line : doc.pages[0]) {
            QCOMPARE(line.font_name, QStringLiteral("Arial"));
            QCOMPARE(line.font_size, 9.0);
            QVERIFY(line.bold);
            QCOMPARE(line.scale_left, -220.0);
        }
        // Printing stores the recomputed grand total: labour 2,500 + material 2,492 = 4,992, even
        // though the stucco cost in the record was stale.
        QCOMPARE(estimate_module::estimate().estimate1_grand_total, 4992.0f);
        // After a successful print the dialog unloads. It may already be gone or only be flagged
        // as unloaded, so both outcomes are accepted.
        QVERIFY(!print_dialog::loaded() || print_dialog::get().unloaded());
        // Deletes closed windows before reopening, so the checks below see the dialog as a fresh
        // load shows it.
        test_support::flush_deleted_windows();
        // Opened again: defaults and an empty box.
        print_dialog& again = open_dialog();
        QVERIFY(again.print_date_option->isChecked());
        QCOMPARE(again.line_feeds_box->text(), QString());
    }

    void cancel_at_the_question_prints_nothing() {
        fill_small_estimate();
        print_dialog& w = open_dialog();
        QTest::mouseClick(w.no_date_option, Qt::LeftButton);
        w.line_feeds_box->setText(QStringLiteral("4"));
        // Cancel at the question stops everything: no document is begun, and the dialog stays open
        // with the user's option and line-feed text untouched.
        fx->doubles.messages.expect(Answer::cancel);
        click_print(w);
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(print_dialog::loaded() && !w.unloaded());
        QVERIFY(w.no_date_option->isChecked());
        QCOMPARE(w.line_feeds_box->text(), QStringLiteral("4"));
        QCOMPARE(estimate_module::estimate().stucco_stucco_cost, 1.0f); // not even recomputed
    }

    void no_file_chosen_prints_nothing_and_says_nothing() {
        fill_small_estimate();
        print_dialog& w = open_dialog();
        // The printer refuses to begin the document, as when no output file is chosen. Only the
        // confirmation is shown, with no error message after it.
        fx->doubles.printer.refuse_documents = true;
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.printer.refused.size(), size_t(1));
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(!w.unloaded());
    }

    void a_failed_recompute_prints_nothing() {
        fill_small_estimate();
        // 1e30 yards at 1e30 per yard gives a product far beyond the float maximum of about
        // 3.4e38, so recomputing the estimate fails before anything prints.
        estimate_module::estimate().footing_concrete_yards = 1e30f;
        estimate_module::costs().cost_concrete_footings_per_yard = 1e30f;
        print_dialog& w = open_dialog();
        fx->doubles.messages.expect(Answer::ok);
        // Two OKs are queued: one for the confirmation and one for the Overflow message, which is
        // shown second and marked critical.
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(fx->doubles.messages.shown[1].text, QStringLiteral("Overflow"));
        QCOMPARE(fx->doubles.messages.shown[1].icon, Icon::critical);
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(!w.unloaded());
    }

    void a_failing_printer_aborts_the_document_then_tells() {
        fill_small_estimate();
        print_dialog& w = open_dialog();
        // The printer fails on the fifth line. The box is empty, so there are no leading feeds,
        // and the four lines before it are all the document holds; the document is then aborted,
        // not ended.
        fx->doubles.printer.fail_on_line = 5;
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        QCOMPARE(fx->doubles.printer.documents.size(), size_t(1));
        const test_support::RecordedDocument& doc = fx->doubles.printer.documents[0];
        QVERIFY(doc.aborted);
        QVERIFY(!doc.ended);
        QCOMPARE(shown_document(doc), small_estimate_lines.mid(0, 4));
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        const test_support::ShownMessage& told = fx->doubles.messages.shown[1];
        QCOMPARE(told.text, QStringLiteral("Printer error"));
        QCOMPARE(told.icon, Icon::critical);
        QCOMPARE(told.buttons, Buttons::ok);
        // The printer error is reported with OK only, a critical icon and no title, after the
        // document was aborted.
        QCOMPARE(told.title, QString());
        QVERIFY(!w.unloaded());
    }

    void a_line_feed_count_beyond_a_double_is_an_overflow() {
        print_dialog& w = open_dialog();
        // 1e400 is beyond the double range (about 1.8e308), so reading the count reports Overflow
        // before any document begins.
        w.line_feeds_box->setText(QStringLiteral("1e400"));
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        QCOMPARE(fx->doubles.messages.shown[1].text, QStringLiteral("Overflow"));
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(!w.unloaded());
    }

    void a_page_of_line_feeds_pushes_the_heading_to_the_next_page() {
        fill_project(estimate_module::estimate());
        print_dialog& w = open_dialog();
        // 500 is capped at 64 feeds. With the blank line before the project name that makes 65,
        // the page mark, so the project name starts page two.
        w.line_feeds_box->setText(QStringLiteral("500"));
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        const QList<QStringList> pages = test_support::shown_pages(fx->doubles.printer.documents.at(0));
        QCOMPARE(pages.size(), 2);
        // 64 line feeds and the blank line before the project name make the 65 lines.
        QCOMPARE(pages[0], QStringList(QList<QString>(65, QStringLiteral("  "))));
        // A new page opens with two empty lines before the heading continues.
        QCOMPARE(pages[1].mid(0, 4), (QStringList{"", "", "[50]Miller residence", "[50]Monday, December 14, 2026"}));
    }

    void options_leave_out_the_heading_block() {
        fill_project(estimate_module::estimate());
        print_dialog& w = open_dialog();
        // With date, address and project all off, only the column heading, the blank lines and the
        // totals print. Nothing is priced, so each total's amount is empty.
        QTest::mouseClick(w.no_date_option, Qt::LeftButton);
        QTest::mouseClick(w.no_address_option, Qt::LeftButton);
        QTest::mouseClick(w.no_project_option, Qt::LeftButton);
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        QCOMPARE(shown_document(fx->doubles.printer.documents.at(0)),
                 (QStringList{"  ", "  ", "[2]Project[40]Quantity[93]Labor[113] Cost",
                              "[2]-----------[40]-------------[93]-------[113]------", "  ", "  ",
                              "[60]Totals[93]$ [113]$ ", "  ", "[83]Grand total[113]$ ", "  "}));
    }

    // The project renamed while the dialog is open: its label and the printed heading show the new name.
    void the_heading_reads_the_project_at_print_time_and_the_date_of_the_load() {
        fill_project(estimate_module::estimate());
        print_dialog& w = open_dialog();
        QTest::mouseClick(w.no_address_option, Qt::LeftButton);
        // The clock moves after the load, yet the print keeps the load's date.
        fx->doubles.clock.date = QDate(2027, 1, 5);
        estimate_module::estimate().project_name_project_name = QStringLiteral("Miller garage");
        // After the program waits, the open dialog's label shows the renamed project; the print
        // reads the name at print time.
        test_support::let_the_program_wait();
        QCOMPARE(w.project_name_value->text(), QStringLiteral("Miller garage"));
        fx->doubles.messages.expect(Answer::ok);
        click_print(w);
        QCOMPARE(shown_document(fx->doubles.printer.documents.at(0)).mid(0, 3),
                 (QStringList{"  ", "[50]Miller garage", "[50]Monday, December 14, 2026"}));
    }

    void exit_closes_without_printing() {
        print_dialog& w = open_dialog();
        // Exit unloads the dialog without asking the question and without printing.
        QTest::mouseClick(w.exit_button, Qt::LeftButton);
        QVERIFY(w.unloaded());
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    void public_page_check_breaks_at_the_mark() {
        print_dialog& w = open_dialog();
        // A document must be open for the page check to add a page to.
        fx->doubles.printer.begin_document({});
        // At the 65-line mark, the public check starts a new page and resets the count to 0.
        estimate_print_run().line_count = 65;
        w.turn_page_if_full();
        QCOMPARE(estimate_print_run().line_count, int16_t(0));
        QCOMPARE(fx->doubles.printer.documents[0].pages.size(), size_t(2));
    }
};

REGISTER_TEST(TestPrintDialog)
} // namespace TEST_FILE_SCOPE

#include "test_print_dialog.moc"
