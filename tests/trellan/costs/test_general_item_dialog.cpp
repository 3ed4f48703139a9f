/*
 * Tests the item dialog that opens from the main window's materials list, and what each list entry
 * does to the estimate. A table maps each of the sixteen item names to its unit word and to three
 * member pointers into deck_estimate, so data rows can check that the dialog shows and stores
 * exactly that item's fields. Each test starts the window with the sample cost file, seeds the
 * live estimate, acts through choose_materials_entry or a real mouse click, then clicks Done or
 * closes the dialog. difference_from compares the whole estimate with an expected copy, so a write
 * into any other field also fails. shown_windows swaps the two user list openers for recorders and
 * puts the previous map back when it goes out of scope.
 */
#include "common/model_hooks.h"
#include "common/openers.h"
#include "tests/support/controls.h"
#include "tests/support/deck_program.h"
#include "tests/support/record_checks.h"
#include "tests/support/test_registry.h"
#include "trellan/costs/general_item_dialog.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_module.h"
#include "trellan/model/general_items.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <iterator>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using common::openers;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;

using Field = float deck_estimate::*;

namespace {

// The sixteen items as the list and the dialog show them, with the fields each one stores into; each is found in the
// list by its name.
struct item_row {
    // The name is the lookup key for general_item_entry and the QTest row name, and it must match
    // the list text before the tab.
    const char* name;
    const char* unit;
    // Member pointers let one table row address its own float in any deck_estimate; they are read
    // and written with .* on the live or expected record.
    Field cost, labor, qty;
};
using E = deck_estimate;
// The order matters: give_every_item_numbers numbers items by position, so moving a row changes
// the 100 + n values the tests expect.
const item_row items[] = {
    {"Joist hangers", "Total number", &E::form1_joist_hangers_cost, &E::form1_joist_hangers_labor,
     &E::form1_joist_hangers_qty},
    {"Metal post brackets", "Total number", &E::form1_metal_post_brackets_cost, &E::form1_metal_post_brackets_labor,
     &E::form1_metal_post_brackets_qty},
    {"Nails", "Total Lbs.", &E::form1_nails_cost, &E::form1_nails_labor, &E::form1_nails_qty},
    {"Screws", "Total Lbs.", &E::form1_screws_cost, &E::form1_screws_labor, &E::form1_screws_qty},
    {"Bolts", "Total number", &E::form1_bolts_cost, &E::form1_bolts_labor, &E::form1_bolts_qty},
    {"Misc. hardware", "Total number", &E::form1_misc_hardware_cost, &E::form1_misc_hardware_labor,
     &E::form1_misc_hardware_qty},
    {"Paint", "Total gallons", &E::form1_paint_cost, &E::form1_paint_labor, &E::form1_paint_qty},
    {"Stain", "Total gallons", &E::form1_stain_cost, &E::form1_stain_labor, &E::form1_stain_qty},
    {"Deck sealer", "Total gallons", &E::form1_deck_sealer_cost, &E::form1_deck_sealer_labor,
     &E::form1_deck_sealer_qty},
    {"Labor (digging)", "Total hours", &E::form1_labor_digging_cost, &E::form1_labor_digging_labor,
     &E::form1_labor_digging_qty},
    {"Labor (misc.)", "Total hours", &E::form1_labor_misc_cost, &E::form1_labor_misc_labor, &E::form1_labor_misc_qty},
    {"Labor (layout)", "Total hours", &E::form1_labor_layout_cost, &E::form1_labor_layout_labor,
     &E::form1_labor_layout_qty},
    {"Store bought piers", "Total number", &E::form1_store_bought_piers_cost, &E::form1_store_bought_piers_labor,
     &E::form1_store_bought_piers_qty},
    {"Blueprints", "Total hours", &E::form1_blueprints_cost, &E::form1_blueprints_labor, &E::form1_blueprints_qty},
    {"Building permit", "Permit number", &E::form1_building_permit_cost, &E::form1_building_permit_labor,
     &E::form1_building_permit_qty},
    {"Facia wood", "Total feet", &E::form1_facia_wood_cost, &E::form1_facia_wood_labor, &E::form1_facia_wood_qty},
};

// Every item holds numbers of its own: cost 100 + n, labour 10 + n, quantity n for the n-th item of the table.
void give_every_item_numbers(deck_estimate& e) {
    // Example: Nails is third, so n = 3 and it gets cost 103, labour 13 and quantity 3, which
    // choosing_another_item_refills_the_dialog expects to see.
    for (size_t k = 0; k < std::size(items); ++k) {
        const int n = int(k) + 1;
        e.*items[k].cost = float(100 + n);
        e.*items[k].labor = float(10 + n);
        e.*items[k].qty = float(n);
    }
}

// The windows the list opens besides the item dialog, each stood in for by a recorder of its name.
class shown_windows {
public:
    // The member initializer copies the current show map before the loop overrides the two names,
    // so the destructor can restore it.
    explicit shown_windows(const test_support::Doubles& doubles) : installed_(openers().show) {
        for (const QString& name : {QStringLiteral("Materails_deck"), QStringLiteral("labor_mat")})
            openers().show[name] = [this, name, &doubles] {
                shown << name;
                busy_while_showing = doubles.busy.busy();
            };
    }
    // Assigning the whole saved map also undoes any other change made to openers().show since
    // construction.
    ~shown_windows() { openers().show = installed_; }
    // The lambdas capture this, so the recorder has to stay at one address; copying is forbidden.
    shown_windows(const shown_windows&) = delete;
    shown_windows& operator=(const shown_windows&) = delete;
    QStringList shown;
    bool busy_while_showing = false;

private:
    std::map<QString, std::function<void()>> installed_;
};

} // namespace

