/*
 * Qt Test cases for the totals window. Each slot writes figures into the estimate and unit costs
 * held by estimate_module, opens the window through totals_window::show_it, and then checks the
 * item lines, the short-name list, the three total boxes and the message boxes recorded by the
 * fixture's doubles. Opening the window recomputes and lists the totals. Double-clicking a short
 * name deletes that item and lists the estimate again; "Erase all totals" asks for confirmation
 * first. Before any step that shows a message box, the test queues that box's answer with
 * messages.expect, in the order the boxes appear.
 */
#include "common/ui/item_list.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/estimate_module.h"
#include "estimator/totals/totals_window.h"
#include "tests/support/controls.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;

namespace {

// The four lines under the items when every subtotal is 0.
const QStringList empty_closing_lines = {" ", "Materials total cost (User defined materials) \t\t\t\t$",
                                         "Materials total cost (User defined labor) \t\t$",
                                         "Materials total cost (General) \t\t\t$\t\t$"};

// Double-clicks the short name in the list as a user does.
void double_click(totals_window& window, const QString& short_name) {
    // Goes through the shared test helper on short_name_list, so the window's own double-click
    // handling runs rather than a direct call to the delete method.
    test_support::double_click_entry(window.short_name_list, short_name);
}

// A priced footing (12 yards, 12 bars of 30 inches, 200 horizontal feet) and stucco (3 yards).
void price_footing_and_stucco() {
    // Fills both the unit costs and the quantities, and sets the included flags, so Footing and
    // Stucco each show up as a listed item. Several tests rely on the sums derived from these
    // figures.
    house_estimate& e = estimate_module::estimate();
    house_unit_costs& c = estimate_module::costs();
    c.cost_concrete_footings_per_yard = 100;
    c.cost_concrete_footings_labor_per_yard = 30;
    c.cost_rebar_footing_per_foot = 0.5;
    c.cost_stucco_per_yard = 150;
    c.cost_stucco_labor_per_yard = 200;
    e.footing_concrete_yards = 12;
    e.footing_vertical_bars = 12;
    e.footing_vertical_bar_length = 30;
    e.footing_horizontal_feet = 200;
    e.footing_included = 1;
    e.stucco_yards = 3;
    e.stucco_included = 1;
}

} // namespace

// Fixture-based test case whose fx gives access to doubles for the clock, the busy pointer and
// message boxes. Every slot starts from the fixture's estimate state, so each test sets only the
// fields it needs.
class TestTotalsWindow : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void an_empty_estimate_shows_the_closing_lines_only() {
        // The clock double fixes the date so the long-date text in date_box can be compared
        // exactly.
        fx->doubles.clock.date = QDate(2010, 3, 2);
        estimate_module::estimate().project_name_project_name = QStringLiteral("Miller house");
        // Sets the busy pointer just before the load, so the next check proves that show_it
        // restores it.
        common::platform::hourglass();
        totals_window& w = totals_window::show_it();
        QVERIFY(!fx->doubles.busy.busy());
        QCOMPARE(w.objectName(), QStringLiteral("total1"));
        QCOMPARE(w.windowTitle(), QStringLiteral("View totals"));
        QCOMPARE(w.size(), QSize(561, 400));
        QCOMPARE(w.date_box->text(), QStringLiteral("Tuesday, March 02, 2010"));
        QCOMPARE(w.project_name_box->text(), QStringLiteral("Miller house"));
        QCOMPARE(test_support::list_entries(w.totals_box), empty_closing_lines);
        QCOMPARE(test_support::list_entries(w.short_name_list), QStringList{"Erase all totals"});
        QCOMPARE(w.materials_total_box->text(), QStringLiteral("$"));
        QCOMPARE(w.labor_total_box->text(), QStringLiteral("$"));
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$"));
        // With nothing priced the grand total is "$", and the per-square-foot box stays hidden.
        QVERIFY(!w.per_square_foot_box->isVisible());
        QCOMPARE(w.exit_button->text(), QStringLiteral("&Exit"));
        QCOMPARE(w.copy_button->text(), QStringLiteral("&Copy"));
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // The cost-per-square-foot box is hidden while the estimate is empty, so Tab passes it by.
    void tab_runs_through_the_shown_controls() {
        totals_window& w = totals_window::show_it();
        QStringList order;
        // Walks the focus chain once around, starting and ending at totals_box, and keeps only the
        // visible widgets that accept Tab focus. The object names are the window's own, such as
        // "Command2" and "List1".
        QWidget* c = w.totals_box;
        do {
            if ((c->focusPolicy() & Qt::TabFocus) && c->isVisible()) order << c->objectName();
            c = c->nextInFocusChain();
        } while (c != w.totals_box);
        test_support::same_tab_order(order, QStringList{"totals_box", "Command2", "List1", "Command1", "Text1", "Text2",
                                                        "Text3", "Text4", "Text5"});
    }

