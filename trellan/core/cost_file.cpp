/*
 * Loads and saves the unit-cost table held by estimate_module::costs() as ".dst" files laid out by
 * cost_file_layout(), and reports each outcome in a message box. At start-up default.dst is read,
 * and the result tells the caller whether that worked; open and save ask the user for a file
 * first. A RunTimeError from asking, reading or writing shows its description and ends the
 * command, so a success message appears only when nothing was thrown.
 */
#include "trellan/core/cost_file.h"

#include "common/platform/messages.h"
#include "common/run_time_error.h"
#include "trellan/core/estimate_module.h"
#include "trellan/core/file_commands.h"

namespace trellan {

using common::platform::Buttons;
using common::platform::Icon;
using common::platform::message;

namespace {
const QString cost_filter = QStringLiteral("Cost files|*.dst");
const QString cost_extension = QStringLiteral(".dst");
} // namespace

// Gives false only after the critical message has been shown, so the caller need not report the
// failure again.
bool read_default_cost_file() {
    try {
        // Straight into the table: at start-up what was read before a failure is kept.
        common::RecordReader reader = common::RecordReader::from_file(QStringLiteral("default.dst"));
        common::read_records(reader, cost_file_layout(), estimate_module::costs());
        return true;
    } catch (const common::RunTimeError&) {
        message(QStringLiteral("Default cost file cannot be found or opened. Be sure to open or complete a cost file."),
                Buttons::ok, Icon::critical);
        return false;
    }
}

// Unlike the start-up read, this goes through read_whole_file with the chosen name.
void open_cost_file() {
    try {
        common::read_whole_file(ask_open_name(cost_filter, cost_extension), cost_file_layout(),
                                estimate_module::costs());
    } catch (const common::RunTimeError& error) {
        message(error.description(), Buttons::ok, Icon::critical);
        return;
    }
    message(QStringLiteral("The Cost file has been loaded!"), Buttons::ok, Icon::none, QStringLiteral("Load cost"));
}

void save_cost_file() {
    deck_estimate& e = estimate_module::estimate();
    try {
        const auto names = ask_save_names(cost_filter, cost_extension);
        // The names are stored in the estimate before anything is written, so a failed write still
        // leaves them there.
        e.shared_string_scratch = names.chosen;
        e.shared_save_path = names.written;
        common::RecordWriter writer;
        common::write_records(writer, cost_file_layout(), estimate_module::costs());
        writer.save(e.shared_save_path);
    } catch (const common::RunTimeError& error) {
        message(error.description(), Buttons::ok, Icon::critical);
        return;
    }
    message(QStringLiteral("The cost file has been saved!"), Buttons::ok, Icon::none, QStringLiteral("Save cost"));
}

} // namespace trellan
