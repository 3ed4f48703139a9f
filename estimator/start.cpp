#include "estimator/start.h"

#include "common/platform/messages.h"
#include "common/platform/qt_backends.h"
#include "estimator/core/file_commands.h"
#include "estimator/core/menu1.h"
#include "estimator/windows.h"

#include <QDir>

namespace estimator {

void start_program() {
    common::platform::install_qt_backends();
    common::platform::set_program_title(QStringLiteral("Quarrant"));
    set_program_directory(QDir::currentPath());
    install_windows();
    menu1::show_it();
}

} // namespace estimator
