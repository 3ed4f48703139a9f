#pragma once

namespace trellan {

// What the program does at start, once its QApplication exists: installs the platform services and the windows
// and shows the main window (which reads the default cost file from the current folder).
void start_program();

} // namespace trellan
