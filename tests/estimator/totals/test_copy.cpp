/*
 * Tests the totals window's copy button, which lays the house estimate out as tab- and
 * CRLF-separated text and puts it on the system clipboard. Each test sets unit costs and
 * quantities through estimate_module and opens the window with totals_window::show_it. It then
 * queues message-box answers on the fixture, clicks copy, and checks the clipboard text, the boxes
 * recorded and that the busy state is clear. Copy prices lines from the current costs and takes
 * the project name from its edit box, but keeps the date read when the window loaded. The
 * clipboard is left untouched when pricing or formatting fails.
 */
#include "estimator/model/estimate_module.h"
#include "estimator/totals/totals_window.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;

namespace {

// Column headings that follow the blank line after the project block. The second line ends in a
// space, so the expected strings must carry it too.
const QString headings =
    QStringLiteral("                                                          Labor          Cost\r\n"
                   "                                                         -------        ------ \r\n");

// Footing concrete of 12 yards at 100 a yard and 30 of labour; stucco of 3 yards at 150 and 200 of labour.
void price_footing_and_stucco() {
    house_estimate& e = estimate_module::estimate();
    house_unit_costs& c = estimate_module::costs();
    c.cost_concrete_footings_per_yard = 100;
    c.cost_concrete_footings_labor_per_yard = 30;
    c.cost_stucco_per_yard = 150;
    c.cost_stucco_labor_per_yard = 200;
    e.footing_concrete_yards = 12;
    e.stucco_yards = 3;
    // These six fields plus the date become the seven tab-indented header lines, in the order
    // name, date, address, city, state, phone, fax.
    e.project_name_project_name = QStringLiteral("Miller house");
    e.project_name_address = QStringLiteral("12 Oak St");
    e.project_name_city = QStringLiteral("Bend");
    e.project_name_state = QStringLiteral("OR");
    e.project_name_phone = QStringLiteral("541-555-0101");
    e.project_name_fax = QStringLiteral("541-555-0102");
}

// Reads the clipboard as plain text so each check sees exactly what the copy left there.
QString clipboard_now() {
    return QGuiApplication::clipboard()->text();
}

} // namespace

