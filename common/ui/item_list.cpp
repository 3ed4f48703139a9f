#include "common/ui/item_list.h"

#include <QFont>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace common::ui {

namespace {

qreal average_letter_width(const QFont& font) {
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QFontMetricsF(font).horizontalAdvance(letters) / qreal(letters.size());
}

struct item_list_look {
    QFont font;
    qreal tab_stop;
};
item_list_look look_of_item_list(QFont font) {
    // The average letter of the face the lists and their headings were drawn for, in pixels. A narrower face that
    // stands in for it keeps its tab stops, so that the figures stay under the headings.
    constexpr qreal drawn_letter = 97.5 / 15;
    const qreal average = average_letter_width(font);
    if (average > drawn_letter) font.setStretch(std::max(50, int(100 * drawn_letter / average)));
    return {font, 8 * drawn_letter};
}

} // namespace

void tab_stops_delegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRectF(opt.rect).adjusted(margin(), 0, 0, 0), text, layout(opt.font));
    painter->restore();
}

QSize tab_stops_delegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!stop_) return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QTextLayout line(opt.text, opt.font);
    line.setTextOption(layout(opt.font));
    line.beginLayout();
    const qreal width = line.createLine().naturalTextWidth();
    line.endLayout();
    return {int(std::ceil(width)) + 2 * margin(), QStyledItemDelegate::sizeHint(option, index).height()};
}

QTextOption tab_stops_delegate::layout(const QFont& font) const {
    QTextOption text_option(Qt::AlignLeft | Qt::AlignVCenter);
    text_option.setTabStopDistance(stop_ ? *stop_ : 8 * QFontMetricsF(font).averageCharWidth());
    text_option.setWrapMode(QTextOption::NoWrap);
    return text_option;
}

void show_as_item_list(QListWidget* list, const QFont& window_font) {
    const item_list_look look = look_of_item_list(window_font);
    list->setFont(look.font);
    list->setItemDelegate(new tab_stops_delegate(list, look.tab_stop));
}

void double_click_list::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    handler_();
}

void double_click_list::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool deleting = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Delete;
    if (!deleting || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QListWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const int outlined = currentRow();
    if (outlined >= 0) setCurrentRow(outlined, QItemSelectionModel::ClearAndSelect);
    handler_();
    // The handler may have rebuilt the list: the outline stays where it was, so the keyboard can go on from there.
    if (count() > 0 && currentRow() < 0 && outlined >= 0)
        setCurrentRow(std::min(outlined, count() - 1), QItemSelectionModel::NoUpdate);
}

} // namespace common::ui
