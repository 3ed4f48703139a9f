/*
 * Drives the program's main window through Qt Test, one private slot per case, each starting from
 * main_window::show_it with fixture doubles that record message boxes, answer file dialogs, track
 * the hourglass and count calls to end the program. The cases check the window's fixed layout, how
 * the startup load of the default cost file fills the costs and the materials list, the twelve
 * trade buttons and their Functions items, the menus and shortcuts, new project, opening an
 * estimate and the exit questions. shown_windows snapshots openers().show, replaces named openers
 * with recorders, and restores the snapshot on destruction, so a click can be checked by the
 * window name it asked for. Each *_data slot feeds rows to the slot of the same name through
 * QFETCH.
 */
#include "common/openers.h"
#include "common/ui/geometry.h"
#include "tests/support/controls.h"
#include "tests/support/deck_program.h"
#include "tests/support/test_registry.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_module.h"
#include "trellan/model/general_items.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using common::openers;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;

using Flag = int16_t deck_estimate::*;

namespace {

// Every window the main window names, each stood in for by a recorder of its name while a case runs.
class shown_windows {
public:
    // The whole map is copied before any entry is overwritten, so the destructor can put back the
    // openers that were there, including those not named here.
    explicit shown_windows(const QStringList& names) : installed_(openers().show) {
        for (const QString& name : names)
            openers().show[name] = [this, name] { shown << name; };
    }
    // Assigning the snapshot back also drops any entry added after construction, such as the
    // opener menu_items installs for itself.
    ~shown_windows() { openers().show = installed_; }
    // Copying is deleted because each recorder lambda captures this; a copy's lambdas would still
    // write to the original, and two destructors would restore twice.
    shown_windows(const shown_windows&) = delete;
    shown_windows& operator=(const shown_windows&) = delete;
    // Names in the order their openers ran; a window shown twice is listed twice.
    QStringList shown;

private:
    std::map<QString, std::function<void()>> installed_;
};

// The twelve trade windows, in the order of the trade_table_data rows; trade_table replaces all of
// them so whichever window a button or item asks for is recorded.
const QStringList calculators = {"PIER_form", "post_form", "flojoist",  "form_decking", "ver_railing", "railing_form",
                                 "columns",   "rafter",    "roofsheet", "roofing",      "stair_form",  "form_slab"};

// Finds an action by object name anywhere under the window; menu_items checks the result before
// using it.
QAction* item_named(const main_window& window, const QString& name) {
    return test_support::find_control<QAction>(window, name);
}

} // namespace

