// A list filled again keeps what the user chose in it, with real lists driven from the keyboard and the mouse: the
// entry selected, the entry only outlined (as Tab into the list leaves it), each found again by what it names (the
// label piece of a line whose figures changed, the n-th of entries naming the same), the list scrolled as it was; an
// entry no longer listed leaves the list as a list just opened is, as does a list filled afresh for another estimate.
#include "common/item_lines.h"
#include "common/ui/kept_choice.h"
#include "tests/support/controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

using common::line_column;
using common::line_pieces;

// Lines as a totals or "Materials" list holds them: a name, Tabs, a figure.
QList<line_pieces> pieces_of(const QStringList& lines) {
    QList<line_pieces> out;
    for (const QString& line : lines)
        out << common::pieces_between_tabs(line, {line_column::label, line_column::cost});
    return out;
}

// A long list: "Item 1" to "Item 120", or, priced, each followed by Tabs and k times the price.
QStringList items() {
    QStringList out;
    for (int k = 1; k <= 120; ++k)
        out << QStringLiteral("Item %1").arg(k);
    return out;
}
QStringList priced_items(int price) {
    QStringList out;
    for (int k = 1; k <= 120; ++k)
        out << QStringLiteral("Item %1\t\t$%2").arg(k).arg(k * price);
    return out;
}

// A window with a box before the list, as a window's Tab order reaches its lists.
struct list_window {
    QWidget window;
    QLineEdit* box = nullptr;
    QListWidget* list = nullptr;
    bool with_pieces = false;

    list_window(const QStringList& lines, bool pieces, int list_height = 160) : with_pieces(pieces) {
        auto* layout = new QVBoxLayout(&window);
        box = new QLineEdit(&window);
        list = new QListWidget(&window);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFixedHeight(list_height);
        layout->addWidget(box);
        layout->addWidget(list);
        fill(lines);
        window.show();
        [&] { QVERIFY(test_support::activate_window(&window)); }();
        // The user clicks into the box: the list has had no focus yet.
        QTest::mouseClick(box, Qt::LeftButton);
    }
    void fill(const QStringList& lines) {
        common::ui::fill_keeping_choice(list, lines, with_pieces ? pieces_of(lines) : QList<line_pieces>{});
    }
    // Tab from the box into the list, then Down as often as asked.
    void tab_in(int downs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        [&] { QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list)); }();
        for (int k = 0; k < downs; ++k)
            QTest::keyClick(list, Qt::Key_Down);
    }
    int selected_row() const {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.first());
    }
};

} // namespace

