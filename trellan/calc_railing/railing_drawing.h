#pragma once

#include <QWidget>

namespace trellan {

// Our own small drawing of a deck railing: posts with a top rail, middle rails and a bottom rail between them.
class railing_drawing : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace trellan
