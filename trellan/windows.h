#pragma once

namespace trellan {

// Makes every window of the deck program reachable from the main window.
void install_windows();

} // namespace trellan
