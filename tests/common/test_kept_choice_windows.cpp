// What the user chose in a list of either program stays chosen over a step in another window that lists it afresh,
// from the keyboard as a user goes: the short name chosen in the totals window is the one Enter or a double-click
// deletes after a calculator's "&Add to", also where the step lists a new item above it; the item line chosen stays
// chosen; the "Materials" entry the user was on stays after the item dialog's "&Done", so Enter or a click opens that
// item again; a user list's grid keeps its cell and its scrolling over an estimate opened or a new project, and over
// its own operations. A key on the short names deletes only the total the user selected, once: an outline the list
// gave by itself is no choice, and no key chooses an entry out of sight. Another estimate, opened or new, comes to
// the totals with nothing chosen, scrolled to the top. A line chosen at the end of a scrolled list stays where the
// user saw it.
#include "common/dialogs/general_item_frame.h"
#include "common/dialogs/user_list_window.h"
#include "common/ui/main_window_frame.h"
#include "common/ui/totals_frame.h"
#include "estimator/model/estimate_module.h"
#include "tests/support/calculator_controls.h"
#include "tests/support/controls.h"
#include "tests/support/every_program.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_registry.h"
#include "tests/support/user_keys.h"
#include "trellan/model/estimate_module.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <memory>
#include <vector>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using common::dialogs::general_item_frame;
using common::dialogs::user_list_window;
using common::ui::main_window_frame;
using common::ui::totals_frame;
using test_support::activate_window;
using test_support::Answer;
using test_support::program_description;
using test_support::ProgramFixture;

namespace {

using test_support::on_estimate;
using test_support::program_of;

// The shown window of that type.
template <class T> T* shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<T*>(w); found && w->isVisible()) return found;
    return nullptr;
}

// A trade priced by its calculator: the window, what is typed, the short name its item is listed by.
struct priced_item {
    QString window;
    std::vector<std::pair<const char*, QString>> boxes;
    QString short_name;
};

// House footings 27 ft by 12 in by 12 in; deck decking 10 by 10 ft in 6-inch boards; a slab 27 ft by 12 ft by 12 in.
priced_item footing() {
    return {QStringLiteral("footing"), {{"text1", "27"}, {"text2", "12"}, {"text3", "12"}}, "Footing"};
}
priced_item decking() {
    return {QStringLiteral("form_decking"), {{"text1", "10"}, {"text2", "10"}, {"text3", "6"}}, "Decking"};
}
priced_item slab(bool house) {
    return {house ? QStringLiteral("slab") : QStringLiteral("form_slab"),
            {{"text1", "27"}, {"text2", "12"}, {"text3", "12"}},
            "Slab"};
}

// The totals listing Footing and Slab (house) or Slab and Decking (deck), or one of them, and the user choosing a
// short name, the `downs`-th from the top, then the step in the calculator window: what is typed, then "&Add to" by
// its access key. `other` is listed too and stays.
struct short_name_case {
    QString name;
    bool house;
    std::vector<priced_item> calculated;
    int downs;
    QString chosen;
    priced_item step;
    QString other;
};

const std::vector<short_name_case>& short_name_cases() {
    static const std::vector<short_name_case> cases = [] {
        priced_item longer_footing = footing();
        longer_footing.boxes = {{"text1", "30"}};
        priced_item longer_decking = decking();
        longer_decking.boxes = {{"text1", "12"}};
        return std::vector<short_name_case>{
            {"house, Slab chosen, Footings' Add to",
             true,
             {footing(), slab(true)},
             1,
             "Slab",
             longer_footing,
             "Footing"},
            {"deck, Decking chosen, Decking's Add to",
             false,
             {slab(false), decking()},
             1,
             "Decking",
             longer_decking,
             "Slab"},
            {"house, Slab the first, Footing added above it", true, {slab(true)}, 0, "Slab", footing(), "Footing"},
            {"deck, Decking the first, the slab added above it", false, {decking()}, 0, "Decking", slab(false), "Slab"},
        };
    }();
    return cases;
}

// What the estimate holds of an item, by its short name: the footing's or the slab's yards, the decking's feet.
float amount_of(bool house, const QString& short_name) {
    float amount = -1;
    on_estimate(house, [&](auto& e) {
        if (short_name == QLatin1String("Slab")) {
            amount = e.slab_concrete_yards;
        } else if constexpr (requires { e.footing_concrete_yards; }) {
            amount = e.footing_concrete_yards;
        } else {
            amount = e.form_decking_wood_length_feet;
        }
    });
    return amount;
}

calc_test::CalculatorFrame& window_of(bool house, const priced_item& item) {
    calc_test::CalculatorFrame* open = calc_test::loaded(item.window);
    calc_test::CalculatorFrame& w = open ? *open : calc_test::open_calculator(program_of(house), item.window);
    [&] { QVERIFY(activate_window(&w)); }();
    return w;
}

// The item's window, its boxes typed into, then "&Calculate".
void calculate(bool house, const priced_item& item) {
    calc_test::CalculatorFrame& w = window_of(house, item);
    calc_test::type_all(w, item.boxes);
    calc_test::click(w, calc_test::calculate_button);
}

// What a line of an item list names: its text before the first Tab.
QString label_of(const QListWidgetItem* line) {
    return line ? line->text().section(QLatin1Char('\t'), 0, 0) : QString();
}

