#include "common/ui/item_list.h"

#include <QFont>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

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
    // The average letter of the face the lists and their headings were drawn for, in pixels. A wider face is
    // narrowed to it, so that the widest line still fits the list. A family with narrower members answers a
    // stretch with one of them, narrowed by what the request leaves over, so the stretch is corrected by what it
    // gave until the face is narrow enough.
    constexpr qreal drawn_letter = 97.5 / 15;
    for (qreal average = average_letter_width(font); average > drawn_letter && font.stretch() != 50;
         average = average_letter_width(font)) {
        const int stretch = font.stretch() == QFont::AnyStretch ? int(QFont::Unstretched) : font.stretch();
        font.setStretch(std::max(50, int(stretch * drawn_letter / average)));
    }
    return {font, 8 * drawn_letter};
}

constexpr size_t column_index(line_column c) {
    return size_t(c);
}
constexpr std::array<line_column, 4> every_column = {line_column::label, line_column::quantity, line_column::labour,
                                                     line_column::cost};

QString without_trailing_blanks(QString text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    text.truncate(end);
    return text;
}

line_pieces pieces_of(const QModelIndex& index, const QString& text) {
    const QVariant kept = index.data(line_pieces_role);
    if (kept.isValid()) return kept.value<line_pieces>();
    return {{0, int(text.size()), line_column::label}};
}

} // namespace

item_lines_delegate::item_lines_delegate(QListWidget* list, column_headings headings, qreal tab_stop, int margin)
    : QStyledItemDelegate(list), list_(list), headings_(headings), tab_stop_(tab_stop), margin_(margin) {
    // New lines may move a column that stands after the widest text before it.
    QAbstractItemModel* model = list->model();
    const auto forget = [this] { cached_.reset(); };
    connect(model, &QAbstractItemModel::rowsInserted, this, forget);
    connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(model, &QAbstractItemModel::modelReset, this, forget);
    connect(model, &QAbstractItemModel::dataChanged, this, forget);
    connect(model, &QAbstractItemModel::layoutChanged, this, forget);
}

qreal item_lines_delegate::width_of(const QString& text, const QFont& font) const {
    if (!text.contains(QLatin1Char('\t'))) return QFontMetricsF(font).horizontalAdvance(text);
    QTextOption option;
    option.setTabStopDistance(tab_stop_);
    option.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    const qreal width = line.naturalTextWidth();
    layout.endLayout();
    return width;
}

qreal item_lines_delegate::heading_place(const QLabel* heading) const {
    // Where the caption's first letter is drawn, past its leading blanks, as seen from the list's items.
    const int margin = heading->margin();
    const QRect room = heading->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QString caption = heading->text();
    const QRect drawn =
        heading->style()->itemTextRect(heading->fontMetrics(), room, int(heading->alignment()), true, caption);
    qsizetype blanks = 0;
    while (blanks < caption.size() && caption[blanks] == QLatin1Char(' '))
        ++blanks;
    const qreal letter = drawn.left() + QFontMetricsF(heading->font()).horizontalAdvance(caption.left(blanks));
    const QWidget* window = list_->window();
    const QPoint heading_origin = heading->mapTo(window, QPoint(0, 0));
    const QPoint items_origin = list_->viewport()->mapTo(window, QPoint(0, 0));
    return letter + heading_origin.x() - items_origin.x();
}

std::vector<item_lines_delegate::placed> item_lines_delegate::place_pieces(const QString& text,
                                                                           const line_pieces& pieces, const QFont& font,
                                                                           const columns& at,
                                                                           std::array<bool, 4> known) const {
    const qreal gap = 2 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
    std::vector<placed> out;
    for (const line_piece& p : pieces) {
        const QString shown = without_trailing_blanks(text.mid(p.start, p.length));
        if (shown.isEmpty()) continue;
        const size_t c = column_index(p.column);
        qreal left = at[c];
        if (!out.empty()) {
            const qreal end = out.back().left + out.back().width;
            if (!known[c]) {
                left = end + gap;
            } else if (out.back().column == p.column) {
                // A second piece of one column follows the first at the next tab stop of that column.
                left = at[c] + std::ceil((end + gap - at[c]) / tab_stop_) * tab_stop_;
            }
            // Never over the piece before it: a piece pushed on stands at the first free place.
            left = std::max(left, end + gap);
        } else if (!known[c]) {
            left = margin_;
        }
        out.push_back({p.column, shown, left, width_of(shown, font)});
    }
    return out;
}

