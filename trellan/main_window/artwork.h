#pragma once

#include <QWidget>

namespace trellan {

// Our own simple drawings for the main window: the side view of a deck under its patio cover, on which the trade
// buttons stand, and a concrete slab on the ground.
class deck_drawing : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

class slab_drawing : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace trellan
