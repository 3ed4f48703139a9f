/*
 * Tests the two user-defined list windows, for materials and for labour, that the main window
 * opens from Materials entries 0 and 1. A house_list value bundles a window's entry number, its
 * if_loaded accessor and member pointers to its item grid and total in house_estimate, so the
 * data-driven tests run the same steps on either window. Helpers open a window and abort if it did
 * not load, fill the four entry boxes, and render a grid row or the stored rows as '|'-joined
 * text. The tests cover layout and tab order, Enter navigation, the Add, Edit, Insert, Delete and
 * Clear all buttons, reuse of an open window, and the round trip of both lists through a saved
 * estimate file.
 */
#include "common/ui/geometry.h"
#include "estimator/lists/user_lists.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/estimate_file.h"
#include "estimator/model/estimate_module.h"
#include "tests/support/controls.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using common::dialogs::user_list_window;
using common::ui::twips;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;

namespace {

// The two house lists as the main window reaches them.
struct house_list {
    // The materials window is reached through entry 0 and the labour window through entry 1.
    int entry = 0; // in the "Materials" list
    // Returns the open window or null. The test uses this both to reach the window and to check
    // that it is not yet loaded.
    user_list_window* (*loaded)() = nullptr;
    // Member pointers let one test body read either list's cells and total from the shared
    // estimate.
    item_grid house_estimate::*items = nullptr;
    float house_estimate::*total = nullptr;
};

house_list materials() {
    // The capture-free lambda converts to the plain function pointer the field holds. The cast
    // gives both accessors the same return type.
    return {0, [] { return static_cast<user_list_window*>(materials_list_window::if_loaded()); },
            &house_estimate::materials_items, &house_estimate::materials_total};
}
house_list labour() {
    return {1, [] { return static_cast<user_list_window*>(labor_list_window::if_loaded()); },
            &house_estimate::labor_mat_items, &house_estimate::labor_mat_total};
}

user_list_window& open(const house_list& list) {
    // Each test calls main_window::show_it before this helper. The helper reuses whatever window
    // the entry opens or brings forward.
    main_window::get().choose_materials_entry(list.entry);
    user_list_window* w = list.loaded();
    // qFatal stops the whole run instead of letting a null window be dereferenced.
    if (!w) qFatal("list window not opened");
    return *w;
}

// Only fills the description, quantity, unit label and unit cost boxes. The caller decides which
// button stores them.
void type_row(user_list_window& w, const QString& description, const QString& qty, const QString& label,
              const QString& cost) {
    w.description_box->setText(description);
    w.quantity_box->setText(qty);
    w.unit_label_box->setText(label);
    w.unit_cost_box->setText(cost);
}

// grid_text counts the header row and the row-number column as row 0 and column 0. Columns 1 to 5
// are therefore description, quantity, label, cost and total, and row 0 gives the header captions.
QString grid_row(const user_list_window& w, int row) {
    QStringList parts;
    for (int c = 1; c <= 5; ++c)
        parts << w.grid_text(row, c);
    return parts.join(QLatin1Char('|'));
}

// Cells 1 to 4 of rows 1 to rows, as description, quantity, label and cost: for example
// "Sand|6|yd|7.25". An empty row gives "|||", and row 0 and cell 0 are skipped.
QStringList stored_rows(const item_grid& items, int rows) {
    QStringList out;
    for (int r = 1; r <= rows; ++r)
        out << QStringList{items[size_t(r)][1], items[size_t(r)][2], items[size_t(r)][3], items[size_t(r)][4]}.join(
            QLatin1Char('|'));
    return out;
}

// Controls that Tab reaches, in order, starting at the first.
QStringList tab_chain(QWidget& window, QWidget* first) {
    // The focus chain is circular, so the walk stops on returning to first, and the do-while keeps
    // first itself in the list.
    QStringList names;
    QWidget* w = first;
    do {
        // Keeps only widgets inside this window that take Tab focus and have a name of their own.
        // Names that Qt gives its internal children begin with "qt_".
        if (window.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() &&
            !w->objectName().startsWith(QLatin1String("qt_")))
            names << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    return names;
}

} // namespace

class TestUserLists : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void opened_from_the_materials_list_data() {
        QTest::addColumn<house_list>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("grid");
        QTest::addColumn<int>("description_width");
        QTest::addColumn<QStringList>("right_aligned");
        QTest::addColumn<QStringList>("tab_order");
        // Sizes and widths are in twips and are converted with twips() before they are compared.
        // The two windows differ in size, description width, which boxes align right, and which
        // control takes focus first.
        QTest::newRow("materials") << materials() << "Materails"
                                   << "User defined materials" << QSize(10275, 5415) << QSize(9240, 3255) << 4500
                                   << QStringList{"Text6"}
                                   << QStringList{
                                          "button_edit", "button_insert", "button_delete", "Text5", "button_clearall",
                                          "button_exit", "button_add",    "MSFlexGrid1",   "Text6", "Text4",
                                          "Text3",       "Text2",         "Text1"};
        QTest::newRow("labour") << labour() << "labor_mat"
                                << "User defined labor" << QSize(8460, 5415) << QSize(7320, 3330) << 2800
                                << QStringList{"Text2", "Text3", "Text4", "Text5", "Text6"}
                                << QStringList{"Text1",         "Text2",      "Text3",           "Text4",
                                               "Text6",         "button_add", "button_edit",     "button_insert",
                                               "button_delete", "Text5",      "button_clearall", "button_exit",
                                               "MSFlexGrid1"};
    }
    void opened_from_the_materials_list() {
        QFETCH(house_list, list);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QSize, grid);
        QFETCH(int, description_width);
        QFETCH(QStringList, right_aligned);
        QFETCH(QStringList, tab_order);
        fx->use_sample_cost_file();
        main_window::show_it();
        QVERIFY(!list.loaded());
        fx->doubles.busy.set_busy(false);
        user_list_window& w = open(list);
        QVERIFY(w.isVisible());
        QVERIFY(!fx->doubles.busy.busy());
        QCOMPARE(w.objectName(), name);
        QCOMPARE(w.windowTitle(), caption);
        // A minimum size equal to the maximum size below means the window cannot be resized.
        QCOMPARE(w.size(), QSize(twips(client.width()), twips(client.height())));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.grid->objectName(), QStringLiteral("MSFlexGrid1"));
        QCOMPARE(w.grid->size(), QSize(twips(grid.width()), twips(grid.height())));
        // Counting the header row, and below the row-number column, the widget holds 199 item rows
        // and 5 columns. Its column 0 is the description, which is grid_text column 1.
        QCOMPARE(w.grid->rowCount() + 1, 200); // with the fixed header row
        QCOMPARE(w.grid->columnCount() + 1, 6);
        QCOMPARE(w.grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(w.grid->verticalHeader()->width(), twips(450));
        QCOMPARE(w.grid->columnWidth(0), twips(description_width));
        QCOMPARE(w.grid->horizontalHeader()->height(), twips(250));
        QCOMPARE(grid_row(w, 0), QStringLiteral("           Item Description|Qty.|Label|Cost|Total"));
        // Rows 1 to 100 carry numbers and row 101 onward are blank.
        QCOMPARE(w.grid_text(100, 0), QStringLiteral("100"));
        QCOMPARE(w.grid_text(101, 0), QString());
        const std::pair<QPushButton*, const char*> captions[] = {
            {w.button_add, "&Add"},       {w.button_edit, "E&dit"},          {w.button_insert, "&Insert"},
            {w.button_delete, "Dele&te"}, {w.button_clearall, "Clea&r all"}, {w.button_exit, "&Exit"}};
        for (const auto& [button, text] : captions) {
            QCOMPARE(button->text(), QString::fromUtf8(text));
            // No button is a default, so the Enter navigation is not overridden by a button that
            // claims Enter.
            QVERIFY(!button->autoDefault() && !button->isDefault());
        }
        for (QLineEdit* box :
             {w.description_box, w.quantity_box, w.unit_label_box, w.unit_cost_box, w.row_box, w.total_box})
            QCOMPARE(bool(box->alignment() & Qt::AlignRight), right_aligned.contains(box->objectName()));
        QCOMPARE(w.panel_picture->objectName(), QStringLiteral("Picture1"));
        QCOMPARE(w.panel_picture->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(w.focusWidget());
        QCOMPARE(w.focusWidget()->objectName(), tab_order.first());
        // The initial focus widget starts the walk, so the expected order begins with
        // tab_order.first() checked above.
        test_support::same_tab_order(tab_chain(w, w.focusWidget()), tab_order);
    }

    void enter_moves_through_the_boxes_to_add() {
        fx->use_sample_cost_file();
        main_window::show_it();
        user_list_window& w = open(labour());
        w.description_box->setFocus();
        // Each Return must move focus to the listed control, ending on Add, whose own Return
        // stores the row.
        const std::pair<const char*, QWidget*> typed[] = {{"Framing crew", w.quantity_box},
                                                          {"16", w.unit_label_box},
                                                          {"hrs", w.unit_cost_box},
                                                          {"42.5", w.button_add}};
        for (const auto& [text, next] : typed) {
            QWidget* box = w.focusWidget();
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(w.focusWidget(), next);
        }
        QTest::keyClick(w.button_add, Qt::Key_Return);
        // 16 × 42.5 = 680, shown with cents. The row box then holds 2, the next free row, and
        // focus goes back to the description.
        QCOMPARE(stored_rows(estimate_module::estimate().labor_mat_items, 1), QStringList{"Framing crew|16|hrs|42.5"});
        QCOMPARE(grid_row(w, 1), QStringLiteral("Framing crew|16|hrs|$42.50|$680.00"));
        QCOMPARE(w.total_box->text(), QStringLiteral("$680.00"));
        QCOMPARE(w.row_box->text(), QStringLiteral("2"));
        QCOMPARE(w.focusWidget(), w.description_box);
        // Enter in the row box and the total box moves nowhere.
        for (QLineEdit* box : {w.row_box, w.total_box}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(w.focusWidget(), box);
        }
    }

    // The two windows differ in their load pattern, the Clear-all question and who restores the pointer on Add.
    void what_each_window_says_data() {
        QTest::addColumn<house_list>("list");
        QTest::addColumn<QString>("loaded_row");
        QTest::addColumn<QString>("loaded_total");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("busy_after_add");
        // On loading, materials shows whole dollars with separators, $1,250 and $2,500, while
        // labour shows two decimals without separators. Both store a total of 2 × 1250 = 2500.
        QTest::newRow("materials") << materials() << "Brick|2|ea|$1,250|$2,500"
                                   << "$2,500"
                                   << "Yes! I want to erase all User defined materials." << false;
        QTest::newRow("labour") << labour() << "Brick|2|ea|$1250.00|$2500.00"
                                << "$2500.00"
                                << "Yes! I want to erase all materials." << true;
    }
    void what_each_window_says() {
        QFETCH(house_list, list);
        QFETCH(QString, loaded_row);
        QFETCH(QString, loaded_total);
        QFETCH(QString, question);
        QFETCH(bool, busy_after_add);
        fx->use_sample_cost_file();
        house_estimate& e = estimate_module::estimate();
        (e.*list.items)[1] = {QString(), QStringLiteral("Brick"), QStringLiteral("2"), QStringLiteral("ea"),
                              QStringLiteral("1250")};
        main_window::show_it();
        user_list_window& w = open(list);
        QCOMPARE(grid_row(w, 1), loaded_row);
        QCOMPARE(w.total_box->text(), loaded_total);
        QCOMPARE(e.*list.total, 2500.0f);

        // With the busy state forced on, Add leaves it on for labour and turns it off for
        // materials.
        fx->doubles.busy.set_busy(true);
        type_row(w, QStringLiteral("Tie"), QStringLiteral("4"), QStringLiteral("ea"), QStringLiteral("0.5"));
        // With the row box empty, Add still puts the row at 2, right after the loaded one.
        w.row_box->clear();
        w.button_add->click();
        QCOMPARE(fx->doubles.busy.busy(), busy_after_add);
        QCOMPARE(grid_row(w, 2), QStringLiteral("Tie|4|ea|$0.50|$2.00"));
        // Rows added later show two decimals in both windows, and the materials description column
        // is narrowed from its loaded 4500 twips to 2800.
        QCOMPARE(w.grid->columnWidth(0), twips(2800));

        // The first Clear all is cancelled and the second confirmed. Both must show the same
        // question box, and the checks after them see the confirmed erase.
        fx->doubles.messages.expect(Answer::cancel);
        w.button_clearall->click();
        fx->doubles.messages.expect(Answer::ok);
        w.button_clearall->click();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        for (const auto& shown : fx->doubles.messages.shown) {
            QCOMPARE(shown.text, question);
            QCOMPARE(shown.title, QStringLiteral("Erase materials"));
            QCOMPARE(shown.buttons, Buttons::ok_cancel);
            QCOMPARE(shown.icon, Icon::none);
        }
        // A cleared grid shows a single blank in each cell, and focus returns to the description
        // box.
        QCOMPARE(e.*list.total, 0.0f);
        QVERIFY((e.*list.items)[1][1].isEmpty());
        QCOMPARE(grid_row(w, 1), QStringLiteral(" | | | | "));
        QCOMPARE(w.focusWidget(), w.description_box);
    }

    void operations_through_the_window() {
        fx->use_sample_cost_file();
        house_estimate& e = estimate_module::estimate();
        main_window::show_it();
        user_list_window& w = open(materials());
        QCOMPARE(w.row_box->text(), QStringLiteral("1"));
        const char* rows[][4] = {
            {"Gravel", "2", "yd", "10.5"}, {"Sand", "4", "yd", "7.25"}, {"Cement", "10", "bag", "12"}};
        for (const auto& r : rows) {
            type_row(w, QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2]),
                     QString::fromUtf8(r[3]));
            w.button_add->click();
        }
        // 2 × 10.5 + 4 × 7.25 + 10 × 12 = 21 + 29 + 120 = 170. The row box moves on to 4, the next
        // free row.
        QCOMPARE(e.materials_total, 170.0f);
        QCOMPARE(w.row_box->text(), QStringLiteral("4"));

        w.row_box->setText(QStringLiteral("2"));
        // Edit copies row 2 into the boxes, and the following Add rewrites row 2 instead of
        // appending: 170 − 29 + 6 × 7.25 = 184.5.
        w.button_edit->click();
        QCOMPARE(w.description_box->text(), QStringLiteral("Sand"));
        QCOMPARE(w.focusWidget(), w.description_box);
        w.quantity_box->setText(QStringLiteral("6"));
        w.button_add->click();
        QCOMPARE(stored_rows(e.materials_items, 2).last(), QStringLiteral("Sand|6|yd|7.25"));
        QCOMPARE(e.materials_total, 184.5f);

        w.row_box->setText(QStringLiteral("1"));
        type_row(w, QStringLiteral("Lath"), QStringLiteral("3"), QStringLiteral("roll"), QStringLiteral("2.5"));
        // Insert at row 1 pushes the other rows down and adds 7.5, giving 192. After Insert,
        // amounts show two decimals without a dollar sign.
        w.button_insert->click();
        QCOMPARE(stored_rows(e.materials_items, 4),
                 (QStringList{"Lath|3|roll|2.5", "Gravel|2|yd|10.5", "Sand|6|yd|7.25", "Cement|10|bag|12"}));
        QCOMPARE(w.total_box->text(), QStringLiteral("192.00"));
        QCOMPARE(grid_row(w, 1), QStringLiteral("Lath|3|roll|2.50|7.50"));

        w.row_box->setText(QStringLiteral("3"));
        // Deleting row 3 (Sand) moves Cement up and empties row 4: 192 − 43.5 = 148.5.
        w.button_delete->click();
        QCOMPARE(stored_rows(e.materials_items, 4),
                 (QStringList{"Lath|3|roll|2.5", "Gravel|2|yd|10.5", "Cement|10|bag|12", "|||"}));
        QCOMPARE(e.materials_total, 148.5f);
        // After Delete the total box holds a single blank, not the new total.
        QCOMPARE(w.total_box->text(), QStringLiteral(" "));
        QCOMPARE(grid_row(w, 4), QStringLiteral(" | | | | "));

        // A number too large to read: the error's own text under the program's title.
        w.row_box->setText(QStringLiteral("4"));
        // 1e400 is beyond even double range. The failed Add leaves row 4 empty and shows a
        // critical message.
        type_row(w, QStringLiteral("Odd"), QStringLiteral("1e400"), QStringLiteral("ea"), QStringLiteral("1"));
        fx->doubles.messages.expect(Answer::ok);
        w.button_add->click();
        QCOMPARE(fx->doubles.messages.shown.at(0).text, QStringLiteral("Overflow"));
        QCOMPARE(fx->doubles.messages.shown.at(0).icon, Icon::critical);
        QCOMPARE(fx->doubles.messages.shown.at(0).title, QString());
        QVERIFY(e.materials_items[4][1].isEmpty());

        // Exit unloads; the next opening loads the list afresh with the load pattern.
        w.button_exit->click();
        // Lets the exited window finish going away, so that loaded() below reports false.
        test_support::flush_deleted_windows();
        QVERIFY(!materials_list_window::loaded());
        user_list_window& again = open(materials());
        // The load pattern rounds to whole dollars, with halves going up: 2.5 shows $3, 7.5 shows
        // $8 and 148.5 shows $149.
        QCOMPARE(grid_row(again, 1), QStringLiteral("Lath|3|roll|$3|$8"));
        QCOMPARE(again.total_box->text(), QStringLiteral("$149"));
        QCOMPARE(again.row_box->text(), QStringLiteral("4"));
        QCOMPARE(again.description_box->text(), QString());
    }

    void an_open_list_is_only_brought_forward() {
        fx->use_sample_cost_file();
        house_estimate& e = estimate_module::estimate();
        main_window::show_it();
        user_list_window& w = open(labour());
        // The record changes after the window is open, behind its grid.
        e.labor_mat_items[1] = {QString(), QStringLiteral("Helper"), QStringLiteral("8"), QStringLiteral("hrs"),
                                QStringLiteral("20")};
        fx->doubles.busy.set_busy(false);
        // Opening again returns the same window without reloading its grid, yet leaves the busy
        // state off.
        QCOMPARE(&open(labour()), &w);
        QCOMPARE(w.grid_text(1, 1), QString()); // no load ran
        QVERIFY(!fx->doubles.busy.busy());      // and the pointer is back all the same
        // The operations read the list as it is now.
        w.row_box->setText(QStringLiteral("1"));
        w.button_edit->click();
        QCOMPARE(w.description_box->text(), QStringLiteral("Helper"));
    }

    void estimate_file_carries_the_lists_the_windows_changed() {
        fx->use_sample_cost_file();
        house_estimate& e = estimate_module::estimate();
        main_window& main = main_window::show_it();
        user_list_window& m = open(materials());
        type_row(m, QStringLiteral("Nails, 16d"), QStringLiteral("3"), QStringLiteral("box"), QStringLiteral("45"));
        m.button_add->click();
        type_row(m, QStringLiteral("Rebar #4"), QStringLiteral("1,200"), QStringLiteral("ft"), QStringLiteral(".35"));
        m.button_add->click();
        m.row_box->setText(QStringLiteral("1"));
        // Text boxes are stored as typed, leading blank and lone blank included. Number boxes are
        // normalised: "1,200" is stored as "1200" and ".35" as "0.35".
        type_row(m, QStringLiteral(" Anchor bolts"), QStringLiteral("40"), QStringLiteral(" "), QStringLiteral("1.1"));
        m.button_insert->click();
        user_list_window& l = open(labour());
        type_row(l, QStringLiteral("Cleanup"), QStringLiteral("6"), QStringLiteral("hrs"), QStringLiteral("18.5"));
        l.button_add->click();
        type_row(l, QStringLiteral("Haul"), QStringLiteral("2"), QStringLiteral("loads"), QStringLiteral("75"));
        l.button_add->click();
        l.row_box->setText(QStringLiteral("1"));
        l.button_delete->click();
        // Insert at row 1 put the anchor bolts first, and deleting labour row 1 left only Haul.
        const QStringList materials_rows{" Anchor bolts|40| |1.1", "Nails, 16d|3|box|45", "Rebar #4|1200|ft|0.35"};
        const QStringList labour_rows{"Haul|2|loads|75"};
        QCOMPARE(stored_rows(e.materials_items, 3), materials_rows);
        QCOMPARE(stored_rows(e.labor_mat_items, 1), labour_rows);

        // The save dialog is answered with "job" and the file is then read as job.est, so the save
        // adds the extension.
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("job")));
        fx->doubles.messages.expect(Answer::ok);
        main.menu.save_estimate_file->trigger();
        // Splitting on '\n' leaves the '\r' of each CRLF line end, and every cell is written in
        // double quotes.
        const QList<QByteArray> lines = fx->read_file(QStringLiteral("job.est")).split('\n');
        // After the stamp and records 2 to 59 come the materials cells, then the labour cells, a cell a line.
        const int materials_start = 59, labour_start = 59 + 404;
        const QList<QByteArray> first_rows = lines.mid(materials_start, 12);
        QCOMPARE(first_rows, (QList<QByteArray>{"\" Anchor bolts\"\r", "\"40\"\r", "\" \"\r", "\"1.1\"\r",
                                                "\"Nails, 16d\"\r", "\"3\"\r", "\"box\"\r", "\"45\"\r",
                                                "\"Rebar #4\"\r", "\"1200\"\r", "\"ft\"\r", "\"0.35\"\r"}));
        // The first unused cell after the three materials rows is written as empty quotes.
        QCOMPARE(lines[materials_start + 12], QByteArray("\"\"\r"));
        QCOMPARE(lines.mid(labour_start, 5),
                 (QList<QByteArray>{"\"Haul\"\r", "\"2\"\r", "\"loads\"\r", "\"75\"\r", "\"\"\r"}));

        // Copies taken before New project empties both lists, so the reload can be compared cell
        // for cell.
        const item_grid saved_materials = e.materials_items;
        const item_grid saved_labour = e.labor_mat_items;
        fx->doubles.messages.expect(Answer::ok);
        main.menu.new_project->trigger();
        QVERIFY(e.materials_items[1][1].isEmpty());
        QVERIFY(e.labor_mat_items[1][1].isEmpty());
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("job.est")));
        fx->doubles.messages.expect(Answer::ok);
        main.menu.open_estimate_file->trigger();
        QCOMPARE(fx->doubles.messages.shown.back().text, QStringLiteral(" The estimate file has been loaded!"));
        // Whole grids are compared, so even the unused cells must come back as they were saved.
        QVERIFY(e.materials_items == saved_materials);
        QVERIFY(e.labor_mat_items == saved_labour);
        QCOMPARE(stored_rows(e.materials_items, 3), materials_rows);
        QCOMPARE(stored_rows(e.labor_mat_items, 1), labour_rows);

        // Reopened, the windows show what the file brought back.
        m.button_exit->click();
        l.button_exit->click();
        test_support::flush_deleted_windows();
        user_list_window& shown = open(materials());
        // Reloaded with the load pattern, the unit cost 0.35 shows as a bare "$" and the row total
        // as 1200 × 0.35 = $420. The list total is 40 × 1.1 + 3 × 45 + 420 = 44 + 135 + 420 = 599.
        QCOMPARE(grid_row(shown, 3), QStringLiteral("Rebar #4|1200|ft|$|$420"));
        QCOMPARE(shown.total_box->text(), QStringLiteral("$599"));
        QCOMPARE(e.materials_total, 599.0f);
    }
};

REGISTER_TEST(TestUserLists)
} // namespace TEST_FILE_SCOPE

#include "test_user_lists.moc"