item_lines_delegate::columns item_lines_delegate::columns_for(const QFont& font) const {
    std::array<qreal, 4> anchored{-1, -1, -1, -1};
    if (headings_.labour) anchored[column_index(line_column::labour)] = heading_place(headings_.labour);
    if (headings_.cost) anchored[column_index(line_column::cost)] = heading_place(headings_.cost);
    const int viewport_width = list_->viewport()->width();
    if (cached_ && cached_->font_key == font.key() && cached_->anchored == anchored &&
        cached_->viewport_width == viewport_width)
        return cached_->at;

    columns at{};
    std::array<bool, 4> known{};
    at[column_index(line_column::label)] = margin_;
    known[column_index(line_column::label)] = true;
    for (size_t c = 0; c < 4; ++c)
        if (anchored[c] >= 0) {
            at[c] = anchored[c];
            known[c] = true;
        }
    const qreal gap = 2 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
    QAbstractItemModel* model = list_->model();
    // A column without a heading stands just right of the widest text before it; where its own widest piece would
    // then run into what follows it, as far left as that piece needs.
    for (line_column column : every_column) {
        const size_t c = column_index(column);
        if (known[c]) continue;
        qreal lowest = margin_;
        qreal highest = std::numeric_limits<qreal>::max();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            const QString text = index.data(Qt::DisplayRole).toString();
            const line_pieces pieces = pieces_of(index, text);
            const auto first =
                std::find_if(pieces.begin(), pieces.end(), [&](const line_piece& p) { return p.column == column; });
            if (first == pieces.end()) continue;
            const line_pieces before(pieces.begin(), first);
            const std::vector<placed> earlier = place_pieces(text, before, font, at, known);
            const qreal start = earlier.empty() ? margin_ : earlier.back().left + earlier.back().width + gap;
            lowest = std::max(lowest, start);
            // The room this line leaves: from the column to the next piece's column, or to the list's edge.
            columns trial = at;
            std::array<bool, 4> trial_known = known;
            trial[c] = start;
            trial_known[c] = true;
            const std::vector<placed> whole = place_pieces(text, pieces, font, trial, trial_known);
            qreal own_end = start;
            const placed* next = nullptr;
            bool reached = false;
            for (const placed& p : whole) {
                if (p.column == column) {
                    reached = true;
                    own_end = p.left + p.width;
                } else if (reached) {
                    next = &p;
                    break;
                }
            }
            const qreal width = own_end - start;
            if (!next)
                highest = std::min(highest, viewport_width - margin_ - width);
            else if (known[column_index(next->column)])
                highest = std::min(highest, at[column_index(next->column)] - gap - width);
        }
        at[c] = lowest <= highest ? lowest : std::max<qreal>(margin_, highest);
        known[c] = true;
    }
    cached_ = cached_columns{font.key(), anchored, viewport_width, at};
    return at;
}

std::vector<item_lines_delegate::placed> item_lines_delegate::place_pieces(const QModelIndex& index, const QFont& font,
                                                                           const columns& at) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    return place_pieces(text, pieces_of(index, text), font, at, {true, true, true, true});
}

QRectF item_lines_delegate::piece_rect(const QRect& item, const placed& p) const {
    return {item.left() + p.left, qreal(item.top()), p.width, qreal(item.height())};
}

std::vector<item_lines_delegate::drawn_piece> item_lines_delegate::drawn_pieces(const QModelIndex& index) const {
    const QFont font = list_->font();
    const QRect item = list_->visualRect(index);
    std::vector<drawn_piece> out;
    for (const placed& p : place_pieces(index, font, columns_for(font)))
        out.push_back({p.column, p.text, piece_rect(item, p)});
    return out;
}

void item_lines_delegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    QTextOption text_option(Qt::AlignLeft | Qt::AlignVCenter);
    text_option.setTabStopDistance(tab_stop_);
    text_option.setWrapMode(QTextOption::NoWrap);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    for (const placed& p : place_pieces(index, opt.font, columns_for(opt.font))) {
        QRectF at = piece_rect(opt.rect, p);
        // Room to the item's end, so that no rounding of the measured width cuts the last letter.
        at.setRight(std::max(at.right(), qreal(opt.rect.right())) + 1);
        painter->drawText(at, p.text, text_option);
    }
    painter->restore();
}

QSize item_lines_delegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize usual = QStyledItemDelegate::sizeHint(option, index);
    qreal right = margin_;
    for (const placed& p : place_pieces(index, option.font, columns_for(option.font)))
        right = std::max(right, p.left + p.width);
    return {int(std::ceil(right)) + margin_, usual.height()};
}

void show_as_item_list(QListWidget* list, const QFont& window_font, column_headings headings) {
    const item_list_look look = look_of_item_list(window_font);
    list->setFont(look.font);
    list->setItemDelegate(new item_lines_delegate(list, headings, look.tab_stop, 2));
}

outlined_entry_list::outlined_entry_list(QWidget* parent, std::initializer_list<Qt::Key> keys)
    : QListWidget(parent), keys_(keys) {}

void outlined_entry_list::keyPressEvent(QKeyEvent* event) {
    const bool acting = std::find(keys_.begin(), keys_.end(), event->key()) != keys_.end();
    if (!acting || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        const QListWidgetItem* before = currentItem();
        const bool chosen_before = before && before->isSelected();
        QListWidget::keyPressEvent(event);
        // Space chooses the outlined entry where it stands, also scrolled out of sight: it is brought into view, as
        // the arrow keys bring theirs, so that no key chooses an entry the user cannot see.
        if (QListWidgetItem* now = currentItem(); now && now->isSelected() && (now != before || !chosen_before))
            scrollToItem(now);
        return;
    }
    event->accept();
    act_on_outlined(currentRow());
}

double_click_list::double_click_list(QWidget* parent, std::function<void()> handler)
    : outlined_entry_list(parent, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Delete}), handler_(std::move(handler)) {}

void double_click_list::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    handler_();
    clearSelection();
}

void double_click_list::act_on_outlined(int outlined) {
    if (outlined < 0 || !item(outlined)->isSelected()) return;
    handler_();
    // The handler may have rebuilt the list: what it deleted was the user's choice, which is used up.
    clearSelection();
    if (count() > 0 && currentRow() < 0) setCurrentRow(std::min(outlined, count() - 1), QItemSelectionModel::NoUpdate);
}

} // namespace common::ui
