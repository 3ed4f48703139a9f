/*
 * Sets the message-box title and the dialogs' start folder, then installs the program's windows.
 */
#include "common/platform/program_start.h"

#include "common/platform/file_commands.h"
#include "common/platform/messages.h"

#include <QDir>

namespace common::platform {

void start_windows(const program_start& program) {
    set_program_title(program.title);
    set_program_directory(QDir::currentPath());
    program.install_windows();
}

} // namespace common::platform
