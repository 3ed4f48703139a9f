/*
 * Runs the File commands for estimates and cost tables. Each command asks for a name through the
 * installed dialog service, adds the extension and checks for replacement, then reads or writes
 * records and reports the outcome in a message box. The command functions catch run-time errors
 * themselves, a cancelled dialog included, and show them. Dialogs start in one process-wide
 * folder.
 */
#include "common/platform/file_commands.h"

#include "common/file_writing.h"
#include "common/model_hooks.h"
#include "common/platform/messages.h"
#include "common/platform/system.h"
#include "common/records.h"
#include "common/run_time_error.h"

#include <QDir>
#include <QFileInfo>

namespace common::platform {

namespace {
QString& directory() {
    // Captured on first use; set_program_directory overwrites it, so dialogs start wherever
    // start-up put them.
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
    // The file name is a single blank, which chosen_name reads as cancelled if left unchanged. The
    // suffix loses its point: ".est" becomes "est".
    return {program_directory(), filter, QStringLiteral(" "), suffix};
}

std::optional<QString> chosen_name(const std::optional<QString>& answer) {
    // A cancel and an answer of blanks only, such as an untouched " ", both give no name.
    if (!answer || answer->trimmed().isEmpty()) return std::nullopt;
    return answer;
}

QString with_extension(const QString& name, const QString& extension) {
    if (name.endsWith(extension.toLower()) || name.endsWith(extension.toUpper())) return name;
    return name + extension;
}

std::optional<QString> save_name(const QString& chosen, const QString& extension) {
    const QString name = with_extension(chosen, extension);
    // A name that cannot be written is refused with its cause before anything is asked about it.
    refuse_unwritable(name);
    // The file dialog asks nothing (see QtFileDialogs), so that the one question is about the name written; No, the
    // safe answer, is what Enter gives.
    if (QFileInfo(name).isFile() &&
        message(QFileInfo(name).fileName() + QStringLiteral(" already exists.\nDo you want to replace it?"),
                Buttons::yes_no, Icon::exclamation, QString(), Answer::no) != Answer::yes)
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
        // bytes() runs only once both names are settled, so a cancel or a refused name builds
        // nothing.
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

bool read_default_costs(const cost_file_commands& commands) {
    try {
        // Fields read before a failure stay, and only the fixed start-up text is shown, not the
        // error's description.
        RecordReader reader = RecordReader::from_file(commands.default_name);
        commands.read_in_place(reader);
        return true;
    } catch (const RunTimeError&) {
        message(commands.default_failed_text, Buttons::ok, Icon::critical);
        return false;
    }
}

void open_costs(const cost_file_commands& commands) {
    std::optional<QString> name;
    // The dialog is asked outside the try, so a cancel returns silently instead of being told as
    // an error.
    if (commands.unreadable_text) {
        name = chosen_name(file_dialogs().open_file(file_request(commands.filter, commands.extension)));
        if (!name) return;
    }
    try {
        // Otherwise ask_open_name asks inside the try, so its cancel is told like any other
        // failure.
        commands.read_whole(name ? *name : ask_open_name(commands.filter, commands.extension));
    } catch (const RunTimeError& error) {
        if (commands.unreadable_text)
            message(*commands.unreadable_text);
        else
            message(error.description(), Buttons::ok, Icon::critical);
        return;
    }
    message(commands.loaded_text, Buttons::ok, Icon::none, QStringLiteral("Load cost"));
    if (commands.after_open) commands.after_open();
}

void save_costs(const cost_file_commands& commands, QString& chosen, QString& written) {
    try {
        const auto names = ask_save_names(commands.filter, commands.extension);
        chosen = names.chosen;
        written = names.written;
        // chosen and written are already updated here, so they keep the new names even when
        // writing fails.
        RecordWriter writer;
        commands.write(writer);
        writer.save(written);
    } catch (const RunTimeError& error) {
        message(error.description(), Buttons::ok, Icon::critical);
        return;
    }
    message(commands.saved_text, Buttons::ok, Icon::none, QStringLiteral("Save cost"));
}

void open_estimate(const estimate_open& how) {
    bool opened = false;
    try {
        RecordReader reader = RecordReader::from_file(ask_open_name(how.filter, how.extension));
        // A false read leaves the estimate as it was and refreshes nothing, even with
        // refresh_after_error set.
        if (!how.read(reader)) {
            message(how.wrong_file_text, Buttons::ok, Icon::critical, QStringLiteral("Incorrect file type"));
            return;
        }
        opened = true;
    } catch (const RunTimeError& error) {
        message(error.description(), Buttons::ok, Icon::critical);
        // With the flag set, execution falls through with opened false: no replaced hook, no
        // loaded message, but the refreshes still run.
        if (!how.refresh_after_error) return;
    }
    if (opened) {
        if (hooks().estimate_replaced) hooks().estimate_replaced();
        message(how.loaded_text, Buttons::ok, Icon::none, QStringLiteral("Load estimate"));
    }
    // Unlike the hooks, refresh_materials is called without a check, so every estimate_open needs
    // one.
    how.refresh_materials();
    if (hooks().include_flags_changed) hooks().include_flags_changed();
}

} // namespace common::platform
