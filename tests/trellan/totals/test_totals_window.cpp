/*
 * Tests for the totals window, driven through its static show_it, get and loaded entry points
 * after the shared estimate and unit costs in estimate_module have been filled. Each test checks
 * the listed lines, the short-name list, the three total boxes and the cost-per-square-foot box,
 * or the clipboard text and printed document that copy and print produce. Message boxes, the
 * clock, the busy pointer and the printer are fixture doubles under fx->doubles. The answer to a
 * message box must be queued with expect before the action that raises it, and shown records every
 * box in order. The tests cover the load and its recomputation, overflow and failure, deleting by
 * double-click, erasing all, copying, and where the figures are drawn.
 */
#include "tests/support/controls.h"
#include "tests/support/deck_program.h"
#include "tests/support/test_registry.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_module.h"
#include "trellan/totals/totals_window.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cstdlib>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;

namespace {

// What the second group adds when every list and general total is 0.
const QStringList empty_closing_lines = {" ", "Materials total cost (User Defined Materials) \t\t\t\t$",
                                         "Materials total cost (User Defined Labor) \t\t$",
                                         "Materials total cost (General) \t\t\t$\t\t$"};

// Heading line listed above the cover items. The tests expect it while awning_roof_forms_opened is
// nonzero and gone once that count falls to 0, whatever items remain.
const QString cover_heading = QStringLiteral("###############   Awning/Roof listed below #############  ");

// Text of the second box shown when a copy's recomputation fails, after the "Overflow" box.
const QString copy_failure = QStringLiteral("A possible problem when saving to the clipboard. Sorry!");

// Double-clicks the short name in the list as a user does.
void double_click(totals_window& window, const QString& short_name) {
    test_support::double_click_entry(window.short_name_list, short_name);
}

// A slab of 4 yards at 120 and 30 a yard, 800 feet of decking at 1.50 and 0.375 a foot (boards 5.5 inches wide),
// roofing of 4 squares at 90 and 50 a square with tar paper at 0.10 a square foot, one cover window opened, and
// 200 square feet. Material 480 + 1,200 + 360 + 40 = 2,080; labour 120 + 300 + 200 = 620; grand total 2,700.
void price_slab_decking_and_roofing() {
    deck_estimate& e = estimate_module::estimate();
    deck_unit_costs& c = estimate_module::costs();
    // Unit costs. Slab 4 x 120 = 480 material and 4 x 30 = 120 labour; decking 800 x 1.50 = 1,200
    // and 800 x 0.375 = 300; roofing 4 x 90 = 360 and 4 x 50 = 200.
    c.cost2_concrete_per_yard = 120;
    c.cost2_concrete_labor_per_yard = 30;
    c.cost2_decking_wood_per_foot = 1.5;
    c.cost2_decking_labor_per_foot = 0.375;
    c.cost2_roofing_per_square = 90;
    c.cost2_roofing_labor_per_square = 50;
    // Tar paper is priced per square foot: 4 squares are 400 square feet, and 400 x 0.10 = 40
    // material with no labour.
    c.cost2_tar_paper_per_sqft = 0.1f;
    e.slab_concrete_yards = 4;
    e.slab_included = 1;
    e.form_decking_wood_length_feet = 800;
    // The list shows 5.5 inches as "6  inches wide", so the width is rounded for display.
    e.form_decking_board_width_inches = 5.5f;
    e.form_decking_included = 1;
    e.roofing_squares = 4;
    e.roofing_included = 1;
    // A nonzero cover count is what makes cover_heading appear above the roofing lines.
    e.awning_roof_forms_opened = 1;
    // Gives 2,700 / 200 = 13.5, shown as "$14 per sq ft.".
    e.project_name_square_feet = 200;
    e.project_name_project_name = QStringLiteral("Hansen deck");
}

// Cover part of the list: blank, heading, blank, then roofing with labour $200 before cost $360,
// and tar paper with only a cost column.
const QStringList cover_lines = {"  ", cover_heading, "  ", "Roofing       \t\t4  squares \t\t$200\t\t$360",
                                 "Tar paper        \t\t400  square feet \t\t\t\t$40"};

// Each item line puts labour before cost, and amounts of 1,000 or more carry a thousands
// separator.
const QStringList slab_and_decking_lines = {"Concrete Slab\t4 Yards\t\t\t\t$120\t\t$480",
                                            "Decking\t\t\t\t\t\t$300\t\t$1,200",
                                            " Total linear feet:\t800 feet 6  inches wide "};

// Column headings of the clipboard text: 95 spaces before each label, with CRLF line ends as in
// every clipboard line.
const QString headings = QString(95, QLatin1Char(' ')) + QStringLiteral("Labor            Cost\r\n") +
                         QString(95, QLatin1Char(' ')) + QStringLiteral("-------         ------ \r\n");

// Reads the system clipboard. Tests that expect no copy first set it to "before", so that any
// write shows.
QString clipboard_now() {
    return QGuiApplication::clipboard()->text();
}

} // namespace

