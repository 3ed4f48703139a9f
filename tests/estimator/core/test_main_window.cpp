/*
 * Drives the main window through its controls, menus and list, and checks the effect on the
 * estimate record, the cost record and the fixture's message, dialog, busy-pointer and exit
 * doubles. Table-driven tests cover the 21 trades (button, Tab position, Functions item, window
 * opened, check flag) and the 50 general items (list line, dialog fields, stored values). Other
 * tests cover startup with and without a default cost file, a truncated cost file, New Project,
 * Erase all materials, the exit confirmations and reset_estimate. Calculator windows are replaced
 * by recorders in common::openers().show, and each test that installs one removes or restores it
 * afterwards.
 */
#include "common/openers.h"
#include "estimator/costs/general_item_dialog.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/estimate_module.h"
#include "tests/estimator/core/golden/golden_fields.h"
#include "tests/support/controls.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;

using Flag = int16_t house_estimate::*;

// The three fields of a general item.
struct ItemFields {
    // Pointers to members let one data row name the three fields that an item's dialog stores
    // into.
    float house_estimate::*cost;
    float house_estimate::*labor;
    float house_estimate::*qty;
};
// Builds the pointers from a stem; ITEM(heating) gives form1_heating_cost, form1_heating_labor and
// form1_heating_qty.
#define ITEM(stem)                                                                                                     \
    ItemFields {                                                                                                       \
        &house_estimate::form1_##stem##_cost, &house_estimate::form1_##stem##_labor,                                   \
            &house_estimate::form1_##stem##_qty                                                                        \
    }

namespace {
// The text expected in the one critical box shown when no default cost file loads.
const QString startup_message =
    QStringLiteral("Default cost file cannot be found or loaded. Be sure to open a cost file or fill one out.");
}

