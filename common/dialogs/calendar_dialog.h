#pragma once

#include "common/ui/form.h"
#include "common/window_keys.h"

#include <QRect>

class QCalendarWidget;

namespace common::dialogs {

// The controls' objectNames, by which tests and widget dumps know them; set once, here.
namespace calendar_names {
inline constexpr char calendar[] = "Calendar1";
} // namespace calendar_names

// The month calendar of the Tools menu: it opens on today's date and keeps the date picked while it stays open.
class calendar_dialog : public ui::Form<calendar_dialog> {
public:
    static constexpr const char* form_name = window_keys::calendar;
    // What differs between the programs: the caption and the calendar's place and size in twips.
    struct look {
        QString caption;
        QRect calendar_twips;
    };
    static void set_look(const look& program_look);

    calendar_dialog();

    QCalendarWidget* calendar;

protected:
    void form_load() override;
};

} // namespace common::dialogs
