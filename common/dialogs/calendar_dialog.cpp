/*
 * Builds the Tools calendar dialog from one process-wide look: a caption and the calendar's
 * rectangle in twips. set_look replaces that look, and the constructor reads it, so a change
 * reaches only dialogs built afterwards. Each form_load moves the calendar to the platform clock's
 * today.
 */
#include "common/dialogs/calendar_dialog.h"

#include "common/platform/system.h"
#include "common/ui/geometry.h"

#include <QCalendarWidget>

namespace common::dialogs {

using namespace common::ui;

namespace {
calendar_dialog::look& calendar_look() {
    // These are the defaults until set_look is called. The rectangle holds x, y, width and height
    // in twips.
    static calendar_dialog::look l{QStringLiteral("Calender"), QRect(120, 75, 4575, 2940)};
    return l;
}
} // namespace

void calendar_dialog::set_look(const look& l) {
    calendar_look() = l;
}

calendar_dialog::calendar_dialog() {
    setWindowTitle(calendar_look().caption);
    // A tool window keeps out of the task bar.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    set_client_size_twips(4875, 3135);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0xFF));
    setPalette(pal);
    setAutoFillBackground(true);

    calendar = new QCalendarWidget(this);
    calendar->setObjectName(QString::fromLatin1(calendar_names::calendar));
    // The look is read once, here, so a later set_look does not move a calendar that already
    // exists.
    const QRect r = calendar_look().calendar_twips;
    place(calendar, r.x(), r.y(), r.width(), r.height());
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setPointSizeF(8.25);
    calendar->setFont(arial);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The window's colour is for its face only; the calendar keeps its own.
    calendar->setPalette(QPalette());
    calendar->setAutoFillBackground(true);
}

void calendar_dialog::form_load() {
    const QDate today = platform::clock().today();
    // Both the selected date and the shown month are set, so the calendar opens on today each time
    // it loads.
    calendar->setSelectedDate(today);
    calendar->setCurrentPage(today.year(), today.month());
}

} // namespace common::dialogs
