// A program that asks a seam for a message box with no service installed, as a test that forgot its doubles.
#include "common/platform/messages.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    common::platform::message(QStringLiteral("This box must never open."));
    return 0;
}