    void view_totals_shows_the_window_and_restores_the_pointer() {
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        // Runs through the menu action, so the main window's handler is tested as well as the
        // totals window.
        main.menu.totals->trigger();
        QVERIFY(totals_window::loaded());
        QVERIFY(totals_window::get().isVisible());
        QVERIFY(!fx->doubles.busy.busy());
        // Shown again while open: no new load, and the pointer is restored all the same.
        estimate_module::estimate().stucco_stucco_cost = 10;
        estimate_module::estimate().stucco_yards = 1;
        // The window is already loaded, so the short-name list still shows only "Erase all totals"
        // even though stucco now has yards and a cost.
        main.menu.totals->trigger();
        QVERIFY(!fx->doubles.busy.busy());
        QCOMPARE(test_support::list_entries(totals_window::get().short_name_list), QStringList{"Erase all totals"});
    }

    void the_load_recomputes_and_lists_the_totals() {
        price_footing_and_stucco();
        house_estimate& e = estimate_module::estimate();
        e.footing_concrete_cost = 5; // stale: the load reprices it
        e.form1_heating_cost = 2000;
        e.form1_heating_labor = 500;
        // The load reprices the footing from yards and unit cost and ignores the stale
        // footing_concrete_cost of 5; the listed $1,200 shows this.
        totals_window& w = totals_window::show_it();
        // Footing 12 x 100 = 1,200 and labour 12 x 30 = 360; rebar (30 x 12 / 12 + 200) x 0.5 = 115;
        // stucco 3 x 150 = 450 and labour 3 x 200 = 600; heating 2,000 and 500.
        QCOMPARE(test_support::list_entries(w.totals_box),
                 (QStringList{"Concrete footings \t12 yards     \t\t\t$360\t\t$1,200",
                              "Rebar (footing)\t12 bars 30 inches long",
                              "Rebar (footing)\t200 horizontal feet   rebar cost\t\t\t$115",
                              "Stucco\t\t3 yards    \t\t\t$600\t\t$450", " ",
                              "Materials total cost (User defined materials) \t\t\t\t$",
                              "Materials total cost (User defined labor) \t\t$",
                              "Materials total cost (General) \t\t\t$500\t\t$2,000"}));
        QCOMPARE(test_support::list_entries(w.short_name_list), (QStringList{"Footing", "Stucco", "Erase all totals"}));
        // Materials are 1,200 + 115 + 450 + 2,000 = 3,765. Labour is 360 + 600 + 500 = 1,460. The
        // grand total is 3,765 + 1,460 = 5,225.
        QCOMPARE(w.materials_total_box->text(), QStringLiteral("$3,765"));
        QCOMPARE(w.labor_total_box->text(), QStringLiteral("$1,460"));
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$5,225"));
    }

