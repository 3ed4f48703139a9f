/*
 * Paints the main window's three pictures with QPainter, all in proportions of each widget's size
 * so they scale with it: a house, a blueprint with a carpenter's square, and a small roof logo.
 */
#include "estimator/main_window/artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace estimator {

// Only the slanted edges are smoothed: the rest lies on the pixel grid, and smoothing it costs the first paint of
// the main window more than the rest of its drawing.
void house_drawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double w = width(), h = height();
    p.fillRect(rect(), QColor(196, 222, 240));                                         // sky
    p.fillRect(QRectF(0, h * 0.86, w, h * 0.14), QColor(120, 150, 90));                // ground
    p.fillRect(QRectF(w * 0.08, h * 0.80, w * 0.84, h * 0.08), QColor(150, 150, 150)); // foundation
    p.setPen(QPen(QColor(70, 50, 30), 2));
    p.setBrush(QColor(235, 220, 190));
    // Walls cover 0.12 to 0.88 of the width. The roof drawn next comes down to 0.40 of the height,
    // overlapping the wall top at 0.38 so no gap shows.
    p.drawRect(QRectF(w * 0.12, h * 0.38, w * 0.76, h * 0.42)); // walls
    QPainterPath roof;
    roof.moveTo(w * 0.04, h * 0.40);
    roof.lineTo(w * 0.50, h * 0.06);
    roof.lineTo(w * 0.96, h * 0.40);
    roof.closeSubpath();
    p.setBrush(QColor(150, 60, 45));
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPath(roof);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(110, 80, 50), 1));
    // Seven lines split the wall width into eight bays. At 400 pixels wide each bay is 0.76 * 400
    // / 8 = 38, so the first line is at 48 + 38 = 86.
    for (int i = 1; i < 8; ++i) { // rafters seen through the gable
        const double x = w * 0.12 + i * w * 0.76 / 8;
        p.drawLine(QPointF(x, h * 0.38), QPointF(x, h * 0.80));
    }
    p.setPen(QPen(QColor(70, 50, 30), 2));
    p.setBrush(QColor(120, 80, 50));
    // The door and windows are drawn after the rafter lines so they hide them; the middle line at
    // x = 0.50 runs under the door.
    p.drawRect(QRectF(w * 0.45, h * 0.58, w * 0.10, h * 0.22)); // door
    p.setBrush(QColor(170, 210, 235));
    p.drawRect(QRectF(w * 0.20, h * 0.50, w * 0.14, h * 0.12)); // windows
    p.drawRect(QRectF(w * 0.66, h * 0.50, w * 0.14, h * 0.12));
}

void tools_drawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double w = width(), h = height();
    // A rolled-out blueprint with a carpenter's square lying on it.
    p.setPen(QPen(QColor(30, 60, 120), 2));
    p.setBrush(QColor(40, 90, 170));
    p.drawRect(QRectF(w * 0.05, h * 0.10, w * 0.90, h * 0.80));
    p.setPen(QPen(QColor(220, 235, 255), 1));
    // Five lines each way split the sheet into a six-by-six grid, in steps of 0.8/6 of the height
    // and 0.9/6 of the width.
    for (int i = 1; i < 6; ++i) {
        p.drawLine(QPointF(w * 0.05, h * (0.10 + i * 0.8 / 6)), QPointF(w * 0.95, h * (0.10 + i * 0.8 / 6)));
        p.drawLine(QPointF(w * (0.05 + i * 0.9 / 6), h * 0.10), QPointF(w * (0.05 + i * 0.9 / 6), h * 0.90));
    }
    p.setPen(QPen(Qt::white, 2));
    p.drawRect(QRectF(w * 0.20, h * 0.30, w * 0.45, h * 0.35));
    p.drawLine(QPointF(w * 0.20, h * 0.47), QPointF(w * 0.65, h * 0.47));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(200, 200, 205));
    // An L shape, 0.07 of the width wide upright and 0.07 of the height tall along its foot. Every
    // edge is straight up or across, so no antialiasing is set here.
    QPainterPath square;
    square.moveTo(w * 0.55, h * 0.20);
    square.lineTo(w * 0.62, h * 0.20);
    square.lineTo(w * 0.62, h * 0.75);
    square.lineTo(w * 0.90, h * 0.75);
    square.lineTo(w * 0.90, h * 0.82);
    square.lineTo(w * 0.55, h * 0.82);
    square.closeSubpath();
    p.drawPath(square);
}

void logo_drawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Smoothing stays on for the whole logo because its roof lines are slanted.
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    p.fillRect(rect(), QColor(150, 60, 45));
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath roof;
    roof.moveTo(w * 0.15, h * 0.55);
    roof.lineTo(w * 0.50, h * 0.15);
    roof.lineTo(w * 0.85, h * 0.55);
    // The roof path is left open and unfilled, so only its two slanted strokes are drawn, meeting
    // the walls at 0.55 of the height.
    p.drawPath(roof);
    p.drawRect(QRectF(w * 0.25, h * 0.55, w * 0.50, h * 0.30));
}

} // namespace estimator
