#include "common/platform/file_commands.h"

#include <QDir>

namespace common::platform {

namespace {
QString& directory() {
    static QString dir = QDir::currentPath();
    return dir;
}
} // namespace

const QString& program_directory() {
    return directory();
}
void set_program_directory(const QString& dir) {
    directory() = dir;
}

FileDialogRequest file_request(const QString& filter) {
    return {program_directory(), filter, QStringLiteral(" ")};
}

std::optional<QString> chosen_name(const std::optional<QString>& answer) {
    if (!answer || answer->trimmed().isEmpty()) return std::nullopt;
    return answer;
}

QString with_extension(const QString& name, const QString& extension) {
    if (name.endsWith(extension, Qt::CaseInsensitive)) return name;
    return name + extension;
}

} // namespace common::platform
