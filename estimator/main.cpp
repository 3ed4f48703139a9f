/*
 * Creates the Qt application, lets start_program set the program up, then runs the event loop.
 */
#include "estimator/start.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    estimator::start_program();
    return app.exec();
}