class TestMainWindow : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    // With no default cost file, startup shows one critical box but still fills the list with all
    // 53 lines. It leaves the cost record default-constructed, keeps exit confirmation on, and
    // loads the general item dialog without showing it.
    void starts_without_default_cost_file() {
        fx->doubles.messages.expect(Answer::ok);
        main_window& window = main_window::show_it();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, startup_message);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(window.materials_box->count(), 53);
        QVERIFY(estimate_module::costs() == house_unit_costs{});
        QVERIFY(window.confirm_exit);
        QVERIFY(general_item_dialog::loaded());
        QVERIFY(!general_item_dialog::get().isVisible());
    }

    // With the sample file in place, startup shows no box and the cost record holds the sample's
    // values.
    void starts_with_the_sample_cost_file() {
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        QVERIFY(fx->doubles.messages.shown.empty());
        QCOMPARE(estimate_module::costs().cost_concrete_slab_per_yard, 160.0);
        QCOMPARE(estimate_module::costs().cost_paint_outside_labor_per_sqft, 2.15);
        QCOMPARE(window.windowTitle(), QStringLiteral("Quarrant "));
        // An item with nothing entered shows a bare "$" after its tabs.
        QCOMPARE(window.materials_box->item(2)->text(), QStringLiteral("Doors (inside)\t\t$"));
    }

    // The frame's centre must lie within 2 pixels, counted as a Manhattan distance, of the
    // available screen area's centre, which allows for rounding of odd sizes.
    void first_shown_in_the_middle_of_the_screen() {
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        const QRect screen = window.screen()->availableGeometry();
        const QPoint off = window.frameGeometry().center() - screen.center();
        QVERIFY2(off.manhattanLength() <= 2, qPrintable(QStringLiteral("%1 pixels off").arg(off.manhattanLength())));
    }

    void default_file_cut_inside_record_9_keeps_what_was_read() {
        fx->use_sample_cost_file();
        QByteArray file = fx->read_file(QStringLiteral("default.cst"));
        // Keeps the text up to 8 characters past the start of "125,45,165", that is "125,45,1", so
        // the third field of record 9 ends after its first digit.
        file.truncate(file.indexOf("125,45,165") + 8); // record 9: two fields and a half-written third
        fx->write_file(QStringLiteral("default.cst"), file);
        fx->doubles.messages.expect(Answer::ok);
        main_window::show_it();
        // One box reports the failed read, and startup still goes on.
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const house_unit_costs& c = estimate_module::costs();
        // Everything up to and including record 8 is read in full.
        QCOMPARE(c.cost_concrete_footings_per_yard, 165.0f);  // record 1
        QCOMPARE(c.cost_floor_sheeting_other_per_foot, 1.25); // record 8
        QCOMPARE(c.cost_siding_4x9_labor_per_sqft, 0.95);     // record 8, last field
        QCOMPARE(c.cost_trench_tractor_per_hour, 125.0);      // record 9
        QCOMPARE(c.cost_trench_labor_per_hour, 45.0);
        // The cut field takes the one digit read before the end, 1, and the field after it stays
        // 0.
        QCOMPARE(c.cost_basement_tractor_per_hour, 1.0); // the digit read before the end
        QCOMPARE(c.cost_basement_labor_per_hour, 0.0);
        // Fields in later records are never reached and keep their default of 0.
        QCOMPARE(c.electcost_outlet_each, 0.0f);
        // The list is still built in full after the failed read.
        QCOMPARE(main_window::get().materials_box->count(), 53);
    }

    void controls_and_menus_carry_their_names() {
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        // There are 21 trade buttons, one per trade row in the table below.
        QCOMPARE(window.trade_buttons.size(), size_t(21));
        QCOMPARE(test_support::find_control<QPushButton>(window, QStringLiteral("button_floorjost"))->text(),
                 QStringLiteral("Floor Joist"));
        // The ceiling joist button is named Command1 and sits on the house picture rather than
        // directly on the window.
        QCOMPARE(test_support::find_control<QPushButton>(window, QStringLiteral("Command1"))->parentWidget(),
                 window.house_picture);
        QCOMPARE(test_support::find_control<QLabel>(window, QStringLiteral("Label2"))->text(),
                 QStringLiteral("Materials"));
        QCOMPARE(window.menu.new_project->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
        QCOMPARE(window.menu.unit_costs->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        // The Functions menu holds one item per trade, 21 in all, sorted by caption.
        const QList<QAction*> items = window.menu.functions->actions();
        QCOMPARE(items.size(), 21);
        QCOMPARE(items.first()->text(), QStringLiteral("&Basement"));
        QCOMPARE(items[6]->text(), QStringLiteral("Foot&ings"));
        QCOMPARE(items.last()->text(), QStringLiteral("Woo&d wall"));
        // No Functions item is checked when the window first opens.
        for (QAction* a : items)
            QVERIFY(!a->isChecked());
        // Tab order: the slab button, then the list, then plumbing.
        QCOMPARE(window.trade_buttons["button_slab"]->nextInFocusChain(), static_cast<QWidget*>(window.materials_box));
        // The window opens 637 pixels wide.
        QCOMPARE(window.size().width(), 637);
    }

    // Each trade: its button, its place in the Tab order, its Functions item, the window both show, its flag.
    void trade_table_data() {
        // tab is the position in the Tab order counted from the trench button, which is 0. place
        // is the item's 1-based position in the Functions menu. window is the opener name the
        // trade shows.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("item_caption");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("window");
        QTest::addColumn<Flag>("flag");
        using Estimate = house_estimate;
        auto row = [](const char* button, const char* caption, int tab, const char* item, const char* item_caption,
                      int place, const char* window, Flag flag) {
            QTest::newRow(button) << QString::fromLatin1(button) << QString::fromLatin1(caption) << tab
                                  << QString::fromLatin1(item) << QString::fromLatin1(item_caption) << place
                                  << QString::fromLatin1(window) << flag;
        };
        row("button_trench", "Trench", 0, "checktrench", "&Trench", 19, "trench", &Estimate::trench_included);
        row("button_basement", "Basement", 1, "checkbasement", "&Basement", 1, "basement",
            &Estimate::basement_included);
        row("button_grout", "Grout", 2, "checkgrout", "&Grout", 8, "grout", &Estimate::grout_included);
        row("button_block", "Block Wall", 3, "checkblock", "Bloc&k wall", 2, "block", &Estimate::block_included);
        row("button_rebar", "Rebar", 4, "checkrebar", "Reb&ar", 12, "rebar", &Estimate::rebar_included);
        row("button_slab", "Slab", 5, "checkslab", "S&lab", 16, "slab", &Estimate::slab_included);
        // Position 6, between slab and plumbing, is taken by the materials list.
        row("button_plum", "Plumbing", 7, "checkplumb", "&Plumbing", 10, "pluming", &Estimate::plumbing_included);
        row("button_siding", "Wall Siding", 8, "checksiding", "&Wall siding", 20, "siding", &Estimate::siding_included);
        row("button_stucco", "Stucco", 9, "checkstucco", "St&ucco", 18, "Stucco", &Estimate::stucco_included);
        row("button_elect", "Electrical", 10, "checkelect", "&Electrical", 4, "elect", &Estimate::elect_included);
        row("button_paint", "Paint", 11, "checkpaint", "&Paint", 9, "Paint", &Estimate::paint_included);
        row("button_roofing", "Roofing", 12, "checkroofing", "Roofi&ng", 14, "roofing", &Estimate::roofing_included);
        row("button_roof", "Roof Sheet", 13, "checkroof", "Roof s&heet", 13, "roofsheet",
            &Estimate::roofsheet_included);
        row("button_rafter", "Rafters", 14, "checkrafter", "&Rafters", 11, "rafter", &Estimate::rafter_included);
        row("Command1", "Ceiling Joist", 15, "checkceiling", "&Ceiling joist", 3, "ceiling",
            &Estimate::ceiling_included);
        row("button_wall", "Wood Wall", 16, "checkwalls", "Woo&d wall", 21, "woodwall", &Estimate::woodwall_included);
        row("button_sheetrock", "Sheetrock", 17, "checkrock", "&Sheetrock", 15, "shetrock",
            &Estimate::sheetrock_included);
        row("button_floorsheet", "Floor Sheet", 18, "checkflrsheet", "Fl&oor sheet", 6, "flosheet",
            &Estimate::flosheet_included);
        row("button_floorjost", "Floor Joist", 19, "checkflrjoist", "Floor &joist", 5, "flojoist",
            &Estimate::flojoist_included);
        row("button_stem", "Stem Wall", 20, "checkstem", "Ste&mwall", 17, "stemwall", &Estimate::stemwall_included);
        // Footings is numbered 22 because 21 is the label's position; the test subtracts one,
        // since the label takes no focus.
        row("button_foot", "Footings", 22, "checkfoot", "Foot&ings", 7, "footing", &Estimate::footing_included);
    }
    void trade_table() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(int, tab);
        QFETCH(QString, item);
        QFETCH(QString, item_caption);
        QFETCH(int, place);
        QFETCH(QString, window);
        QFETCH(Flag, flag);
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        // Every calculator is stood in for by a recorder of its name.
        const auto installed = common::openers().show;
        QStringList shown;
        const QStringList calculators = {"trench",    "basement", "grout",   "block",    "rebar",    "slab",
                                         "pluming",   "siding",   "Stucco",  "elect",    "Paint",    "roofing",
                                         "roofsheet", "rafter",   "ceiling", "woodwall", "shetrock", "flosheet",
                                         "flojoist",  "stemwall", "footing"};
        // Each recorder appends its own name, so the list shows which window, and how many, were
        // asked for.
        for (const QString& name : calculators)
            common::openers().show[name] = [&shown, name] { shown << name; };

        QPushButton* b = test_support::find_control<QPushButton>(main, button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        // Tab order: the trade buttons and the list from the first trade button on; the label at 21 takes no focus.
        QWidget* w = test_support::find_control<QPushButton>(main, QStringLiteral("button_trench"));
        int index = 0;
        for (int step = 0; w != b && step < 200; ++step) {
            w = w->nextInFocusChain();
            if (w == main.materials_box || qobject_cast<QPushButton*>(w)) ++index;
        }
        // For footings (22), the expected count is 21 because the label never enters the chain.
        QCOMPARE(index, tab < 21 ? tab : tab - 1);
        // The button shows the trade's window once.
        b->click();
        QCOMPARE(shown, QStringList{window});

        // place is 1-based, so the menu index is place minus 1.
        QAction* a = main.menu.functions->actions().at(place - 1);
        QCOMPARE(a->objectName(), item);
        QCOMPARE(a->text(), item_caption);
        QVERIFY(a->isCheckable());
        // The menu item shows the same window a second time.
        a->trigger();
        QCOMPARE(shown, (QStringList{window, window}));

        // The flag sets this item's mark and no other.
        estimate_module::estimate().*flag = 1;
        main.check_check();
        for (QAction* other : main.menu.functions->actions())
            QCOMPARE(other->isChecked(), other == a);
        // Opening the Functions menu clears the mark again once the flag is 0.
        estimate_module::estimate().*flag = 0;
        emit main.menu.functions->aboutToShow();
        QVERIFY(!a->isChecked());
        common::openers().show = installed;
    }

    // The 50 general items: their line in the list, the dialog they open and the fields it stores into.
    void general_item_entries_data() {
        // Each row gives the list entry, the item name, the tabs after it, the unit label, the
        // dialog's title text and the item's fields.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("unit"); // empty for a lump sum: no quantity row
        QTest::addColumn<QString>("dialog_name");
        QTest::addColumn<ItemFields>("fields");
        // dialog_name defaults to the list name; the miscellaneous rows pass a form without the
        // parentheses.
        auto row = [](int entry, const char* name, int tabs, const char* unit, ItemFields fields,
                      const char* dialog_name = nullptr) {
            QTest::newRow(name) << entry << QString::fromLatin1(name) << tabs << QString::fromLatin1(unit)
                                << QString::fromLatin1(dialog_name ? dialog_name : name) << fields;
        };
        // Entries start at 2 because entries 0 and 1 are the two user-defined lines.
        row(2, "Doors (inside)", 2, "Total number", ITEM(doors_inside));
        row(3, "Doors (outside)", 2, "Total number", ITEM(doors_outside));
        row(4, "Doors (sliding glass)", 1, "Total number", ITEM(doors_sliding_glass));
        row(5, "Doors (miscellaneous)", 1, "Total number", ITEM(doors_miscellaneous));
        row(6, "Windows (bedroom)", 1, "Total number", ITEM(windows_bedroom));
        row(7, "Windows (bathroom)", 1, "Total number", ITEM(windows_bathroom));
        row(8, "Windows (family room)", 1, "Total number", ITEM(windows_family_room));
        row(9, "Windows (miscellaneous)", 1, "Total number", ITEM(windows_miscellaneous));
        row(10, "Mirror bathroom", 2, "Total number", ITEM(mirror_bathroom));
        row(11, "Vanity bathroom", 2, "Total number", ITEM(vanity_bathroom));
        row(12, "Vanity top (sink)", 2, "Total number", ITEM(vanity_top_sink));
        row(13, "Medicine cabinet", 2, "Total number", ITEM(medicine_cabinet));
        row(14, "Sink faucet", 2, "Total number", ITEM(sink_faucet));
        row(15, "Shower door", 2, "Total number", ITEM(shower_door));
        row(16, "Bathtub door", 2, "Total number", ITEM(bathtub_door));
        row(17, "Bathtub faucet", 2, "Total number", ITEM(bathtub_faucet));
        row(18, "Shower faucet", 2, "Total number", ITEM(shower_faucet));
        row(19, "Bathroom fans", 2, "Total number", ITEM(bathroom_fans));
        row(20, "Bathroom heater", 2, "Total number", ITEM(bathroom_heater));
        row(21, "Bathroom light", 2, "Total number", ITEM(bathroom_light));
        row(22, "Bathroom (miscellaneous)", 1, "Total number", ITEM(bathroom_miscellaneous), "Bathroom miscellaneous");
        row(23, "Kitchen cabinets", 2, "Total number", ITEM(kitchen_cabinets));
        row(24, "Kitchen faucet", 2, "Total number", ITEM(kitchen_faucet));
        row(25, "Kitchen light", 2, "Total number", ITEM(kitchen_light));
        // An empty unit marks a lump-sum item, whose dialog hides the quantity row.
        row(26, "Kitchen (miscellaneous)", 1, "", ITEM(kitchen_miscellaneous), "Kitchen miscellaneous");
        row(27, "Flooring kitchen", 2, "square feet", ITEM(flooring_kitchen));
        row(28, "Flooring bathroom", 2, "square feet", ITEM(flooring_bathroom));
        row(29, "Flooring entrance", 2, "square feet", ITEM(flooring_entrance));
        row(30, "Flooring (other)", 2, "square feet", ITEM(flooring_other));
        row(31, "Carpet (all)", 2, "yards", ITEM(carpet_all));
        row(32, "Linoleum (all)", 2, "yards", ITEM(linoleum_all));
        row(33, "Tile (all)", 3, "square feet", ITEM(tile_all));
        row(34, "Heating", 3, "", ITEM(heating));
        row(35, "Air conditioning", 2, "", ITEM(air_conditioning));
        row(36, "Dirt work", 3, "", ITEM(dirt_work));
        row(37, "Site leveling", 2, "", ITEM(site_leveling));
        // The trailing blank is part of the expected label text.
        row(38, "Sewer line hookup", 2, "feet ", ITEM(sewer_line_hookup));
        row(39, "Septic tank & system", 1, "gallon tank", ITEM(septic_tank_system));
        row(40, "Water line hookup", 2, "feet ", ITEM(water_line_hookup));
        row(41, "Well, pump & tank", 2, "", ITEM(well_pump_tank));
        row(42, "Blueprints", 2, "", ITEM(blueprints));
        row(43, "Wood for forms", 2, "", ITEM(wood_for_forms));
        row(44, "Inside paint", 2, "gallons", ITEM(inside_paint));
        row(45, "Outside paint", 2, "gallons", ITEM(outside_paint));
        row(46, "Nails & hardware", 2, "boxes", ITEM(nails_hardware));
        row(47, "Molding", 3, "", ITEM(molding));
        row(48, "Garage doors", 2, "Total number", ITEM(garage_doors));
        row(49, "Fireplace & hardware", 1, "Total number", ITEM(fireplace_hardware));
        row(50, "Roof trusses", 2, "Total number", ITEM(roof_trusses));
        row(51, "Tapping mud (sheetrock)", 1, "boxes/gallons", ITEM(tapping_mud_sheetrock));
    }
    void general_item_entries() {
        QFETCH(int, entry);
        QFETCH(QString, name);
        QFETCH(int, tabs);
        QFETCH(QString, unit);
        QFETCH(QString, dialog_name);
        QFETCH(ItemFields, fields);
        fx->use_sample_cost_file();
        house_estimate& e = estimate_module::estimate();
        // Every item holds something, this one a cost of its own.
#define FILL(stem)                                                                                                     \
    e.form1_##stem##_cost = 7;                                                                                         \
    e.form1_##stem##_labor = 8;                                                                                        \
    e.form1_##stem##_qty = 9;
        // Every item gets cost 7, labour 8 and quantity 9, a sum of 24, so any write to the wrong
        // item changes the total checked below.
        GENERAL_ITEMS(FILL)
#undef FILL
        e.*fields.cost = 12345.6f;
        e.*fields.labor = 0;
        e.*fields.qty = 0;
        // The window is shown after the values are set, so the list is built from them.
        main_window& main = main_window::show_it();
        QCOMPARE(main.materials_box->count(), 53);
        // The list shows the cost rounded to whole dollars with a thousands separator: 12345.6
        // becomes "$12,346".
        QCOMPARE(main.materials_box->item(entry)->text(),
                 name + QString(tabs, QLatin1Char('\t')) + QStringLiteral("$12,346"));

        // Choosing the entry stores entry + 1 as the item code (entry 2 gives 3) and opens the
        // general item dialog for it.
        main.choose_materials_entry(entry);
        QCOMPARE(e.menu1_material_item_code, double(entry + 1));
        general_item_dialog& dialog = general_item_dialog::get();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.name_box->text(), dialog_name);
        // The dialog shows the stored cost with its fraction, and labour as "0".
        QCOMPARE(dialog.cost_box->text(), QStringLiteral("12345.6"));
        QCOMPARE(dialog.labor_box->text(), QStringLiteral("0"));
        // The quantity box and unit label are visible only for items that have a unit.
        QCOMPARE(dialog.quantity_box->isVisibleTo(&dialog), !unit.isEmpty());
        QCOMPARE(dialog.unit_label->isVisibleTo(&dialog), !unit.isEmpty());
        if (!unit.isEmpty()) QCOMPARE(dialog.unit_label->text(), unit);

        dialog.cost_box->setText(QStringLiteral("1500"));
        dialog.labor_box->setText(QStringLiteral("250"));
        dialog.quantity_box->setText(QStringLiteral("4"));
        // Done stores the typed cost, labour and quantity into exactly the three fields the row
        // names.
        dialog.done_button->click();
        QCOMPARE(e.*fields.cost, 1500.0f);
        QCOMPARE(e.*fields.labor, 250.0f);
        QCOMPARE(e.*fields.qty, 4.0f);
        // Nothing else changed.
        float costs = 0;
#define SUM(stem) costs += e.form1_##stem##_cost + e.form1_##stem##_labor + e.form1_##stem##_qty;
        GENERAL_ITEMS(SUM)
#undef SUM
        QCOMPARE(costs, 49 * 24 + 1754.0f);
        // The list line is refreshed with the new cost after Done.
        QCOMPARE(main.materials_box->item(entry)->text(),
                 name + QString(tabs, QLatin1Char('\t')) + QStringLiteral("$1,500"));
    }

    void check_marks_follow_the_flags_data() {
        // Only 0 and 1 decide the footing mark; any other value leaves the mark as it was.
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("was_checked");
        QTest::addColumn<bool>("checked");
        QTest::newRow("0 clears") << 0 << true << false;
        QTest::newRow("1 sets") << 1 << false << true;
        QTest::newRow("2 leaves a mark") << 2 << true << true;
        QTest::newRow("2 leaves no mark") << 2 << false << false;
        QTest::newRow("-1 leaves a mark") << -1 << true << true;
    }
    void check_marks_follow_the_flags() {
        QFETCH(int, flag);
        QFETCH(bool, was_checked);
        QFETCH(bool, checked);
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        // The footing item is looked up by its object name in trade_items.
        QAction* foot = window.trade_items["checkfoot"];
        foot->setChecked(was_checked);
        estimate_module::estimate().footing_included = int16_t(flag);
        // check_check applies the flag to the mark.
        window.check_check();
        QCOMPARE(foot->isChecked(), checked);
        // Opening the Functions menu applies the same rules.
        foot->setChecked(was_checked);
        emit window.menu.functions->aboutToShow();
        QCOMPARE(foot->isChecked(), checked);
    }

    // Triggering a checkable Functions item shows the trade's window, but the item ends up
    // unchecked; the button opens the same window again.
    void choosing_a_functions_item_leaves_its_mark() {
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        int shown = 0;
        common::openers().show[QStringLiteral("slab")] = [&] { ++shown; };
        window.trade_items["checkslab"]->trigger();
        QCOMPARE(shown, 1);
        QVERIFY(!window.trade_items["checkslab"]->isChecked());
        window.trade_buttons["button_slab"]->click();
        QCOMPARE(shown, 2);
        // Removes the recorder so later tests show the real slab window.
        common::openers().show.erase(QStringLiteral("slab"));
    }

    // OK must erase and open the project name window; Cancel must change nothing.
    void new_project_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("erased");
        QTest::newRow("OK erases") << Answer::ok << true;
        QTest::newRow("Cancel keeps") << Answer::cancel << false;
    }
    void new_project() {
        QFETCH(Answer, answer);
        QFETCH(bool, erased);
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        house_estimate& e = estimate_module::estimate();
        // A trade quantity, a general item cost and a trade flag are set, so the effect of New
        // Project on all three can be seen.
        e.footing_concrete_yards = 4;
        e.form1_heating_cost = 1500;
        e.footing_included = 1;
        int project_shown = 0;
        common::openers().show[QStringLiteral("project_name")] = [&] { ++project_shown; };
        // The list is refreshed so the heating line shows $1,500 before New Project runs.
        estimate_module::fill_materials_list();
        fx->doubles.messages.expect(answer);
        window.menu.new_project->trigger();
        const auto& box = fx->doubles.messages.shown.at(0);
        // The confirmation box must use this text and title and offer OK and Cancel.
        QCOMPARE(box.text, QStringLiteral("This will erase all current totals."));
        QCOMPARE(box.title, QStringLiteral("New project"));
        QCOMPARE(box.buttons, Buttons::ok_cancel);
        // After OK the quantity and the flag are 0 and the project name window opens once; after
        // Cancel all three are unchanged.
        QCOMPARE(e.footing_concrete_yards, erased ? 0.0f : 4.0f);
        QCOMPARE(e.footing_included, int16_t(erased ? 0 : 1));
        QCOMPARE(project_shown, erased ? 1 : 0);
        // After OK the list line for heating is rebuilt with a bare "$".
        QCOMPARE(window.materials_box->item(34)->text(),
                 erased ? QStringLiteral("Heating\t\t\t$") : QStringLiteral("Heating\t\t\t$1,500"));
        // Neither answer touches the cost record.
        QCOMPARE(estimate_module::costs().cost_concrete_slab_per_yard, 160.0);
        common::openers().show.erase(QStringLiteral("project_name"));
    }

    // The two exit paths: every answer, with the texts and titles each path asks with.
    void exit_paths_data() {
        // quit_menu picks the Quit item instead of closing the window. answers are consumed by the
        // boxes in the order shown. save is "" for no save dialog, "cancel" for a cancelled one,
        // or a path to save to. ended and still_loaded describe the end double and the window
        // afterwards.
        QTest::addColumn<bool>("quit_menu");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QString>("save");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("still_loaded");
        using Answers = QList<Answer>;
        QTest::newRow("close: No") << false << Answers{Answer::no} << "" << false << true;
        QTest::newRow("close: Yes, Cancel") << false << Answers{Answer::yes, Answer::cancel} << "" << false << true;
        // Closing with Yes then No ends the program and unloads the window.
        QTest::newRow("close: Yes, No") << false << Answers{Answer::yes, Answer::no} << "" << true << false;
        QTest::newRow("close: Yes, Yes, saved")
            << false << Answers{Answer::yes, Answer::yes, Answer::ok} << "job" << true << false;
        QTest::newRow("close: Yes, Yes, cancelled save")
            << false << Answers{Answer::yes, Answer::yes, Answer::ok} << "cancel" << false << true;
        // A save to this path fails, and the program keeps running.
        QTest::newRow("close: Yes, Yes, failed save")
            << false << Answers{Answer::yes, Answer::yes, Answer::ok} << "missing/job" << false << true;
        QTest::newRow("quit: No") << true << Answers{Answer::no} << "" << false << true;
        QTest::newRow("quit: Yes, Cancel") << true << Answers{Answer::yes, Answer::cancel} << "" << false << true;
        // On the Quit path the program ends through the end double, while the window stays loaded.
        QTest::newRow("quit: Yes, No") << true << Answers{Answer::yes, Answer::no} << "" << true << true;
        QTest::newRow("quit: Yes, Yes, saved")
            << true << Answers{Answer::yes, Answer::yes, Answer::ok} << "job" << true << true;
        QTest::newRow("quit: Yes, Yes, cancelled save")
            << true << Answers{Answer::yes, Answer::yes, Answer::ok} << "cancel" << false << true;
    }
    void exit_paths() {
        QFETCH(bool, quit_menu);
        QFETCH(QList<Answer>, answers);
        QFETCH(QString, save);
        QFETCH(bool, ended);
        QFETCH(bool, still_loaded);
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        // Every answer is queued before the exit starts, because the boxes ask one after another
        // within the same call.
        for (Answer a : answers)
            fx->doubles.messages.expect(a);
        // std::nullopt stands for a cancelled file dialog.
        if (save == QStringLiteral("cancel"))
            fx->doubles.dialogs.answer(std::nullopt);
        else if (!save.isEmpty())
            fx->doubles.dialogs.answer(fx->path(save));
        if (quit_menu)
            window.menu.quit->trigger();
        else
            window.close();
        // The end double counts the calls that end the program; it is called once or not at all.
        QCOMPARE(fx->doubles.end.calls, ended ? 1 : 0);
        QCOMPARE(main_window::loaded(), still_loaded);
        // A save that did not happen leaves the program running, and a later save must not end it.
        QCOMPARE(estimate_module::estimate().menu1_exit_after_save, int16_t(ended && !save.isEmpty() ? 1 : 0));
        // The estimate file exists only after a successful save to "job", saved with the ".est"
        // ending.
        QCOMPARE(QFile::exists(fx->path(QStringLiteral("job.est"))), save == QStringLiteral("job"));
        const auto& shown = fx->doubles.messages.shown;
        // One box is shown per queued answer, so the save paths show a third box after the save
        // dialog.
        QCOMPARE(shown.size(), size_t(answers.size()));
        // The first box differs between the two paths in both text and title, and is compared
        // exactly as each path shows it.
        QCOMPARE(shown[0].text, quit_menu ? QStringLiteral("Do you want to exit Quarrant?")
                                          : QStringLiteral("Do you want to exit Vorlim Quarrant?"));
        QCOMPARE(shown[0].title, quit_menu ? QStringLiteral("Exit Quarrant") : QStringLiteral("Exit Paint & Quarrant"));
        QCOMPARE(shown[0].buttons, Buttons::yes_no);
        // The second box, when shown, asks about saving with Yes, No and Cancel.
        if (shown.size() > 1) {
            QCOMPARE(shown[1].text, QStringLiteral("Do you want to save your estimate?"));
            QCOMPARE(shown[1].title, quit_menu ? QStringLiteral("Exit Quarrant") : QStringLiteral("Exit  Quarrant"));
            QCOMPARE(shown[1].buttons, Buttons::yes_no_cancel);
        }
    }

    // With confirm_exit off, no box is shown: Quit does not reach the end double, and closing the
    // window calls it once.
    void exit_without_confirmation_asks_nothing() {
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        window.confirm_exit = false;
        window.menu.quit->trigger();
        QCOMPARE(fx->doubles.end.calls, 0);
        window.close();
        QCOMPARE(fx->doubles.end.calls, 1);
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    void list_lines_and_item_codes_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("code");
        // The item code is the entry plus one, for the user lines too.
        QTest::newRow("user materials") << 0 << "User Defined Materials" << 1.0;
        QTest::newRow("user labour") << 1 << "User Defined Labor" << 2.0;
        // A cost of 1249.6 rounds to "$1,250" in the list.
        QTest::newRow("first item") << 2 << "Doors (inside)\t\t$1,250" << 3.0;
        QTest::newRow("one tab") << 4 << "Doors (sliding glass)\t$" << 5.0;
        QTest::newRow("three tabs") << 33 << "Tile (all)\t\t\t$" << 34.0;
        QTest::newRow("last item") << 51 << "Tapping mud (sheetrock)\t$" << 52.0;
    }
    void list_lines_and_item_codes() {
        QFETCH(int, entry);
        QFETCH(QString, line);
        QFETCH(double, code);
        fx->use_sample_cost_file();
        // The cost is set before the window is shown, so the list is built with it.
        estimate_module::estimate().form1_doors_inside_cost = 1249.6f;
        main_window& window = main_window::show_it();
        QCOMPARE(window.materials_box->item(entry)->text(), line);
        window.choose_materials_entry(entry);
        QCOMPARE(estimate_module::estimate().menu1_material_item_code, code);
        // Entry 52, the last line, is the Erase all materials command.
        QCOMPARE(window.materials_box->item(52)->text(), QStringLiteral("Erase all materials"));
    }

    // Choosing user entry 1 shows the labor_mat window and leaves the busy pointer on, as the
    // double reports afterwards.
    void user_list_entries_show_their_window_with_the_hourglass() {
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        QString shown;
        common::openers().show[QStringLiteral("labor_mat")] = [&] { shown = QStringLiteral("labor_mat"); };
        window.choose_materials_entry(1);
        QCOMPARE(shown, QStringLiteral("labor_mat"));
        QVERIFY(fx->doubles.busy.busy());
        common::openers().show.erase(QStringLiteral("labor_mat"));
        // A window not built yet is not offered, and the pointer is left alone.
        common::openers().show.erase(QStringLiteral("Materails"));
        // The busy double is reset, so only the second choice can turn it on.
        fx->doubles.busy.set_busy(false);
        window.choose_materials_entry(0);
        QVERIFY(!fx->doubles.busy.busy());
    }

    // The busy pointer is on while the totals window is shown and off again once the menu action
    // returns.
    void view_cost_shows_the_hourglass_while_it_opens() {
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        bool busy_while_showing = false;
        common::openers().show[QStringLiteral("total1")] = [&] { busy_while_showing = fx->doubles.busy.busy(); };
        window.menu.totals->trigger();
        QVERIFY(busy_while_showing);
        QVERIFY(!fx->doubles.busy.busy()); // also when the window was open already and ran no load handler
        common::openers().show.erase(QStringLiteral("total1"));
    }

    void erase_all_materials_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<float>("heating");
        // OK zeroes the general items; Cancel leaves the heating cost at 1500.
        QTest::newRow("OK") << Answer::ok << 0.0f;
        QTest::newRow("Cancel") << Answer::cancel << 1500.0f;
    }
    void erase_all_materials() {
        QFETCH(Answer, answer);
        QFETCH(float, heating);
        fx->use_sample_cost_file();
        house_estimate& e = estimate_module::estimate();
        // Values are set on a general item and, outside the general items, on the item code and a
        // user row, so the test can show which ones Erase all materials clears.
        e.form1_heating_cost = 1500;
        e.form1_heating_labor = 300;
        e.form1_molding_qty = 9;
        e.menu1_material_item_code = 36;
        e.user_rows[0].cost = 5.0;
        main_window& window = main_window::show_it();
        fx->doubles.messages.expect(answer);
        // Entry 52 asks for confirmation before erasing.
        window.choose_materials_entry(52);
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Yes! I want to erase all materials."));
        QCOMPARE(fx->doubles.messages.shown[0].title, QStringLiteral("Erase materials"));
        QCOMPARE(e.form1_heating_cost, heating);
        // The molding quantity follows the heating cost: zeroed only when OK was given.
        QCOMPARE(e.form1_molding_qty, heating == 0 ? 0.0f : 9.0f);
        // Neither answer changes the item code or the user row.
        QCOMPARE(e.menu1_material_item_code, 36.0);
        QCOMPARE(std::get<double>(e.user_rows[0].cost), 5.0);
        // After OK the heating line in the list is rebuilt with a bare "$".
        QCOMPARE(window.materials_box->item(34)->text(),
                 heating == 0 ? QStringLiteral("Heating\t\t\t$") : QStringLiteral("Heating\t\t\t$1,500"));
    }

    // Runs without showing the window. Some trade fields keep their values (bar length, material
    // 14, wire size, wood width) and others go to 0. The grids are emptied, the project text
    // becomes a single blank, and the item code, shared grid row and cost record are left
    // untouched.
    void reset_estimate_clears_and_keeps() {
        house_estimate& e = estimate_module::estimate();
        e.block_vertical_bar_length = 48;
        e.block_count = 300;
        e.elect_material_14 = 12;
        e.elect_panel_wire_size = QStringLiteral("4/0");
        e.roofsheet_wood_width = 6;
        e.stucco_stucco_cost = 800;
        e.paint_interior_labor_cost = 950;
        e.materials_items[3][1] = QStringLiteral("Gravel");
        e.labor_mat_scratch[100][4] = QStringLiteral("25");
        e.project_name_city = QStringLiteral("Fresno");
        e.project_name_square_feet = 1800;
        e.estimate1_grand_total = 99;
        e.menu1_material_item_code = 12;
        e.shared_grid_row = 7;
        // A cost is set so the test can show that reset_estimate leaves the cost record alone.
        estimate_module::costs().cost_block_each = 2.35;
        estimate_module::reset_estimate();
        estimate_module::reset_estimate(); // twice is the same as once
        QCOMPARE(e.block_vertical_bar_length, 48.0f);
        QCOMPARE(e.block_count, 0.0f);
        QCOMPARE(e.elect_material_14, 12.0f);
        QCOMPARE(e.elect_panel_wire_size, QStringLiteral("4/0"));
        QCOMPARE(e.roofsheet_wood_width, 6.0f);
        QCOMPARE(e.stucco_stucco_cost, 0.0f);
        QCOMPARE(e.paint_interior_labor_cost, 0.0);
        QVERIFY(e.materials_items[3][1].isEmpty());
        QVERIFY(e.labor_mat_scratch[100][4].isEmpty());
        QCOMPARE(e.project_name_city, QStringLiteral(" "));
        QCOMPARE(e.project_name_square_feet, 0.0f);
        QCOMPARE(e.estimate1_grand_total, 0.0f);
        QCOMPARE(e.menu1_material_item_code, 12.0);
        QCOMPARE(e.shared_grid_row, 7.0f);
        QCOMPARE(estimate_module::costs().cost_block_each, 2.35);
        // Every user row is reset to zero amounts, the padded "User input" name and a blank unit.
        for (const user_row& row : e.user_rows) {
            QCOMPARE(std::get<double>(row.cost), 0.0);
            QCOMPARE(std::get<double>(row.labor), 0.0);
            QCOMPARE(row.name.text(), QStringLiteral("User input     "));
            QCOMPARE(row.unit.text(), QString(15, QLatin1Char(' ')));
        }
    }

    // A default-constructed record has empty user-row costs and names of 15 blanks, unlike the
    // "User input" text that reset_estimate writes.
    void fresh_record_has_empty_user_rows() {
        const house_estimate e;
        QVERIFY(common::is_empty(e.user_rows[9].cost));
        QCOMPARE(e.user_rows[0].name.text(), QString(15, QLatin1Char(' ')));
    }
};

REGISTER_TEST(TestMainWindow)
} // namespace TEST_FILE_SCOPE

#include "test_main_window.moc"
