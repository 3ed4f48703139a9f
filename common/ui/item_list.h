#pragma once

#include <QListWidget>
#include <functional>
#include <utility>

class QFont;

namespace common::ui {

// Makes `list` show tab-separated item lines: its face is the window's, narrowed where that face is wider on
// average than the list was drawn for, and its Tabs jump to stops eight average letters apart, as a list box's
// default stops are. So the Tab runs of the lines put their figures in columns near the window's headings, and the
// widest line still fits the list.
void show_as_item_list(QListWidget* list, const QFont& window_font);

// A list whose double-click, anywhere in it, reaches the handler once the list has taken the click itself.
class double_click_list : public QListWidget {
public:
    double_click_list(QWidget* parent, std::function<void()> handler)
        : QListWidget(parent), handler_(std::move(handler)) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::function<void()> handler_;
};

} // namespace common::ui
