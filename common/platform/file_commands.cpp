#include "common/platform/file_commands.h"

#include "common/platform/messages.h"
#include "common/platform/system.h"
#include "common/records.h"
#include "common/run_time_error.h"

#include <QDir>
#include <QFileInfo>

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

FileDialogRequest file_request(const QString& filter, const QString& extension) {
    QString suffix = extension;
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    return {program_directory(), filter, QStringLiteral(" "), suffix};
}

std::optional<QString> chosen_name(const std::optional<QString>& answer) {
    if (!answer || answer->trimmed().isEmpty()) return std::nullopt;
    return answer;
}

QString with_extension(const QString& name, const QString& extension) {
    if (name.endsWith(extension.toLower()) || name.endsWith(extension.toUpper())) return name;
    return name + extension;
}

std::optional<QString> save_name(const QString& chosen, const QString& extension) {
    const QString name = with_extension(chosen, extension);
    if (name == chosen || !QFileInfo(name).exists()) return name;
    if (message(QFileInfo(name).fileName() + QStringLiteral(" already exists.\nDo you want to replace it?"),
                Buttons::yes_no, Icon::exclamation) != Answer::yes)
        return std::nullopt;
    return name;
}

QString ask_open_name(const QString& filter, const QString& extension) {
    const auto name = chosen_name(file_dialogs().open_file(file_request(filter, extension)));
    if (!name) raise(errors::dialog_cancelled);
    return *name;
}

save_names ask_save_names(const QString& filter, const QString& extension) {
    const auto name = chosen_name(file_dialogs().save_file(file_request(filter, extension)));
    if (!name) raise(errors::dialog_cancelled);
    const auto written = save_name(*name, extension);
    if (!written) raise(errors::dialog_cancelled);
    return {*name, *written};
}

bool save_estimate(const estimate_save& how, QString& chosen, QString& written, std::int16_t& exit_after_save,
                   const std::function<QByteArray()>& bytes) {
    bool saved = false;
    try {
        const save_names names = ask_save_names(how.filter, how.extension);
        chosen = names.chosen;
        written = names.written;
        save_file(written, bytes());
        message(how.saved_text, Buttons::ok, Icon::none, how.saved_title);
        saved = true;
    } catch (const RunTimeError& error) {
        message(error.description(), Buttons::ok, Icon::critical);
    }
    if (exit_after_save == 1) {
        // Leaving is only safe once the estimate is on disk; otherwise the program goes on and a later save
        // must not end it.
        if (saved)
            end_program();
        else
            exit_after_save = 0;
    }
    return saved;
}

} // namespace common::platform
