#pragma once

#include "common/platform/file_dialogs.h"

#include <QString>
#include <optional>

namespace common::platform {

// Where the file dialogs start: the folder the program was started in.
const QString& program_directory();
void set_program_directory(const QString& dir);

// The dialog request of a File command: the program's folder, the file name " " and the given filter.
FileDialogRequest file_request(const QString& filter);

// A chosen name; a name of blanks only counts as a cancelled dialog.
std::optional<QString> chosen_name(const std::optional<QString>& answer);

// The name with the extension added unless it already ends in it (in any case).
QString with_extension(const QString& name, const QString& extension);

} // namespace common::platform
