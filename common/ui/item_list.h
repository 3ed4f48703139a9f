#pragma once

#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <functional>
#include <optional>
#include <utility>

class QFont;

namespace common::ui {

// Draws an item's Tab characters as jumps to tab stops.
class tab_stops_delegate : public QStyledItemDelegate {
public:
    // Stops eight average characters of the item's own font apart; an item keeps the usual size. This lines up
    // the amounts of a "Materials" list.
    explicit tab_stops_delegate(QObject* parent) : QStyledItemDelegate(parent) {}
    // Stops `stop` apart; an item is as wide as its line laid out at them, so that the widest line fits.
    tab_stops_delegate(QObject* parent, qreal stop) : QStyledItemDelegate(parent), stop_(stop) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QTextOption layout(const QFont& font) const;
    // Where the text starts inside the item: the two kinds of list were drawn with their own margins.
    int margin() const { return stop_ ? 2 : 3; }
    std::optional<qreal> stop_;
};

// Makes `list` show tab-separated item lines: its face is the window's, narrowed where that face is wider on
// average than the list was drawn for, and its Tabs jump to stops eight average letters of the face it was drawn
// for apart, as a list box's default stops are. So the Tab runs of the lines put their figures in columns near the
// window's headings, and the widest line still fits the list.
void show_as_item_list(QListWidget* list, const QFont& window_font);

// A list whose double-click, anywhere in it, reaches the handler once the list has taken the click itself; Enter
// and Delete reach it too, with the entry that has the focus outline selected first, as a click would select it.
class double_click_list : public QListWidget {
public:
    double_click_list(QWidget* parent, std::function<void()> handler)
        : QListWidget(parent), handler_(std::move(handler)) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> handler_;
};

} // namespace common::ui