// Each private slot is one QtTest case. A slot whose name ends in _data supplies the rows for the
// slot of the same name without that suffix.
class TestTotalsWindow : public test_support::TrellanTestCase {
    Q_OBJECT
private slots:
    // The cost-per-square-foot box is hidden while the estimate is empty, so Tab passes it by.
    void tab_runs_through_the_shown_controls() {
        totals_window& w = totals_window::show_it();
        QStringList order;
        // Walks the focus chain from the project name box until it comes back round. It keeps only
        // visible, tab-focusable widgets, so the hidden cost-per-square-foot box drops out.
        QWidget* c = w.project_name_box;
        do {
            if ((c->focusPolicy() & Qt::TabFocus) && c->isVisible()) order << c->objectName();
            c = c->nextInFocusChain();
        } while (c != w.project_name_box);
        test_support::same_tab_order(order, QStringList{"Text5", "totals_box", "List1", "Command2", "Command1", "Text1",
                                                        "Text2", "Text3", "Text4"});
    }

    void an_empty_estimate_shows_the_closing_lines_only() {
        // A fixed date makes the date box text predictable: 1 May 2026 is shown as "Friday, May
        // 01, 2026".
        fx->doubles.clock.date = QDate(2026, 5, 1);
        estimate_module::estimate().project_name_project_name = QStringLiteral("Hansen deck");
        // Sets the busy pointer before the show, so the check below proves that showing the window
        // clears it.
        common::platform::hourglass();
        totals_window& w = totals_window::show_it();
        QVERIFY(!fx->doubles.busy.busy());
        QCOMPARE(w.objectName(), QStringLiteral("total1_deck"));
        QCOMPARE(w.windowTitle(), QStringLiteral("View totals"));
        // The window opens at a fixed 575 x 407, whatever its contents.
        QCOMPARE(w.size(), QSize(575, 407));
        QCOMPARE(w.date_box->text(), QStringLiteral("Friday, May 01, 2026"));
        QCOMPARE(w.project_name_box->text(), QStringLiteral("Hansen deck"));
        QCOMPARE(test_support::list_entries(w.totals_box), empty_closing_lines);
        QCOMPARE(test_support::list_entries(w.short_name_list), QStringList{"Erase all totals"});
        // A total of 0 shows as a bare "$" with no figure.
        QCOMPARE(w.materials_total_box->text(), QStringLiteral("$"));
        QCOMPARE(w.labor_total_box->text(), QStringLiteral("$"));
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$"));
        QVERIFY(!w.per_square_foot_box->isVisible());
        QCOMPARE(w.delete_hint_label->text(), QStringLiteral(" Double click to delete total"));
        QCOMPARE(w.labor_heading->text(), QStringLiteral(" Labor "));
        QCOMPARE(w.cost_heading->text(), QStringLiteral(" Cost"));
        QCOMPARE(w.total_caption_label->text(), QStringLiteral("Total"));
        QCOMPARE(w.exit_button->text(), QStringLiteral("&Exit"));
        QCOMPARE(w.copy_button->text(), QStringLiteral("&Copy"));
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    void view_totals_shows_the_window_and_restores_the_pointer() {
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        // The menu action shows the window and loads it; loaded() is true from then until the
        // window is closed.
        main.menu.totals->trigger();
        QVERIFY(totals_window::loaded());
        QVERIFY(totals_window::get().isVisible());
        QVERIFY(!fx->doubles.busy.busy());
        // Shown again while open: no new load, and the pointer is restored all the same.
        estimate_module::estimate().slab_concrete_yards = 3;
        main.menu.totals->trigger();
        QVERIFY(!fx->doubles.busy.busy());
        QCOMPARE(test_support::list_entries(totals_window::get().short_name_list), QStringList{"Erase all totals"});
    }

    void the_load_recomputes_and_lists_both_groups() {
        price_slab_decking_and_roofing();
        // A stale 5 would list the slab at $5; the load reprices it to 4 x 120 = 480.
        estimate_module::estimate().slab_concrete_cost = 5; // stale: the load reprices it
        totals_window& w = totals_window::show_it();
        // Order of the list: slab and decking lines, then the cover part, then the closing lines.
        QCOMPARE(test_support::list_entries(w.totals_box), slab_and_decking_lines + cover_lines + empty_closing_lines);
        QCOMPARE(test_support::list_entries(w.short_name_list),
                 (QStringList{"Slab", "Decking", "Roofing", "Erase all totals"}));
        QCOMPARE(w.materials_total_box->text(), QStringLiteral("$2,080"));
        QCOMPARE(w.labor_total_box->text(), QStringLiteral("$620"));
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$2,700"));
        QVERIFY(w.per_square_foot_box->isVisible());
        QCOMPARE(w.per_square_foot_box->text(), QStringLiteral("$14 per sq ft.")); // 2,700 / 200 = 13.5
        QCOMPARE(w.project_name_box->text(), QStringLiteral("Hansen deck"));
    }

    // Each row prices only the bolts, so the bolts cost is also the grand total. 12,345 / 200 =
    // 61.725, shown as $62. Zero or negative square feet hide the box. A total of 0 shows "$" and
    // hides the box even with 9 square feet.
    void cost_per_square_foot_box_data() {
        QTest::addColumn<float>("bolts");
        QTest::addColumn<float>("square_feet");
        QTest::addColumn<QString>("grand_total");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("12,345 over 200") << 12345.0f << 200.0f << "$12,345" << true << "$62 per sq ft.";
        QTest::newRow("no square feet") << 900.0f << 0.0f << "$900" << false << "";
        QTest::newRow("negative square feet") << 900.0f << -9.0f << "$900" << false << "";
        QTest::newRow("nothing priced") << 0.0f << 9.0f << "$" << false << "";
    }
    void cost_per_square_foot_box() {
        QFETCH(float, bolts);
        QFETCH(float, square_feet);
        QFETCH(QString, grand_total);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        estimate_module::estimate().form1_bolts_cost = bolts;
        estimate_module::estimate().project_name_square_feet = square_feet;
        totals_window& w = totals_window::show_it();
        QCOMPARE(w.grand_total_box->text(), grand_total);
        QCOMPARE(w.per_square_foot_box->isVisible(), shown);
        // The box's text is compared only when the box is shown; a hidden box's text is not part
        // of the contract.
        if (shown) QCOMPARE(w.per_square_foot_box->text(), text);
    }

    // Square feet close to 0 overflow the cost per square foot, and only that figure: the recomputation stood, so
    // the window lists what its copy and its print give, and tells the overflow as it stands.
    void an_overflowing_cost_per_square_foot_leaves_out_only_that_figure() {
        price_slab_decking_and_roofing();
        // 2,700 / 1e-37 = 2.7e40, above the largest float of about 3.4e38, so only this one
        // division overflows.
        estimate_module::estimate().project_name_square_feet = 1e-37f; // 2,700 / 1e-37 is beyond a single
        // Queued before the show because the "Overflow" box appears during the load.
        fx->doubles.messages.expect(Answer::ok);
        totals_window& w = totals_window::show_it();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Overflow"));
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(fx->doubles.messages.shown[0].buttons, Buttons::ok);
        QCOMPARE(fx->doubles.messages.shown[0].title, QString());
        QCOMPARE(w.materials_total_box->text(), QStringLiteral("$2,080"));
        QCOMPARE(w.labor_total_box->text(), QStringLiteral("$620"));
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$2,700"));
        QVERIFY(!w.per_square_foot_box->isVisible());
        QCOMPARE(test_support::list_entries(w.totals_box), slab_and_decking_lines + cover_lines + empty_closing_lines);
        QCOMPARE(test_support::list_entries(w.short_name_list),
                 (QStringList{"Slab", "Decking", "Roofing", "Erase all totals"}));
        QVERIFY(w.isVisible());
        QVERIFY(!fx->doubles.busy.busy());

        // A copy ends with a confirmation box, which is the second box recorded here.
        fx->doubles.messages.expect(Answer::ok);
        w.copy_button->click();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(fx->doubles.messages.shown[1].text, QStringLiteral("The estimate has been copied to the clipboard."));
        QVERIFY(clipboard_now().contains(QStringLiteral("\r\nDecking\t")));
        // The clipboard ends with the same totals as the window, without dollar signs. Labour 620
        // comes before materials 2,080.
        QVERIFY(clipboard_now().endsWith(
            QStringLiteral("\t\t\t\t\t\tTotals 620\t2,080\r\n\r\n\t\t\t\t\t\tGrand total  2,700")));

        // Printing first asks whether the printer is ready; answering ok lets the document be
        // printed.
        fx->doubles.messages.expect(Answer::ok); // the printer is ready
        fx->program.print_estimate();
        QCOMPARE(fx->doubles.printer.documents.size(), size_t(1));
        QStringList printed;
        // simplified collapses tabs and runs of spaces, so the printed lines can be compared
        // without their layout.
        for (const QString& line : fx->doubles.printer.documents[0].all_text())
            printed << line.simplified();
        QVERIFY(printed.contains(QStringLiteral("Totals $620 $2,080")));
        QVERIFY(printed.contains(QStringLiteral("Grand total $2,700")));
        QVERIFY(!printed.filter(QRegularExpression(QStringLiteral("^Decking"))).isEmpty());
    }

    // A failed recomputation leaves the stored figures as they were; the window must not pass them off as totals.
    void a_failed_recompute_shows_no_stale_totals() {
        deck_estimate& e = estimate_module::estimate();
        // 1e30 yards at 1e30 a yard makes 1e60, past the float range, so the recomputation fails
        // with "Overflow".
        e.slab_concrete_yards = 1e30f;
        estimate_module::costs().cost2_concrete_per_yard = 1e30;
        // Stored figures from an earlier computation. The boxes must come up empty instead of
        // showing 700, 4,300 or 5,000.
        e.slab_concrete_cost = 700;
        e.estimate1_materials_total = 700;
        e.estimate1_grand_total = 5000;
        e.estimate1_labor_total = 4300;
        e.project_name_square_feet = 10;
        fx->doubles.messages.expect(Answer::ok);
        totals_window& w = totals_window::show_it();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Overflow"));
        QCOMPARE(w.materials_total_box->text(), QString());
        QCOMPARE(w.labor_total_box->text(), QString());
        QCOMPARE(w.grand_total_box->text(), QString());
        QVERIFY(!w.per_square_foot_box->isVisible());
        // After a failure the list holds only the window's not_recomputed_text line, and the short
        // names offer only the erase entry.
        QCOMPARE(test_support::list_entries(w.totals_box), QStringList{totals_window::not_recomputed_text});
        QCOMPARE(test_support::list_entries(w.short_name_list), QStringList{"Erase all totals"});
        QVERIFY(!fx->doubles.busy.busy());
        // The way out stays open: erasing lets the next recomputation succeed.
        fx->doubles.messages.expect(Answer::ok);
        // The confirmation is answered ok. No cover heading follows because this estimate's cover
        // count is 0.
        double_click(w, QStringLiteral("Erase all totals"));
        QCOMPARE(test_support::list_entries(w.totals_box), empty_closing_lines);
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$"));
    }

    void double_clicking_a_cover_item_deletes_it_and_counts_the_cover_down() {
        price_slab_decking_and_roofing();
        totals_window& w = totals_window::show_it();
        // Deleting roofing clears its squares, its tar paper cost and its included flag, and
        // counts the cover down from 1 to 0. That drops the whole cover part of the list, heading
        // included.
        double_click(w, QStringLiteral("Roofing"));
        const deck_estimate& e = estimate_module::estimate();
        QCOMPARE(e.roofing_squares, 0.0f);
        QCOMPARE(e.roofing_tar_paper_cost, 0.0f);
        QCOMPARE(e.roofing_included, int16_t(0));
        QCOMPARE(e.slab_included, int16_t(1));
        QCOMPARE(int(e.awning_roof_forms_opened), 0);
        QCOMPARE(test_support::list_entries(w.totals_box), slab_and_decking_lines + empty_closing_lines);
        QCOMPARE(test_support::list_entries(w.short_name_list), (QStringList{"Slab", "Decking", "Erase all totals"}));
        // 2,080 - 360 - 40 = 1,680 material; 620 - 200 = 420 labour; grand total 2,100.
        QCOMPARE(w.materials_total_box->text(), QStringLiteral("$1,680"));
        QCOMPARE(w.labor_total_box->text(), QStringLiteral("$420"));
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$2,100"));
        QCOMPARE(w.per_square_foot_box->text(), QStringLiteral("$11 per sq ft.")); // 2,100 / 200 = 10.5
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    void a_rebuild_hides_a_cost_per_square_foot_that_no_longer_stands() {
        deck_estimate& e = estimate_module::estimate();
        e.form1_bolts_cost = 900;
        e.project_name_square_feet = 9;
        e.slab_concrete_yards = 2;
        e.slab_concrete_cost = 10;
        // Bolts 900 plus the slab repriced at 0, since no concrete cost is set, gives 900 / 9 =
        // 100 a square foot, so the box is shown.
        totals_window& w = totals_window::show_it();
        QVERIFY(w.per_square_foot_box->isVisible());
        e.form1_bolts_cost = 0; // the slab is priced at 0: nothing is left above 0
        // The delete rebuilds the totals from the estimate as it is now, and the bolts have
        // dropped to 0.
        double_click(w, QStringLiteral("Slab"));
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$"));
        QVERIFY(!w.per_square_foot_box->isVisible());
    }

    void erase_all_totals_confirmed() {
        price_slab_decking_and_roofing();
        deck_estimate& e = estimate_module::estimate();
        // Adds 900, making 3,600 / 200 = 18 a square foot, so the box is shown before the erase.
        e.form1_bolts_cost = 900;
        totals_window& w = totals_window::show_it();
        QVERIFY(w.per_square_foot_box->isVisible());
        fx->doubles.messages.expect(Answer::ok);
        double_click(w, QStringLiteral("Erase all totals"));
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const test_support::ShownMessage& box = fx->doubles.messages.shown[0];
        // The confirmation offers OK and Cancel. Only OK, queued above, goes on to erase.
        QCOMPARE(box.text, QStringLiteral("Yes! I want to erase all totals."));
        QCOMPARE(box.title, QStringLiteral("Erase totals"));
        QCOMPARE(box.buttons, Buttons::ok_cancel);
        QCOMPARE(box.icon, Icon::none);
        // The cover count is no part of the estimate: its heading stays.
        const QStringList heading_only = {"  ", cover_heading, "  "};
        QCOMPARE(test_support::list_entries(w.totals_box), heading_only + empty_closing_lines);
        QCOMPARE(test_support::list_entries(w.short_name_list), QStringList{"Erase all totals"});
        QCOMPARE(w.materials_total_box->text(), QStringLiteral("$"));
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$"));
        QVERIFY(!w.per_square_foot_box->isVisible());
        // The erase also clears the project name, leaving a single space in the box.
        QCOMPARE(w.project_name_box->text(), QStringLiteral(" "));
        QCOMPARE(e.slab_concrete_yards, 0.0f);
        QCOMPARE(e.form1_bolts_cost, 0.0f);
        QCOMPARE(e.roofing_included, int16_t(0));
        // The cover count survives the erase while the item fields and flags are zeroed.
        QCOMPARE(int(e.awning_roof_forms_opened), 1);
    }

    void erase_all_totals_cancelled() {
        price_slab_decking_and_roofing();
        totals_window& w = totals_window::show_it();
        const QStringList lines = test_support::list_entries(w.totals_box);
        // Cancel must leave the estimate, the list and the totals exactly as they were loaded.
        fx->doubles.messages.expect(Answer::cancel);
        double_click(w, QStringLiteral("Erase all totals"));
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const deck_estimate& e = estimate_module::estimate();
        QCOMPARE(e.slab_concrete_yards, 4.0f);
        QCOMPARE(e.roofing_included, int16_t(1));
        QCOMPARE(test_support::list_entries(w.totals_box), lines);
        QCOMPARE(test_support::list_entries(w.short_name_list),
                 (QStringList{"Slab", "Decking", "Roofing", "Erase all totals"}));
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$2,700"));
        // The lists are rebuilt with no entry selected: a second Enter asks nothing.
        QVERIFY(w.short_name_list->selectedItems().isEmpty());
    }

    void a_double_click_with_nothing_selected_only_reloads() {
        price_slab_decking_and_roofing();
        totals_window& w = totals_window::show_it();
        // Changed after the load: only a reload shows it.
        estimate_module::estimate().slab_concrete_yards = 5;
        // With no entry selected, delete_chosen_item removes nothing but reloads from the
        // estimate. The slab then shows 5 x 30 = 150 labour and 5 x 120 = 600 cost.
        w.short_name_list->clearSelection();
        w.delete_chosen_item();
        QCOMPARE(estimate_module::estimate().roofing_squares, 4.0f);
        QCOMPARE(test_support::list_entries(w.short_name_list),
                 (QStringList{"Slab", "Decking", "Roofing", "Erase all totals"}));
        QCOMPARE(test_support::list_entries(w.totals_box).first(),
                 QStringLiteral("Concrete Slab\t5 Yards\t\t\t\t$150\t\t$600"));
    }

    void showing_again_keeps_the_lists_and_closing_discards_them() {
        totals_window& w = totals_window::show_it();
        price_slab_decking_and_roofing();
        // While the window is loaded, show_it returns the same window without reloading, so the
        // pricing done after the first show is not listed.
        QCOMPARE(&totals_window::show_it(), &w);
        QCOMPARE(test_support::list_entries(w.short_name_list), QStringList{"Erase all totals"});
        // Exit unloads the window. flush_deleted_windows runs the pending deletion, so the next
        // show_it builds a new window that loads the priced estimate.
        w.exit_button->click();
        QVERIFY(!totals_window::loaded());
        test_support::flush_deleted_windows();
        QCOMPARE(test_support::list_entries(totals_window::show_it().short_name_list),
                 (QStringList{"Slab", "Decking", "Roofing", "Erase all totals"}));
    }

    void copy_puts_the_estimate_on_the_clipboard() {
        fx->doubles.clock.date = QDate(2026, 5, 1);
        deck_estimate& e = estimate_module::estimate();
        estimate_module::costs().cost2_concrete_per_yard = 120;
        estimate_module::costs().cost2_concrete_labor_per_yard = 30;
        e.slab_concrete_yards = 4;
        e.project_name_project_name = QStringLiteral("Hansen deck");
        e.project_name_address = QStringLiteral("7 Pine Rd");
        e.project_name_city = QStringLiteral("Eugene");
        e.project_name_state = QStringLiteral("OR");
        e.project_name_phone = QStringLiteral("541-555-0199");
        e.project_name_fax = QStringLiteral("541-555-0198");
        // The test expects a copy to leave this field at 1, whatever it held before.
        e.shared_grid_row = 57;
        totals_window& w = totals_window::show_it();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        fx->doubles.messages.expect(Answer::ok);
        w.copy_button->click();
        // Layout of the copy: name, date, address, city, state, phone and fax, each after four
        // tabs, then a blank line and the headings. Then come the item lines, a totals line with
        // labour 120 before materials 480, and the grand total 600 with no "$".
        const QString expected = QStringLiteral("\t\t\t\tHansen deck\r\n"
                                                "\t\t\t\tFriday, May 01, 2026\r\n"
                                                "\t\t\t\t7 Pine Rd\r\n"
                                                "\t\t\t\tEugene\r\n"
                                                "\t\t\t\tOR\r\n"
                                                "\t\t\t\t541-555-0199\r\n"
                                                "\t\t\t\t541-555-0198\r\n"
                                                "\r\n") +
                                 headings +
                                 QStringLiteral("Concrete slab\t\t\t4 Yards\t\t\t\t$120\t\t$480\r\n"
                                                "\t\t\t\t\t\tTotals 120\t480\r\n"
                                                "\r\n"
                                                "\t\t\t\t\t\tGrand total  600");
        QCOMPARE(clipboard_now(), expected);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const test_support::ShownMessage& box = fx->doubles.messages.shown[0];
        QCOMPARE(box.text, QStringLiteral("The estimate has been copied to the clipboard."));
        QCOMPARE(box.title, QStringLiteral("Clipboard"));
        QCOMPARE(box.buttons, Buttons::ok);
        QCOMPARE(box.icon, Icon::none);
        QVERIFY(!fx->doubles.busy.busy());
        QCOMPARE(e.shared_grid_row, 1.0f);
        QVERIFY(totals_window::loaded());
        // A second copy gives the same text.
        fx->doubles.messages.expect(Answer::ok);
        w.copy_button->click();
        QCOMPARE(clipboard_now(), expected);
    }

    void copy_prices_afresh_and_takes_the_edited_boxes() {
        fx->doubles.clock.date = QDate(2026, 5, 1);
        price_slab_decking_and_roofing();
        totals_window& w = totals_window::show_it();
        // Raised after the load. The copy reprices: 4 x 200 = 800, so materials become 2,080 - 480
        // + 800 = 2,400 and the grand total 620 + 2,400 = 3,020.
        estimate_module::costs().cost2_concrete_per_yard = 200; // 4 x 200 = 800
        // Edited box texts go into the copy in place of the estimate's. The tab typed here comes
        // out as a space, as the expected start shows.
        w.project_name_box->setText(QStringLiteral("Hansen\tdeck, phase 2"));
        w.date_box->setText(QStringLiteral("first of May"));
        fx->doubles.messages.expect(Answer::ok);
        w.copy_button->click();
        const QString text = clipboard_now();
        QVERIFY(text.startsWith(QStringLiteral("\t\t\t\tHansen deck, phase 2\r\n\t\t\t\tfirst of May\r\n")));
        QVERIFY(text.contains(QStringLiteral("\r\nConcrete slab\t\t\t4 Yards\t\t\t\t$120\t\t$800\r\n")));
        QVERIFY(text.endsWith(QStringLiteral("\t\t\t\t\t\tTotals 620\t2,400\r\n\r\n\t\t\t\t\t\tGrand total  3,020")));
        // The window's own figures stay those of its load.
        QCOMPARE(w.materials_total_box->text(), QStringLiteral("$2,080"));
    }

    void a_failed_recompute_copies_nothing_and_closes_the_window() {
        estimate_module::estimate().slab_concrete_yards = 3;
        totals_window& w = totals_window::show_it();
        // Set after the load, so the copy's own recomputation hits the 1e60 overflow.
        estimate_module::costs().cost2_concrete_per_yard = 1e30;
        estimate_module::estimate().slab_concrete_yards = 1e30f;
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Two answers are queued: one for the "Overflow" box and one for the copy_failure box.
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        w.copy_button->click();
        // The failed copy leaves the clipboard as it was, and the window is closed.
        QCOMPARE(clipboard_now(), QStringLiteral("before"));
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Overflow"));
        QCOMPARE(fx->doubles.messages.shown[1].text, copy_failure);
        QCOMPARE(fx->doubles.messages.shown[1].icon, Icon::critical);
        QCOMPARE(fx->doubles.messages.shown[1].buttons, Buttons::ok);
        QCOMPARE(fx->doubles.messages.shown[1].title, QString());
        QVERIFY(!fx->doubles.busy.busy());
        QVERIFY(!totals_window::loaded());
    }

    // An item line's labour and cost stand under the " Labor " and " Cost" headings, in the face the window
    // resolves: as drawn, each figure starts nearer its own heading than the other one.
    void the_figures_stand_under_their_headings() {
        price_slab_decking_and_roofing();
        totals_window& w = totals_window::show_it();
        QCOMPARE(w.totals_box->item(0)->text(), slab_and_decking_lines[0]);
        const QRect row = w.totals_box->visualItemRect(w.totals_box->item(0));
        // Grabs just the first item's row as drawn in the viewport.
        const QImage drawn = w.totals_box->viewport()->grab(row).toImage();
        // The inked stretches of the row, apart where a gap is wider than two letters: the last two are the figures.
        const int letter = QFontMetrics(w.totals_box->font()).averageCharWidth();
        std::vector<int> starts;
        // Starting far to the left makes the first inked column always begin a stretch.
        int last_ink = -1000;
        for (int x = 0; x < drawn.width(); ++x) {
            bool ink = false;
            for (int y = 0; y < drawn.height() && !ink; ++y)
                ink = qGray(drawn.pixel(x, y)) < 128;
            if (!ink) continue;
            if (x - last_ink > 2 * letter) starts.push_back(x);
            last_ink = x;
        }
        QVERIFY(starts.size() >= 2);
        // Where the text of each heading starts, after its leading blank.
        const QLabel* headings[] = {w.labor_heading, w.cost_heading};
        int heading_starts[2];
        for (int k = 0; k < 2; ++k)
            heading_starts[k] =
                headings[k]->x() + QFontMetrics(headings[k]->font()).horizontalAdvance(QLatin1Char(' '));
        for (int k = 0; k < 2; ++k) {
            // The last two stretches are the labour and cost figures (k = 0 and 1). Their starts
            // are mapped from viewport to window coordinates to compare them with the headings.
            const int at = w.totals_box->viewport()->mapTo(&w, QPoint(starts[starts.size() - 2 + size_t(k)], 0)).x();
            // Each figure must be closer to its own heading than to the other one, which allows
            // some slack either way.
            QVERIFY2(std::abs(at - heading_starts[k]) < std::abs(at - heading_starts[1 - k]),
                     qPrintable(QStringLiteral("\"%1\": the figure starts at %2, nearer %3 than its heading at %4")
                                    .arg(headings[k]->text())
                                    .arg(at)
                                    .arg(heading_starts[1 - k])
                                    .arg(heading_starts[k])));
        }
    }

    // A picture of a filled window, to be looked at: the amounts stand in columns under " Labor " and " Cost".
    void a_filled_window_as_a_picture() {
        price_slab_decking_and_roofing();
        deck_estimate& e = estimate_module::estimate();
        // Adds joists, stairs, piers, rafters, columns and bolts to the priced slab, decking and
        // roofing, so the list runs past 20 lines.
        e.flojoist_one_joists = 14;
        e.flojoist_one_total_feet = 168;
        e.flojoist_one_size_2x8 = 1;
        e.stair_form_stringer_count = 3;
        e.stair_form_stringer_length_feet = 7.25f;
        e.stair_form_tread_boards = 12;
        e.stair_form_width_inches = 36;
        e.stair_form_2x10_chosen = 1;
        e.pier_form_half_sacks = 12.5f;
        e.pier_form_half_sack_cost = 75;
        e.pier_form_pier_count = 6;
        e.rafter_section1_count = 10;
        e.rafter_section1_length = 12;
        e.rafter_section1_wood_feet = 120;
        e.rafter_section1_size_2x6 = 1;
        e.columns_column_count = 4;
        e.columns_column_length_feet = 9;
        e.columns_column_cost_4x4 = 90;
        e.columns_column_feet_4x4 = 36;
        e.form1_bolts_cost = 25;
        e.form1_bolts_labor = 10;
        deck_unit_costs& c = estimate_module::costs();
        c.costform_framing_2x8_wood_per_foot = 1.2f;
        c.costform_framing_2x6_wood_per_foot = 1.5f;
        c.costform_framing_2x10_wood_per_foot = 2.5f;
        c.costform_framing_4x4_wood_per_foot = 2.5f;
        c.costform_framing_labor_per_foot = 0.5f;
        c.costform_stair_labor_per_foot = 2;
        c.cost2_half_sack_each = 6;
        c.cost2_pier_labor_each = 8;
        totals_window& w = totals_window::show_it();
        QVERIFY(w.totals_box->count() > 20);
        // SCREENSHOT_DIR comes from the build. A failed save fails the test, so the picture is
        // always written when the test passes.
        const QString shot = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("total1_deck.png"));
        QVERIFY(w.grab().save(shot));
    }
};

REGISTER_TEST(TestTotalsWindow)

} // namespace TEST_FILE_SCOPE

#include "test_totals_window.moc"
