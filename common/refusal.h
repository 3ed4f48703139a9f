#pragma once

#include <QString>

namespace common {

// A computing step that would not go on: what to tell the user, and the box to put right.
struct refusal {
    QString message;
    const char* focus = nullptr;
};

} // namespace common