    // Heating cost alone sets the grand total. The box shows grand total divided by floor area to
    // two decimals: 900 / 7 = 128.571… shown as 128.57. A zero or negative area hides the box, and
    // so does a grand total of "$".
    void cost_per_square_foot_box_data() {
        QTest::addColumn<float>("heating");
        QTest::addColumn<float>("square_feet");
        QTest::addColumn<QString>("grand_total");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("900 over 9") << 900.0f << 9.0f << "$900" << true << "$100.00 per sq. ft.";
        QTest::newRow("900 over 7") << 900.0f << 7.0f << "$900" << true << "$128.57 per sq. ft.";
        QTest::newRow("no floor area") << 900.0f << 0.0f << "$900" << false << "";
        QTest::newRow("negative floor area") << 900.0f << -9.0f << "$900" << false << "";
        QTest::newRow("nothing priced over 9") << 0.0f << 9.0f << "$" << false << "";
    }
    void cost_per_square_foot_box() {
        QFETCH(float, heating);
        QFETCH(float, square_feet);
        QFETCH(QString, grand_total);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        estimate_module::estimate().form1_heating_cost = heating;
        estimate_module::estimate().project_name_square_feet = square_feet;
        totals_window& w = totals_window::show_it();
        QCOMPARE(w.grand_total_box->text(), grand_total);
        QCOMPARE(w.per_square_foot_box->isVisible(), shown);
        if (shown) QCOMPARE(w.per_square_foot_box->text(), text);
    }

    void an_overflowing_cost_per_square_foot_ends_the_load() {
        estimate_module::estimate().form1_heating_cost = 900;
        // Here 900 / 1e-37 is about 9e39, past the float maximum of about 3.4e38, so the cost per
        // square foot overflows.
        estimate_module::estimate().project_name_square_feet = 1e-37f;
        estimate_module::estimate().stucco_yards = 3;
        fx->doubles.messages.expect(Answer::ok);
        totals_window& w = totals_window::show_it();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Overflow"));
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(fx->doubles.messages.shown[0].buttons, Buttons::ok);
        QCOMPARE(fx->doubles.messages.shown[0].title, QString());
        // The grand total is already filled in, but both lists stay empty, so the 3 stucco yards
        // never get a line. The overflow stops the load at the per-square-foot step.
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$900"));
        QCOMPARE(w.totals_box->count(), 0);
        QCOMPARE(w.short_name_list->count(), 0);
        QVERIFY(w.isVisible());
    }

    void an_overflowing_panel_sum_keeps_the_lines_before_it() {
        house_estimate& e = estimate_module::estimate();
        e.elect_feet_14 = 500;
        e.elect_panel_125_chosen = 1;
        // The panel line adds the panel cost to wire feet times the cost per foot (500 + 40 × 2 =
        // 580 in the label test below). Here that gives 3e38 + 1 × 1e38 = 4e38, which overflows.
        e.elect_panel_125_cost = 3e38f;
        e.elect_panel_100_cost = -3e38f; // keeps the material total itself within range
        e.elect_panel_wire_feet = 1;
        estimate_module::costs().electcost_panel_wire_per_foot = 1e38f;
        e.elect_water_heater_cost = 300;
        fx->doubles.messages.expect(Answer::ok);
        totals_window& w = totals_window::show_it();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Overflow"));
        // Only the #14 wire line, listed before the panel, survives, with empty dollar columns
        // because it has no unit cost. The water heater after it is never listed.
        QCOMPARE(test_support::list_entries(w.totals_box), QStringList{"  #14 wire\t500 feet    \t\t\t$\t\t$"});
        QCOMPARE(test_support::list_entries(w.short_name_list), QStringList{"14 wire"});
    }

    // A failed recomputation leaves the stored figures as they were; the window must not pass them off as totals.
    void a_failed_recompute_shows_no_stale_totals() {
        house_estimate& e = estimate_module::estimate();
        // Footing yards times cost per yard is 1e30 × 1e30 = 1e60, so recomputing the footing
        // overflows before any totals are written.
        e.footing_concrete_yards = 1e30f;
        estimate_module::costs().cost_concrete_footings_per_yard = 1e30f;
        e.footing_concrete_cost = 700;
        e.estimate1_materials_total = 700;
        e.estimate1_grand_total = 5000;
        e.estimate1_labor_total = 4300;
        e.project_name_square_feet = 10;
        fx->doubles.messages.expect(Answer::ok);
        totals_window& w = totals_window::show_it();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Overflow"));
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        // The boxes are blank rather than "$", and the stored 700 / 4,300 / 5,000 do not appear.
        // With 10 square feet the per-square-foot box would otherwise be shown.
        QCOMPARE(w.materials_total_box->text(), QString());
        QCOMPARE(w.labor_total_box->text(), QString());
        QCOMPARE(w.grand_total_box->text(), QString());
        QVERIFY(!w.per_square_foot_box->isVisible());
        QCOMPARE(test_support::list_entries(w.totals_box), QStringList{totals_window::not_recomputed_text});
        QVERIFY(totals_window::not_recomputed_text.contains(QStringLiteral("could not be recomputed")));
        QCOMPARE(test_support::list_entries(w.short_name_list), QStringList{"Erase all totals"});
        QVERIFY(!fx->doubles.busy.busy());
        // The way out stays open: erasing lets the next recomputation succeed.
        fx->doubles.messages.expect(Answer::ok);
        // The Ok queued above confirms the erase, which clears the huge footing figures so the
        // relisting that follows can succeed.
        double_click(w, QStringLiteral("Erase all totals"));
        QCOMPARE(test_support::list_entries(w.totals_box), empty_closing_lines);
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$"));
    }

