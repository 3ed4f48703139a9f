#include "estimator/start.h"

#include "common/platform/qt_backends.h"
#include "estimator/main_window/main_window.h"
#include "estimator/windows.h"

namespace estimator {

void start_program() {
    common::platform::start_program(QStringLiteral("Quarrant"), install_windows, [] { main_window::show_it(); });
}

} // namespace estimator
