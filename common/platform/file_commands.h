#pragma once

#include "common/platform/file_dialogs.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace common::platform {

// Where the file dialogs start: the folder the program was started in.
const QString& program_directory();
void set_program_directory(const QString& dir);

// The dialog request of a File command: the program's folder, the file name " ", the given filter and the
// extension its files take (".est").
FileDialogRequest file_request(const QString& filter, const QString& extension);

// A chosen name; a name of blanks only counts as a cancelled dialog.
std::optional<QString> chosen_name(const std::optional<QString>& answer);

// The name with the extension (".est") added unless it already ends in it exactly in lower case or exactly in
// upper case: "job.Est" becomes "job.Est.est".
QString with_extension(const QString& name, const QString& extension);

// The name a save writes: the chosen one with the extension added. Where adding it names a file that exists,
// which the dialog did not ask about, the user is asked first whether to replace it; nothing comes back on No.
std::optional<QString> save_name(const QString& chosen, const QString& extension);

// The file an Open command reads, from its dialog; a cancel, or a blank name, raises the cancelled dialog's
// run-time error.
QString ask_open_name(const QString& filter, const QString& extension);

// The names of a Save command: the one chosen in its dialog and the one written (with the extension). A cancel, a
// blank name or No to replacing a file raises the cancelled dialog's run-time error.
struct save_names {
    QString chosen, written;
};
save_names ask_save_names(const QString& filter, const QString& extension);

// File > Save of an estimate: the names asked for (remembered in `chosen` and `written`), the bytes written whole, and
// the success message; a failure is told with its own text. While `exit_after_save` is 1 a save that succeeded ends the
// program, and one that did not clears the flag so that a later save does not end it. True when saved.
struct estimate_save {
    QString filter, extension;
    QString saved_text, saved_title;
};
bool save_estimate(const estimate_save& how, QString& chosen, QString& written, std::int16_t& exit_after_save,
                   const std::function<QByteArray()>& bytes);

} // namespace common::platform