// Each test reaches the dialog only through the main window, and it reads and writes the single
// live estimate from estimate_module.
class TestDeckGeneralItemDialog : public test_support::TrellanTestCase {
    Q_OBJECT

    main_window& started() {
        // The sample cost file is chosen before show_it, so every test starts the window from the
        // same costs.
        fx->use_sample_cost_file();
        return main_window::show_it();
    }
    // The first difference between the estimate now and the one expected, empty when there is none.
    QString difference_from(const deck_estimate& expected) {
        // wanted pairs the expected estimate with the live costs, so only the estimate part can
        // report a difference.
        const test_support::records_copy live = fx->program.copy_records();
        const test_support::records_copy wanted{std::make_shared<const deck_estimate>(expected), live.costs};
        return test_support::first_estimate_difference(fx->program, wanted, live);
    }

private slots:
    // Checks a fixed, centred, bold window with named boxes, and that Return moves focus along
    // name, cost, labour, quantity and Done.
    void window_shape_and_enter_chain() {
        main_window& window = started();
        window.choose_materials_entry(general_item_entry("Joist hangers"));
        general_item_dialog& dialog = general_item_dialog::get();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.objectName(), QStringLiteral("form1"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Materials"));
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(dialog.size(), QSize(198, 184)); // 2970 x 2760 twips
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(dialog.font().bold());
        QCOMPARE(dialog.name_box->font().pointSizeF(), 9.75);
        QCOMPARE(dialog.cost_label->text(), QStringLiteral(" Total cost $"));
        QCOMPARE(dialog.labor_label->text(), QStringLiteral(" Labor total $"));
        QCOMPARE(dialog.done_button->text(), QStringLiteral("&Done"));
        // The box exists with its caption but is never shown inside the dialog.
        QVERIFY(!dialog.hidden_box->isVisibleTo(&dialog));
        QCOMPARE(dialog.hidden_box->text(), QStringLiteral(" User input"));
        // Each box must also be the child found under its own object name.
        const std::pair<QLineEdit*, const char*> boxes[] = {{dialog.name_box, "Text1"},
                                                            {dialog.cost_box, "partstext"},
                                                            {dialog.labor_box, "Text2"},
                                                            {dialog.quantity_box, "Text3"}};
        for (const auto& [box, name] : boxes)
            QCOMPARE(test_support::find_control<QLineEdit>(dialog, QString::fromLatin1(name)), box);
        QCOMPARE(dialog.name_box->focusPolicy(), Qt::ClickFocus);
        // off is the distance from the frame's centre to the centre of the available screen; a
        // tolerance of 2 allows for rounding.
        const QPoint off = dialog.frameGeometry().center() - dialog.screen()->availableGeometry().center();
        QVERIFY2(off.manhattanLength() <= 2, qPrintable(QStringLiteral("%1 pixels off").arg(off.manhattanLength())));

        dialog.activateWindow();
        QVERIFY(test_support::wait_until_active(&dialog));
        QTRY_VERIFY(dialog.cost_box->hasFocus()); // the name box is no tab stop
        const QList<QWidget*> chain = {dialog.name_box, dialog.cost_box, dialog.labor_box, dialog.quantity_box,
                                       dialog.done_button};
        // The name box only takes focus on a click, so it is focused by hand to start the chain.
        dialog.name_box->setFocus();
        // k starts at 1: Return goes to the previous widget and focus is checked on the next, so
        // the last press lands on Done.
        for (qsizetype k = 1; k < chain.size(); ++k) {
            QTest::keyClick(chain[k - 1], Qt::Key_Return);
            QVERIFY2(chain[k]->hasFocus(), qPrintable(chain[k]->objectName()));
        }
    }

    // Each item: its name and unit word, its numbers shown, and the typed numbers stored into its own three fields.
    void each_item_shows_and_stores_its_own_fields_data() {
        // There is one row per table item, named after the item, with n counted from 1 to match
        // give_every_item_numbers.
        QTest::addColumn<int>("n"); // in the table
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Field>("cost");
        QTest::addColumn<Field>("labor");
        QTest::addColumn<Field>("qty");
        for (size_t k = 0; k < std::size(items); ++k)
            QTest::newRow(items[k].name) << int(k) + 1 << QString::fromLatin1(items[k].name)
                                         << QString::fromLatin1(items[k].unit) << items[k].cost << items[k].labor
                                         << items[k].qty;
    }
    void each_item_shows_and_stores_its_own_fields() {
        QFETCH(int, n);
        QFETCH(QString, name);
        QFETCH(QString, unit);
        QFETCH(Field, cost);
        QFETCH(Field, labor);
        QFETCH(Field, qty);
        main_window& window = started();
        deck_estimate& e = estimate_module::estimate();
        give_every_item_numbers(e);
        deck_estimate expected = e;
        // general_item_entry takes a C string, hence qPrintable; a negative result means the name
        // is not in the list.
        const int entry = general_item_entry(qPrintable(name));
        QVERIFY(entry >= 0);
        window.choose_materials_entry(entry);
        // The code is the entry index plus one; for example, the first item sits at entry 2 and
        // gets code 3, as list_click_codes also shows.
        QCOMPARE(e.menu1_material_item_code, double(entry + 1));
        general_item_dialog& dialog = general_item_dialog::get();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.name_box->text(), name);
        QCOMPARE(dialog.unit_label->text(), unit);
        QVERIFY(dialog.quantity_box->isVisibleTo(&dialog));
        QCOMPARE(dialog.cost_box->text(), QString::number(100 + n));
        QCOMPARE(dialog.labor_box->text(), QString::number(10 + n));
        QCOMPARE(dialog.quantity_box->text(), QString::number(n));

        // The test expects a grouping comma, trailing words and a decimal to read back as 1250.25,
        // 340 and 12.5.
        dialog.cost_box->setText(QStringLiteral("1,250.25"));
        dialog.labor_box->setText(QStringLiteral("340 dollars"));
        dialog.quantity_box->setText(QStringLiteral("12.5"));
        dialog.done_button->click();
        // Done also unloads the dialog, so the next get() builds it anew.
        QVERIFY(!general_item_dialog::loaded());
        expected.menu1_material_item_code = entry + 1;
        // Only the code and this item's three fields may differ; any other change shows up in the
        // difference string.
        expected.*cost = 1250.25f;
        expected.*labor = 340;
        expected.*qty = 12.5f;
        QCOMPARE(difference_from(expected), QString());
        QVERIFY(window.materials_box->item(entry)->text().startsWith(name + QLatin1Char('\t')));
        // The list line ends with a tab and the cost in whole dollars with grouping, so 1250.25
        // shows as $1,250.
        QVERIFY(window.materials_box->item(entry)->text().endsWith(QStringLiteral("\t$1,250")));
    }

