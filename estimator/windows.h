#pragma once

namespace estimator {

// Makes every window of the house program reachable from the main window.
void install_windows();

} // namespace estimator
