/*
 * Passes the deck program's start description to the platform start routine.
 */
#include "trellan/start.h"

#include "common/platform/qt_backends.h"
#include "trellan/windows.h"

namespace trellan {

void start_program() {
    common::platform::start_program(deck_start());
}

} // namespace trellan
