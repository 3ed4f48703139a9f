/*
 * Runs the common program start with the house program's start record.
 */
#include "estimator/start.h"

#include "common/platform/qt_backends.h"
#include "estimator/windows.h"

namespace estimator {

void start_program() {
    common::platform::start_program(house_start());
}

} // namespace estimator