    // A deletion forgets the stored totals even where the estimate cannot be listed again, so no stale figure
    // outlives it.
    void a_deletion_forgets_the_totals_when_the_relisting_fails() {
        house_estimate& e = estimate_module::estimate();
        // Same overflowing footing as the test above, so both the first load and any relisting
        // fail.
        e.footing_concrete_yards = 1e30f;
        estimate_module::costs().cost_concrete_footings_per_yard = 1e30f;
        e.estimate1_materials_total = 700;
        e.estimate1_grand_total = 5000;
        e.estimate1_labor_total = 4300;
        fx->doubles.messages.expect(Answer::ok);
        totals_window& w = totals_window::show_it();
        // The answers go out in order: Cancel to the erase confirmation, then Ok to the second
        // Overflow box raised by the relisting.
        fx->doubles.messages.expect(Answer::cancel);
        fx->doubles.messages.expect(Answer::ok);
        double_click(w, QStringLiteral("Erase all totals"));
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(3));
        QCOMPARE(fx->doubles.messages.shown[2].text, QStringLiteral("Overflow"));
        // The cancelled erase leaves the footing quantity untouched, yet the three stored totals
        // still read zero afterwards.
        QCOMPARE(e.footing_concrete_yards, 1e30f);
        QCOMPARE(e.estimate1_materials_total, 0.0f);
        QCOMPARE(e.estimate1_grand_total, 0.0f);
        QCOMPARE(e.estimate1_labor_total, 0.0f);
        QCOMPARE(test_support::list_entries(w.totals_box), QStringList{totals_window::not_recomputed_text});
    }

    void double_clicking_a_short_name_deletes_that_item() {
        price_footing_and_stucco();
        totals_window& w = totals_window::show_it();
        QCOMPARE(test_support::list_entries(w.short_name_list), (QStringList{"Footing", "Stucco", "Erase all totals"}));
        // Deleting Footing zeroes its quantities and its included flag, and leaves Stucco alone.
        // The relisting then shows the stucco line followed by the closing lines.
        double_click(w, QStringLiteral("Footing"));
        const house_estimate& e = estimate_module::estimate();
        QCOMPARE(e.footing_concrete_yards, 0.0f);
        QCOMPARE(e.footing_vertical_bars, 0.0f);
        QCOMPARE(e.footing_horizontal_feet, 0.0f);
        QCOMPARE(e.footing_included, int16_t(0));
        QCOMPARE(e.stucco_included, int16_t(1));
        QCOMPARE(test_support::list_entries(w.totals_box),
                 QStringList{"Stucco\t\t3 yards    \t\t\t$600\t\t$450"} + empty_closing_lines);
        QCOMPARE(test_support::list_entries(w.short_name_list), (QStringList{"Stucco", "Erase all totals"}));
        // The rebuilt short-name list has no selection, so a further key press cannot delete a
        // second item by mistake.
        QVERIFY(w.short_name_list->selectedItems().isEmpty());
        QCOMPARE(w.materials_total_box->text(), QStringLiteral("$450"));
        QCOMPARE(w.labor_total_box->text(), QStringLiteral("$600"));
        // Only stucco remains: 450 materials + 600 labour = 1,050.
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$1,050"));
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    void deleting_the_copper_pipe_resums_the_plumbing() {
        house_estimate& e = estimate_module::estimate();
        house_unit_costs& c = estimate_module::costs();
        c.plumcost_copper_0_5in_per_foot = 2;
        c.plumcost_copper_0_5in_labor_per_foot = 1;
        c.plumcost_abs_1_5in_per_foot = 1;
        c.plumcost_abs_1_5in_labor_per_foot = 0.5f;
        e.plumbing_copper_feet = 40;
        e.plumbing_abs_1_5_feet = 80;
        e.plumbing_included = 1;
        totals_window& w = totals_window::show_it();
        // Copper is 40 × 2 = 80 materials and 40 × 1 = 40 labour. ABS is 80 × 1 = 80 and 80 × 0.5
        // = 40. The "Plumbing (all)" line sums these to $160 and $80.
        QCOMPARE(
            test_support::list_entries(w.totals_box).mid(0, 3),
            (QStringList{"Plumbing (all)\t\t\t\t\t$80\t\t$160", "  1.5 inch abs pipe\t80 feet     \t\t\t$40\t\t$80",
                         "  1/2 inch copper pipe \t40 feet     \t\t$40\t\t$80"}));
        // "copper" is the short name of the copper pipe line. Deleting it lowers the plumbing sum
        // to 80 / 40 and leaves a spacer " " where the line was.
        double_click(w, QStringLiteral("copper"));
        QCOMPARE(test_support::list_entries(w.totals_box).mid(0, 3),
                 (QStringList{"Plumbing (all)\t\t\t\t\t$40\t\t$80", "  1.5 inch abs pipe\t80 feet     \t\t\t$40\t\t$80",
                              " "}));
        QCOMPARE(test_support::list_entries(w.short_name_list),
                 (QStringList{"Plumbing (all)", "1 abs", "Erase all totals"}));
        // Deleting one pipe keeps plumbing included, because the ABS pipe is still priced; the
        // grand total is 80 + 40 = 120.
        QCOMPARE(e.plumbing_included, int16_t(1));
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$120"));
    }

    void erase_all_totals_confirmed() {
        price_footing_and_stucco();
        house_estimate& e = estimate_module::estimate();
        e.form1_heating_cost = 900;
        e.project_name_square_feet = 10;
        e.project_name_project_name = QStringLiteral("Miller house");
        totals_window& w = totals_window::show_it();
        // The box is visible beforehand, with 10 square feet and a priced estimate, so hiding it
        // afterwards is caused by the erase.
        QVERIFY(w.per_square_foot_box->isVisible());
        fx->doubles.messages.expect(Answer::ok);
        double_click(w, QStringLiteral("Erase all totals"));
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const test_support::ShownMessage& box = fx->doubles.messages.shown[0];
        QCOMPARE(box.text, QStringLiteral("Yes! I want to erase all totals."));
        QCOMPARE(box.title, QStringLiteral("Erase totals"));
        QCOMPARE(box.buttons, Buttons::ok_cancel);
        QCOMPARE(box.icon, Icon::none);
        QCOMPARE(test_support::list_entries(w.totals_box), empty_closing_lines);
        QCOMPARE(test_support::list_entries(w.short_name_list), QStringList{"Erase all totals"});
        QCOMPARE(w.materials_total_box->text(), QStringLiteral("$"));
        QCOMPARE(w.labor_total_box->text(), QStringLiteral("$"));
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$"));
        QVERIFY(!w.per_square_foot_box->isVisible());
        // Erasing also blanks the project name, to a single space.
        QCOMPARE(w.project_name_box->text(), QStringLiteral(" "));
        QCOMPARE(e.footing_concrete_yards, 0.0f);
        QCOMPARE(e.form1_heating_cost, 0.0f);
        QCOMPARE(e.stucco_included, int16_t(0));
    }

    void erase_all_totals_cancelled() {
        price_footing_and_stucco();
        totals_window& w = totals_window::show_it();
        const QStringList lines = test_support::list_entries(w.totals_box);
        fx->doubles.messages.expect(Answer::cancel);
        double_click(w, QStringLiteral("Erase all totals"));
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const house_estimate& e = estimate_module::estimate();
        QCOMPARE(e.footing_concrete_yards, 12.0f);
        QCOMPARE(e.footing_included, int16_t(1));
        QCOMPARE(e.stucco_yards, 3.0f);
        QCOMPARE(test_support::list_entries(w.totals_box), lines);
        QCOMPARE(test_support::list_entries(w.short_name_list), (QStringList{"Footing", "Stucco", "Erase all totals"}));
        // Nothing changes on Cancel: materials 1,200 + 115 + 450 = 1,765 and labour 360 + 600 =
        // 960 give 2,725.
        QCOMPARE(w.grand_total_box->text(), QStringLiteral("$2,725"));
        // The lists are rebuilt with no entry selected: a second Enter asks nothing.
        QVERIFY(w.short_name_list->selectedItems().isEmpty());
    }

    void a_double_click_with_nothing_selected_only_reloads() {
        price_footing_and_stucco();
        totals_window& w = totals_window::show_it();
        // Changed after the load: only a reload shows it.
        estimate_module::estimate().stucco_yards = 4;
        w.short_name_list->clearSelection();
        w.delete_chosen_item();
        QCOMPARE(estimate_module::estimate().footing_concrete_yards, 12.0f);
        QCOMPARE(test_support::list_entries(w.short_name_list), (QStringList{"Footing", "Stucco", "Erase all totals"}));
        QCOMPARE(test_support::list_entries(w.totals_box).at(3),
                 QStringLiteral("Stucco\t\t4 yards    \t\t\t$800\t\t$600"));
    }

    // A panel wire size typed far longer than a label's room: the line's pieces move on, each to the first free
    // place after the one before it, none over another, and the list scrolls to the last.
    void a_label_past_its_columns_pushes_the_pieces_on() {
        house_estimate& e = estimate_module::estimate();
        e.elect_panel_100_chosen = 1;
        e.elect_panel_100_cost = 500;
        e.elect_panel_wire_feet = 40;
        // 90 characters of 'W' make the label far wider than its tab column.
        e.elect_panel_wire_size = QString(90, QLatin1Char('W'));
        estimate_module::costs().electcost_panel_wire_per_foot = 2;
        totals_window& w = totals_window::show_it();
        QCOMPARE(w.totals_box->item(0)->text(), QStringLiteral("  #") + e.elect_panel_wire_size +
                                                    QStringLiteral(" wire   \t40 feet\t100 amp panel\t\t$\t\t$580"));
        const auto* delegate = dynamic_cast<const common::ui::item_lines_delegate*>(w.totals_box->itemDelegate());
        QVERIFY(delegate);
        // drawn_pieces gives the text and rectangle of each tab-separated piece as the delegate
        // places it; this line has four pieces.
        const auto pieces = delegate->drawn_pieces(w.totals_box->model()->index(0, 0));
        QCOMPARE(pieces.size(), size_t(4));
        for (size_t k = 1; k < pieces.size(); ++k)
            QVERIFY2(pieces[k].rect.left() > pieces[k - 1].rect.right(), qPrintable(pieces[k].text));
        // The furthest point the list can show is the viewport width plus the horizontal scroll
        // range. The last piece must end within it.
        const int reach = w.totals_box->viewport()->width() + w.totals_box->horizontalScrollBar()->maximum();
        QVERIFY(pieces.back().rect.right() <= reach);
    }

    void showing_again_keeps_the_lists_and_closing_discards_them() {
        totals_window& w = totals_window::show_it();
        price_footing_and_stucco();
        // A second show_it returns the same window and does not reload, so the prices set after
        // the first load are not listed yet.
        QCOMPARE(&totals_window::show_it(), &w);
        QCOMPARE(test_support::list_entries(w.short_name_list), QStringList{"Erase all totals"});
        w.exit_button->click();
        QVERIFY(!totals_window::loaded());
        // Runs the window's deferred deletion, so the next show_it builds and loads a new window
        // that lists Footing and Stucco.
        test_support::flush_deleted_windows();
        QCOMPARE(test_support::list_entries(totals_window::show_it().short_name_list),
                 (QStringList{"Footing", "Stucco", "Erase all totals"}));
    }
};

// Adds the class to the shared test registry, so the test runner can find it without the file
// having its own main.
REGISTER_TEST(TestTotalsWindow)

} // namespace TEST_FILE_SCOPE

#include "test_totals_window.moc"
