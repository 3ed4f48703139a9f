/*
 * Drives the general item dialog through the main window's Materials list and checks what it shows
 * and what its Done button writes back into the estimate record. Each test loads the sample cost
 * file, sets fields of the shared house_estimate, picks an entry with choose_materials_entry, and
 * then works on the dialog that general_item_dialog::get returns. Data-driven tests pair a _data
 * slot, which declares the columns and rows, with the slot of the same name that fetches them. The
 * checks cover which item the dialog is bound to, when its boxes are refilled from the record, how
 * box text is read as a number, and when the dialog unloads.
 */
#include "estimator/costs/general_item_dialog.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/estimate_layout.h"
#include "estimator/model/estimate_module.h"
#include "estimator/model/general_items.h"
#include "tests/support/controls.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::Answer;

class TestGeneralItemDialog : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    // Each row gives a materials entry, the name and unit label the dialog must show, and whether
    // the quantity box and unit label are visible. The lump-sum row expects both hidden, so its
    // unit is never compared.
    void shows_the_chosen_items_values_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("quantity_row");
        QTest::newRow("counted item") << 2 << "Doors (inside)"
                                      << "Total number" << true;
        QTest::newRow("renamed in the dialog") << 22 << "Bathroom miscellaneous"
                                               << "Total number" << true;
        // The unit is compared exactly, so the trailing blank in "feet " must survive into the
        // label.
        QTest::newRow("unit with a blank") << 38 << "Sewer line hookup"
                                           << "feet " << true;
        QTest::newRow("lump sum") << 34 << "Heating"
                                  << "" << false;
    }
    void shows_the_chosen_items_values() {
        QFETCH(int, entry);
        QFETCH(QString, name);
        QFETCH(QString, unit);
        QFETCH(bool, quantity_row);
        fx->use_sample_cost_file();
        house_estimate& e = estimate_module::estimate();
        // Materials entries from 2 onward map to general_items() in order, so entry 2 reads index
        // 0 and entry 38 reads index 36. Entries 0 and 1 open the user-defined lists instead.
        const general_item& item = general_items()[size_t(entry - 2)];
        // cost, labor and qty are pointers to members of house_estimate, so these lines set the
        // fields of whichever item the row names.
        e.*item.cost = 1234.5f;
        e.*item.labor = 0;
        e.*item.qty = 0;
        main_window::show_it().choose_materials_entry(entry);
        general_item_dialog& dialog = general_item_dialog::get();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.name_box->text(), name);
        // The first choice after start shows the item's values too.
        QCOMPARE(dialog.cost_box->text(), QStringLiteral("1234.5"));
        QCOMPARE(dialog.labor_box->text(), QStringLiteral("0"));
        // A zero quantity is expected as two blanks, while the zero labor above shows as "0".
        QCOMPARE(dialog.quantity_box->text(), QStringLiteral("  "));
        // isVisibleTo measures visibility relative to the dialog itself, so it reflects the hidden
        // quantity row rather than whether the window is on screen.
        QCOMPARE(dialog.quantity_box->isVisibleTo(&dialog), quantity_row);
        QCOMPARE(dialog.unit_label->isVisibleTo(&dialog), quantity_row);
        if (quantity_row) QCOMPARE(dialog.unit_label->text(), unit);
    }

    void done_stores_into_the_item_shown() {
        fx->use_sample_cost_file();
        house_estimate& e = estimate_module::estimate();
        e.form1_kitchen_miscellaneous_qty = 3;
        main_window& window = main_window::show_it();
        window.choose_materials_entry(2); // Doors (inside)
        general_item_dialog& dialog = general_item_dialog::get();
        // This typed cost is dropped when another item is chosen. The next check expects the
        // kitchen item's stored cost, and the doors cost is still 0 at the end.
        dialog.cost_box->setText(QStringLiteral("999"));
        // Another item while the dialog is open: it shows that item, quantity row hidden for a lump sum.
        window.choose_materials_entry(26); // Kitchen (miscellaneous)
        QCOMPARE(&general_item_dialog::get(), &dialog);
        QCOMPARE(dialog.cost_box->text(), QStringLiteral("0"));
        QCOMPARE(dialog.quantity_box->text(), QStringLiteral("3"));
        QVERIFY(!dialog.quantity_box->isVisibleTo(&dialog));
        // A user-defined list chosen meanwhile does not change what "Done" stores into.
        window.choose_materials_entry(0);
        dialog.cost_box->setText(QStringLiteral("4,250.75"));
        dialog.labor_box->setText(QStringLiteral("12 hours"));
        dialog.done_button->click();
        // Box text is read as its leading number, with thousands separators allowed: "4,250.75"
        // becomes 4250.75 and "12 hours" becomes 12.
        QCOMPARE(e.form1_kitchen_miscellaneous_cost, 4250.75f);
        QCOMPARE(e.form1_kitchen_miscellaneous_labor, 12.0f);
        QCOMPARE(e.form1_kitchen_miscellaneous_qty, 3.0f); // hidden quantity is stored as it stands
        QCOMPARE(e.form1_doors_inside_cost, 0.0f);
        // Done unloads the dialog, so the next get() loads it again.
        QVERIFY(!general_item_dialog::loaded());
        // After a tab, the list entry shows the new cost rounded to whole dollars with a thousands
        // separator: 4250.75 becomes $4,251.
        QCOMPARE(window.materials_box->item(26)->text(), QStringLiteral("Kitchen (miscellaneous)\t$4,251"));
        // The next choice loads it afresh with the quantity row back.
        window.choose_materials_entry(3);
        // The dialog loaded afresh for entry 3 shows the quantity row that the lump-sum item had
        // hidden.
        QVERIFY(general_item_dialog::get().quantity_box->isVisibleTo(&general_item_dialog::get()));
        QCOMPARE(general_item_dialog::get().quantity_box->text(), QStringLiteral("  "));
    }

    // The record changes under the open dialog: it shows the new values, and "&Done" without a change keeps them.
    void open_dialog_follows_the_record_data() {
        // Each row names how the record is replaced while the Heating dialog shows 4500 and 600.
        // The options are opening a file that holds 7000 and 900, starting a new project, or
        // clicking the erasing entry. The last two columns are what Done must leave in the record.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("cost_shown");
        QTest::addColumn<QString>("labor_shown");
        QTest::addColumn<float>("cost");
        QTest::addColumn<float>("labor");
        QTest::newRow("estimate opened") << "open"
                                         << "7000"
                                         << "900" << 7000.0f << 900.0f;
        QTest::newRow("new project") << "new"
                                     << "0"
                                     << "0" << 0.0f << 0.0f;
        QTest::newRow("all materials erased") << "erase"
                                              << "0"
                                              << "0" << 0.0f << 0.0f;
    }
    void open_dialog_follows_the_record() {
        QFETCH(QString, change);
        QFETCH(QString, cost_shown);
        QFETCH(QString, labor_shown);
        QFETCH(float, cost);
        QFETCH(float, labor);
        fx->use_sample_cost_file();
        house_estimate& e = estimate_module::estimate();
        e.form1_heating_cost = 4500;
        e.form1_heating_labor = 600;
        main_window& window = main_window::show_it();
        window.choose_materials_entry(34); // Heating
        general_item_dialog& dialog = general_item_dialog::get();
        QCOMPARE(dialog.cost_box->text(), QStringLiteral("4500"));
        // Queues an OK answer for the message box that the change is expected to show.
        fx->doubles.messages.expect(Answer::ok);
        if (change == QStringLiteral("open")) {
            house_estimate other;
            other.form1_heating_cost = 7000;
            other.form1_heating_labor = 900;
            // The file is built from a second record, so opening it replaces the heating values
            // that the dialog first showed.
            fx->write_file(QStringLiteral("other.est"), estimate_file_bytes(other));
            // The file-dialog double hands this path to the Open command when it asks for a file.
            fx->doubles.dialogs.answer(fx->path(QStringLiteral("other.est")));
            window.menu.open_estimate_file->trigger();
            // Lets queued events run, so the triggered command has finished before the dialog is
            // checked.
            test_support::let_the_program_wait();
        } else if (change == QStringLiteral("new")) {
            window.menu.new_project->trigger();
            test_support::let_the_program_wait();
        } else {
            // The user's click on the erasing entry.
            QListWidgetItem* erasing = window.materials_box->item(52);
            // Scrolling first keeps the item inside the viewport, so that visualItemRect gives a
            // point the click actually lands on.
            window.materials_box->scrollToItem(erasing);
            QTest::mouseClick(window.materials_box->viewport(), Qt::LeftButton, {},
                              window.materials_box->visualItemRect(erasing).center());
            test_support::let_the_program_wait();
        }
        // The same dialog instance stays open, but its boxes now show the replaced record.
        QCOMPARE(&general_item_dialog::get(), &dialog);
        QCOMPARE(dialog.cost_box->text(), cost_shown);
        QCOMPARE(dialog.labor_box->text(), labor_shown);
        // With no box changed, Done must keep the record's new values, not the 4500 and 600 shown
        // at first.
        dialog.done_button->click();
        QCOMPARE(e.form1_heating_cost, cost);
        QCOMPARE(e.form1_heating_labor, labor);
    }

    void done_stores_only_the_boxes_the_user_changed() {
        fx->use_sample_cost_file();
        house_estimate& e = estimate_module::estimate();
        e.form1_tile_all_cost = 1234.5678f; // shown with seven digits only
        e.form1_tile_all_labor = 300;
        e.form1_tile_all_qty = 120;
        main_window& window = main_window::show_it();
        window.choose_materials_entry(33); // Tile (all)
        general_item_dialog& dialog = general_item_dialog::get();
        // The cost is shown with seven significant digits. Because the cost box is untouched, Done
        // keeps the full 1234.5678 instead of reading back "1234.568".
        QCOMPARE(dialog.cost_box->text(), QStringLiteral("1234.568"));
        // The quantity box still shows 120, but it was not edited, so Done must not write 120 over
        // this 140.
        e.form1_tile_all_qty = 140; // changed by other means while the dialog is open
        dialog.labor_box->setText(QStringLiteral("350"));
        dialog.done_button->click();
        QCOMPARE(e.form1_tile_all_cost, 1234.5678f);
        QCOMPARE(e.form1_tile_all_labor, 350.0f);
        QCOMPARE(e.form1_tile_all_qty, 140.0f);
    }

    void choosing_the_shown_item_again_keeps_the_typing() {
        fx->use_sample_cost_file();
        house_estimate& e = estimate_module::estimate();
        e.form1_tile_all_cost = 300;
        main_window& window = main_window::show_it();
        window.choose_materials_entry(33);
        general_item_dialog& dialog = general_item_dialog::get();
        dialog.cost_box->setText(QStringLiteral("450"));
        dialog.quantity_box->setText(QStringLiteral("80"));
        // Choosing the entry that is already shown does not refill the boxes, so the typed 450 and
        // 80 survive and are stored.
        window.choose_materials_entry(33);
        QCOMPARE(dialog.cost_box->text(), QStringLiteral("450"));
        QCOMPARE(dialog.quantity_box->text(), QStringLiteral("80"));
        dialog.done_button->click();
        QCOMPARE(e.form1_tile_all_cost, 450.0f);
        QCOMPARE(e.form1_tile_all_qty, 80.0f);
    }

    void blank_and_wordy_boxes_store_what_they_read() {
        fx->use_sample_cost_file();
        house_estimate& e = estimate_module::estimate();
        e.form1_roof_trusses_cost = 800;
        main_window::show_it().choose_materials_entry(50);
        general_item_dialog& dialog = general_item_dialog::get();
        dialog.cost_box->setText(QString());
        dialog.labor_box->setText(QStringLiteral("abc"));
        // An empty box and "abc" both read as 0, replacing the stored 800. "24 trusses" is read up
        // to its first word, giving 24.
        dialog.quantity_box->setText(QStringLiteral("24 trusses"));
        dialog.done_button->click();
        QCOMPARE(e.form1_roof_trusses_cost, 0.0f);
        QCOMPARE(e.form1_roof_trusses_labor, 0.0f);
        QCOMPARE(e.form1_roof_trusses_qty, 24.0f);
    }

    void a_number_too_large_keeps_the_dialog_open() {
        fx->use_sample_cost_file();
        house_estimate& e = estimate_module::estimate();
        e.form1_blueprints_cost = 450;
        main_window::show_it().choose_materials_entry(42);
        general_item_dialog& dialog = general_item_dialog::get();
        // 1e39 exceeds the largest float, about 3.4e38, so reading it fails with an "Overflow"
        // message. The dialog stays loaded and the record keeps 450.
        dialog.cost_box->setText(QStringLiteral("1e39"));
        fx->doubles.messages.expect(Answer::ok);
        dialog.done_button->click();
        QCOMPARE(fx->doubles.messages.shown.at(0).text, QStringLiteral("Overflow"));
        QVERIFY(general_item_dialog::loaded());
        QCOMPARE(e.form1_blueprints_cost, 450.0f);
    }

    void close_box_stores_nothing() {
        fx->use_sample_cost_file();
        main_window::show_it().choose_materials_entry(44);
        general_item_dialog::get().cost_box->setText(QStringLiteral("75"));
        // Closing the window instead of pressing Done unloads the dialog and leaves the typed 75
        // out of the record.
        general_item_dialog::get().close();
        QVERIFY(!general_item_dialog::loaded());
        QCOMPARE(estimate_module::estimate().form1_inside_paint_cost, 0.0f);
    }

    void enter_skips_the_hidden_quantity() {
        fx->use_sample_cost_file();
        main_window::show_it().choose_materials_entry(35); // Air conditioning, a lump sum
        general_item_dialog& dialog = general_item_dialog::get();
        // The dialog must be the active window before the key press, because hasFocus reports true
        // only inside the active window.
        dialog.activateWindow();
        QVERIFY(test_support::wait_until_active(&dialog));
        dialog.labor_box->setFocus();
        QTest::keyClick(dialog.labor_box, Qt::Key_Return);
        // With the quantity box hidden for a lump sum, Return in the labor box skips it and lands
        // on Done.
        QVERIFY(dialog.done_button->hasFocus());
    }
};

REGISTER_TEST(TestGeneralItemDialog)
} // namespace TEST_FILE_SCOPE

#include "test_general_item_dialog.moc"
