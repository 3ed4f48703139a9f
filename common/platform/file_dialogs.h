#pragma once

#include <QString>
#include <optional>

namespace common::platform {

struct FileDialogRequest {
    QString initial_dir;
    QString filter; // "Text files|*.txt": description and pattern pairs separated by "|"
    QString file_name;
    // What a save dialog adds to a name typed without one ("est"), as the extension rule would add it. Empty:
    // nothing is added.
    QString default_suffix;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // Nothing comes back when the user cancelled.
    virtual std::optional<QString> open_file(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> save_file(const FileDialogRequest& request) = 0;
};

FileDialogService& file_dialogs();
void set_file_dialogs(FileDialogService* service);

// "Text files|*.txt" in the form Qt's dialogs take: "Text files (*.txt)".
QString qt_filter(const QString& filter);

} // namespace common::platform
