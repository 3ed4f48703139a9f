/*
 * Tests the deck cost worksheet from both ends. The line builders blank_worksheet,
 * worksheet_with_costs and worksheet_document are checked against fixed expected lines and page
 * sizes. The cost_print_dialog is driven by clicks, with message answers and printer behaviour set
 * beforehand on the fixture's doubles. Printed lines become text through test_support::shown,
 * where "[n]" marks a tab to column n, and are compared line by line. The dialog slots follow one
 * order: show the window, choose an option, queue the answers, click Print, then read back the
 * recorded messages and documents.
 */
#include "common/openers.h"
#include "tests/support/controls.h"
#include "tests/support/deck_program.h"
#include "tests/support/print_helpers.h"
#include "tests/support/test_registry.h"
#include "tests/trellan/printing/deck_cost_table.h"
#include "trellan/costs/unit_costs_window.h"
#include "trellan/model/estimate_module.h"
#include "trellan/printing/cost_print_dialog.h"
#include "trellan/printing/cost_worksheet.h"

#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using test_support::Answer;
using test_support::Buttons;
using test_support::fill_every_deck_price;
using test_support::Icon;
using test_support::shown_document;

namespace {

// The worksheet of the prices above: "[n]" is Tab(n), a text without one starts the line.
const QStringList costed_lines = {
    "[25] Cost Worksheet For Decking",
    "  ",
    "  ",
    "  RAILING[37]FLOOR JOIST RAFTERS COLUMNS",
    " ",
    "[5]2x2 wood[22]00.85[40]2x4 wood[65]00.55",
    "[5]2x4 wood[22]01.05[40]2x6 wood[65]00.80",
    "[5]2x6 wood[22]01.45[40]2x8 wood[65]01.10",
    "[5]2x8 wood[22]01.95[40]2x10 wood[65]01.40",
    "[5]4x4 wood[22]02.35[40]2x12 wood[65]01.70",
    "[5]4x6 wood[22]03.15[40]4x4 wood[65]02.20",
    "[5]6x6 wood[22]04.75[40]4x6 wood[65]02.90",
    "[5]Lattice 2x8[22]12.50[40]6x6 wood[65]04.40",
    "[5]Lattice 4x8[22]21.75[40]Labor[65]00.65",
    "[5]Labor[22]03.25",
    " ",
    "  FOUNDATION",
    "[5]4x4 wood[22]02.60",
    "[5]4x6[22]03.40",
    "[5]6x6[22]05.20",
    "[5]Labor[22]01.15",
    " ",
    "  DECKING [37]CONCRETE",
    "[5]Wood[22]02.05[40]Concrete yard[65]1,234.50",
    "[5]Labor[22]01.35[40]Labor[65]48.00",
    " ",
    "  ROOF SHEETING[40]1/2 sacks[65]03.95",
    "[5]Roof sheet 4x8[22]18.25[40]2/3 sacks[65]05.45",
    "[5]Labor 4x8[22]00.45[40]Labor per pier[65]15.00",
    "[5]Roof other[22]01.65",
    "[5]Labor other[22]00.95",
    " ",
    "  ROOFING",
    "[5]Roofing[22]95.50",
    "[5]Tar paper[22]00.07",
    "[5]Labor[22]62.00",
};

// The blank sheet is spaced with literal blanks and underscores, with a tab only in its title. It
// has one more blank line under the title than the costed sheet, so it runs to 37 lines against
// 36.
const QStringList blank_lines = {
    "[25] Cost Worksheet For Decking",
    "  ",
    "  ",
    "  ",
    "  RAILING                          FLOOR JOIST RAFTERS COLUMNS",
    " ",
    "    2x2 wood            ______             2x4 wood         ______ ",
    "    2x4 wood            ______             2x6 wood         ______ ",
    "    2x6 wood            ______             2x8 wood         ______",
    "    2x8 wood            ______             2x10 wood        ______",
    "    4x4 wood            ______             2x12 wood        ______",
    "    4x6 wood            ______             4x4 wood         ______",
    "    6x6 wood            ______             4x6 wood         ______",
    "    Lattice 2x8         ______             6x6 wood         ______",
    "    Lattice 4x8         ______             Labor            ______",
    "    Labor               ______    ",
    " ",
    "  FOUNDATION POST",
    "    4x4 wood            ______ ",
    "    4x6 wood            ______  ",
    "    6x6 wood            ______  ",
    "    Labor               ______",
    " ",
    "  DECKING                                 CONCRETE   ",
    "     Wood                ______             Concrete yard    _______",
    "     Labor               ______             Labor            _______",
    "",
    "  ROOF SHEETING                             1/2 sacks        _______",
    "     Roof sheet 4x8      ______             2/3 sacks        _______",
    "     Labor 4x8           ______             Labor per pier   _______",
    "     Roof other          ______",
    "     Labor other         ______",
    " ",
    "  ROOFING",
    "     Roofing             ______",
    "     Tar paper           ______",
    "     Labor               ______",
};

// Lines compared one by one, so that a failure names the first line that differs.
void compare_lines(const QStringList& lines, const QStringList& expected) {
    // Only the common prefix is compared in the loop, so a sheet with an extra or missing line
    // still reports the first differing text before the count is checked.
    for (qsizetype i = 0; i < std::min(lines.size(), expected.size()); ++i)
        QCOMPARE(lines[i], expected[i]);
    QCOMPARE(lines.size(), expected.size());
}

// Sends a real left click, so the button's clicked signal and any radio toggling run as they do
// for a user.
void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// The unit-cost page that opens the worksheet, opened as the main window opens it.
common::ui::FormBase* unit_cost_page() {
    // The page is opened by the name "costform" through the same opener the main window uses, and
    // the loaded instance is then fetched. The callers check the returned pointer with QVERIFY
    // before using it.
    common::show_window(QStringLiteral("costform"));
    return unit_costs_window::if_loaded();
}

} // namespace