// Each private slot is one case; the fixture fx and its doubles come from TrellanTestCase, and
// every case builds the window afresh through show_it.
class TestDeckMainWindow : public test_support::TrellanTestCase {
    Q_OBJECT
private slots:
    void window_shape() {
        // No cost file is set up here, so startup shows a message; answering every box keeps
        // show_it from waiting on it.
        fx->doubles.messages.answer_every_box();
        main_window& window = main_window::show_it();
        QCOMPARE(window.objectName(), QStringLiteral("menu_deck"));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Trellan    "));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes fix the window, and with the maximize hint off it cannot
        // be enlarged either.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        // The client area under the menu bar: 8970 x 5895 twips.
        QCOMPARE(window.width(), 598);
        // The menu bar's height is taken off because the twips size covers only the area below it;
        // at 15 twips a pixel, 8970 / 15 = 598 and 5895 / 15 = 393.
        QCOMPARE(window.height() - window.menu.bar->sizeHint().height(), 393);
        QCOMPARE(window.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(window.font().bold());

        // The object name is spelled as the window gives it; the text below it has a leading
        // space.
        QLabel* heading = test_support::find_control<QLabel>(window, QStringLiteral("Materails"));
        QVERIFY(heading);
        QCOMPARE(heading->text(), QStringLiteral(" Materials"));
        QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(heading->font().pointSizeF(), 18.0);
        QVERIFY(heading->font().bold());
        // No background fill, so the red text sits on the window's gray.
        QVERIFY(!heading->autoFillBackground());

        auto* list = test_support::find_control<QListWidget>(window, QStringLiteral("box1"));
        QVERIFY(list);
        QCOMPARE(list->size(), QSize(251, 212));
        // The layout is checked by relations only: list below the heading, deck picture right of
        // the list, slab picture below the list and left of the deck picture.
        QVERIFY(list->y() > heading->y());
        QWidget* deck = test_support::find_control<QWidget>(window, QStringLiteral("Picture1"));
        QWidget* slab = test_support::find_control<QWidget>(window, QStringLiteral("Picture2"));
        QVERIFY(deck && slab);
        QCOMPARE(deck->size(), QSize(315, 376));
        QCOMPARE(slab->size(), QSize(267, 55));
        QVERIFY(deck->x() > list->x() + list->width()); // the right half
        QVERIFY(slab->y() > list->y() + list->height());
        QVERIFY(slab->x() + slab->width() <= deck->x());
        // Confirmation starts on, so closing asks first; exit_paths relies on it.
        QVERIFY(window.confirm_exit);
    }

    void starts_without_default_cost_file() {
        fx->doubles.messages.answer_every_box();
        main_window& window = main_window::show_it();
        QVERIFY(window.confirm_exit);
        // Exactly one box: the missing default file, shown with an empty title.
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const auto& told = fx->doubles.messages.shown.front();
        QCOMPARE(
            told.text,
            QStringLiteral("Default cost file cannot be found or opened. Be sure to open or complete a cost file."));
        QCOMPARE(told.icon, Icon::critical);
        QCOMPARE(told.buttons, Buttons::ok);
        QCOMPARE(told.title, QString());
        // Equal to a default-constructed deck_unit_costs, so no cost was read.
        QVERIFY(estimate_module::costs() == deck_unit_costs{});
        for (const user_row& row : estimate_module::estimate().user_rows) {
            // User-row names and units are fixed-width, 15 characters padded with spaces, so an
            // unnamed row reads as 15 spaces.
            QCOMPARE(row.name.text(), QString(15, QLatin1Char(' ')));
            QCOMPARE(row.unit.text(), QString(15, QLatin1Char(' ')));
        }
        // The list is filled all the same.
        QCOMPARE(window.materials_box->count(), erase_materials_entry() + 1);
        QCOMPARE(window.materials_box->item(erase_materials_entry())->text(), QStringLiteral("Erase all materials"));
    }

    // A default file that ends early: what was read before the end stays, the rest stays 0, one message, and the
    // user rows keep no name.
    void starts_with_a_cut_default_cost_file_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<float>("pier_labor");    // record 4, field 8
        QTest::addColumn<float>("lattice_4x8");   // record 5, field 12
        QTest::addColumn<float>("framing_labor"); // record 2, field 2 (the copy that holds)
        QTest::addColumn<float>("stair_labor");   // record 2, field 10
        // Record 1 ends with 1.5 in field 9, the first framing-labour copy; record 2 holds 1.85 in
        // field 2 and 6.5 in field 10.
        const QByteArray r1 = "28.75,0.85,2.15,0.65,135,95,175,95,1.5,0.09\r\n";
        const QByteArray r2 = "2.35,1.85,1.65,1.25,1.65,2.75,4.75,2.5,0,6.5\r\n";
        const QByteArray r3 = "0.85,1.65,2.75,4.75,0.95,1.35,1.85,3.25\r\n";
        const QByteArray r4 = "0,0,0,0,0,0,0,45,6.75,7.95\r\n";
        // Whole records 1 to 4: record 4, field 8 gives 45 for pier labour, record 2 gives 1.85
        // and 6.5, and record 5 is absent, so lattice stays 0.
        QTest::newRow("ends after record 4") << r1 + r2 + r3 + r4 << 45.f << 0.f << 1.85f << 6.5f;
        // The file stops after the first field of record 2, so framing labour keeps the 1.5 of
        // record 1 and stair labour is never reached.
        QTest::newRow("ends before the second framing labour") << r1 + "2.35" << 0.f << 0.f << 1.5f << 0.f;
        QTest::newRow("empty") << QByteArray() << 0.f << 0.f << 0.f << 0.f;
    }
    void starts_with_a_cut_default_cost_file() {
        QFETCH(QByteArray, file);
        QFETCH(float, pier_labor);
        QFETCH(float, lattice_4x8);
        QFETCH(float, framing_labor);
        QFETCH(float, stair_labor);
        // Written before show_it, so the startup load finds this file in the fixture's folder.
        QFile f(fx->path(QStringLiteral("default.dst")));
        // The write must put every byte down, or the case would test a shorter file than its row
        // names.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
        f.close();
        fx->doubles.messages.answer_every_box();
        main_window& window = main_window::show_it();
        // One critical message, whether the file was read in part or not at all.
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown.front().icon, Icon::critical);
        const deck_unit_costs& c = estimate_module::costs();
        QCOMPARE(c.cost2_pier_labor_each, pier_labor);
        QCOMPARE(c.costform_lattice_4x8_per_sheet, lattice_4x8);
        QCOMPARE(c.costform_framing_labor_per_foot, framing_labor);
        QCOMPARE(c.costform_stair_labor_per_foot, stair_labor);
        QCOMPARE(estimate_module::estimate().user_rows[0].name.text(), QString(15, QLatin1Char(' ')));
        QCOMPARE(window.materials_box->count(), erase_materials_entry() + 1);
    }

    void start_with_the_sample_cost_file_names_the_user_rows() {
        // The sample file loads in full, so startup shows no message and names every user row
        // "User input", padded to 15.
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        QVERIFY(fx->doubles.messages.shown.empty());
        for (const user_row& row : estimate_module::estimate().user_rows) {
            QCOMPARE(row.name.text(), QStringLiteral("User input     "));
            QCOMPARE(row.unit.text(), QString(15, QLatin1Char(' ')));
        }
        QCOMPARE(window.materials_box->count(), erase_materials_entry() + 1);
        // Item 0 heads the user rows; general_item_entry gives a general item's index, and an
        // empty estimate shows the name, tabs and a bare "$".
        QCOMPARE(window.materials_box->item(0)->text(), QStringLiteral("User Defined Materials"));
        QCOMPARE(window.materials_box->item(general_item_entry("Joist hangers"))->text(),
                 QStringLiteral("Joist hangers\t\t$"));
    }

    // Each trade as the window shows it: the button, its caption, where it stands, its place in the Tab order,
    // the window it shows, and its Functions item with the flag behind the check mark.
    void trade_table_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("on_picture");
        QTest::addColumn<QRect>("place"); // twips
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("item_caption");
        QTest::addColumn<int>("position");
        // The flag behind the item's check mark, as a member pointer into deck_estimate.
        QTest::addColumn<Flag>("flag");
        using E = deck_estimate;
        // Turns the Latin-1 literals into QString so each value matches its column's type; the row
        // is named after the button.
        auto row = [](const char* button, const char* caption, bool on_picture, QRect place, int tab,
                      const char* window, const char* item, const char* item_caption, int position, Flag flag) {
            QTest::newRow(button) << QString::fromLatin1(button) << QString::fromLatin1(caption) << on_picture << place
                                  << tab << QString::fromLatin1(window) << QString::fromLatin1(item)
                                  << QString::fromLatin1(item_caption) << position << flag;
        };
        // Position is the item's 1-based place in Functions, an order unlike the Tab order:
        // columns 1, slab 2, decking 3, posts 4, joists 5, piers 6 and so on.
        row("Button_piers", "&Piers", false, {6015, 5115, 975, 345}, 1, "PIER_form", "checkpiers", "&Piers", 6,
            &E::pier_form_included);
        // The button caption has two spaces between its words and the item caption one; both are
        // compared exactly.
        row("button_post", "Found&ation  posts", true, {1575, 4275, 1710, 345}, 2, "post_form", "checkpost",
            "Found&ation posts", 4, &E::post_form_included);
        row("Button_joist", "&Joists", false, {7755, 4380, 975, 345}, 3, "flojoist", "checkjoist", "&Joists", 5,
            &E::flojoist_included);
        row("Button_decking", "&Decking", false, {7455, 3750, 975, 345}, 4, "form_decking", "checkdecking", "&Decking",
            3, &E::form_decking_included);
        row("Button_railing", "V&ertical railing", false, {5880, 3000, 1710, 345}, 5, "ver_railing", "checkrailing",
            "V&ertical railing", 12, &E::ver_railing_included);
        row("Button_toprailing", "&Top railing", false, {7440, 2310, 1170, 345}, 6, "railing_form", "checktop_rail",
            "&Top railing", 11, &E::railing_form_included);
        row("Button_column", "C&olumns", true, {1545, 1380, 975, 345}, 7, "columns", "checkcolumn", "C&olumns", 1,
            &E::columns_included);
        row("Button_rafter", "&Rafters", true, {3135, 630, 975, 345}, 8, "rafter", "checkrafter", "&Rafters", 7,
            &E::rafter_included);
        row("Button_sheet_roof", "Roof s&heet", true, {2835, 30, 1170, 345}, 9, "roofsheet", "checkroofsheet",
            "Roof s&heet", 8, &E::roofsheet_included);
        row("Button_roofing", "Roof&ing", true, {300, 120, 975, 345}, 10, "roofing", "checkroofing", "Roof&ing", 9,
            &E::roofing_included);
        row("Command1", "&Stairs", true, {30, 3720, 975, 345}, 11, "stair_form", "checkstairs", "&Stairs", 10,
            &E::stair_form_included);
        row("Button_slab", "&Concrete slab", false, {1305, 4530, 1710, 345}, 12, "form_slab", "checkslab",
            "&Concrete slab", 2, &E::slab_included);
    }
    void trade_table() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(bool, on_picture);
        QFETCH(QRect, place);
        QFETCH(int, tab);
        QFETCH(QString, window);
        QFETCH(QString, item);
        QFETCH(QString, item_caption);
        QFETCH(int, position);
        QFETCH(Flag, flag);
        fx->doubles.messages.answer_every_box();
        main_window& main = main_window::show_it();
        // Made after show_it, so nothing startup opens is recorded; all twelve trade openers are
        // replaced.
        shown_windows recorder(calculators);

        auto* b = test_support::find_control<QPushButton>(main, button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        // on_picture rows sit inside the deck picture, so their geometry below is relative to it,
        // not to the window.
        QCOMPARE(b->parentWidget() == main.deck_picture, on_picture);
        using common::ui::twips;
        // Each side of the twips rectangle goes through twips() on its own before comparing with
        // the button's geometry.
        QCOMPARE(b->geometry(), QRect(twips(place.x()), twips(place.y()), twips(place.width()), twips(place.height())));
        QVERIFY(b->isFlat());
        QVERIFY(b->isEnabled());
        // Tab order: from the first trade button, counting buttons only; the list comes after the last.
        QWidget* w = main.trade_buttons.at(QStringLiteral("Button_piers"));
        // Counts push buttons along the focus chain until b is reached, so Button_joist gives 3 if
        // piers and posts are the only buttons before it; the 200-step cap ends a chain that never
        // reaches b, and the count then fails.
        int index = 1;
        for (int step = 0; w != b && step < 200; ++step) {
            w = w->nextInFocusChain();
            if (qobject_cast<QPushButton*>(w)) ++index;
        }
        QCOMPARE(index, tab);
        // Only the last trade, the slab, is followed straight by the list.
        if (tab == 12) QCOMPARE(b->nextInFocusChain(), static_cast<QWidget*>(main.materials_box));
        b->click();
        QCOMPARE(recorder.shown, QStringList{window});

        // position is 1-based, hence the minus one.
        QAction* a = main.menu.functions->actions().at(position - 1);
        QCOMPARE(a->objectName(), item);
        QCOMPARE(a->text(), item_caption);
        QVERIFY(a->isCheckable());
        // The item shows the same window as the button, so the recorder now holds it twice.
        a->trigger();
        QCOMPARE(recorder.shown, (QStringList{window, window}));
        QVERIFY(!a->isChecked()); // a click leaves the mark to the flag

        // The flag: 1 sets this item's mark and no other, 2 leaves it, 0 clears it.
        deck_estimate& e = estimate_module::estimate();
        // aboutToShow is where the menu reads the flags into its marks; with this flag at 1 the
        // item is the one checked.
        e.*flag = 1;
        emit main.menu.functions->aboutToShow();
        for (QAction* other : main.menu.functions->actions())
            QCOMPARE(other->isChecked(), other == a);
        // At 2 a mark already set stays set, and below a mark cleared by hand stays cleared, so 2
        // leaves the mark as it is.
        e.*flag = 2;
        emit main.menu.functions->aboutToShow();
        QVERIFY(a->isChecked());
        a->setChecked(false);
        emit main.menu.functions->aboutToShow();
        QVERIFY(!a->isChecked());
        // At 0 the mark is cleared even after it was set by hand.
        e.*flag = 0;
        a->setChecked(true);
        emit main.menu.functions->aboutToShow();
        QVERIFY(!a->isChecked());
    }

    // Tab runs through the twelve trade buttons in the order of the trades, then the list.
    void tab_order() {
        fx->doubles.messages.answer_every_box();
        main_window& window = main_window::show_it();
        QStringList order;
        // Walks the focus chain from the window, keeping widgets that take Tab focus until 13 are
        // found, the twelve buttons and the list; 200 steps bound a chain that loops without them.
        QWidget* w = &window;
        for (int step = 0; step < 200 && order.size() < 13; ++step) {
            w = w->nextInFocusChain();
            if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
        }
        test_support::same_tab_order(order, QStringList{"Button_piers", "button_post", "Button_joist", "Button_decking",
                                                        "Button_railing", "Button_toprailing", "Button_column",
                                                        "Button_rafter", "Button_sheet_roof", "Button_roofing",
                                                        "Command1", "Button_slab", "box1"});
    }

    // The menu bar as the user reads it.
    void menus_in_their_order() {
        fx->doubles.messages.answer_every_box();
        main_window& window = main_window::show_it();
        // Formats each action as objectName=text, so names and captions are compared together.
        auto names = [](const QList<QAction*>& actions) {
            QStringList out;
            for (const QAction* a : actions)
                out << a->objectName() + QLatin1Char('=') + a->text();
            return out;
        };
        QStringList menus;
        for (const QAction* a : window.menu.bar->actions())
            menus << a->menu()->objectName() + QLatin1Char('=') + a->text();
        QCOMPARE(menus, (QStringList{"file_part=&File", "view_part=&View", "functions=F&unctions", "tools=Tools"}));
        auto* file = test_support::find_control<QMenu>(window, QStringLiteral("file_part"));
        QVERIFY(file);
        QCOMPARE(names(file->actions()), (QStringList{"new_project=&New project", "openestimate=&Open",
                                                      "printout=&Print", "save_est=&Save", "quit=&Quit"}));
        // openestimate and save_est name both the File entry and the submenu it opens; asking for
        // a QMenu finds the submenu.
        auto* open = test_support::find_control<QMenu>(window, QStringLiteral("openestimate"));
        auto* save = test_support::find_control<QMenu>(window, QStringLiteral("save_est"));
        QVERIFY(open && save);
        QCOMPARE(names(open->actions()), (QStringList{"load_estimate_file=Estimate files", "load_costs=Cost files"}));
        QCOMPARE(names(save->actions()), (QStringList{"save_estimate=Estimate Save", "save_costs=Costs save"}));
        auto* view = test_support::find_control<QMenu>(window, QStringLiteral("view_part"));
        QCOMPARE(names(view->actions()), (QStringList{"cost=&Cost", "project=&Project", "totals=&Totals"}));
        auto* tools = test_support::find_control<QMenu>(window, QStringLiteral("tools"));
        QCOMPARE(names(tools->actions()), (QStringList{"calculator=Calculator", "calendar=Calendar", "about=&About"}));
        // One Functions item per trade; trade_table checks each.
        QCOMPARE(window.menu.functions->actions().size(), 12);
    }

    // The items that show a window: their shortcut, the window, and whether the hourglass is up while it opens.
    void menu_items_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("busy");
        // busy tells whether the hourglass must be up while the window opens; an empty keys string
        // gives an empty QKeySequence, so calculator, calendar and about have no shortcut.
        QTest::newRow("print") << "printout"
                               << "Ctrl+P"
                               << "printbox" << false;
        QTest::newRow("cost") << "cost"
                              << "Ctrl+C"
                              << "costform" << true;
        QTest::newRow("project") << "project"
                                 << "Ctrl+N"
                                 << "project_name" << false;
        QTest::newRow("totals") << "totals"
                                << "Ctrl+T"
                                << "total1_deck" << true;
        QTest::newRow("calculator") << "calculator"
                                    << ""
                                    << "MathCalc" << false;
        QTest::newRow("calendar") << "calendar"
                                  << ""
                                  << "Form2" << false;
        QTest::newRow("about") << "about"
                               << ""
                               << "about_show" << false;
    }
    void menu_items() {
        QFETCH(QString, item);
        QFETCH(QString, keys);
        QFETCH(QString, window);
        QFETCH(bool, busy);
        fx->doubles.messages.answer_every_box();
        main_window& main = main_window::show_it();
        QAction* a = item_named(main, item);
        QVERIFY(a);
        QCOMPARE(a->shortcut(), QKeySequence(keys));
        bool busy_while_showing = false;
        // Made with no names only to snapshot the openers; the opener set next is removed again
        // when the recorder is destroyed.
        shown_windows recorder({});
        // Reads the hourglass at the moment the window is shown, not after the trigger returns.
        openers().show[window] = [&] {
            recorder.shown << window;
            busy_while_showing = fx->doubles.busy.busy();
        };
        a->trigger();
        QCOMPARE(recorder.shown, QStringList{window});
        QCOMPARE(busy_while_showing, busy);
        // The hourglass must be down once the trigger returns.
        QVERIFY(!fx->doubles.busy.busy()); // also when the window was open already and ran no load handler
    }

    void ctrl_c_opens_the_cost_window_and_copies_nothing() {
        fx->doubles.messages.answer_every_box();
        main_window& main = main_window::show_it();
        shown_windows recorder({QStringLiteral("costform")});
        // A known text in the clipboard shows whether Ctrl+C copied anything.
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        main.activateWindow();
        // Key events reach only the active window, so the case waits for it before typing.
        QVERIFY(test_support::wait_until_active(&main));
        // Focus goes to the list, where Ctrl+C could copy the selected entry; the shortcut must
        // take the key instead.
        main.materials_box->setFocus();
        QTest::keyClick(&main, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(recorder.shown, QStringList{QStringLiteral("costform")});
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    // Before a window is built, its button or menu item does nothing: no message, no window, no hourglass.
    void a_window_not_built_yet_does_nothing() {
        fx->doubles.messages.answer_every_box();
        main_window& main = main_window::show_it();
        const size_t messages_at_start = fx->doubles.messages.shown.size();
        // With the map empty no window name has an opener, so each button and item finds nothing
        // to show.
        openers().show.clear();
        for (const auto& [name, button] : main.trade_buttons)
            button->click();
        for (const char* name : {"printout", "cost", "project", "totals", "calculator", "calendar", "about"})
            item_named(main, QString::fromLatin1(name))->trigger();
        for (QAction* a : main.menu.functions->actions())
            a->trigger();
        QCOMPARE(fx->doubles.messages.shown.size(), messages_at_start);
        QVERIFY(!fx->doubles.busy.busy());
        // Any other visible top-level widget fails the case, named by its object name.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &main && w->isVisible()) QFAIL(qPrintable(w->objectName() + QStringLiteral(" opened")));
    }

    void new_project_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("project_shown");
        QTest::newRow("OK") << Answer::ok << true;
        QTest::newRow("Cancel") << Answer::cancel << false;
    }
    void new_project() {
        QFETCH(Answer, answer);
        QFETCH(bool, project_shown);
        fx->doubles.messages.answer_every_box();
        main_window& main = main_window::show_it();
        shown_windows recorder({QStringLiteral("project_name")});
        deck_estimate& e = estimate_module::estimate();
        // Values in several parts of the estimate: a cost, a text, a flag and a length, so
        // clearing is checked across them.
        e.form1_nails_cost = 1234.4f;
        e.project_name_customer_name = QStringLiteral("Ada Byrne");
        e.flojoist_included = 1;
        e.flojoist_one_total_feet = 96;
        // Filling the list puts the nails cost in, shown as $1,234: whole dollars with a thousands
        // separator.
        estimate_module::fill_materials_list();
        // Startup's message is dropped, so only the new-project box is counted.
        fx->doubles.messages.shown.clear();
        // The queued answer goes to the next box the window shows.
        fx->doubles.messages.expect(answer);
        main.menu.new_project->trigger();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const auto& box = fx->doubles.messages.shown[0];
        QCOMPARE(box.text, QStringLiteral("This will erase all current totals. "));
        QCOMPARE(box.title, QStringLiteral("New project"));
        QCOMPARE(box.buttons, Buttons::ok_cancel);
        QCOMPARE(box.icon, Icon::none);
        QCOMPARE(recorder.shown, project_shown ? QStringList{QStringLiteral("project_name")} : QStringList{});
        // OK clears the estimate and the list shows it; Cancel leaves both as they were.
        QCOMPARE(e.form1_nails_cost, project_shown ? 0.f : 1234.4f);
        // A cleared customer name becomes one space, not an empty string.
        QCOMPARE(e.project_name_customer_name, project_shown ? QStringLiteral(" ") : QStringLiteral("Ada Byrne"));
        QCOMPARE(e.flojoist_included, int16_t(project_shown ? 0 : 1));
        QCOMPARE(e.flojoist_one_total_feet, project_shown ? 0.f : 96.f);
        // After OK the list was refilled from the cleared estimate, so Nails shows a bare "$".
        QCOMPARE(main.materials_box->item(general_item_entry("Nails"))->text(),
                 project_shown ? QStringLiteral("Nails\t\t\t$") : QStringLiteral("Nails\t\t\t$1,234"));
    }

    // Opening an estimate file lists the general items at the costs the file holds: the full estimate with its
    // bolts at $25, its nails at $196.10.
    void opening_an_estimate_refills_the_list() {
        fx->doubles.messages.answer_every_box();
        main_window& main = main_window::show_it();
        QFile full(fx->program.full_estimate_file);
        QVERIFY(full.open(QIODevice::ReadOnly));
        // Splitting on '\n' keeps each line's '\r', and a final '\n' leaves an empty last element,
        // so joining again rebuilds the file byte for byte.
        QList<QByteArray> lines = full.readAll().split('\n');
        // Record 22: the cost, labour and quantity of the nails, the screws and the bolts.
        QList<QByteArray> fields = lines[21].chopped(1).split(',');
        QCOMPARE(fields.size(), 9);
        // The seventh field of record 22 holds the bolts cost; only it changes.
        fields[6] = "25";
        lines[21] = fields.join(',') + '\r';
        QFile bolts(fx->path(QStringLiteral("bolts.ast")));
        QVERIFY(bolts.open(QIODevice::WriteOnly));
        bolts.write(lines.join('\n'));
        bolts.close();
        // Before opening, the bolts line shows no amount.
        QCOMPARE(main.materials_box->item(general_item_entry("Bolts"))->text(), QStringLiteral("Bolts\t\t\t$"));
        // The open dialog answers with the edited file.
        fx->doubles.dialogs.answer(bolts.fileName());
        main.menu.open_estimate_file->trigger();
        QCOMPARE(estimate_module::estimate().form1_bolts_cost, 25.f);
        QCOMPARE(main.materials_box->count(), erase_materials_entry() + 1);
        // 196.10 is shown as whole dollars.
        QCOMPARE(main.materials_box->item(general_item_entry("Nails"))->text(), QStringLiteral("Nails\t\t\t$196"));
        QCOMPARE(main.materials_box->item(general_item_entry("Bolts"))->text(), QStringLiteral("Bolts\t\t\t$25"));
    }

    // The two exit paths: every answer, with the texts and titles each path asks with. The estimate save is
    // cancelled in its dialog, so a Yes to saving never reaches a file.
    void exit_paths_data() {
        QTest::addColumn<bool>("quit_menu");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("still_loaded");
        using Answers = QList<Answer>;
        // A close answered Yes then No ends the program and unloads the window; the same answers
        // to Quit end it but leave the window loaded.
        QTest::newRow("close: No") << false << Answers{Answer::no} << false << true;
        QTest::newRow("close: Yes, Cancel") << false << Answers{Answer::yes, Answer::cancel} << false << true;
        QTest::newRow("close: Yes, No") << false << Answers{Answer::yes, Answer::no} << true << false;
        QTest::newRow("close: Yes, Yes, save not made") << false << Answers{Answer::yes, Answer::yes} << false << true;
        QTest::newRow("quit: No") << true << Answers{Answer::no} << false << true;
        QTest::newRow("quit: Yes, Cancel") << true << Answers{Answer::yes, Answer::cancel} << false << true;
        QTest::newRow("quit: Yes, No") << true << Answers{Answer::yes, Answer::no} << true << true;
        QTest::newRow("quit: Yes, Yes, save not made") << true << Answers{Answer::yes, Answer::yes} << false << true;
    }
    void exit_paths() {
        QFETCH(bool, quit_menu);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, ended);
        QFETCH(bool, still_loaded);
        fx->doubles.messages.answer_every_box();
        main_window& window = main_window::show_it();
        // Startup's message is dropped, so shown holds only the exit questions.
        fx->doubles.messages.shown.clear();
        for (Answer a : answers)
            fx->doubles.messages.expect(a);
        // A Yes to saving opens the save dialog, which is cancelled, so no file is written and the
        // program keeps running.
        fx->doubles.dialogs.cancel_every_dialog();
        // Quit goes through the menu item, the other path through the window's close.
        if (quit_menu)
            window.menu.quit->trigger();
        else
            window.close();
        // end.calls counts calls to the double that ends the program.
        QCOMPARE(fx->doubles.end.calls, ended ? 1 : 0);
        QCOMPARE(main_window::loaded(), still_loaded);
        if (still_loaded) QVERIFY(window.isVisible());
        // A save that was not made leaves the program running, and a later save must not end it.
        QCOMPARE(estimate_module::estimate().menu1_exit_after_save, int16_t(0));
        const auto& shown = fx->doubles.messages.shown;
        // Only the estimate save may tell something after the questions.
        if (answers.last() == Answer::yes && answers.size() == 2)
            QVERIFY(shown.size() >= size_t(answers.size()));
        else
            QCOMPARE(shown.size(), size_t(answers.size()));
        QCOMPARE(shown[0].text, QStringLiteral("Do you want to exit Trellan?"));
        QCOMPARE(shown[0].title, QStringLiteral("Exit Trellan"));
        QCOMPARE(shown[0].buttons, Buttons::yes_no);
        QCOMPARE(shown[0].icon, Icon::none);
        if (answers.size() > 1) {
            // The second question's text differs by path: Quit asks only about the estimate.
            QCOMPARE(shown[1].text, quit_menu ? QStringLiteral("Do you want to save your estimate?")
                                              : QStringLiteral("Do you want to save your estimate or cost files?"));
            QCOMPARE(shown[1].title, QStringLiteral("Exit Trellan"));
            QCOMPARE(shown[1].buttons, Buttons::yes_no_cancel);
            QCOMPARE(shown[1].icon, Icon::none);
        }
    }

    void exit_without_confirmation_asks_nothing() {
        fx->doubles.messages.answer_every_box();
        main_window& window = main_window::show_it();
        fx->doubles.messages.shown.clear();
        // With confirmation off, Quit ends nothing and close ends the program once, asking nothing
        // either way.
        window.confirm_exit = false;
        window.menu.quit->trigger();
        QCOMPARE(fx->doubles.end.calls, 0);
        window.close();
        QCOMPARE(fx->doubles.end.calls, 1);
        QVERIFY(fx->doubles.messages.shown.empty());
    }
};

// Hands the class to the test registry from test_registry.h.
REGISTER_TEST(TestDeckMainWindow)
} // namespace TEST_FILE_SCOPE

#include "test_main_window.moc"
