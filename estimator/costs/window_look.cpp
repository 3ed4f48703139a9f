/*
 * Paints a window light grey by setting the palette's Window colour and turning on autofill so it
 * is drawn.
 */
#include "estimator/costs/window_look.h"

#include <QPalette>
#include <QWidget>

namespace estimator {

void set_grey_background(QWidget* window) {
    QPalette p = window->palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

} // namespace estimator