class TestDeckCostWorksheet : public test_support::TrellanTestCase {
    Q_OBJECT
private slots:
    // Builds the sheet from a local table without the dialog or printer, so only the layout and
    // the price pattern are under test.
    void the_worksheet_with_costs() {
        deck_unit_costs c;
        fill_every_deck_price(c);
        QStringList lines;
        for (const common::platform::PrintLine& line : worksheet_with_costs(c))
            lines << test_support::shown(line);
        compare_lines(lines, costed_lines);
    }

    // blank_worksheet takes no costs, so its text does not depend on any stored table.
    void the_blank_worksheet() {
        QStringList lines;
        for (const common::platform::PrintLine& line : blank_worksheet())
            lines << test_support::shown(line);
        compare_lines(lines, blank_lines);
    }

    // A price shows at least two digits before the point and always two after it, single or double precision.
    void a_price_prints_through_its_pattern_data() {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("printed");
        QTest::newRow("zero") << 0.0 << "00.00";
        QTest::newRow("one and a half") << 1.5 << "01.50";
        QTest::newRow("thousands") << 1234.5 << "1,234.50";
        QTest::newRow("millions") << 2345678.0 << "2,345,678.00";
    }
    void a_price_prints_through_its_pattern() {
        QFETCH(double, price);
        QFETCH(QString, printed);
        deck_unit_costs c;
        // The same price goes into a float field in the left column and a double field in the
        // right column. Every row value is exact in a float (2345678 is below 2^24), so the
        // narrowing cast changes none of them.
        c.costform_railing_2x2_wood_per_foot = static_cast<float>(price);
        c.cost2_concrete_per_yard = price;
        const std::vector<common::platform::PrintLine> lines = worksheet_with_costs(c);
        // Index 5 is the first railing row, whose left price is the 2x2 wood, and index 23 is the
        // decking wood row, whose right price is the concrete yard. The 2x4 wood and decking wood
        // prices are left as a default-constructed table gives them, and the expected lines show
        // them as 00.00.
        QCOMPARE(test_support::shown(lines.at(5)),
                 QStringLiteral("[5]2x2 wood[22]%1[40]2x4 wood[65]00.00").arg(printed));
        QCOMPARE(test_support::shown(lines.at(23)),
                 QStringLiteral("[5]Wood[22]00.00[40]Concrete yard[65]%1").arg(printed));
    }