// The slots work through fx->doubles: a clock whose date goes into the header, a message recorder
// that answers boxes from queued replies and keeps what was shown, and a busy flag that must be
// clear once the copy returns.
class TestCopy : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void copy_puts_the_estimate_on_the_clipboard() {
        // Fixing the clock makes the header date line come out as "Tuesday, March 02, 2010".
        fx->doubles.clock.date = QDate(2010, 3, 2);
        price_footing_and_stucco();
        totals_window& w = totals_window::show_it();
        // Seeding "before" shows that the copy replaced the clipboard rather than leaving it as it
        // was.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // One OK reply for the single confirmation box.
        fx->doubles.messages.expect(Answer::ok);
        w.copy_button->click();
        // Worked numbers: footing labour 12 × 30 = 360 and cost 12 × 100 = 1,200; stucco labour 3
        // × 200 = 600 and cost 3 × 150 = 450; totals 960 and 1,650; grand total 2,610.
        const QString expected = QStringLiteral("\t\t\t\tMiller house\r\n"
                                                "\t\t\t\tTuesday, March 02, 2010\r\n"
                                                "\t\t\t\t12 Oak St\r\n"
                                                "\t\t\t\tBend\r\n"
                                                "\t\t\t\tOR\r\n"
                                                "\t\t\t\t541-555-0101\r\n"
                                                "\t\t\t\t541-555-0102\r\n"
                                                "\r\n") +
                                 headings +
                                 QStringLiteral("Concrete footings \t12 yards \t\t\t$360\t\t$1,200\r\n"
                                                "Concrete Stucco\t3 yards   \t\t\t$600\t\t$450\r\n"
                                                "\r\n"
                                                "\t\t\t\t\t\tTotals 960\t1,650\r\n"
                                                "\r\n"
                                                "\t\t\t\t\t\tGrand total  2,610\r\n");
        QCOMPARE(clipboard_now(), expected);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const test_support::ShownMessage& box = fx->doubles.messages.shown[0];
        QCOMPARE(box.text, QStringLiteral("The estimate has been copied to the clipboard."));
        QCOMPARE(box.title, QStringLiteral("Clipboard"));
        QCOMPARE(box.buttons, Buttons::ok);
        QCOMPARE(box.icon, Icon::none);
        QVERIFY(!fx->doubles.busy.busy());
        QCOMPARE(estimate_module::estimate().estimate1_grand_total, 2610.0f);
        // With no list rows filled, the shared grid row ends at 1. No square feet were set, so the
        // per-square-foot box stays hidden.
        QCOMPARE(estimate_module::estimate().shared_grid_row, 1.0f);
        QVERIFY(!w.per_square_foot_box->isVisible());
        // A second copy gives the same text.
        fx->doubles.messages.expect(Answer::ok);
        // A repeated copy must not add to or append to what the first one built.
        w.copy_button->click();
        QCOMPARE(clipboard_now(), expected);
    }

    void copy_prices_afresh_and_takes_the_edited_name() {
        fx->doubles.clock.date = QDate(2010, 3, 2);
        price_footing_and_stucco();
        totals_window& w = totals_window::show_it();
        // Changed after the load: a new footing price, a later day, a name typed into the box.
        estimate_module::costs().cost_concrete_footings_per_yard = 200;
        // The date moves after the load, yet the copied header still shows 2010, because the date
        // was taken when the window opened.
        fx->doubles.clock.date = QDate(2011, 1, 1);
        // The tab typed into the name comes out as a space in the header, so it cannot shift the
        // columns.
        w.project_name_box->setText(QStringLiteral("Miller\thouse, phase 2"));
        fx->doubles.messages.expect(Answer::ok);
        w.copy_button->click();
        const QString text = clipboard_now();
        QVERIFY(
            text.startsWith(QStringLiteral("\t\t\t\tMiller house, phase 2\r\n\t\t\t\tTuesday, March 02, 2010\r\n")));
        // The footing cost at the new price is 12 × 200 = 2,400, while labour stays 360. Materials
        // become 2,400 + 450 = 2,850, and the grand total is 960 + 2,850 = 3,810.
        QVERIFY(text.contains(QStringLiteral("\r\nConcrete footings \t12 yards \t\t\t$360\t\t$2,400\r\n")));
        QVERIFY(
            text.contains(QStringLiteral("\t\t\t\t\t\tTotals 960\t2,850\r\n\r\n\t\t\t\t\t\tGrand total  3,810\r\n")));
        // The window's own lines stay those of its load.
        QCOMPARE(w.materials_total_box->text(), QStringLiteral("$1,650"));
    }

    void a_failed_recompute_copies_nothing() {
        price_footing_and_stucco();
        totals_window& w = totals_window::show_it();
        // 1e30 × 1e30 is beyond float range, so pricing the footing fails during the recompute.
        estimate_module::costs().cost_concrete_footings_per_yard = 1e30f;
        estimate_module::estimate().footing_concrete_yards = 1e30f;
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Two replies are queued: one for the "Overflow" box and one for the failure box that
        // follows it.
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        w.copy_button->click();
        QCOMPARE(clipboard_now(), QStringLiteral("before"));
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Overflow"));
        QCOMPARE(fx->doubles.messages.shown[1].text,
                 QStringLiteral("There was a problem when the estimate was copied to the clipboard."));
        QCOMPARE(fx->doubles.messages.shown[1].icon, Icon::critical);
        // The failure box has a critical icon and an empty title, unlike the success box titled
        // "Clipboard".
        QCOMPARE(fx->doubles.messages.shown[1].title, QString());
        QVERIFY(!fx->doubles.busy.busy());
    }

    void a_failure_while_building_leaves_the_clipboard_alone() {
        house_estimate& e = estimate_module::estimate();
        // The panel price with its wire goes beyond single precision; the totals themselves stay within it.
        e.elect_panel_125_cost = 3e38f;
        // The two panel prices cancel in the totals, so the window loads. Only the copy's line
        // price adds the 1e38 of wire, and 3e38 + 1e38 exceeds the float maximum of about 3.4e38.
        e.elect_panel_100_cost = -3e38f;
        e.elect_panel_wire_feet = 1;
        estimate_module::costs().electcost_panel_wire_per_foot = 1e38f;
        totals_window& w = totals_window::show_it();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        fx->doubles.messages.expect(Answer::ok);
        w.copy_button->click();
        QCOMPARE(clipboard_now(), QStringLiteral("before"));
        // Only the failure box appears here, with no "Overflow" box as in the recompute failure.
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text,
                 QStringLiteral("There was a problem when the estimate was copied to the clipboard."));
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QVERIFY(!fx->doubles.busy.busy());
    }

    void copy_shows_the_cost_per_square_foot() {
        totals_window& w = totals_window::show_it();
        // The box stays hidden until a copy has computed the figure.
        QVERIFY(!w.per_square_foot_box->isVisible());
        estimate_module::estimate().form1_heating_cost = 900;
        estimate_module::estimate().project_name_square_feet = 9;
        fx->doubles.messages.expect(Answer::ok);
        w.copy_button->click();
        // 900 / 9 square feet = $100.00. This line ends the text, with no CRLF after it.
        QVERIFY(clipboard_now().endsWith(QStringLiteral("Grand total  900\r\n\t\t\tCost per square foot  \t$100.00")));
        // The copy also fills the window's box and shows it.
        QVERIFY(w.per_square_foot_box->isVisible());
        QCOMPARE(w.per_square_foot_box->text(), QStringLiteral("$100.00 per sq. ft."));
    }

    void copy_walks_the_lists_without_changing_their_totals() {
        house_estimate& e = estimate_module::estimate();
        // Rows 1 and 2 hold the name, quantity, unit and rate as strings, with the first field
        // left empty.
        e.labor_mat_items[1] = {QString(), QStringLiteral("Painter"), QStringLiteral("10"), QStringLiteral("hrs"),
                                QStringLiteral("35")};
        e.labor_mat_items[2] = {QString(), QStringLiteral("Helper"), QStringLiteral("4"), QStringLiteral("hrs"),
                                QStringLiteral("20")};
        totals_window& w = totals_window::show_it();
        // At load, 10 × 35 = 350 plus 4 × 20 = 80 gives 430.
        QCOMPARE(e.labor_mat_total, 430.0f);
        // A stray starting value shows that the copy sets the shared row itself instead of
        // continuing from it.
        e.shared_grid_row = 57;
        fx->doubles.messages.expect(Answer::ok);
        w.copy_button->click();
        QVERIFY(clipboard_now().contains(
            QStringLiteral("Painter\t\t\t10 hrs\t\t$35.00\t\t$350\r\nHelper\t\t\t4 hrs\t\t$20.00\t\t$80\r\n")));
        // After the copy walks the two filled rows, the shared row is left at 3.
        QCOMPARE(e.shared_grid_row, 3.0f);
        // Walking the list to print it does not add the rows into the total a second time.
        QCOMPARE(e.labor_mat_total, 430.0f);
    }
};

REGISTER_TEST(TestCopy)

} // namespace TEST_FILE_SCOPE

#include "test_copy.moc"
