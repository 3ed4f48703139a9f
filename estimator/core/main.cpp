/*
 * Starts Qt, sets the program title, shows menu1, then runs the event loop.
 */
#include "common/platform/messages.h"
#include "estimator/core/menu1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::platform::set_program_title(QStringLiteral("estimator"));
    estimator::menu1::show_it();
    return app.exec();
}
