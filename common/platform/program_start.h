#pragma once

#include <QString>

namespace common::platform {

// A program's own start, named once for main() and the program's tests alike.
struct program_start {
    // Message boxes without a title of their own take it.
    QString title;
    // Every window reachable, the model's hooks installed and the records watched from here on.
    void (*install_windows)() = nullptr;
    void (*show_main_window)() = nullptr;
};

// What a program does at start once its services are installed (main() the Qt backends, a test its doubles): takes
// its title and the current folder as its own (where it reads its default cost file) and installs its windows. It
// shows no window yet.
void start_windows(const program_start& program);

} // namespace common::platform
