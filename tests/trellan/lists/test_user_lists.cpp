/*
 * Drives the two deck user list windows, materials and labour, through the same steps a user
 * takes, and checks what each window shows and what it stores in the deck estimate. Every test is
 * data-driven over a deck_list, which names the window and uses pointers to members to reach that
 * list's item grid and total, so one test body serves both windows. A test picks the sample cost
 * file, may seed rows with store_row, shows the main window and then opens the list. It then fills
 * the entry boxes with type_row, clicks buttons, and compares grid text from grid_row, stored text
 * from stored_rows and the float totals. Message box answers are queued on fx->doubles.messages
 * before the click that raises the box.
 */
#include "common/openers.h"
#include "tests/support/controls.h"
#include "tests/support/deck_program.h"
#include "tests/support/test_registry.h"
#include "trellan/lists/user_lists.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_module.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using common::dialogs::user_list_window;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;

namespace {

// The two deck lists as the main window's list entries reach them.
struct deck_list {
    // Object name passed to common::show_window and compared with the opened window's objectName;
    // it is used exactly as spelled.
    const char* name = nullptr;
    // Returns the open window or null; tests check for null to see that the window is not loaded
    // before opening or after Exit.
    user_list_window* (*loaded)() = nullptr;
    // Selects this list's item grid inside deck_estimate, read as e.*list.items.
    item_grid deck_estimate::*items = nullptr;
    // Selects this list's running total inside deck_estimate, read and reset as e.*list.total.
    float deck_estimate::*total = nullptr;
};

// The lambda casts to the shared user_list_window base, so both lists fit the one field type.
deck_list materials() {
    return {"Materails_deck", [] { return static_cast<user_list_window*>(materials_list_window::if_loaded()); },
            &deck_estimate::materials_items, &deck_estimate::materials_total};
}
deck_list labour() {
    return {"labor_mat", [] { return static_cast<user_list_window*>(labor_list_window::if_loaded()); },
            &deck_estimate::labor_mat_items, &deck_estimate::labor_mat_total};
}

// Opens a list as its entry of the main window's list does: the hourglass first, then the window by its name.
user_list_window& open(const deck_list& list, test_support::Doubles& doubles) {
    // The hourglass is set before showing, so a test can tell whether the window's load cleared
    // it.
    doubles.busy.set_busy(true);
    // qFatal ends the whole test run, not only the current test, because nothing after this could
    // work without the window.
    if (!common::show_window(QString::fromLatin1(list.name))) qFatal("list window not installed");
    user_list_window* w = list.loaded();
    if (!w) qFatal("list window not opened");
    return *w;
}

// Only fills the four entry boxes; nothing is stored or totalled until a button is clicked.
void type_row(user_list_window& w, const QString& description, const QString& qty, const QString& label,
              const QString& cost) {
    w.description_box->setText(description);
    w.quantity_box->setText(qty);
    w.unit_label_box->setText(label);
    w.unit_cost_box->setText(cost);
}

// Joins grid_text columns 1 to 5 with '|', for example "Brick|2|ea|$1250.00|$2500.00"; index 0 is
// the number column and row 0 the header row.
QString grid_row(const user_list_window& w, int row) {
    QStringList parts;
    for (int c = 1; c <= 5; ++c)
        parts << w.grid_text(row, c);
    return parts.join(QLatin1Char('|'));
}

// Reads stored rows 1 to rows, columns 1 to 4, so store_row(items, 1, "Brick", "2", "1250") comes
// back as "Brick|2|ea|1250"; row and column 0 are never read.
QStringList stored_rows(const item_grid& items, int rows) {
    QStringList out;
    for (int r = 1; r <= rows; ++r)
        out << QStringList{items[size_t(r)][1], items[size_t(r)][2], items[size_t(r)][3], items[size_t(r)][4]}.join(
            QLatin1Char('|'));
    return out;
}

// Replaces the whole row: column 0 empty, unit label always "ea", text kept unformatted as a
// window would store it.
void store_row(item_grid& items, int row, const char* description, const char* qty, const char* cost) {
    items[size_t(row)] = {QString(), QString::fromUtf8(description), QString::fromUtf8(qty), QStringLiteral("ea"),
                          QString::fromUtf8(cost)};
}

// Controls that Tab reaches, in order, starting at the first.
QStringList tab_chain(QWidget& window, QWidget* first) {
    // Follows nextInFocusChain until it returns to first. Only named Tab stops inside window are
    // kept, and Qt's own "qt_" children are skipped. The loop ends only if first lies on that
    // circular chain.
    QStringList names;
    QWidget* w = first;
    do {
        if (window.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() &&
            !w->objectName().startsWith(QLatin1String("qt_")))
            names << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    return names;
}

// Shared data for tests whose only parameter is the list.
void both_lists() {
    QTest::addColumn<deck_list>("list");
    QTest::newRow("materials") << materials();
    QTest::newRow("labour") << labour();
}

} // namespace

// Each slot runs once per data row; fx is the fixture from the base test case, and it provides the
// cost file and the busy and message doubles.
class TestDeckUserLists : public test_support::TrellanTestCase {
    Q_OBJECT
private slots:
    // Sizes in pixels at 15 twips a pixel.
    void opened_from_the_main_window_data() {
        QTest::addColumn<deck_list>("list");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("grid");
        QTest::addColumn<QString>("headers");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QColor>("panel_colour");
        QTest::addColumn<QStringList>("tab_order");
        // The rows differ in caption, sizes, the "Label"/"label" header, which panel frame exists,
        // whether that frame is filled grey, and whether Grid1 comes before or after button_exit
        // in the tab order.
        QTest::newRow("materials") << materials() << "User Defined Materials" << QSize(590, 361) << QSize(518, 233)
                                   << "           Item Description|Quant.|Label|Cost|Total"
                                   << "Picture1" << QColor()
                                   << QStringList{"Text1", "Text2",       "Text3",           "Text4",
                                                  "Text6", "button_edit", "button_insert",   "button_delete",
                                                  "Text5", "button_add",  "button_clearall", "button_exit",
                                                  "Grid1"};
        QTest::newRow("labour") << labour() << "User Defined Labor" << QSize(567, 370) << QSize(520, 234)
                                << "           Item Description|Quant.|label|Cost|Total"
                                << "Shape1" << QColor(0xC0, 0xC0, 0xC0)
                                << QStringList{"Text1",      "Text2",       "Text3",           "Text4",
                                               "Text6",      "button_edit", "button_insert",   "button_delete",
                                               "Text5",      "button_add",  "button_clearall", "Grid1",
                                               "button_exit"};
    }
    void opened_from_the_main_window() {
        QFETCH(deck_list, list);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QSize, grid);
        QFETCH(QString, headers);
        QFETCH(QString, panel);
        QFETCH(QColor, panel_colour);
        QFETCH(QStringList, tab_order);
        fx->use_sample_cost_file();
        main_window::show_it();
        // The window must not already exist, so the checks below see a fresh load.
        QVERIFY(!list.loaded());
        user_list_window& w = open(list, fx->doubles);
        QVERIFY(w.isVisible());
        // The window's load must have taken back the hourglass that open set.
        QVERIFY(!fx->doubles.busy.busy());
        QCOMPARE(w.objectName(), QString::fromLatin1(list.name));
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.size(), client);
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.grid->objectName(), QStringLiteral("Grid1"));
        QCOMPARE(w.grid->size(), grid);
        // grid_text counts the header row and number column as index 0, so the widget itself holds
        // 198 rows and 5 columns.
        QCOMPARE(w.grid->rowCount() + 1, 199); // with the fixed header row
        QCOMPARE(w.grid->columnCount() + 1, 6);
        QCOMPARE(w.grid->verticalHeader()->width(), 30);
        // 2800 twips / 15 = 186.7, rounded to 187 pixels.
        QCOMPARE(w.grid->columnWidth(0), 187); // 2800 twips at load as after Add
        QCOMPARE(grid_row(w, 0), headers);
        QCOMPARE(w.grid_text(100, 0), QStringLiteral("100"));
        // The '&' marks each button's keyboard mnemonic letter.
        const std::pair<QPushButton*, const char*> captions[] = {
            {w.button_add, "&Add"},       {w.button_edit, "Edi&t"},          {w.button_insert, "&Insert"},
            {w.button_delete, "&Delete"}, {w.button_clearall, "Clea&r all"}, {w.button_exit, "&Exit"}};
        for (const auto& [button, text] : captions)
            QCOMPARE(button->text(), QString::fromUtf8(text));
        // None of the six boxes may be right-aligned; the box name is printed on failure.
        for (QLineEdit* box :
             {w.description_box, w.quantity_box, w.unit_label_box, w.unit_cost_box, w.row_box, w.total_box})
            QVERIFY2(!(box->alignment() & Qt::AlignRight), qPrintable(box->objectName()));
        // Exactly one of Picture1 and Shape1 exists (checked next), so the expected name chooses
        // the frame to inspect.
        QFrame* shown_panel = panel == QLatin1String("Shape1") ? w.panel_shape : w.panel_picture;
        QVERIFY(shown_panel);
        QCOMPARE(shown_panel->objectName(), panel);
        QCOMPARE(w.findChildren<QFrame*>(QStringLiteral("Picture1")).size() +
                     w.findChildren<QFrame*>(QStringLiteral("Shape1")).size(),
                 qsizetype(1));
        // An invalid QColor in the data means the frame paints no background of its own.
        QCOMPARE(shown_panel->autoFillBackground(), panel_colour.isValid());
        if (panel_colour.isValid()) QCOMPARE(shown_panel->palette().color(QPalette::Window), panel_colour);
        // Focus must start on the first control of the expected tab order, and the chain from
        // there must match it.
        QVERIFY(w.focusWidget());
        QCOMPARE(w.focusWidget()->objectName(), tab_order.first());
        test_support::same_tab_order(tab_chain(w, w.focusWidget()), tab_order);
    }

    // Both deck windows show money as "$####.00" after the load and after Add, so .5 has no leading zero.
    void what_each_window_says_data() {
        QTest::addColumn<deck_list>("list");
        QTest::addColumn<QString>("question");
        // The two windows ask different questions under the same title.
        QTest::newRow("materials") << materials() << "Yes! I want to erase all User Defined Materials. ";
        QTest::newRow("labour") << labour() << "Yes! I want to erase all materials.";
    }
    void what_each_window_says() {
        QFETCH(deck_list, list);
        QFETCH(QString, question);
        fx->use_sample_cost_file();
        deck_estimate& e = estimate_module::estimate();
        // Seeded before opening, so the load shows it: 2 x 1250 = 2500.
        store_row(e.*list.items, 1, "Brick", "2", "1250");
        main_window::show_it();
        user_list_window& w = open(list, fx->doubles);
        QCOMPARE(grid_row(w, 1), QStringLiteral("Brick|2|ea|$1250.00|$2500.00"));
        QCOMPARE(w.total_box->text(), QStringLiteral("$2500.00"));
        // The row box offers the next free row, 2.
        QCOMPARE(w.row_box->text(), QStringLiteral("2"));
        QCOMPARE(e.*list.total, 2500.0f);

        // Set again so that the check after Add shows Add leaves the hourglass alone.
        fx->doubles.busy.set_busy(true);
        type_row(w, QStringLiteral("Tie"), QStringLiteral("4"), QStringLiteral("ea"), QStringLiteral("0.5"));
        w.button_add->click();
        QVERIFY(fx->doubles.busy.busy()); // no deck window's Add restores the pointer
        // 4 x 0.5 = 2, and the total becomes 2500 + 2 = 2502.
        QCOMPARE(grid_row(w, 2), QStringLiteral("Tie|4|ea|$.50|$2.00"));
        QCOMPARE(w.total_box->text(), QStringLiteral("$2502.00"));
        QCOMPARE(e.*list.total, 2502.0f);

        // The first Clear all is cancelled and keeps the total; the second is confirmed, so
        // exactly two identical boxes are recorded.
        fx->doubles.messages.expect(Answer::cancel);
        w.button_clearall->click();
        QCOMPARE(e.*list.total, 2502.0f);
        fx->doubles.messages.expect(Answer::ok);
        w.button_clearall->click();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        for (const auto& shown : fx->doubles.messages.shown) {
            QCOMPARE(shown.text, question);
            QCOMPARE(shown.title, QStringLiteral("Erase materials"));
            QCOMPARE(shown.buttons, Buttons::ok_cancel);
            QCOMPARE(shown.icon, Icon::none);
        }
        // Confirmed clearing zeroes the total, empties row 1 and returns focus to the description
        // box.
        QCOMPARE(e.*list.total, 0.0f);
        QVERIFY((e.*list.items)[1][1].isEmpty());
        QCOMPARE(w.focusWidget(), w.description_box);
    }

    // What the windows store is what the estimate's totals count: the list total the window keeps and the one the
    // recomputation rebuilds agree, and it reaches the materials or the labour total.
    void list_totals_reach_the_estimate_data() {
        QTest::addColumn<deck_list>("list");
        QTest::addColumn<bool>("labour_side");
        QTest::newRow("materials") << materials() << false;
        QTest::newRow("labour") << labour() << true;
    }
    void list_totals_reach_the_estimate() {
        QFETCH(deck_list, list);
        QFETCH(bool, labour_side);
        fx->use_sample_cost_file();
        deck_estimate& e = estimate_module::estimate();
        main_window::show_it();
        user_list_window& w = open(list, fx->doubles);
        // On an empty list the row box offers row 1.
        QCOMPARE(w.row_box->text(), QStringLiteral("1"));
        // 2 x 10.5 + 4 x 7.25 + 10 x 12 = 21 + 29 + 120
        const char* rows[][4] = {
            {"Ledger", "2", "ea", "10.5"}, {"Joist hanger", "4", "ea", "7.25"}, {"Deck screws", "10", "box", "12"}};
        for (const auto& r : rows) {
            type_row(w, QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2]),
                     QString::fromUtf8(r[3]));
            w.button_add->click();
        }
        QCOMPARE(e.*list.total, 170.0f);
        QCOMPARE(w.total_box->text(), QStringLiteral("$170.00"));
        // Three rows stored, so row 4 is offered next.
        QCOMPARE(w.row_box->text(), QStringLiteral("4"));
        // The grid keeps the text as typed, "10.5" and "box", not the "$" money form the window
        // draws.
        QCOMPARE(stored_rows(e.*list.items, 3),
                 (QStringList{"Ledger|2|ea|10.5", "Joist hanger|4|ea|7.25", "Deck screws|10|box|12"}));

        // Edit row 2, change its quantity to 6, store it back: 21 + 43.5 + 120.
        w.row_box->setText(QStringLiteral("2"));
        // Edit copies row 2 into the boxes and leaves the grid unchanged; the following Add
        // replaces row 2, giving 184.5 and not a fourth row.
        w.button_edit->click();
        QCOMPARE(w.description_box->text(), QStringLiteral("Joist hanger"));
        QCOMPARE(grid_row(w, 2), QStringLiteral("Joist hanger|4|ea|$7.25|$29.00"));
        w.quantity_box->setText(QStringLiteral("6"));
        w.button_add->click();
        QCOMPARE(e.*list.total, 184.5f);

        // Delete and Insert draw with "####.00".
        w.row_box->setText(QStringLiteral("1"));
        // Deleting row 1 takes off 21: 184.5 - 21 = 163.5; the total box is blanked to one space
        // and the rows redraw without "$".
        w.button_delete->click();
        QCOMPARE(e.*list.total, 163.5f);
        QCOMPARE(w.total_box->text(), QStringLiteral(" "));
        QCOMPARE(grid_row(w, 1), QStringLiteral("Joist hanger|6|ea|7.25|43.50"));
        type_row(w, QStringLiteral("Post base"), QStringLiteral("2"), QStringLiteral("ea"), QStringLiteral("0.5"));
        // The row box still says 1, so the new row goes in at the top: 2 x 0.5 = 1.00, and the
        // total is 163.5 + 1 = 164.5.
        w.button_insert->click();
        QCOMPARE(grid_row(w, 1), QStringLiteral("Post base|2|ea|.50|1.00"));
        QCOMPARE(w.total_box->text(), QStringLiteral("164.50"));
        QCOMPARE(e.*list.total, 164.5f);

        // Zeroing the stored total makes recompute_estimate rebuild it from the rows.
        e.*list.total = 0;
        QVERIFY(estimate_module::recompute_estimate());
        QCOMPARE(e.*list.total, 164.5f);
        // The labour list feeds the labour total and the materials list the materials total; the
        // other side stays 0 and the grand total equals the list total.
        QCOMPARE(labour_side ? e.estimate1_labor_total : e.estimate1_materials_total, 164.5f);
        QCOMPARE(labour_side ? e.estimate1_materials_total : e.estimate1_labor_total, 0.0f);
        QCOMPARE(e.estimate1_grand_total, 164.5f);
    }

    // The list mends of the house program hold here too: a row added past the end of the list goes to its first
    // empty row, so every stored row is also shown and counted.
    void add_past_the_end_goes_to_the_first_empty_row_data() { both_lists(); }
    void add_past_the_end_goes_to_the_first_empty_row() {
        QFETCH(deck_list, list);
        fx->use_sample_cost_file();
        deck_estimate& e = estimate_module::estimate();
        store_row(e.*list.items, 1, "Beam", "1", "80");
        store_row(e.*list.items, 2, "Rim joist", "2", "30");
        main_window::show_it();
        user_list_window& w = open(list, fx->doubles);
        // Rows 1 and 2 are filled, so row 7 is past the end; Add stores at row 3 and leaves row 7
        // empty.
        w.row_box->setText(QStringLiteral("7"));
        type_row(w, QStringLiteral("Flashing"), QStringLiteral("3"), QStringLiteral("roll"), QStringLiteral("9"));
        w.button_add->click();
        QCOMPARE(stored_rows(e.*list.items, 4),
                 (QStringList{"Beam|1|ea|80", "Rim joist|2|ea|30", "Flashing|3|roll|9", "|||"}));
        QVERIFY((e.*list.items)[7][1].isEmpty());
        // 80 + 2 x 30 + 3 x 9 = 167, and row 4 is offered next.
        QCOMPARE(e.*list.total, 167.0f);
        QCOMPARE(w.row_box->text(), QStringLiteral("4"));
    }

    // A full list refuses an Insert rather than push row 100 out of sight.
    void insert_into_a_full_list_is_refused_data() { both_lists(); }
    void insert_into_a_full_list_is_refused() {
        QFETCH(deck_list, list);
        fx->use_sample_cost_file();
        deck_estimate& e = estimate_module::estimate();
        // All 100 rows are filled, and row 100 differs from the rest, so any shift would change
        // the copy taken next.
        for (int r = 1; r <= 100; ++r)
            store_row(e.*list.items, r, "Board", "1", "2");
        store_row(e.*list.items, 100, "Last board", "1", "3");
        const item_grid before = e.*list.items;
        main_window::show_it();
        user_list_window& w = open(list, fx->doubles);
        w.row_box->setText(QStringLiteral("5"));
        type_row(w, QStringLiteral("Extra"), QStringLiteral("1"), QStringLiteral("ea"), QStringLiteral("1"));
        fx->doubles.messages.expect(Answer::ok);
        // An Insert at row 5 raises one exclamation box and must leave every stored row as it was.
        w.button_insert->click();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Only 100 inputs avaible!"));
        QCOMPARE(fx->doubles.messages.shown[0].title, QStringLiteral("Too many!"));
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::exclamation);
        QVERIFY(e.*list.items == before);
    }

    // Delete takes the chosen row only; rows whose description is one blank stay.
    void delete_takes_only_the_chosen_row_data() { both_lists(); }
    void delete_takes_only_the_chosen_row() {
        QFETCH(deck_list, list);
        fx->use_sample_cost_file();
        deck_estimate& e = estimate_module::estimate();
        store_row(e.*list.items, 1, "Gone", "1", "2");
        // A single blank counts as a stored row here, not as an empty one.
        store_row(e.*list.items, 2, " ", "1", "3");
        store_row(e.*list.items, 3, " ", "1", "4");
        store_row(e.*list.items, 4, "Kept", "1", "5");
        main_window::show_it();
        user_list_window& w = open(list, fx->doubles);
        w.row_box->setText(QStringLiteral("1"));
        w.button_delete->click();
        // Both blank rows move up one place and stay; 3 + 4 + 5 = 12, and row 4 is left empty.
        QCOMPARE(stored_rows(e.*list.items, 4), (QStringList{" |1|ea|3", " |1|ea|4", "Kept|1|ea|5", "|||"}));
        QCOMPARE(e.*list.total, 12.0f);
    }

    // An open list is only brought forward, and the pointer the list entry set is taken back all the same.
    void an_open_list_is_only_brought_forward_data() { both_lists(); }
    void an_open_list_is_only_brought_forward() {
        QFETCH(deck_list, list);
        fx->use_sample_cost_file();
        deck_estimate& e = estimate_module::estimate();
        main_window::show_it();
        user_list_window& w = open(list, fx->doubles);
        // Stored after the window is open, so only a fresh load could draw it in the grid.
        store_row(e.*list.items, 1, "Helper", "8", "20");
        // The second open returns the same window and still clears the hourglass.
        QCOMPARE(&open(list, fx->doubles), &w);
        QVERIFY(!fx->doubles.busy.busy());
        QCOMPARE(w.grid_text(1, 1), QString()); // no load ran
        w.row_box->setText(QStringLiteral("1"));
        // Edit reads the stored row, so it finds "Helper" even though the grid never showed it.
        w.button_edit->click();
        QCOMPARE(w.description_box->text(), QStringLiteral("Helper"));
        w.button_exit->click();
        // Deferred deletes must run before the window stops being reported as loaded.
        test_support::flush_deleted_windows();
        QVERIFY(!list.loaded());
    }

    // Pictures of the windows with a few rows, for a look (written where DECK_DIALOG_GRABS names a folder).
    void grabs_show_each_window_data() { both_lists(); }
    void grabs_show_each_window() {
        QFETCH(deck_list, list);
        fx->use_sample_cost_file();
        deck_estimate& e = estimate_module::estimate();
        store_row(e.*list.items, 1, "Pressure-treated 2x8", "12", "14.85");
        store_row(e.*list.items, 2, "Joist hangers", "24", "1.35");
        main_window::show_it();
        user_list_window& w = open(list, fx->doubles);
        const QImage picture = w.grab().toImage();
        // The grab is in device pixels, so dividing by the ratio gives the window size in pixels.
        QCOMPARE(picture.size() / picture.devicePixelRatio(), w.size());
        const QString folder = qEnvironmentVariable("DECK_DIALOG_GRABS");
        // The picture is saved only when the environment variable is set, named after the window.
        if (!folder.isEmpty()) QVERIFY(picture.save(folder + QLatin1Char('/') + w.objectName() + ".png"));
    }
};

REGISTER_TEST(TestDeckUserLists)
} // namespace TEST_FILE_SCOPE

#include "test_user_lists.moc"
