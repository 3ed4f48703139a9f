#include "trellan/start.h"

#include <QApplication>

// Creates the Qt application, starts the program and runs the event loop until it ends.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    trellan::start_program();
    return app.exec();
}
