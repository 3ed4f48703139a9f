#include "trellan/start.h"

#include "common/platform/messages.h"
#include "common/platform/qt_backends.h"
#include "trellan/core/file_commands.h"
#include "trellan/core/main_window.h"
#include "trellan/windows.h"

#include <QDir>
#include <malloc.h>

namespace trellan {

void start_program() {
    // Freed memory stays with the program rather than going back to the system, which would fault it in afresh
    // the next time a window of the same size opens.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    common::platform::install_qt_backends();
    common::platform::set_program_title(QStringLiteral("Vorlim Deck"));
    set_program_directory(QDir::currentPath());
    install_windows();
    main_window::show_it();
}

} // namespace trellan
