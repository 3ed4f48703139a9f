#pragma once

#include "common/platform/program_start.h"

namespace estimator {

// Makes every window of the house program reachable from the main window.
void install_windows();

// The house's start, as main() and the tests run it: its title, its windows and its main window.
const common::platform::program_start& house_start();

} // namespace estimator