    // One page holding every printed line, as wide as the widest; a figure that runs past the next column pushes
    // the rest of its line onto a line of its own.
    void the_document_holds_the_worksheet_on_one_page_data() {
        QTest::addColumn<bool>("blank");
        QTest::addColumn<double>("decking_wood");
        QTest::addColumn<double>("concrete_yard");
        // Tab(n) starts the next piece at column n, so a line is n - 1 plus its last piece's
        // length wide. For example, "00.00" at column 65 gives 64 + 5 = 69.
        QTest::addColumn<int>("columns");
        // This counts the lines after any pushing, so a pushed figure adds one to the costed
        // sheet's 36.
        QTest::addColumn<int>("lines");
        // "  ROOF SHEETING" and the four rows under it: 68 characters.
        QTest::newRow("blank") << true << 0.0 << 0.0 << 68 << 37;
        // A right-hand price "00.00" at column 65.
        QTest::newRow("zero prices") << false << 0.0 << 0.0 << 69 << 36;
        // "123,456,789.00" is 14 characters; placed from column 65 it ends at 64 + 14 = 78. That
        // widens the page, but nothing moves to a new line, because it is the last piece of its
        // line.
        QTest::newRow("wide right-hand price") << false << 0.0 << 123456789.0 << 78 << 36;
        // "100,000,000,000,000,000,000.00" from column 22 ends at 51, past column 40.
        QTest::newRow("price past the next column") << false << 1e20 << 0.0 << 69 << 37;
    }
    void the_document_holds_the_worksheet_on_one_page() {
        QFETCH(bool, blank);
        QFETCH(double, decking_wood);
        QFETCH(double, concrete_yard);
        QFETCH(int, columns);
        QFETCH(int, lines);
        deck_unit_costs c;
        c.cost2_decking_wood_per_foot = decking_wood;
        c.cost2_concrete_per_yard = concrete_yard;
        const common::platform::DocumentRequest request =
            worksheet_document(QStringLiteral("/some/folder"), blank ? blank_worksheet() : worksheet_with_costs(c));
        QCOMPARE(request.name, QStringLiteral("Deck cost worksheet"));
        QCOMPARE(request.folder, QStringLiteral("/some/folder"));
        QCOMPARE(request.columns, columns);
        QCOMPARE(request.lines, lines);
    }

