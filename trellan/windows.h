#pragma once

#include "common/platform/program_start.h"

namespace trellan {

// Makes every window of the deck program reachable from the main window.
void install_windows();

// The deck's start, as main() and the tests run it: its title, its windows and its main window.
const common::platform::program_start& deck_start();

} // namespace trellan
