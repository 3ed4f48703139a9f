/*
 * Loads and saves the program's unit costs as cost files through the cost-file record layout.
 * Loading writes into the module's costs; a RunTimeError at any step becomes a message box rather
 * than passing to the caller. Opening a chosen file also refills the materials list.
 */
#include "estimator/core/cost_file.h"

#include "common/platform/messages.h"
#include "common/run_time_error.h"
#include "estimator/core/estimate_module.h"
#include "estimator/core/file_commands.h"

namespace estimator {

using common::platform::Buttons;
using common::platform::Icon;
using common::platform::message;

namespace {
const QString cost_filter = QStringLiteral("Cost files|*.cst");
const QString cost_extension = QStringLiteral(".cst");
} // namespace

// Returns false after a critical message when the default file can't be read, so the caller knows
// the costs were not loaded.
bool read_default_cost_file() {
    try {
        common::RecordReader reader = common::RecordReader::from_file(QStringLiteral("default.cst"));
        common::read_records(reader, cost_file_layout(), estimate_module::costs());
        return true;
    } catch (const common::RunTimeError&) {
        message(
            QStringLiteral("Default cost file cannot be found or loaded. Be sure to open a cost file or fill one out."),
            Buttons::ok, Icon::critical);
        return false;
    }
}

void open_cost_file() {
    const auto name =
        chosen_name(common::platform::file_dialogs().open_file(file_request(cost_filter, cost_extension)));
    // A cancelled dialog returns with no message and leaves the costs and the materials list
    // untouched.
    if (!name) return;
    try {
        common::read_whole_file(*name, cost_file_layout(), estimate_module::costs());
    } catch (const common::RunTimeError&) {
        message(QStringLiteral(" Unknown error in opening file."));
        return;
    }
    message(QStringLiteral("The cost file has been loaded!"), Buttons::ok, Icon::none, QStringLiteral("Load cost"));
    // Runs only after a successful load, so the materials list reflects the newly loaded prices.
    estimate_module::fill_materials_list();
}

void save_cost_file() {
    house_estimate& e = estimate_module::estimate();
    try {
        const auto names = ask_save_names(cost_filter, cost_extension);
        // Both names are stored before the write, so they stay in the estimate even if the save
        // then fails.
        e.shared_string_scratch = names.chosen;
        e.menu1_save_path = names.written;
        common::RecordWriter writer;
        common::write_records(writer, cost_file_layout(), estimate_module::costs());
        writer.save(e.menu1_save_path);
    } catch (const common::RunTimeError& error) {
        message(error.description(), Buttons::ok, Icon::critical);
        return;
    }
    message(QStringLiteral(" The cost file has been saved!"), Buttons::ok, Icon::none, QStringLiteral("Save cost"));
}

} // namespace estimator