// The user double-clicks where the list shows its chosen entry (the outlined one), after a click there.
void double_click_the_chosen(QListWidget* list) {
    QListWidgetItem* chosen = list->currentItem();
    QVERIFY2(chosen, "no entry shows as chosen");
    const QPoint at = list->visualItemRect(chosen).center();
    QVERIFY(list->viewport()->rect().contains(at));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// How the short names' outline came to an entry nobody selected.
enum class outline_way { tab_in, after_deletion, chosen_gone, chosen_gone_scrolled, new_project, opened };
const char* name_of(outline_way way) {
    switch (way) {
    case outline_way::tab_in:
        return "Tab in";
    case outline_way::after_deletion:
        return "after a deletion";
    case outline_way::chosen_gone:
        return "after the chosen entry went away";
    case outline_way::chosen_gone_scrolled:
        return "after the chosen entry went away, the list scrolled";
    case outline_way::new_project:
        return "after New project";
    case outline_way::opened:
        return "after Open";
    }
    return "";
}

// The keys a user presses on the short names: Enter, Delete, or Space and then Enter.
enum class short_name_keys { enter, del, space_then_enter };
const char* name_of(short_name_keys keys) {
    return keys == short_name_keys::enter ? "Enter" : keys == short_name_keys::del ? "Delete" : "Space then Enter";
}

// The user chooses a short name from the keyboard, the list having the focus: End and Home (Home alone moves
// nowhere from the first entry Tab outlined), then Down to it.
void choose_by_keys(QListWidget* names, const QString& entry) {
    QTest::keyClick(names, Qt::Key_End);
    QTest::keyClick(names, Qt::Key_Home);
    for (int k = 0; k < names->count() && names->currentItem()->text() != entry; ++k)
        QTest::keyClick(names, Qt::Key_Down);
    QCOMPARE(names->currentItem()->text(), entry);
    QCOMPARE(names->selectedItems(), QList<QListWidgetItem*>{names->currentItem()});
}

// The short name the `nth` entry naming `entry` has in the list, -1 where there are fewer.
int row_of(const QListWidget* names, const QString& entry, int nth = 0) {
    for (int row = 0; row < names->count(); ++row)
        if (names->item(row)->text() == entry && nth-- == 0) return row;
    return -1;
}

// How the estimate the totals show is replaced, from the main window's menus by their access keys: File > Open of
// another estimate listing the same totals (more slab), File > Open of the very file the estimate was saved to, or
// New project.
enum class replacement { open_other, open_same, new_project };
const char* name_of(replacement way) {
    return way == replacement::open_other  ? "Open of another estimate"
           : way == replacement::open_same ? "Open of the same estimate"
                                           : "New project";
}

// What the user chose in the estimate replaced: the last total of the short names (End, Up), "Erase all totals"
// (End), or the fourth line from the end of the item lines (End, Up x3); each list scrolled so.
enum class chosen_before { total, erase_entry, item_line };
const char* name_of(chosen_before choice) {
    return choice == chosen_before::total         ? "the last total chosen"
           : choice == chosen_before::erase_entry ? "\"Erase all totals\" chosen"
                                                  : "an item line chosen";
}

// How the user chooses a short name once the mouse wheel has turned the outline out of sight.
enum class choosing { down, up, home, end, letter, space, ctrl_space, click };
const char* name_of(choosing how) {
    switch (how) {
    case choosing::down:
        return "Down";
    case choosing::up:
        return "Up";
    case choosing::home:
        return "Home";
    case choosing::end:
        return "End";
    case choosing::letter:
        return "a letter";
    case choosing::space:
        return "Space";
    case choosing::ctrl_space:
        return "Ctrl+Space";
    case choosing::click:
        return "a click";
    }
    return "";
}

bool in_sight(const QListWidget* list, const QListWidgetItem* entry) {
    return list->viewport()->rect().contains(list->visualItemRect(entry));
}

// The user turns the mouse wheel over the list, a notch at a time, away from the outlined entry until it is out of
// sight: down where it stands in the list's upper half, else up.
void wheel_outline_out_of_sight(QListWidget* list) {
    const QListWidgetItem* outlined = list->currentItem();
    QVERIFY(outlined);
    const int notch = list->currentRow() < list->count() / 2 ? -120 : 120;
    for (int k = 0; k < 100 && list->viewport()->rect().intersects(list->visualItemRect(outlined)); ++k) {
        const QPoint at = list->viewport()->rect().center();
        QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
        test_support::let_the_program_wait();
    }
    QVERIFY(!list->viewport()->rect().intersects(list->visualItemRect(outlined)));
}

// "User defined materials" lists 60 rows, "<word> 1" to "<word> 60".
void fill_materials_list(bool house, const QString& word) {
    on_estimate(house, [&](auto& e) {
        for (int r = 1; r <= 60; ++r)
            e.materials_items[size_t(r)] = {QString(), QStringLiteral("%1 %2").arg(word).arg(r), QString::number(r),
                                            QStringLiteral("ea"), QStringLiteral("4")};
    });
}

// The user opens "User defined materials" from the main window's "Materials" list by Enter, Tabs into its grid and
// goes down to row 41's quantity ("Nails 41"), which scrolls the grid; nullptr where a step failed the case.
user_list_window* materials_list_at_row_41(main_window_frame& main) {
    user_list_window* reached = nullptr;
    [&] {
        QVERIFY(test_support::tab_to(main.materials_box));
        QCOMPARE(main.materials_box->currentRow(), 0);
        QTest::keyClick(main.materials_box, Qt::Key_Return);
        user_list_window* list = shown<user_list_window>();
        QVERIFY(list);
        QVERIFY(test_support::wait_until_active(list));
        QTableWidget* grid = list->grid;
        QVERIFY(test_support::tab_to(grid));
        for (int k = 0; k < 40; ++k)
            QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentRow(), 40);
        QCOMPARE(grid->currentColumn(), 1);
        QCOMPARE(list->grid_text(41, 1), QStringLiteral("Nails 41"));
        QVERIFY(grid->verticalScrollBar()->value() > 0);
        reached = list;
    }();
    return reached;
}

