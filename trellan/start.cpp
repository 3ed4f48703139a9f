#include "trellan/start.h"

#include "common/platform/qt_backends.h"
#include "trellan/main_window/main_window.h"
#include "trellan/windows.h"

namespace trellan {

void start_program() {
    common::platform::start_program(QStringLiteral("Vorlim Deck"), install_windows, [] { main_window::show_it(); });
}

} // namespace trellan
