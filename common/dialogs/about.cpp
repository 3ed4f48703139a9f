/*
 * Draws a logo scaled to its widget's size and builds the about box inside a window passed in. The
 * box is a fixed-size window with a grey face and an italic form font, holding the logo, two
 * labels and an OK button, all placed in twips. build_about_box returns the controls it created,
 * which the about_box template copies into its own members before connecting OK.
 */
#include "common/dialogs/about.h"

#include "common/ui/geometry.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace common::dialogs {

using namespace common::ui;

namespace {
// The window's italic face is not the labels'.
QFont upright(QFont f) {
    // The font arrives by value, so only this copy changes. The labels get an upright face while
    // the window keeps its italic one.
    f.setItalic(false);
    return f;
}
} // namespace

void logo_picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is a fraction of the width or the height, so the drawing follows the
    // size that place() gives the widget. Pen widths follow the width only.
    const double w = width(), h = height();
    // A gable roof over a deck's railing, on a blue tile, with the maker's name under it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 70, 140));
    p.drawRoundedRect(QRectF(w * 0.04, h * 0.04, w * 0.92, h * 0.92), w * 0.06, w * 0.06);
    p.setPen(QPen(QColor(200, 70, 50), w * 0.035, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath roof;
    roof.moveTo(w * 0.18, h * 0.46);
    roof.lineTo(w * 0.50, h * 0.16);
    roof.lineTo(w * 0.82, h * 0.46);
    p.drawPath(roof);
    p.setPen(QPen(QColor(235, 220, 180), w * 0.02, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(w * 0.26, h * 0.48), QPointF(w * 0.74, h * 0.48)); // top rail
    p.drawLine(QPointF(w * 0.22, h * 0.66), QPointF(w * 0.78, h * 0.66)); // deck boards
    // i runs from 0 to 6, which draws seven balusters 0.44/6 of the width apart, from x = 0.28w to
    // x = 0.72w. For example, i = 3 gives 0.28 + 0.22 = 0.50, the centre.
    for (int i = 0; i <= 6; ++i) {                                        // balusters
        const double x = w * (0.28 + i * 0.44 / 6);
        p.drawLine(QPointF(x, h * 0.48), QPointF(x, h * 0.66));
    }
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    // The int cast truncates the size. A widget 144 px high gets 0.14 × 144 = 20.16, so a 20 px
    // font.
    f.setPixelSize(int(h * 0.14));
    f.setLetterSpacing(QFont::PercentageSpacing, 115);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, h * 0.70, w, h * 0.20), Qt::AlignCenter, QStringLiteral("VORLIM"));
}

about_controls build_about_box(FormBase* window) {
    window->setWindowTitle(QStringLiteral("About..."));
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    // The window is set to one size, converted from twips, so nothing inside it needs to relayout.
    window->setFixedSize(twips(3720), twips(4440));
    QFont face = form_font(true);
    face.setItalic(true);
    window->setFont(face);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    window->setPalette(pal);
    window->setAutoFillBackground(true);

    // The struct is value-initialised, so any pointer not assigned stays null; all four are
    // assigned below.
    about_controls c{};
    c.logo = new logo_picture(window);
    c.logo->setObjectName(QString::fromLatin1(about_names::logo));
    place(c.logo, 660, 240, 2400, 2160);

    c.version_label =
        make_label(window, about_names::version_label, QStringLiteral(" Quarrant V. 6"), 120, 2580, 3480, 300);
    c.version_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // This is set after the window's italic font, so the label shows upright.
    c.version_label->setFont(upright(form_font(true)));
    set_colored_title(c.version_label, Qt::red, 8.25);

    c.web_address_label =
        make_label(window, about_names::web_address_label, QStringLiteral("www.vorlim.example"), 120, 3000, 3480, 360);
    c.web_address_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.web_address_label->setFont(upright(form_font(true, 12)));

    // The button is created without any connection here; about_box links it to unload.
    c.ok_button = make_button(window, about_names::ok_button, QStringLiteral("&OK"), 1230, 3720, 1260, 435);
    return c;
}

} // namespace common::dialogs