class TestKeptChoice : public QObject {
    Q_OBJECT
private slots:
    // The user chooses an entry from the keyboard (Tab into the list, then Down), the list is filled again with
    // other lines, and the same entry stays chosen: outlined, and selected where the user had selected it.
    void a_refill_keeps_the_entry_chosen_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("pieces");
        QTest::addColumn<int>("downs"); // after Tab: 0 leaves the first entry outlined, not selected
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("outlined"); // the row outlined after the refill, -1 none
        QTest::addColumn<bool>("selected");
        const QStringList names = {"Footing", "Slab", "Rebar"};
        QTest::newRow("selected, a new entry above it")
            << names << false << 1 << QStringList{"Stem wall", "Footing", "Slab", "Rebar"} << 2 << true;
        QTest::newRow("selected, an entry above it gone")
            << names << false << 2 << QStringList{"Slab", "Rebar"} << 1 << true;
        QTest::newRow("outlined by Tab alone, a new entry above it")
            << names << false << 0 << QStringList{"Stem wall", "Footing", "Slab", "Rebar"} << 1 << false;
        QTest::newRow("the same lines") << names << false << 1 << names << 1 << true;
        QTest::newRow("its figures changed, a new line above it")
            << QStringList{"Footing\t\t$120", "Slab\t\t$1,400", "Rebar\t\t$80"} << true << 1
            << QStringList{"Anchors\t\t$5", "Footing\t\t$150", "Slab\t\t$1,900", "Rebar\t\t$80"} << 2 << true;
        QTest::newRow("its figures changed, outlined by Tab alone")
            << QStringList{"Footing\t\t$120", "Slab\t\t$1,400"} << true << 0
            << QStringList{"Anchors\t\t$5", "Footing\t\t$150", "Slab\t\t$1,400"} << 1 << false;
        QTest::newRow("the second of one name, another of it gone below")
            << QStringList{"Joists\t\t$10", "Joists\t\t$20", "Joists\t\t$30"} << true << 1
            << QStringList{"Rim\t\t$4", "Joists\t\t$11", "Joists\t\t$21"} << 2 << true;
        QTest::newRow("the second of one name, a plain list")
            << QStringList{"Nails", "Nails", "Screws"} << false << 1 << QStringList{"Bolts", "Nails", "Nails", "Screws"}
            << 2 << true;
        QTest::newRow("gone") << names << false << 1 << QStringList{"Footing", "Rebar"} << -1 << false;
        QTest::newRow("outlined by Tab alone, gone")
            << names << false << 0 << QStringList{"Slab", "Rebar"} << -1 << false;
        QTest::newRow("the second of one name, only one left") << QStringList{"Joists\t\t$10", "Joists\t\t$20"} << true
                                                               << 1 << QStringList{"Joists\t\t$10"} << -1 << false;
        // Without pieces a line names its whole text: a changed figure is another entry.
        QTest::newRow("a plain line whose text changed") << QStringList{"Footing $120", "Slab $1,400"} << false << 1
                                                         << QStringList{"Footing $150", "Slab $1,900"} << -1 << false;
    }
    void a_refill_keeps_the_entry_chosen() {
        QFETCH(QStringList, before);
        QFETCH(bool, pieces);
        QFETCH(int, downs);
        QFETCH(QStringList, after);
        QFETCH(int, outlined);
        QFETCH(bool, selected);
        list_window w(before, pieces);
        w.tab_in(downs);
        QCOMPARE(w.list->currentRow(), downs);
        QCOMPARE(w.selected_row(), downs ? downs : -1);
        QSignalSpy clicked(w.list, &QListWidget::itemClicked);
        QSignalSpy activated(w.list, &QListWidget::itemActivated);

        w.fill(after);
        QCOMPARE(test_support::list_entries(w.list), after);
        QCOMPARE(w.list->currentRow(), outlined);
        QCOMPARE(w.selected_row(), selected ? outlined : -1);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(activated.count(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.list));
        if (outlined < 0) {
            // As a list just opened: Tab into it outlines its first entry and selects nothing.
            QTest::keyClick(w.list, Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.box));
            QTest::keyClick(w.box, Qt::Key_Tab);
            QCOMPARE(w.list->currentRow(), 0);
            QCOMPARE(w.selected_row(), -1);
        } else {
            // The keyboard goes on from the kept entry.
            QTest::keyClick(w.list, Qt::Key_Up);
            QCOMPARE(w.list->currentRow(), outlined - 1);
        }
    }

    // An entry chosen by a click stays chosen as well; a list the user never chose in stays so.
    void a_click_is_kept_and_nothing_is_chosen_for_the_user() {
        list_window w({"Footing", "Slab", "Rebar"}, false);
        w.fill({"Stem wall", "Footing", "Slab", "Rebar"});
        QCOMPARE(w.list->currentRow(), -1);
        QVERIFY(w.list->selectedItems().isEmpty());
        QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, w.list->visualItemRect(w.list->item(3)).center());
        QCOMPARE(w.selected_row(), 3);
        w.fill({"Slab", "Rebar"});
        QCOMPARE(w.list->currentRow(), 1);
        QCOMPARE(w.selected_row(), 1);
    }

    // A long list scrolled down by the keyboard to an entry keeps its scrolling over a refill: the chosen entry
    // stands where the user saw it, also where entries came or went above it, and the rows around it with it; also in
    // a list scrolled to its end, which can scroll less far once entries above went. Where the list can no longer
    // scroll as far as that needs, the chosen entry is still in view.
    void a_long_list_keeps_its_scrolling_data() {
        QTest::addColumn<bool>("at_end"); // chosen by End, then Up three times; else PageDown three times, Up twice
        QTest::addColumn<int>("added");   // entries listed above the first one, or taken from the start where below 0
        QTest::addColumn<bool>("drawn_there"); // false: the list is too short now to show it where it was
        QTest::addColumn<bool>("by_pixel");    // scrolled by the pixel, as some styles scroll a list, else by the entry
        QTest::newRow("its figures changed") << false << 0 << true << false;
        QTest::newRow("two entries listed above it") << false << 2 << true << false;
        QTest::newRow("three entries above it gone") << false << -3 << true << false;
        QTest::newRow("scrolled to its end, its figures changed") << true << 0 << true << false;
        QTest::newRow("scrolled to its end, three entries above it gone") << true << -3 << true << false;
        QTest::newRow("scrolled to its end, two entries listed above it") << true << 2 << true << false;
        QTest::newRow("scrolled to its end, all but six of the entries above it gone")
            << true << -110 << false << false;
        QTest::newRow("by the pixel, two entries listed above it") << false << 2 << true << true;
        QTest::newRow("by the pixel, three entries above it gone") << false << -3 << true << true;
        QTest::newRow("by the pixel, scrolled to its end, three entries above it gone") << true << -3 << true << true;
    }
    void a_long_list_keeps_its_scrolling() {
        QFETCH(bool, at_end);
        QFETCH(int, added);
        QFETCH(bool, drawn_there);
        QFETCH(bool, by_pixel);
        const QStringList before = priced_items(10);
        QStringList after = priced_items(11);
        for (int k = 0; k < added; ++k)
            after.prepend(QStringLiteral("New %1\t\t$5").arg(k));
        if (added < 0) after.remove(0, -added);
        list_window w(before, true, 120);
        if (by_pixel) w.list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        w.tab_in(0);
        if (at_end) {
            QTest::keyClick(w.list, Qt::Key_End);
            for (int k = 0; k < 3; ++k)
                QTest::keyClick(w.list, Qt::Key_Up);
            QCOMPARE(w.list->currentRow(), 116);
            QVERIFY(w.list->viewport()->rect().intersects(w.list->visualItemRect(w.list->item(119))));
        } else {
            for (int k = 0; k < 3; ++k)
                QTest::keyClick(w.list, Qt::Key_PageDown);
            for (int k = 0; k < 2; ++k)
                QTest::keyClick(w.list, Qt::Key_Up);
        }
        const int chosen = w.list->currentRow();
        const int scrolled = w.list->verticalScrollBar()->value();
        QVERIFY2(scrolled > 0 && chosen > 10, qPrintable(QStringLiteral("%1 %2").arg(scrolled).arg(chosen)));
        const QRect drawn = w.list->visualItemRect(w.list->item(chosen));
        QVERIFY(w.list->viewport()->rect().contains(drawn));
        const QString first_seen = w.list->itemAt(2, 2)->text().section(QLatin1Char('\t'), 0, 0);

        w.fill(after);
        const int now = chosen + added;
        QCOMPARE(w.list->currentRow(), now);
        QCOMPARE(w.selected_row(), now);
        if (drawn_there) {
            QCOMPARE(w.list->visualItemRect(w.list->item(now)), drawn);
            QCOMPARE(w.list->itemAt(2, 2)->text().section(QLatin1Char('\t'), 0, 0), first_seen);
        } else {
            QVERIFY(w.list->viewport()->rect().contains(w.list->visualItemRect(w.list->item(now))));
        }
        if (!added) QCOMPARE(w.list->verticalScrollBar()->value(), scrolled);
    }

    // A chosen entry only partly in sight, cut by the list's lower edge (a list scrolled by the entry shows part of
    // its last one) or, scrolled by the pixel, by either edge, was seen: it stays where it was drawn when entries come
    // above it.
    void an_entry_partly_in_sight_stays_where_it_was_drawn_data() {
        QTest::addColumn<bool>("by_pixel");
        QTest::addColumn<bool>("cut_at_top"); // else at the bottom
        QTest::newRow("by the entry, cut by the lower edge") << false << false;
        QTest::newRow("by the pixel, cut by the lower edge") << true << false;
        QTest::newRow("by the pixel, cut by the upper edge") << true << true;
    }
    void an_entry_partly_in_sight_stays_where_it_was_drawn() {
        QFETCH(bool, by_pixel);
        QFETCH(bool, cut_at_top);
        const QStringList before = items();
        list_window w(before, false, 120);
        if (by_pixel) w.list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Half an entry's height left over below the last whole one.
        const int entry = w.list->visualItemRect(w.list->item(0)).height();
        QVERIFY(entry > 2);
        w.list->setFixedHeight(w.list->height() - w.list->viewport()->height() % entry + entry / 2);
        test_support::let_the_program_wait();
        const int seen_height = w.list->viewport()->height();
        QCOMPARE(seen_height % entry, entry / 2);
        w.tab_in(30);
        const int chosen = w.list->currentRow();
        QCOMPARE(chosen, 30);
        // The scroll bar dragged, as a mouse user does, until the chosen entry stands half out of sight.
        QScrollBar* bar = w.list->verticalScrollBar();
        if (by_pixel) {
            const int wanted_top = cut_at_top ? -entry / 2 : seen_height - entry / 2;
            bar->setValue(bar->value() + w.list->visualItemRect(w.list->item(chosen)).top() - wanted_top);
        } else {
            bar->setValue(chosen - seen_height / entry);
        }
        const QRect drawn = w.list->visualItemRect(w.list->item(chosen));
        QVERIFY(w.list->viewport()->rect().intersects(drawn));
        QVERIFY(!w.list->viewport()->rect().contains(drawn));

        QStringList after = before;
        after.prepend(QStringLiteral("New 2"));
        after.prepend(QStringLiteral("New 1"));
        w.fill(after);
        QCOMPARE(w.list->currentRow(), chosen + 2);
        QCOMPARE(w.selected_row(), chosen + 2);
        QCOMPARE(w.list->visualItemRect(w.list->item(chosen + 2)), drawn);
    }

    // Filled afresh, as for another estimate, a list keeps nothing of the user's choice, also where its lines read
    // as before: nothing outlined or selected, scrolled to its start; Tab into it outlines its first entry and
    // chooses nothing, as in a list just opened.
    void a_list_filled_afresh_keeps_no_choice_data() {
        QTest::addColumn<bool>("same_lines");
        QTest::newRow("the same lines") << true;
        QTest::newRow("its figures changed") << false;
    }
    void a_list_filled_afresh_keeps_no_choice() {
        QFETCH(bool, same_lines);
        const QStringList before = priced_items(10);
        const QStringList after = priced_items(same_lines ? 10 : 11);
        list_window w(before, true, 120);
        w.tab_in(0);
        QTest::keyClick(w.list, Qt::Key_End);
        QTest::keyClick(w.list, Qt::Key_Up);
        QCOMPARE(w.selected_row(), 118);
        QVERIFY(w.list->verticalScrollBar()->value() > 0);

        common::ui::fill_afresh(w.list, after, pieces_of(after));
        QCOMPARE(test_support::list_entries(w.list), after);
        QCOMPARE(w.list->currentRow(), -1);
        QCOMPARE(w.selected_row(), -1);
        QCOMPARE(w.list->verticalScrollBar()->value(), 0);
        QTest::keyClick(w.list, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.box));
        QTest::keyClick(w.box, Qt::Key_Tab);
        QCOMPARE(w.list->currentRow(), 0);
        QCOMPARE(w.selected_row(), -1);
    }

    // A list whose entry the user chose is gone keeps its scrolling.
    void a_list_whose_choice_is_gone_keeps_its_scrolling() {
        const QStringList before = items();
        list_window w(before, false, 120);
        w.tab_in(0);
        for (int k = 0; k < 3; ++k)
            QTest::keyClick(w.list, Qt::Key_PageDown);
        const int scrolled = w.list->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        QStringList after = before;
        after.removeAt(w.list->currentRow());
        w.fill(after);
        QCOMPARE(w.list->currentRow(), -1);
        QCOMPARE(w.list->verticalScrollBar()->value(), scrolled);
    }

    // A list whose chosen entry the user cannot see (it was scrolled away with the scroll bar), or where the user
    // chose nothing, or whose chosen entry is gone, keeps the scrolling the user left, whatever came or went above.
    void a_list_scrolled_away_from_its_choice_keeps_its_scrolling_data() {
        QTest::addColumn<QString>("choice"); // "far below", "none", "gone"
        QTest::addColumn<int>("added");
        QTest::newRow("the choice far below, three entries above gone") << "far below" << -3;
        QTest::newRow("the choice far below, two entries listed above") << "far below" << 2;
        QTest::newRow("nothing chosen, three entries above gone") << "none" << -3;
        QTest::newRow("nothing chosen, two entries listed above") << "none" << 2;
        QTest::newRow("the choice gone") << "gone" << 0;
    }
    void a_list_scrolled_away_from_its_choice_keeps_its_scrolling() {
        QFETCH(QString, choice);
        QFETCH(int, added);
        const QStringList before = items();
        list_window w(before, false, 120);
        int chosen = -1;
        if (choice != QLatin1String("none")) {
            w.tab_in(0);
            QTest::keyClick(w.list, Qt::Key_End);
            for (int k = 0; k < 10; ++k)
                QTest::keyClick(w.list, Qt::Key_Up);
            chosen = w.list->currentRow();
            QCOMPARE(chosen, 109);
        }
        // The scroll bar dragged back up, as a mouse user does: the chosen entry is out of sight below.
        QScrollBar* bar = w.list->verticalScrollBar();
        bar->setValue(20);
        QCOMPARE(bar->value(), 20);
        if (chosen >= 0) QVERIFY(!w.list->viewport()->rect().intersects(w.list->visualItemRect(w.list->item(chosen))));

        QStringList after = before;
        if (choice == QLatin1String("gone")) after.removeAt(chosen);
        for (int k = 0; k < added; ++k)
            after.prepend(QStringLiteral("New %1").arg(k));
        if (added < 0) after.remove(0, -added);
        w.fill(after);
        QCOMPARE(bar->value(), 20);
        QCOMPARE(w.list->currentRow(), choice == QLatin1String("far below") ? chosen + added : -1);
    }
};

QTEST_MAIN(TestKeptChoice)
#include "test_kept_choice.moc"