    // Each box shows its own number (a 0 as an empty box), and "&Done" without a change keeps every number.
    void each_box_shows_its_own_value_data() {
        QTest::addColumn<float>("cost");
        QTest::addColumn<float>("labor");
        QTest::addColumn<float>("qty");
        QTest::addColumn<QStringList>("shown");
        // In each row a zero is shown as an empty box, and the shown text keeps at most seven
        // significant digits.
        QTest::newRow("all three") << 100.0f << 25.0f << 3.0f << QStringList{"100", "25", "3"};
        QTest::newRow("no cost yet") << 0.0f << 25.0f << 3.0f << QStringList{"", "25", "3"};
        QTest::newRow("decimals, no labour") << 12.5f << 0.0f << 40.0f << QStringList{"12.5", "", "40"};
        QTest::newRow("a credit") << -40.0f << 0.0f << 2.0f << QStringList{"-40", "", "2"};
        QTest::newRow("nothing") << 0.0f << 0.0f << 0.0f << QStringList{"", "", ""};
        // 1234.5678 shows as 1234.568 and 1e6 as 1000000, with no exponent.
        QTest::newRow("more digits than shown")
            << 1234.5678f << 0.125f << 1e6f << QStringList{"1234.568", "0.125", "1000000"};
    }
    void each_box_shows_its_own_value() {
        QFETCH(float, cost);
        QFETCH(float, labor);
        QFETCH(float, qty);
        QFETCH(QStringList, shown);
        main_window& window = started();
        deck_estimate& e = estimate_module::estimate();
        e.form1_stain_cost = cost;
        e.form1_stain_labor = labor;
        e.form1_stain_qty = qty;
        window.choose_materials_entry(general_item_entry("Stain"));
        general_item_dialog& dialog = general_item_dialog::get();
        // The extra parentheses keep the commas of the brace list from splitting the macro
        // arguments.
        QCOMPARE((QStringList{dialog.cost_box->text(), dialog.labor_box->text(), dialog.quantity_box->text()}), shown);
        dialog.done_button->click();
        // Compared as doubles: every digit kept, not only the seven shown.
        QCOMPARE(double(e.form1_stain_cost), double(cost));
        QCOMPARE(double(e.form1_stain_labor), double(labor));
        QCOMPARE(double(e.form1_stain_qty), double(qty));
    }

