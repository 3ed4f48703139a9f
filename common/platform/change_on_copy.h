#pragma once

#include "common/platform/messages.h"
#include "common/run_time_error.h"

#include <utility>

namespace common::platform {

// Runs `change` on a copy of the record and keeps the copy only when it ran to its end: a run-time error is told
// with the critical icon (unless `tell` is false) and leaves the record as it was, so nothing shows half-changed
// values. True when kept.
template <class R, class Change> bool change_on_copy(R& record, Change&& change, bool tell = true) {
    R copy = record;
    try {
        std::forward<Change>(change)(copy);
    } catch (const RunTimeError& error) {
        if (tell) message(error.description(), Buttons::ok, Icon::critical);
        return false;
    }
    record = std::move(copy);
    return true;
}

} // namespace common::platform
