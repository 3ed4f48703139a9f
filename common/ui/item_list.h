#pragma once

#include "common/item_lines.h"

#include <QListWidget>
#include <QPointer>
#include <QRectF>
#include <QStyledItemDelegate>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QFont;
class QLabel;

namespace common::ui {

// Under this data role an item of an item list keeps its pieces (common::line_pieces). An item without them is one
// label.
inline constexpr int line_pieces_role = Qt::UserRole + 1;

// The headings an item list's columns stand under. A column without one stands just right of the widest text
// before it, as far left as its own widest piece leaves room for what follows it.
struct column_headings {
    const QLabel* labour = nullptr;
    const QLabel* cost = nullptr;
};

// Draws each piece of an item in its column: the label at the start, a figure where its heading's caption starts.
// A piece that would run into the one before it moves right, to the first free place. The Tabs of a line's text
// only separate its pieces; a Tab inside a piece jumps to a stop `tab_stop` apart.
class item_lines_delegate : public QStyledItemDelegate {
public:
    item_lines_delegate(QListWidget* list, column_headings headings, qreal tab_stop, int margin);

    struct drawn_piece {
        line_column column;
        QString text;
        QRectF rect; // in the list's viewport
    };
    // The item's pieces where paint() draws them, in the font the list resolves.
    std::vector<drawn_piece> drawn_pieces(const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // As wide as the item's pieces reach, so that the widest line fits or the list scrolls to it.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    using columns = std::array<qreal, 4>; // by line_column, from the start of an item
    struct placed {
        line_column column;
        QString text; // without its trailing blanks, which show nothing
        qreal left;
        qreal width;
    };
    std::vector<placed> place_pieces(const QModelIndex& index, const QFont& font, const columns& at) const;
    std::vector<placed> place_pieces(const QString& text, const line_pieces& pieces, const QFont& font,
                                     const columns& at, std::array<bool, 4> known) const;
    columns columns_for(const QFont& font) const;
    qreal heading_place(const QLabel* heading) const;
    qreal width_of(const QString& text, const QFont& font) const;
    QRectF piece_rect(const QRect& item, const placed& p) const;

    QPointer<QListWidget> list_;
    column_headings headings_;
    qreal tab_stop_;
    int margin_;
    // The columns without a heading follow from every line; worked out again only when the lines, the face, the
    // headings or the list's width change.
    struct cached_columns {
        QString font_key;
        std::array<qreal, 4> anchored{};
        int viewport_width = -1;
        columns at{};
    };
    mutable std::optional<cached_columns> cached_;
};

// Makes `list` show the tab-separated lines of a totals window under the window's headings: its face is the
// window's, narrowed where that face is wider on average than the list was drawn for, so that the widest line
// still fits the list.
void show_as_item_list(QListWidget* list, const QFont& window_font, column_headings headings);

// A list whose own keys, pressed alone (keypad Enter is Enter alone), are handed the row of the entry with the focus
// outline; whether an outline the list gave by itself counts is the derived list's to say. With Shift, Ctrl or Alt,
// and any other key, the list does what it always does, but a key that chooses an entry (Space, Ctrl+Space) also
// brings it into view, as the arrow keys do.
class outlined_entry_list : public QListWidget {
protected:
    outlined_entry_list(QWidget* parent, std::initializer_list<Qt::Key> keys);
    // The row of the outlined entry; -1 where none has the outline.
    virtual void act_on_outlined(int outlined) = 0;
    void keyPressEvent(QKeyEvent* event) final;

private:
    std::vector<Qt::Key> keys_;
};

// A list whose double-click, anywhere in it, reaches the handler once the list has taken the click itself; Enter
// and Delete reach it too, but only where a double-click would act: on the entry the user selected (a click, the
// arrow keys, Home, End, Space), which has the outline. An outline the list gave by itself (taking the focus by Tab,
// after a rebuild, after the chosen entry went away) chose nothing, and the keys do nothing there. Once the handler
// has run nothing is selected, so that a second Enter acts on nothing until the user chooses again; after a key the
// outline stays in its place, so that the arrow keys and Space go on from there.
class double_click_list : public outlined_entry_list {
public:
    double_click_list(QWidget* parent, std::function<void()> handler);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void act_on_outlined(int outlined) override;

private:
    std::function<void()> handler_;
};

} // namespace common::ui
