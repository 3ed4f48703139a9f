#include "common/ui/kept_choice.h"

#include "common/ui/item_list.h"

#include <QHash>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <vector>

namespace common::ui {

namespace {

QString name_of(const QListWidgetItem* entry) {
    const QString text = entry->text();
    const QVariant kept = entry->data(line_pieces_role);
    if (!kept.isValid()) return text;
    QStringList label;
    for (const line_piece& p : kept.value<line_pieces>())
        if (p.column == line_column::label) label << text.mid(p.start, p.length);
    return label.join(QLatin1Char('\t'));
}

// An entry as what it names and its place among the entries naming the same.
struct entry_key {
    QString name;
    int nth = 0;
    friend bool operator==(const entry_key&, const entry_key&) = default;
};

std::vector<entry_key> keys_of(const QListWidget* list) {
    std::vector<entry_key> keys;
    QHash<QString, int> seen;
    for (int row = 0; row < list->count(); ++row) {
        const QString name = name_of(list->item(row));
        keys.push_back({name, seen[name]++});
    }
    return keys;
}

int row_of(const std::vector<entry_key>& keys, const entry_key& key) {
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found == keys.end() ? -1 : int(found - keys.begin());
}

struct scroll_place {
    int vertical;
    int horizontal;
};

scroll_place scroll_of(const QAbstractItemView* view) {
    return {view->verticalScrollBar()->value(), view->horizontalScrollBar()->value()};
}

void fill_with(QListWidget* list, const QStringList& lines, const QList<line_pieces>& pieces) {
    list->clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto* item = new QListWidgetItem(lines[i]);
        if (i < pieces.size()) item->setData(line_pieces_role, QVariant::fromValue(pieces[i]));
        list->addItem(item);
    }
}

void scroll_back(QAbstractItemView* view, scroll_place place) {
    // Laid out now, so that the scroll bars' ranges hold the new entries before they are set.
    view->doItemsLayout();
    view->verticalScrollBar()->setValue(place.vertical);
    view->horizontalScrollBar()->setValue(place.horizontal);
}

} // namespace

void fill_keeping_choice(QListWidget* list, const QStringList& lines, const QList<line_pieces>& pieces) {
    const std::vector<entry_key> before = keys_of(list);
    const int current = list->currentRow();
    std::vector<entry_key> selected;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        selected.push_back(before[size_t(index.row())]);
    const scroll_place scrolled = scroll_of(list);
    // Where the outlined entry stood, if the user could see it.
    const QRect outlined = current >= 0 ? list->visualItemRect(list->item(current)) : QRect();
    const bool seen = outlined.isValid() && list->viewport()->rect().intersects(outlined);

    fill_with(list, lines, pieces);

    const std::vector<entry_key> after = keys_of(list);
    const int outlined_now = current >= 0 ? row_of(after, before[size_t(current)]) : -1;
    // The outline alone where the user had only the outline (as Tab into the list gives it).
    if (outlined_now >= 0) list->setCurrentRow(outlined_now, QItemSelectionModel::NoUpdate);
    for (const entry_key& key : selected)
        if (const int row = row_of(after, key); row >= 0)
            list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
    scroll_back(list, scrolled);
    // An entry the user saw stays where it was seen, whatever came or went above it: reckoned from the scrolling
    // the user left, not from what a shorter list could keep of it. Where the list cannot scroll that far, the
    // scroll bar stops at its end, which still shows the entry.
    if (seen && outlined_now >= 0) {
        QScrollBar* bar = list->verticalScrollBar();
        if (list->verticalScrollMode() == QAbstractItemView::ScrollPerItem) {
            bar->setValue(scrolled.vertical + outlined_now - current);
        } else {
            const int top_in_list = list->visualItemRect(list->item(outlined_now)).top() + bar->value();
            bar->setValue(top_in_list - outlined.top());
        }
    }
}

void fill_afresh(QListWidget* list, const QStringList& lines, const QList<line_pieces>& pieces) {
    fill_with(list, lines, pieces);
    scroll_back(list, {0, 0});
}

} // namespace common::ui
