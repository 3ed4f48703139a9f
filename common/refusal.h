#pragma once

#include "common/platform/messages.h"

#include <QString>
#include <optional>

namespace common {

// A computing step that would not go on: what to tell the user, and the box to put right. A refusal with a box
// of its own gives its icon and title; otherwise it is told with the window's icon and the program's title.
struct refusal {
    QString message;
    const char* focus = nullptr;
    std::optional<platform::Icon> icon = {};
    QString title = {};
};

} // namespace common