    // Each box is read by its leading number: 12 followed by letters gives 12, an empty box gives
    // 0, and letters only give 0.
    void boxes_are_read_by_their_leading_number() {
        main_window& window = started();
        deck_estimate& e = estimate_module::estimate();
        e.form1_bolts_cost = 100;
        e.form1_bolts_labor = 25;
        e.form1_bolts_qty = 3;
        window.choose_materials_entry(general_item_entry("Bolts"));
        general_item_dialog& dialog = general_item_dialog::get();
        // The text is set directly, so no key handling or validator takes part.
        dialog.cost_box->setText(QStringLiteral("12 followed by letters"));
        dialog.labor_box->setText(QString());
        dialog.quantity_box->setText(QStringLiteral("abc"));
        dialog.done_button->click();
        QCOMPARE(e.form1_bolts_cost, 12.0f);
        QCOMPARE(e.form1_bolts_labor, 0.0f);
        QCOMPARE(e.form1_bolts_qty, 0.0f);
    }

    // Another item chosen while the dialog is open shows that item's numbers; "&Done" stores into the item shown,
    // also after a user list was chosen meanwhile.
    void choosing_another_item_refills_the_dialog() {
        main_window& window = started();
        deck_estimate& e = estimate_module::estimate();
        give_every_item_numbers(e);
        const deck_estimate before = e;
        window.choose_materials_entry(general_item_entry("Joist hangers"));
        general_item_dialog& dialog = general_item_dialog::get();
        // This 999 for Joist hangers is dropped when Nails is chosen, because the expected record
        // keeps Joist hangers at its seeded 101.
        dialog.cost_box->setText(QStringLiteral("999"));
        window.choose_materials_entry(general_item_entry("Nails"));
        // The same dialog object is reused and refilled rather than opened a second time.
        QCOMPARE(&general_item_dialog::get(), &dialog);
        QCOMPARE(dialog.name_box->text(), QStringLiteral("Nails"));
        QCOMPARE(dialog.unit_label->text(), QStringLiteral("Total Lbs."));
        QCOMPARE(dialog.cost_box->text(), QStringLiteral("103"));
        QCOMPARE(dialog.labor_box->text(), QStringLiteral("13"));
        QCOMPARE(dialog.quantity_box->text(), QStringLiteral("3"));
        dialog.labor_box->setText(QStringLiteral("55"));
        {
            // The recorder sits in an inner scope so the real openers are back before Done is
            // clicked.
            shown_windows recorder(fx->doubles);
            // Entry 1 is the user labour list: it sets code 2 and shows labor_mat while the item
            // dialog stays open.
            window.choose_materials_entry(1);
            QCOMPARE(recorder.shown, QStringList{QStringLiteral("labor_mat")});
        }
        // The code now points at the user list, yet Done below still stores the 55 into Nails'
        // labour.
        QCOMPARE(e.menu1_material_item_code, 2.0);
        dialog.done_button->click();
        deck_estimate expected = before;
        expected.menu1_material_item_code = 2;
        expected.form1_nails_labor = 55;
        QCOMPARE(difference_from(expected), QString());
    }

