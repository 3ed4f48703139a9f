/*
 * Paints a railing picture scaled to its widget: three posts spread evenly across the width, then
 * four full-width rails drawn over them.
 */
#include "trellan/calc_railing/railing_drawing.h"

#include <QPainter>

namespace trellan {

void railing_drawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor wood(181, 132, 80);
    const QColor edge(110, 75, 40);
    p.setPen(edge);
    p.setBrush(wood);
    const int w = width(), h = height();
    const int post = std::max(3, w / 40);
    const int rail = std::max(2, h / 10);
    // Three posts, then the rails over them: top, two middle, bottom.
    for (int k = 0; k < 3; ++k) {
        // With w = 200, post is 5 and the posts start at x = 6, 97 and 189, so the last ends 6
        // pixels from the right edge.
        const int x = 6 + k * (w - 12 - post) / 2;
        p.drawRect(x, 3, post, h - 6);
    }
    for (const double at : {0.12, 0.4, 0.62, 0.84})
        p.drawRect(3, int(at * h) - rail / 2, w - 6, rail);
}

} // namespace trellan
