#include "common/dialogs/calendar_dialog.h"

#include "common/platform/system.h"
#include "common/ui/geometry.h"

#include <QCalendarWidget>

namespace common::dialogs {

using namespace common::ui;

namespace {
calendar_dialog::look& calendar_look() {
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

    Calendar1 = new QCalendarWidget(this);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    const QRect r = calendar_look().calendar_twips;
    place(Calendar1, r.x(), r.y(), r.width(), r.height());
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setPointSizeF(8.25);
    Calendar1->setFont(arial);
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The window's colour is for its face only; the calendar keeps its own.
    Calendar1->setPalette(QPalette());
    Calendar1->setAutoFillBackground(true);
}

void calendar_dialog::form_load() {
    const QDate today = platform::clock().today();
    Calendar1->setSelectedDate(today);
    Calendar1->setCurrentPage(today.year(), today.month());
}

} // namespace common::dialogs