    // The record changes under the open dialog: the boxes the user left alone show it as it now is and "&Done"
    // writes nothing stale back; what the user typed stays and is stored.
    void open_dialog_follows_the_record_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("cost_shown");
        QTest::addColumn<QString>("labor_shown");
        QTest::addColumn<float>("cost");
        QTest::addColumn<float>("labor");
        // A new project and erasing both leave zero cost and labour, shown as empty boxes; the
        // replaced estimate brings 7000 and 900.5.
        QTest::newRow("new project") << "new"
                                     << ""
                                     << "" << 0.0f << 0.0f;
        QTest::newRow("estimate replaced") << "replaced"
                                           << "7000"
                                           << "900.5" << 7000.0f << 900.5f;
        QTest::newRow("all materials erased") << "erase"
                                              << ""
                                              << "" << 0.0f << 0.0f;
    }
    // Every case keeps the typed quantity 8, while cost and labour follow the record.
    void open_dialog_follows_the_record() {
        QFETCH(QString, change);
        QFETCH(QString, cost_shown);
        QFETCH(QString, labor_shown);
        QFETCH(float, cost);
        QFETCH(float, labor);
        main_window& window = started();
        deck_estimate& e = estimate_module::estimate();
        e.form1_store_bought_piers_cost = 450;
        e.form1_store_bought_piers_labor = 120;
        e.form1_store_bought_piers_qty = 6;
        window.choose_materials_entry(general_item_entry("Store bought piers"));
        general_item_dialog& dialog = general_item_dialog::get();
        // This is the user's only edit, so the test can tell a kept typed value apart from a
        // refreshed one.
        dialog.quantity_box->setText(QStringLiteral("8"));
        if (change == QStringLiteral("new")) {
            // A new project may raise message boxes, so every box is answered and an OK is
            // expected.
            fx->doubles.messages.answer_every_box();
            fx->doubles.messages.expect(Answer::ok);
            window.menu.new_project->trigger();
            test_support::let_the_program_wait();
        } else if (change == QStringLiteral("replaced")) {
            // What an opened estimate does to the record and the windows.
            deck_estimate other;
            other.form1_store_bought_piers_cost = 7000;
            other.form1_store_bought_piers_labor = 900.5f;
            other.form1_store_bought_piers_qty = 2;
            e = other;
            // The hook announces the replaced record the way opening an estimate would, so open
            // windows can show the new numbers.
            common::hooks().estimate_replaced();
            test_support::let_the_program_wait();
        } else {
            fx->doubles.messages.expect(Answer::ok);
            // The user's click on the erasing entry.
            QListWidgetItem* erasing = window.materials_box->item(erase_materials_entry());
            window.materials_box->scrollToItem(erasing);
            // A real mouse click runs the list widget's own click path rather than calling
            // choose_materials_entry directly.
            QTest::mouseClick(window.materials_box->viewport(), Qt::LeftButton, {},
                              window.materials_box->visualItemRect(erasing).center());
            test_support::let_the_program_wait();
        }
        QCOMPARE(&general_item_dialog::get(), &dialog);
        QCOMPARE(dialog.cost_box->text(), cost_shown);
        QCOMPARE(dialog.labor_box->text(), labor_shown);
        QCOMPARE(dialog.quantity_box->text(), QStringLiteral("8"));
        dialog.done_button->click();
        // Done stores the record's current cost and labour, not the values shown when the dialog
        // opened, along with the typed 8.
        QCOMPARE(e.form1_store_bought_piers_cost, cost);
        QCOMPARE(e.form1_store_bought_piers_labor, labor);
        QCOMPARE(e.form1_store_bought_piers_qty, 8.0f);
    }

    // Closing with the close box unloads the dialog and leaves the unseeded blueprints cost at 0
    // despite the typed 75.
    void close_box_stores_nothing() {
        main_window& window = started();
        window.choose_materials_entry(general_item_entry("Blueprints"));
        general_item_dialog::get().cost_box->setText(QStringLiteral("75"));
        general_item_dialog::get().close();
        QVERIFY(!general_item_dialog::loaded());
        QCOMPARE(estimate_module::estimate().form1_blueprints_cost, 0.0f);
    }

    // OK zeroes every cost and labour and the facia wood's quantity only; Cancel changes nothing. Either way the
    // list is rebuilt without a selection.
    void erase_all_materials_data() {
        // OK erases and Cancel keeps; both rows go through the same checks on the message box and
        // the rebuilt list.
        QTest::addColumn<Answer>("answer");
        QTest::newRow("OK") << Answer::ok;
        QTest::newRow("Cancel") << Answer::cancel;
    }
    void erase_all_materials() {
        QFETCH(Answer, answer);
        main_window& window = started();
        deck_estimate& e = estimate_module::estimate();
        give_every_item_numbers(e);
        // A user row cost and a materials_items text are seeded so the expected copy shows that
        // erasing leaves them alone.
        e.user_rows[0].cost = 55;
        e.materials_items[0][0] = QStringLiteral("kept");
        // The list is rebuilt here so it already shows the seeded numbers before the erase.
        estimate_module::fill_materials_list();
        deck_estimate expected = e;
        if (answer == Answer::ok) {
            for (const item_row& item : items) {
                expected.*item.cost = 0;
                expected.*item.labor = 0;
            }
            // Facia wood is the only quantity zeroed; every other item keeps its quantity n.
            expected.form1_facia_wood_qty = 0;
        }
        // The erasing entry is selected first, so the check below shows that the rebuild clears
        // the selection.
        window.materials_box->setCurrentRow(erase_materials_entry());
        fx->doubles.messages.expect(answer);
        window.choose_materials_entry(erase_materials_entry());
        // Exactly one message box must be shown, whichever answer it gets.
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const auto& box = fx->doubles.messages.shown[0];
        QCOMPARE(box.text, QStringLiteral("Yes! I want to erase all materials. "));
        QCOMPARE(box.title, QStringLiteral("Erase materials"));
        QCOMPARE(box.buttons, Buttons::ok_cancel);
        QCOMPARE(box.icon, Icon::none);
        QCOMPARE(difference_from(expected), QString());
        // The erasing entry is the last one in the list, so the count is its index plus one.
        QCOMPARE(window.materials_box->count(), erase_materials_entry() + 1);
        QVERIFY(window.materials_box->selectedItems().isEmpty());
        // Joist hangers is item 1: after OK its zero cost shows as a bare $, after Cancel it keeps
        // $101.
        QCOMPARE(window.materials_box->item(general_item_entry("Joist hangers"))->text(),
                 answer == Answer::ok ? QStringLiteral("Joist hangers\t\t$") : QStringLiteral("Joist hangers\t\t$101"));
    }

    // What each entry of the list sets and opens; the hourglass only while a list window is shown.
    void list_click_codes_data() {
        // Entries 0 and 1 open the two user lists with codes 1 and 2, items get their entry plus
        // one, and out-of-range entries keep the preset 7.
        QTest::addColumn<int>("entry");
        QTest::addColumn<double>("code");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("busy");
        QTest::newRow("User Defined Materials") << 0 << 1.0 << "Materails_deck" << true;
        QTest::newRow("User Defined Labor") << 1 << 2.0 << "labor_mat" << true;
        const int erasing = erase_materials_entry();
        QTest::newRow("first item") << 2 << 3.0 << "form1" << false;
        // The last item sits just before the erasing entry, so its code equals the erasing index.
        QTest::newRow("last item") << erasing - 1 << double(erasing) << "form1" << false;
        QTest::newRow("no entry") << -1 << 7.0 << "" << false;
        QTest::newRow("past the list") << erasing + 1 << 7.0 << "" << false;
    }
    void list_click_codes() {
        QFETCH(int, entry);
        QFETCH(double, code);
        QFETCH(QString, window);
        QFETCH(bool, busy);
        main_window& main = started();
        // Preset so that the rows for no entry and for past the list can show the code left
        // untouched.
        estimate_module::estimate().menu1_material_item_code = 7;
        shown_windows recorder(fx->doubles);
        // Row 3 is selected first so every row can check that the selection ends up cleared.
        main.materials_box->setCurrentRow(3);
        main.choose_materials_entry(entry);
        QCOMPARE(estimate_module::estimate().menu1_material_item_code, code);
        if (window == QStringLiteral("form1")) {
            QVERIFY(general_item_dialog::loaded() && general_item_dialog::get().isVisible());
            QVERIFY(recorder.shown.isEmpty());
        } else {
            QVERIFY(!general_item_dialog::loaded());
            QCOMPARE(recorder.shown, window.isEmpty() ? QStringList{} : QStringList{window});
        }
        // The hourglass shows only while a user list window is shown; the item dialog opens
        // without it.
        QCOMPARE(recorder.busy_while_showing, busy);
        // Whatever was shown, the busy state must be off again afterwards.
        QVERIFY(!fx->doubles.busy.busy());
        QVERIFY(main.materials_box->selectedItems().isEmpty());
        // None of these entries raises a message box; only the erasing entry asks.
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // A user list not built yet: the entry sets its code but shows nothing and leaves the pointer alone.
    void list_window_not_built_yet() {
        // With no opener for the user materials list, entry 0 still sets code 1 but leaves busy
        // off and opens no other top-level window.
        main_window& main = started();
        openers().show.erase(QStringLiteral("Materails_deck"));
        main.choose_materials_entry(0);
        QCOMPARE(estimate_module::estimate().menu1_material_item_code, 1.0);
        QVERIFY(!fx->doubles.busy.busy());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &main && w->isVisible()) QFAIL(qPrintable(w->objectName() + QStringLiteral(" opened")));
    }

    // The user's click: the dialog opens and the list, rebuilt, holds no selection, so the same entry can be
    // clicked again at once.
    void a_mouse_click_opens_the_item_and_clears_the_selection() {
        main_window& main = started();
        // Two passes prove the same entry opens again right after Done, since the rebuilt list
        // holds no selection to suppress the click.
        for (int click = 0; click < 2; ++click) {
            // The item is fetched anew on each pass because the list is rebuilt after every click.
            QListWidgetItem* item = main.materials_box->item(general_item_entry("Paint"));
            QTest::mouseClick(main.materials_box->viewport(), Qt::LeftButton, {},
                              main.materials_box->visualItemRect(item).center());
            QVERIFY(general_item_dialog::loaded());
            QCOMPARE(general_item_dialog::get().name_box->text(), QStringLiteral("Paint"));
            QVERIFY(main.materials_box->selectedItems().isEmpty());
            general_item_dialog::get().done_button->click();
        }
    }
};

// Registers the class with the shared test registry so the batch runner picks it up.
REGISTER_TEST(TestDeckGeneralItemDialog)
} // namespace TEST_FILE_SCOPE

#include "test_general_item_dialog.moc"
