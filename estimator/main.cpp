#include "common/platform/messages.h"
#include "common/platform/qt_backends.h"
#include "estimator/core/file_commands.h"
#include "estimator/core/menu1.h"
#include "estimator/windows.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::platform::install_qt_backends();
    common::platform::set_program_title(QStringLiteral("Quarrant"));
    estimator::set_program_directory(QDir::currentPath());
    estimator::install_windows();
    estimator::menu1::show_it();
    return app.exec();
}
