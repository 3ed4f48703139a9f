#pragma once

#include "common/platform/file_dialogs.h"
#include "common/record_layout.h"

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

// The name a save writes: the chosen one with the extension added. A name that cannot be written raises its cause
// at once; where it names a file that exists, the user is asked once whether to replace it, No being the default
// answer; nothing comes back on No.
std::optional<QString> save_name(const QString& chosen, const QString& extension);

// The file an Open command reads, from its dialog; a cancel, or a blank name, raises the cancelled dialog's
// run-time error.
QString ask_open_name(const QString& filter, const QString& extension);

// The names of a Save command: the one chosen in its dialog and the one written (with the extension). A cancel, a
// blank name or No to replacing a file raises the cancelled dialog's run-time error, a name that cannot be written
// its cause.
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

// The cost-file commands of a program: read at start-up, File > Open and File > Save of its unit-cost table.
struct cost_file_commands {
    QString default_name; // read from the current folder at start-up
    QString default_failed_text;
    QString filter, extension;
    QString loaded_text, saved_text;
    // Where set, Open passes over a cancelled dialog and tells a file it cannot read with this text alone;
    // otherwise it tells the run-time error (a cancel's too) with its own text.
    std::optional<QString> unreadable_text = {};
    // After a cost file was opened; none: nothing more.
    std::function<void()> after_open = {};
    // The table: read in place (what was read before a failure stays), read whole (kept only when every field was
    // read), written.
    std::function<void(RecordReader&)> read_in_place = {};
    std::function<void(const QString&)> read_whole = {};
    std::function<void(RecordWriter&)> write = {};
};

// The reading and writing of a cost_file_commands over a program's table and its layout.
template <class Costs>
void bind_cost_table(cost_file_commands& commands, const RecordLayout<Costs>& layout, Costs& costs) {
    commands.read_in_place = [&layout, &costs](RecordReader& reader) { read_records(reader, layout, costs); };
    commands.read_whole = [&layout, &costs](const QString& name) { read_whole_file(name, layout, costs); };
    commands.write = [&layout, &costs](RecordWriter& writer) { write_records(writer, layout, costs); };
}

// Start-up: the default cost file into the table; on a failure what was read stays and the start-up message is
// shown. True when the whole file was read.
bool read_default_costs(const cost_file_commands& commands);
void open_costs(const cost_file_commands& commands);
// The names asked for are remembered in `chosen` and `written`.
void save_costs(const cost_file_commands& commands, QString& chosen, QString& written);

// File > Open of an estimate: the file read into a copy of the estimate, which replaces it only when the whole
// file was the program's; then the windows that show it are refreshed and the user told.
struct estimate_open {
    QString filter, extension;
    QString wrong_file_text, loaded_text;
    // Reads the file into a copy and, when the whole was the program's, puts the copy in the estimate's place.
    std::function<bool(RecordReader&)> read;
    // Refreshes the materials list.
    std::function<void()> refresh_materials;
    // A run-time error (a cancel's too) still refreshes the materials list and the marks; otherwise it ends the
    // command once told.
    bool refresh_after_error = false;
};
void open_estimate(const estimate_open& how);

// The `read` of an estimate_open: into a copy of `live` (first `prepare`d, where given) by `read`, then kept.
template <class Estimate>
std::function<bool(RecordReader&)> read_into_copy(Estimate& (*live)(), bool (*read)(RecordReader&, Estimate&),
                                                  void (*prepare)(Estimate&) = nullptr) {
    return [live, read, prepare](RecordReader& reader) {
        Estimate copy = live();
        if (prepare) prepare(copy);
        if (!read(reader, copy)) return false;
        live() = std::move(copy);
        return true;
    };
}

} // namespace common::platform