    // Command3 on the unit-cost page opens the dialog. After the click the dialog's fixed
    // captions, its empty choice and where Print's focus lies are all checked.
    void opens_from_the_unit_cost_page_with_nothing_chosen() {
        common::ui::FormBase* page = unit_cost_page();
        QVERIFY(page);
        click(test_support::find_control<QPushButton>(*page, QStringLiteral("Command3")));
        QVERIFY(cost_print_dialog::loaded());
        cost_print_dialog& w = cost_print_dialog::get();
        QVERIFY(w.isVisible());
        QVERIFY(!fx->doubles.busy.busy()); // its load took the hourglass back
        QCOMPARE(w.objectName(), QStringLiteral("print_cost"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Print cost"));
        QCOMPARE(w.blank_option->text(), QStringLiteral("Blank worksheet"));
        QCOMPARE(w.with_costs_option->text(), QStringLiteral("Worksheet with costs"));
        QVERIFY(!w.blank_option->isChecked() && !w.with_costs_option->isChecked());
        // Both radio buttons share choice_panel as parent, which in Qt makes them exclusive:
        // checking one clears the other.
        QCOMPARE(w.blank_option->parentWidget(), static_cast<QWidget*>(w.choice_panel));
        QCOMPARE(w.with_costs_option->parentWidget(), static_cast<QWidget*>(w.choice_panel));
        QCOMPARE(w.print_button->text(), QStringLiteral("&Print"));
        QCOMPARE(w.exit_button->text(), QStringLiteral("&Exit"));
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.print_button));
        // Shown again while open: no load, so the pointer stays as the opener left it.
        click(test_support::find_control<QPushButton>(*page, QStringLiteral("Command3")));
        QVERIFY(fx->doubles.busy.busy());
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    void cancel_prints_nothing_and_keeps_the_choice() {
        // The ready question is asked even with an option chosen, with OK and Cancel and no icon.
        // A Cancel answer stops before any document is begun.
        cost_print_dialog& w = cost_print_dialog::show_it();
        click(w.with_costs_option);
        fx->doubles.messages.expect(Answer::cancel);
        click(w.print_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const test_support::ShownMessage& asked = fx->doubles.messages.shown[0];
        QCOMPARE(asked.text, QStringLiteral("Make sure printer is ready, press OK to print."));
        QCOMPARE(asked.buttons, Buttons::ok_cancel);
        QCOMPARE(asked.icon, Icon::none);
        QCOMPARE(asked.title, QStringLiteral("Print out cost"));
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(!w.unloaded());
        QVERIFY(w.with_costs_option->isChecked() && !w.blank_option->isChecked());
    }

    void neither_choice_asks_then_tells_and_prints_nothing() {
        cost_print_dialog& w = cost_print_dialog::show_it();
        // Two OK answers are queued: the first for the ready question and the second for the
        // notice that no option was chosen. The choice is therefore checked only after the ready
        // question.
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        click(w.print_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(fx->doubles.messages.shown[0].title, QStringLiteral("Print out cost"));
        const test_support::ShownMessage& told = fx->doubles.messages.shown[1];
        QCOMPARE(told.text, QStringLiteral("Must choose, With cost or No cost. "));
        QCOMPARE(told.buttons, Buttons::ok);
        QCOMPARE(told.icon, Icon::question);
        QCOMPARE(told.title, QStringLiteral("Printer Info"));
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(!w.unloaded());
    }

    void each_worksheet_prints_on_one_page_and_closes_data() {
        QTest::addColumn<bool>("blank");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("columns");
        QTest::newRow("with costs") << false << costed_lines << 72; // "1,234.50" from column 65
        QTest::newRow("blank") << true << blank_lines << 68;
    }
    void each_worksheet_prints_on_one_page_and_closes() {
        QFETCH(bool, blank);
        QFETCH(QStringList, expected);
        QFETCH(int, columns);
        // The prices go into the stored table the dialog reads, and a copy is kept so the last
        // check can show that printing left every field as it was.
        fill_every_deck_price(estimate_module::costs());
        const deck_unit_costs before = estimate_module::costs();
        cost_print_dialog& w = cost_print_dialog::show_it();
        click(blank ? w.blank_option : w.with_costs_option);
        fx->doubles.messages.expect(Answer::ok);
        // With OK answered, one document is begun and ended with every line on a single page, and
        // the window unloads itself.
        click(w.print_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.printer.documents.size(), size_t(1));
        const test_support::RecordedDocument& doc = fx->doubles.printer.documents[0];
        QVERIFY(doc.begun && doc.ended && !doc.aborted);
        QCOMPARE(doc.request.name, QStringLiteral("Deck cost worksheet"));
        QCOMPARE(doc.request.folder, fx->dir.path());
        QCOMPARE(doc.request.columns, columns);
        // The line count is 36 with costs and 37 blank, because no figure here runs past the next
        // column.
        QCOMPARE(doc.request.lines, int(expected.size()));
        QCOMPARE(doc.pages.size(), size_t(1));
        compare_lines(shown_document(doc), expected);
        QVERIFY(w.unloaded());
        QVERIFY(estimate_module::costs() == before); // read, not changed
    }

    // Values typed on the open unit-cost page reach the worksheet only once the page has stored them.
    void prints_the_stored_costs_not_the_open_pages_boxes() {
        // The stored 2x2 price is set before the page opens. The box then gets 9.99 without being
        // saved, and the printed 00.85 traces back to the stored table.
        estimate_module::costs().costform_railing_2x2_wood_per_foot = 0.85f;
        common::ui::FormBase* page = unit_cost_page();
        QVERIFY(page);
        test_support::find_control<QLineEdit>(*page, QStringLiteral("Text1"))->setText(QStringLiteral("9.99"));
        click(test_support::find_control<QPushButton>(*page, QStringLiteral("Command3")));
        cost_print_dialog& w = cost_print_dialog::get();
        click(w.with_costs_option);
        fx->doubles.messages.expect(Answer::ok);
        click(w.print_button);
        const QStringList lines = shown_document(fx->doubles.printer.documents.at(0));
        QCOMPARE(lines.at(5), QStringLiteral("[5]2x2 wood[22]00.85[40]2x4 wood[65]00.00"));
    }

    // The document is thrown away before the printer's own error text is told; the window stays to try again.
    void a_failing_printer_aborts_then_tells_data() {
        QTest::addColumn<int>("fail_on_line");
        // fail_on_line counts from 1, so a failure on line n leaves n - 1 lines recorded: none for
        // the first line and 35 for the last line of the 36-line costed sheet.
        QTest::newRow("first line") << 1;
        QTest::newRow("tenth line") << 10;
        QTest::newRow("last line") << 36;
    }
    void a_failing_printer_aborts_then_tells() {
        QFETCH(int, fail_on_line);
        cost_print_dialog& w = cost_print_dialog::show_it();
        click(w.with_costs_option);
        // The failure is armed after the option is chosen and before Print. Two OK answers are
        // queued: one for the ready question and one for the error message.
        fx->doubles.printer.fail_on_line = fail_on_line;
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        click(w.print_button);
        const test_support::RecordedDocument& doc = fx->doubles.printer.documents.at(0);
        QVERIFY(doc.aborted && !doc.ended);
        // The abort leaves the printer double closed as well as the document unfinished.
        QVERIFY(!fx->doubles.printer.open);
        QCOMPARE(shown_document(doc).size(), fail_on_line - 1);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        const test_support::ShownMessage& told = fx->doubles.messages.shown[1];
        QCOMPARE(told.text, QStringLiteral("Printer error"));
        QCOMPARE(told.buttons, Buttons::ok);
        QCOMPARE(told.icon, Icon::critical);
        QCOMPARE(told.title, QString());
        QVERIFY(!w.unloaded());
        QVERIFY(w.with_costs_option->isChecked());
    }

    void no_file_chosen_prints_nothing_and_stays() {
        cost_print_dialog& w = cost_print_dialog::show_it();
        click(w.blank_option);
        // With refuse_documents set, no document is begun. The ready question is then the only
        // message shown, so a refused document is not reported and the window stays open.
        fx->doubles.printer.refuse_documents = true;
        fx->doubles.messages.expect(Answer::ok);
        click(w.print_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(!w.unloaded());
    }

    void exit_closes_without_printing() {
        cost_print_dialog& w = cost_print_dialog::show_it();
        click(w.with_costs_option);
        // Exit unloads the window at once, with no ready question and no document, even with an
        // option chosen.
        click(w.exit_button);
        QVERIFY(w.unloaded());
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // The window as it looks, saved beside the test for a person to look at; every control inside the client area,
    // none over another, every caption whole.
    void the_window_is_laid_out() {
        cost_print_dialog& w = cost_print_dialog::show_it();
        // Waits until the window is exposed, so the size and the grabbed image are those of the
        // window on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.size(), QSize(221, 150)); // 3315 x 2250 twips at 15 a pixel
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QVERIFY(w.minimumSize() == w.maximumSize());
        const QString shot = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("print_cost.png"));
        QVERIFY(w.grab().save(shot));
        // Only direct children are compared for overlap. The radio buttons inside choice_panel are
        // checked further down against the panel's rectangle instead.
        const QList<QWidget*> controls = w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* c : controls) {
            QVERIFY2(w.rect().contains(c->geometry()), qPrintable(c->objectName()));
            for (const QWidget* other : controls)
                if (other != c)
                    QVERIFY2(!c->geometry().intersects(other->geometry()),
                             qPrintable(c->objectName() + QStringLiteral(" over ") + other->objectName()));
        }
        for (const QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
            // A size hint wider than the button means its caption would be cut off.
            QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->text()));
            QVERIFY2(b->parentWidget()->rect().contains(b->geometry()), qPrintable(b->objectName()));
        }
    }
};

REGISTER_TEST(TestDeckCostWorksheet)
} // namespace TEST_FILE_SCOPE

#include "test_cost_worksheet.moc"
