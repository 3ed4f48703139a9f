#include "trellan/main_window/artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace trellan {

namespace {

const QColor sky(196, 222, 240);
const QColor ground(120, 150, 90);
const QColor wood(176, 132, 84);
const QColor dark_wood(120, 84, 50);
const QColor concrete(165, 165, 160);
const QColor roof_colour(150, 60, 45);

} // namespace

// Heights run down the picture as fractions of it, so the trade buttons (placed in twips) sit on their parts:
// the roof at the top, then the rafters, beam and column, the railing, the deck boards, the joists, a post on
// its pier, and the stairs down to the ground on the left.
void deck_drawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double w = width(), h = height();
    p.fillRect(rect(), sky);
    p.fillRect(QRectF(0, h * 0.93, w, h * 0.07), ground);

    // The cover: a shed roof falling to the left, roofing over sheathing over a rafter, carried by a beam on a
    // column.
    p.setRenderHint(QPainter::Antialiasing);
    auto slope_band = [&](double top, double thickness, const QColor& fill) {
        QPainterPath band;
        band.moveTo(0, h * top);
        band.lineTo(w, h * (top - 0.10));
        band.lineTo(w, h * (top - 0.10 + thickness));
        band.lineTo(0, h * (top + thickness));
        band.closeSubpath();
        p.setPen(QPen(fill.darker(140), 1));
        p.setBrush(fill);
        p.drawPath(band);
    };
    slope_band(0.115, 0.02, roof_colour);            // roofing
    slope_band(0.135, 0.012, QColor(205, 185, 140)); // roof sheet
    slope_band(0.147, 0.035, wood);                  // rafter
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(dark_wood, 1));
    p.setBrush(wood);
    // The beam runs along the cover, so the side view shows its end, under the rafter and on the column.
    p.drawRect(QRectF(w * 0.30, h * 0.192, w * 0.05, h * 0.428)); // column
    p.setBrush(wood.darker(115));
    p.drawRect(QRectF(w * 0.285, h * 0.152, w * 0.08, h * 0.04)); // beam
    p.setBrush(wood);

    // Railing: top rail, posts and balusters standing on the deck.
    p.drawRect(QRectF(w * 0.24, h * 0.40, w * 0.76, h * 0.02));
    for (double x = w * 0.24; x < w * 0.99; x += w * 0.025)
        p.drawLine(QPointF(x, h * 0.42), QPointF(x, h * 0.62));
    for (double x : {w * 0.24, w * 0.62, w * 0.97})
        p.drawRect(QRectF(x, h * 0.40, w * 0.025, h * 0.22));

    // Deck boards, then the joists seen from their end as a rim board with a joist line.
    p.setBrush(wood.lighter(115));
    p.drawRect(QRectF(w * 0.22, h * 0.62, w * 0.78, h * 0.03));
    p.setBrush(wood);
    p.drawRect(QRectF(w * 0.22, h * 0.65, w * 0.78, h * 0.11));
    p.drawLine(QPointF(w * 0.22, h * 0.705), QPointF(w, h * 0.705));

    // Foundation posts on concrete piers.
    for (double x : {w * 0.45, w * 0.88}) {
        p.setBrush(wood);
        p.drawRect(QRectF(x, h * 0.76, w * 0.05, h * 0.12));
        QPainterPath pier;
        pier.moveTo(x - w * 0.03, h * 0.95);
        pier.lineTo(x - w * 0.01, h * 0.88);
        pier.lineTo(x + w * 0.06, h * 0.88);
        pier.lineTo(x + w * 0.08, h * 0.95);
        pier.closeSubpath();
        p.setBrush(concrete);
        p.drawPath(pier);
    }

    // Stairs from the deck's edge to the ground: a stringer cut in steps, a tread on each.
    constexpr int steps = 5;
    const double top_x = w * 0.22, top_y = h * 0.65, run = top_x / steps, rise = (h * 0.93 - top_y) / steps;
    QPainterPath stringer;
    stringer.moveTo(top_x, top_y);
    for (int k = 1; k <= steps; ++k) {
        stringer.lineTo(top_x - k * run, top_y + (k - 1) * rise);
        stringer.lineTo(top_x - k * run, top_y + k * rise);
    }
    stringer.lineTo(top_x - steps * run + run * 0.8, h * 0.93);
    stringer.lineTo(top_x, top_y + rise * 1.4);
    stringer.closeSubpath();
    p.setBrush(wood);
    p.drawPath(stringer);
    p.setBrush(wood.lighter(115));
    for (int k = 0; k < steps; ++k)
        p.drawRect(QRectF(top_x - (k + 1) * run - w * 0.005, top_y + k * rise - h * 0.012, run + w * 0.01, h * 0.012));
}

void slab_drawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double w = width(), h = height();
    p.fillRect(rect(), sky);
    p.fillRect(QRectF(0, h * 0.55, w, h * 0.45), ground);
    p.setPen(QPen(concrete.darker(140), 1));
    p.setBrush(concrete);
    p.drawRect(QRectF(w * 0.06, h * 0.40, w * 0.88, h * 0.30)); // the slab, set into the ground
    p.setPen(QPen(concrete.darker(170), 2));
    for (int i = 0; i < 24; ++i) // aggregate in the concrete
        p.drawPoint(QPointF(w * (0.09 + (i * 37 % 83) / 100.0), h * (0.46 + (i * 13 % 19) / 100.0)));
}

} // namespace trellan