// An operation of a user list, pressed by its button's access key, with the row box naming a row above the grid's
// current cell, that row, or one below it.
enum class list_operation { add, edit, insert, remove };
const char* name_of(list_operation op) {
    return op == list_operation::add      ? "Add"
           : op == list_operation::edit   ? "Edit"
           : op == list_operation::insert ? "Insert"
                                          : "Delete";
}

} // namespace

class TestKeptChoiceWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> fx;

    // A program started afresh on the sample cost file, its main window shown and active.
    main_window_frame& start(bool house) {
        fx = std::make_unique<ProgramFixture>(program_of(house));
        fx->use_sample_cost_file();
        program_of(house).show_main_window();
        main_window_frame* main = shown<main_window_frame>();
        Q_ASSERT(main);
        [&] { QVERIFY(test_support::wait_until_active(main)); }();
        return *main;
    }

    // View > Totals by the menu's access keys.
    totals_frame& open_totals(main_window_frame& main) {
        [&] { QVERIFY(test_support::choose_menu_item_by_keys(&main, main.menu.totals)); }();
        totals_frame* totals = shown<totals_frame>();
        Q_ASSERT(totals);
        [&] { QVERIFY(test_support::wait_until_active(totals)); }();
        return *totals;
    }

private slots:
    void cleanup() { fx.reset(); }

    // House: Footings and Concrete slab calculated, View > Totals open; Tab to the short names, End, Home, Down (or a
    // click): "Slab" is chosen. In Footings the length changes and Alt+A adds it; back in the totals, "Slab" is still
    // selected, and Enter (or a double-click where the chosen entry shows) deletes Slab, not Footing. Deck: Decking
    // chosen below the slab, Decking's "&Add to". And where the step lists a new item above the chosen one, it still
    // goes.
    void the_chosen_short_name_is_deleted_after_a_step_elsewhere_data() {
        QTest::addColumn<int>("scenario");        // of short_name_cases()
        QTest::addColumn<bool>("chosen_by_keys"); // End, Home and Down, else a click
        QTest::addColumn<bool>("by_keys");        // Enter, else a double-click
        for (const bool chosen_by_keys : {true, false})
            for (const bool by_keys : {true, false})
                for (size_t k = 0; k < short_name_cases().size(); ++k)
                    QTest::addRow("%s: chosen by %s, %s", qPrintable(short_name_cases()[k].name),
                                  chosen_by_keys ? "keys" : "a click", by_keys ? "Enter" : "double-click")
                        << int(k) << chosen_by_keys << by_keys;
    }
    void the_chosen_short_name_is_deleted_after_a_step_elsewhere() {
        QFETCH(int, scenario);
        QFETCH(bool, chosen_by_keys);
        QFETCH(bool, by_keys);
        const auto& [name, house, calculated, downs, chosen, step, other] = short_name_cases()[size_t(scenario)];
        main_window_frame& main = start(house);
        for (const priced_item& item : calculated)
            calculate(house, item);
        calc_test::CalculatorFrame& stepping = window_of(house, step);
        totals_frame& totals = open_totals(main);
        QListWidget* names = totals.short_name_list;
        QVERIFY(test_support::tab_to(names));
        if (chosen_by_keys) {
            // Home alone moves nowhere from the first entry Tab outlined, and so chooses nothing.
            QTest::keyClick(names, Qt::Key_End);
            QTest::keyClick(names, Qt::Key_Home);
            for (int k = 0; k < downs; ++k)
                QTest::keyClick(names, Qt::Key_Down);
        } else {
            QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                              names->visualItemRect(names->item(downs)).center());
        }
        QCOMPARE(names->currentItem()->text(), chosen);
        QCOMPARE(names->currentRow(), downs);
        QCOMPARE(names->selectedItems(), QList<QListWidgetItem*>{names->currentItem()});
        const QStringList lines_before = test_support::list_entries(totals.totals_box);

        QVERIFY(activate_window(&stepping));
        for (const auto& [box, text] : step.boxes)
            test_support::type_over_selected(calc_test::box(stepping, box), text);
        test_support::press_access_key(calc_test::button(stepping, calc_test::add_to_button));
        QVERIFY(!totals.isActiveWindow());
        QVERIFY(test_support::list_entries(totals.totals_box) != lines_before);
        QVERIFY(test_support::list_entries(names).contains(other));
        const float other_amount = amount_of(house, other);
        QVERIFY(other_amount > 0);
        QVERIFY(amount_of(house, chosen) > 0);

        QVERIFY(activate_window(&totals));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(names));
        // Still the user's choice: outlined and selected.
        QCOMPARE(names->currentItem()->text(), chosen);
        QCOMPARE(names->selectedItems(), QList<QListWidgetItem*>{names->currentItem()});
        if (by_keys)
            QTest::keyClick(names, Qt::Key_Return);
        else
            double_click_the_chosen(names);
        test_support::let_the_program_wait();
        QVERIFY2(!test_support::list_entries(names).contains(chosen), qPrintable(chosen));
        QVERIFY2(test_support::list_entries(names).contains(other), qPrintable(other));
        QCOMPARE(amount_of(house, chosen), 0.0f);
        QCOMPARE(amount_of(house, other), other_amount);
    }

    // The last item line chosen by End in the item-line list stays the chosen line, selected, when a step in another
    // window lists a new item above it and changes the figures.
    void the_chosen_item_line_stays_chosen_data() {
        QTest::addColumn<bool>("house");
        QTest::newRow("house, Footing added above the slab") << true;
        QTest::newRow("deck, the slab added above the decking") << false;
    }
    void the_chosen_item_line_stays_chosen() {
        QFETCH(bool, house);
        const priced_item first = house ? slab(true) : decking();
        const priced_item step = house ? footing() : slab(false);
        main_window_frame& main = start(house);
        calculate(house, first);
        calc_test::CalculatorFrame& stepping = window_of(house, step);
        totals_frame& totals = open_totals(main);
        QListWidget* lines = totals.totals_box;
        QVERIFY(test_support::tab_to(lines));
        QTest::keyClick(lines, Qt::Key_End);
        const int row = lines->currentRow();
        QVERIFY(row > 0);
        const QString label = label_of(lines->currentItem());
        QVERIFY(!label.trimmed().isEmpty());
        const QStringList before = test_support::list_entries(lines);

        QVERIFY(activate_window(&stepping));
        for (const auto& [box, text] : step.boxes)
            test_support::type_over_selected(calc_test::box(stepping, box), text);
        test_support::press_access_key(calc_test::button(stepping, calc_test::add_to_button));
        QVERIFY(lines->count() > before.size());

        QVERIFY(activate_window(&totals));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(lines));
        QCOMPARE(lines->currentRow(), row + int(lines->count() - before.size()));
        QCOMPARE(label_of(lines->currentItem()), label);
        QCOMPARE(lines->selectedItems(), QList<QListWidgetItem*>{lines->currentItem()});
    }

    // On a full estimate the item lines scroll; the user goes to their end and up three lines (End, Up, Up, Up). A
    // total whose lines stand above the chosen one is deleted (the first short name, double-clicked): the chosen line
    // stays chosen and selected where the user saw it, although the list can no longer scroll as far.
    void a_line_chosen_at_the_end_stays_where_it_was_seen_data() {
        QTest::addColumn<bool>("house");
        QTest::newRow("house") << true;
        QTest::newRow("deck") << false;
    }
    void a_line_chosen_at_the_end_stays_where_it_was_seen() {
        QFETCH(bool, house);
        main_window_frame& main = start(house);
        program_of(house).hold_full_estimate();
        totals_frame& totals = open_totals(main);
        QListWidget* lines = totals.totals_box;
        QVERIFY(test_support::tab_to(lines));
        QTest::keyClick(lines, Qt::Key_End);
        for (int k = 0; k < 3; ++k)
            QTest::keyClick(lines, Qt::Key_Up);
        QCOMPARE(lines->currentRow(), lines->count() - 4);
        QVERIFY(lines->verticalScrollBar()->value() > 0);
        const QString label = label_of(lines->currentItem());
        const QRect drawn = lines->visualItemRect(lines->currentItem());
        const qsizetype count_before = lines->count();

        test_support::double_click_entry(totals.short_name_list, totals.short_name_list->item(0)->text());
        test_support::let_the_program_wait();
        QVERIFY(lines->count() < count_before);
        QCOMPARE(label_of(lines->currentItem()), label);
        QCOMPARE(lines->selectedItems(), QList<QListWidgetItem*>{lines->currentItem()});
        QCOMPARE(lines->visualItemRect(lines->currentItem()), drawn);
    }

    // In the main window's "Materials" list the user goes down to an item and opens it with Enter; the item dialog
    // takes a new cost and "&Done" (Alt+D) stores it. Back in the main window the list shows the new cost, the item is
    // still outlined, and Enter (or a click where it shows) opens that item again, not a user list.
    void the_materials_list_keeps_the_item_after_done_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<bool>("by_keys");
        QTest::newRow("house, Enter") << true << true;
        QTest::newRow("house, click") << true << false;
        QTest::newRow("deck, Enter") << false << true;
        QTest::newRow("deck, click") << false << false;
    }
    void the_materials_list_keeps_the_item_after_done() {
        QFETCH(bool, house);
        QFETCH(bool, by_keys);
        main_window_frame& main = start(house);
        QListWidget* list = main.materials_box;
        QVERIFY(test_support::tab_to(list));
        for (int k = 0; k < 3; ++k)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 3);
        QTest::keyClick(list, Qt::Key_Return);
        general_item_frame* dialog = shown<general_item_frame>();
        QVERIFY(dialog);
        QVERIFY(test_support::wait_until_active(dialog));
        const QString item = dialog->name_box->text();
        QVERIFY(!item.trimmed().isEmpty());
        test_support::type_over_selected(dialog->cost_box, QStringLiteral("75"));
        test_support::press_access_key(dialog->done_button);
        QVERIFY(!shown<general_item_frame>());

        QVERIFY(activate_window(&main));
        QVERIFY2(list->item(3)->text().endsWith(QLatin1String("$75")), qPrintable(list->item(3)->text()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        QCOMPARE(list->currentRow(), 3);
        // Its rebuild selects nothing, so that a click chooses afresh; the outline is what Enter acts on.
        QVERIFY(list->selectedItems().isEmpty());
        if (by_keys) {
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            QListWidgetItem* chosen = list->currentItem();
            QVERIFY(chosen);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(chosen).center());
        }
        test_support::let_the_program_wait();
        QVERIFY(!shown<user_list_window>());
        dialog = shown<general_item_frame>();
        QVERIFY(dialog);
        QCOMPARE(dialog->name_box->text(), item);
        QCOMPARE(dialog->cost_box->text(), QStringLiteral("75"));
    }

    // "User defined materials" lists 60 rows; the user Tabs into its grid and goes down to row 41's quantity, which
    // scrolls the grid. In the main window File > Open reads an estimate whose list differs, or New project blanks
    // it (each by the menus' keys): the grid, drawn afresh, keeps that cell chosen where the user left it.
    void a_user_list_grid_keeps_its_cell_over_a_step_elsewhere_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<bool>("opening"); // else New project
        QTest::newRow("house, File > Open") << true << true;
        QTest::newRow("house, New project") << true << false;
        QTest::newRow("deck, File > Open") << false << true;
        QTest::newRow("deck, New project") << false << false;
    }
    void a_user_list_grid_keeps_its_cell_over_a_step_elsewhere() {
        QFETCH(bool, house);
        QFETCH(bool, opening);
        main_window_frame& main = start(house);
        fill_materials_list(house, QStringLiteral("Other"));
        const program_description& p = program_of(house);
        const QString other = fx->path(QStringLiteral("other") + p.files.estimate_extension);
        fx->write_file(QStringLiteral("other") + p.files.estimate_extension, p.estimate_file_bytes(p.copy_records()));
        fill_materials_list(house, QStringLiteral("Nails"));

        user_list_window* list = materials_list_at_row_41(main);
        QVERIFY(list);
        QTableWidget* grid = list->grid;
        const int scrolled = grid->verticalScrollBar()->value();
        const QRect cell = grid->visualRect(grid->currentIndex());

        if (opening) {
            fx->doubles.dialogs.answer(other);
            fx->doubles.messages.expect(Answer::ok);
            QVERIFY(test_support::choose_menu_item_by_keys(&main, main.menu.open_estimate_file));
        } else {
            fx->doubles.messages.expect(Answer::ok);
            QVERIFY(test_support::choose_menu_item_by_keys(&main, main.menu.new_project));
        }
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QVERIFY(!list->isActiveWindow());
        QCOMPARE(list->grid_text(41, 1).trimmed(), opening ? QStringLiteral("Other 41") : QString());

        QVERIFY(activate_window(list));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        QCOMPARE(grid->currentRow(), 40);
        QCOMPARE(grid->currentColumn(), 1);
        QCOMPARE(grid->selectedItems(), QList<QTableWidgetItem*>{grid->item(40, 1)});
        QCOMPARE(grid->verticalScrollBar()->value(), scrolled);
        QCOMPARE(grid->visualRect(grid->currentIndex()), cell);
    }

    // "User defined materials" lists 60 rows; the user Tabs into its grid and goes down to row 41's quantity, which
    // scrolls the grid, then fills the boxes and names a row above that cell (10), the cell's own row (41) or one
    // below it (50), and presses Add, Edit, Insert or Delete by its access key. The operation writes its rows, and the
    // grid keeps the cell the user is on, its selection and its scrolling: the rows are numbered places, which the
    // operation named.
    void a_user_list_grid_keeps_its_cell_over_its_own_operations_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("row"); // the row box: a row of the list, as its number column shows it
        for (const bool house : {true, false})
            for (const list_operation op :
                 {list_operation::add, list_operation::edit, list_operation::insert, list_operation::remove})
                for (const auto& [row, where] : {std::pair{10, "above"}, std::pair{41, "at"}, std::pair{50, "below"}})
                    QTest::addRow("%s, %s, row %d (%s the cell)", house ? "house" : "deck", name_of(op), row, where)
                        << house << int(op) << row;
    }
    void a_user_list_grid_keeps_its_cell_over_its_own_operations() {
        QFETCH(bool, house);
        QFETCH(int, operation);
        QFETCH(int, row);
        const auto op = list_operation(operation);
        main_window_frame& main = start(house);
        fill_materials_list(house, QStringLiteral("Nails"));
        user_list_window* list = materials_list_at_row_41(main);
        QVERIFY(list);
        QTableWidget* grid = list->grid;
        const int scrolled = grid->verticalScrollBar()->value();
        const int scrolled_across = grid->horizontalScrollBar()->value();
        const QRect cell = grid->visualRect(grid->currentIndex());

        test_support::type_over_selected(list->description_box, QStringLiteral("Bolts"));
        test_support::type_over_selected(list->quantity_box, QStringLiteral("3"));
        test_support::type_over_selected(list->unit_label_box, QStringLiteral("bx"));
        test_support::type_over_selected(list->unit_cost_box, QStringLiteral("7"));
        test_support::type_over_selected(list->row_box, QString::number(row));
        QPushButton* button = op == list_operation::add      ? list->button_add
                              : op == list_operation::edit   ? list->button_edit
                              : op == list_operation::insert ? list->button_insert
                                                             : list->button_delete;
        test_support::press_access_key(button);
        QVERIFY(fx->doubles.messages.shown.empty());
        // What the operation wrote, as the grid shows it.
        switch (op) {
        case list_operation::add:
            QCOMPARE(list->grid_text(row, 1), QStringLiteral("Bolts"));
            break;
        case list_operation::edit:
            QCOMPARE(list->description_box->text(), QStringLiteral("Nails %1").arg(row));
            break;
        case list_operation::insert:
            QCOMPARE(list->grid_text(row, 1), QStringLiteral("Bolts"));
            QCOMPARE(list->grid_text(row + 1, 1), QStringLiteral("Nails %1").arg(row));
            break;
        case list_operation::remove:
            QCOMPARE(list->grid_text(row, 1), QStringLiteral("Nails %1").arg(row + 1));
            break;
        }

        QCOMPARE(grid->currentRow(), 40);
        QCOMPARE(grid->currentColumn(), 1);
        QCOMPARE(grid->selectedItems(), QList<QTableWidgetItem*>{grid->item(40, 1)});
        QCOMPARE(grid->verticalScrollBar()->value(), scrolled);
        QCOMPARE(grid->horizontalScrollBar()->value(), scrolled_across);
        // At the height it was drawn; Add sets the columns' widths afresh, which may move it across.
        const QRect now = grid->visualRect(grid->currentIndex());
        QCOMPARE(now.top(), cell.top());
        QCOMPARE(now.height(), cell.height());
    }

    // One choice, then the key pressed four times: it deletes the chosen total and nothing more. After the deletion
    // nothing is selected, so the key does not roll on to the next total, nor to "Erase all totals", whose question
    // never comes. House: Footing chosen among Footing and Slab. Deck: on a full estimate, the last "Beam" line
    // chosen, which deletes every beam line, so that the outline falls on "Erase all totals" at once.
    void a_key_pressed_again_deletes_nothing_more_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (const bool house : {true, false}) {
            const char* program = house ? "house" : "deck";
            QTest::addRow("%s, Enter", program) << house << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::addRow("%s, keypad Enter", program) << house << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
            QTest::addRow("%s, Delete", program) << house << int(Qt::Key_Delete) << int(Qt::NoModifier);
        }
    }
    void a_key_pressed_again_deletes_nothing_more() {
        QFETCH(bool, house);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        main_window_frame& main = start(house);
        QString chosen;
        if (house) {
            for (const priced_item& item : {footing(), slab(true)})
                calculate(house, item);
            chosen = QStringLiteral("Footing");
        } else {
            program_of(house).hold_full_estimate();
            chosen = QStringLiteral("Beam");
        }
        totals_frame& totals = open_totals(main);
        QListWidget* names = totals.short_name_list;
        QStringList expected = test_support::list_entries(names);
        // The deck lists a beam line a size, one name for them all.
        QVERIFY2(expected.count(chosen) == (house ? 1 : 6), qPrintable(expected.join(QLatin1Char(','))));
        expected.removeAll(chosen);
        QVERIFY(expected.size() >= 2);
        QVERIFY(test_support::tab_to(names));
        if (house) {
            choose_by_keys(names, chosen);
        } else {
            // The last beam line: End, then Up to it.
            const int last_beam = row_of(names, chosen, 5);
            QTest::keyClick(names, Qt::Key_End);
            for (int k = names->count() - 1; k > last_beam; --k)
                QTest::keyClick(names, Qt::Key_Up);
            QCOMPARE(names->currentRow(), last_beam);
            QCOMPARE(names->selectedItems(), QList<QListWidgetItem*>{names->currentItem()});
        }

        for (int k = 0; k < 4; ++k) {
            QTest::keyClick(names, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            test_support::let_the_program_wait();
            QCOMPARE(test_support::list_entries(names), expected);
            QVERIFY(names->selectedItems().isEmpty());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(names));
        }
        QVERIFY(fx->doubles.messages.shown.empty());
        if (house) {
            QCOMPARE(amount_of(house, chosen), 0.0f);
            QVERIFY(amount_of(house, QStringLiteral("Slab")) > 0);
        }
    }

    // The short names' outline on an entry nobody selected: Tab into the list, after a deletion by a key, after the
    // chosen entry went away (its calculator cleared and calculated blank, also with the list scrolled down), after
    // New project and after Open, each from the main window's menus by their access keys. Enter and Delete there
    // delete nothing and ask nothing; Space chooses the outlined entry, and Enter then deletes it (or, on "Erase all
    // totals", asks and erases as a double-click does).
    void a_key_acts_only_on_a_selected_short_name_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("keys");
        for (const bool house : {true, false})
            for (const outline_way way :
                 {outline_way::tab_in, outline_way::after_deletion, outline_way::chosen_gone,
                  outline_way::chosen_gone_scrolled, outline_way::new_project, outline_way::opened})
                for (const short_name_keys keys :
                     {short_name_keys::enter, short_name_keys::del, short_name_keys::space_then_enter})
                    QTest::addRow("%s, %s, %s", house ? "house" : "deck", name_of(way), name_of(keys))
                        << house << int(way) << int(keys);
    }
    void a_key_acts_only_on_a_selected_short_name() {
        QFETCH(bool, house);
        QFETCH(int, way);
        QFETCH(int, keys);
        const auto how = outline_way(way);
        const auto pressed = short_name_keys(keys);
        const program_description& p = program_of(house);
        main_window_frame& main = start(house);
        // The estimate Open reads holds the other item alone (the footings, the decking).
        QString other_file;
        if (how == outline_way::chosen_gone_scrolled) {
            p.hold_full_estimate();
        } else {
            calculate(house, house ? footing() : decking());
            other_file = fx->path(QStringLiteral("other") + p.files.estimate_extension);
            fx->write_file(QStringLiteral("other") + p.files.estimate_extension,
                           p.estimate_file_bytes(p.copy_records()));
            calculate(house, slab(house));
        }
        calc_test::CalculatorFrame& slab_window = window_of(house, slab(house));
        totals_frame& totals = open_totals(main);
        QListWidget* names = totals.short_name_list;
        QVERIFY(test_support::tab_to(names));
        const QString slab_name = QStringLiteral("Slab");
        switch (how) {
        case outline_way::tab_in:
            break;
        case outline_way::after_deletion:
            choose_by_keys(names, names->item(0)->text());
            QTest::keyClick(names, Qt::Key_Return);
            test_support::let_the_program_wait();
            QCOMPARE(names->currentRow(), 0);
            break;
        case outline_way::chosen_gone:
        case outline_way::chosen_gone_scrolled:
            choose_by_keys(names, slab_name);
            if (how == outline_way::chosen_gone_scrolled) {
                // Scrolled with the scroll bar, as a mouse user does, until the first entry is out of sight.
                names->verticalScrollBar()->setValue(names->verticalScrollBar()->maximum());
                QVERIFY(!names->viewport()->rect().intersects(names->visualItemRect(names->item(0))));
            }
            QVERIFY(activate_window(&slab_window));
            test_support::press_access_key(calc_test::button(slab_window, calc_test::clear_button));
            test_support::press_access_key(calc_test::button(slab_window, calc_test::calculate_button));
            QVERIFY(!test_support::list_entries(names).contains(slab_name));
            QVERIFY(activate_window(&totals));
            break;
        case outline_way::new_project:
            choose_by_keys(names, slab_name);
            fx->doubles.messages.expect(Answer::ok);
            QVERIFY(test_support::choose_menu_item_by_keys(&main, main.menu.new_project));
            QVERIFY(activate_window(&totals));
            break;
        case outline_way::opened:
            choose_by_keys(names, slab_name);
            fx->doubles.dialogs.answer(other_file);
            fx->doubles.messages.expect(Answer::ok);
            QVERIFY(test_support::choose_menu_item_by_keys(&main, main.menu.open_estimate_file));
            QVERIFY(!test_support::list_entries(names).contains(slab_name));
            QVERIFY(activate_window(&totals));
            break;
        }
        QVERIFY(fx->doubles.messages.all_answered());
        fx->doubles.messages.clear();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(names));
        QVERIFY2(names->currentItem(), "no entry outlined");
        QVERIFY(names->selectedItems().isEmpty());
        const QString outlined = names->currentItem()->text();
        const QStringList before = test_support::list_entries(names);
        const test_support::records_copy records = p.copy_records();
        const bool erasing = outlined == common::erase_all_totals_entry;

        const int outlined_row = names->currentRow();
        if (pressed == short_name_keys::space_then_enter) {
            QTest::keyClick(names, Qt::Key_Space);
            QCOMPARE(names->currentItem()->text(), outlined);
            QCOMPARE(names->selectedItems(), QList<QListWidgetItem*>{names->currentItem()});
            if (erasing) fx->doubles.messages.expect(Answer::ok);
            QTest::keyClick(names, Qt::Key_Return);
        } else {
            QTest::keyClick(names, pressed == short_name_keys::enter ? Qt::Key_Return : Qt::Key_Delete);
        }
        test_support::let_the_program_wait();
        if (pressed != short_name_keys::space_then_enter) {
            QCOMPARE(test_support::list_entries(names), before);
            QVERIFY(p.same_estimate(records, p.copy_records()));
            QVERIFY(fx->doubles.messages.shown.empty());
            return;
        }
        QStringList expected = before;
        if (erasing) {
            expected = QStringList{common::erase_all_totals_entry};
            QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
            QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Yes! I want to erase all totals."));
        } else {
            expected.removeAll(outlined);
            QVERIFY(!p.same_estimate(records, p.copy_records()));
            QVERIFY(fx->doubles.messages.shown.empty());
        }
        QCOMPARE(test_support::list_entries(names), expected);
        QVERIFY(names->selectedItems().isEmpty());
        // The outline stays in its row, also where everything was erased, so that the keys go on from there.
        QCOMPARE(names->currentRow(), std::min(outlined_row, int(names->count()) - 1));
    }

    // On a full estimate the user chooses in the totals, each list scrolled so: the last total (End, Up), "Erase all
    // totals" (End) or an item line near the end (End, Up x3). The main window then replaces the estimate: File > Open
    // of another estimate that lists the same totals, of the very file the estimate was saved to (whose listing reads
    // as before), or New project. Still in the main window, both lists of the totals show the new estimate as a
    // window just opened does: nothing outlined or selected, scrolled to the top. Back in the totals, the list
    // outlines its first entry as Tab into it would and chooses nothing; Enter and Delete on the short names delete
    // nothing and ask nothing.
    void another_estimate_comes_with_nothing_chosen_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("choice");
        for (const bool house : {true, false})
            for (const replacement way : {replacement::open_other, replacement::open_same, replacement::new_project})
                for (const chosen_before choice :
                     {chosen_before::total, chosen_before::erase_entry, chosen_before::item_line})
                    QTest::addRow("%s, %s, %s", house ? "house" : "deck", name_of(choice), name_of(way))
                        << house << int(way) << int(choice);
    }
    void another_estimate_comes_with_nothing_chosen() {
        QFETCH(bool, house);
        QFETCH(int, way);
        QFETCH(int, choice);
        const auto how = replacement(way);
        const auto chosen_kind = chosen_before(choice);
        const program_description& p = program_of(house);
        main_window_frame& main = start(house);
        p.hold_full_estimate();
        const test_support::records_copy held = p.copy_records();
        const QString same = QStringLiteral("same") + p.files.estimate_extension;
        const QString other = QStringLiteral("other") + p.files.estimate_extension;
        fx->write_file(same, p.estimate_file_bytes(held));
        on_estimate(house, [](auto& e) { e.slab_concrete_yards += 1; });
        fx->write_file(other, p.estimate_file_bytes(p.copy_records()));
        p.put_back_records(held);

        totals_frame& totals = open_totals(main);
        QListWidget* names = totals.short_name_list;
        QListWidget* lines = totals.totals_box;
        QListWidget* used = chosen_kind == chosen_before::item_line ? lines : names;
        QVERIFY(test_support::tab_to(used));
        QTest::keyClick(used, Qt::Key_End);
        const int ups = chosen_kind == chosen_before::total ? 1 : chosen_kind == chosen_before::item_line ? 3 : 0;
        for (int k = 0; k < ups; ++k)
            QTest::keyClick(used, Qt::Key_Up);
        QCOMPARE(used->selectedItems(), QList<QListWidgetItem*>{used->currentItem()});
        QVERIFY(used->verticalScrollBar()->value() > 0);
        const QString chosen = label_of(used->currentItem());
        QCOMPARE(chosen == common::erase_all_totals_entry, chosen_kind == chosen_before::erase_entry);
        const QStringList names_before = test_support::list_entries(names);
        const QStringList lines_before = test_support::list_entries(lines);

        fx->doubles.messages.expect(Answer::ok);
        if (how == replacement::new_project) {
            QVERIFY(test_support::choose_menu_item_by_keys(&main, main.menu.new_project));
        } else {
            fx->doubles.dialogs.answer(fx->path(how == replacement::open_same ? same : other));
            QVERIFY(test_support::choose_menu_item_by_keys(&main, main.menu.open_estimate_file));
        }
        QVERIFY(fx->doubles.messages.all_answered());
        fx->doubles.messages.clear();
        QVERIFY(!totals.isActiveWindow());
        if (how == replacement::open_same) {
            QCOMPARE(test_support::list_entries(names), names_before);
            QCOMPARE(test_support::list_entries(lines), lines_before);
        } else if (how == replacement::open_other) {
            // The chosen entry is listed in the other estimate too, among changed figures.
            QVERIFY(test_support::list_entries(lines) != lines_before);
            const QList<QListWidgetItem*> named = used->findItems(chosen, Qt::MatchStartsWith);
            QVERIFY2(!named.isEmpty(), qPrintable(chosen));
        }
        for (const QListWidget* list : {names, lines}) {
            QCOMPARE(list->currentRow(), -1);
            QVERIFY(list->selectedItems().isEmpty());
            QCOMPARE(list->verticalScrollBar()->value(), 0);
            QCOMPARE(list->horizontalScrollBar()->value(), 0);
        }

        const QStringList names_now = test_support::list_entries(names);
        const test_support::records_copy records = p.copy_records();
        QVERIFY(activate_window(&totals));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(used));
        QCOMPARE(used->currentRow(), 0);
        QVERIFY(used->selectedItems().isEmpty());
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Delete}) {
            QTest::keyClick(names, key);
            test_support::let_the_program_wait();
        }
        QCOMPARE(test_support::list_entries(names), names_now);
        QVERIFY(p.same_estimate(records, p.copy_records()));
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // On a full estimate the user Tabs into the short names (the first entry outlined, none chosen), or goes to the
    // end (End chooses "Erase all totals"), and turns the mouse wheel until the outlined entry is out of sight. Then a
    // key or a click chooses: Down, Up, Home, End, a letter (the first of the last total's name), Space, Ctrl+Space, a
    // click on an entry in sight. Whatever it chose is in sight, so that Enter then deletes a total the user sees
    // (the erasing entry asks, and Cancel keeps everything).
    void no_key_chooses_a_short_name_out_of_sight_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<int>("how");
        for (const bool house : {true, false})
            for (const choosing how : {choosing::down, choosing::up, choosing::home, choosing::end, choosing::letter,
                                       choosing::space, choosing::ctrl_space, choosing::click})
                QTest::addRow("%s, %s", house ? "house" : "deck", name_of(how)) << house << int(how);
    }
    void no_key_chooses_a_short_name_out_of_sight() {
        QFETCH(bool, house);
        QFETCH(int, how);
        const auto way = choosing(how);
        main_window_frame& main = start(house);
        program_of(house).hold_full_estimate();
        totals_frame& totals = open_totals(main);
        QListWidget* names = totals.short_name_list;
        QVERIFY(test_support::tab_to(names));
        QCOMPARE(names->currentRow(), 0);
        QVERIFY(names->selectedItems().isEmpty());
        if (way == choosing::up || way == choosing::home) QTest::keyClick(names, Qt::Key_End);
        wheel_outline_out_of_sight(names);
        if (QTest::currentTestFailed()) return;

        const QChar letter = names->item(names->count() - 2)->text().at(0);
        switch (way) {
        case choosing::down:
            QTest::keyClick(names, Qt::Key_Down);
            break;
        case choosing::up:
            QTest::keyClick(names, Qt::Key_Up);
            break;
        case choosing::home:
            QTest::keyClick(names, Qt::Key_Home);
            break;
        case choosing::end:
            QTest::keyClick(names, Qt::Key_End);
            break;
        case choosing::letter:
            QTest::keyClicks(names, QString(letter));
            break;
        case choosing::space:
            QTest::keyClick(names, Qt::Key_Space);
            break;
        case choosing::ctrl_space:
            QTest::keyClick(names, Qt::Key_Space, Qt::ControlModifier);
            break;
        case choosing::click: {
            const QListWidgetItem* seen = names->itemAt(names->viewport()->rect().center());
            QVERIFY(seen);
            QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(seen).center());
            break;
        }
        }
        test_support::let_the_program_wait();
        QListWidgetItem* chosen = names->currentItem();
        QVERIFY(chosen);
        QCOMPARE(names->selectedItems(), QList<QListWidgetItem*>{chosen});
        QVERIFY2(in_sight(names, chosen), qPrintable(chosen->text()));
        if (way == choosing::letter) QVERIFY(chosen->text().startsWith(letter, Qt::CaseInsensitive));
        if (way == choosing::space || way == choosing::ctrl_space) QCOMPARE(names->row(chosen), 0);

        const QString deleted = chosen->text();
        const bool erasing = deleted == common::erase_all_totals_entry;
        // The deck lists a line of some items a size, with one short name for them all, which goes whole.
        QStringList expected = test_support::list_entries(names);
        if (!erasing) expected.removeAll(deleted);
        if (erasing) fx->doubles.messages.expect(Answer::cancel);
        QTest::keyClick(names, Qt::Key_Return);
        test_support::let_the_program_wait();
        QCOMPARE(test_support::list_entries(names), expected);
        QVERIFY(fx->doubles.messages.all_answered());
    }
};

REGISTER_TEST(TestKeptChoiceWindows)
} // namespace TEST_FILE_SCOPE

#include "test_kept_choice_windows.moc"
