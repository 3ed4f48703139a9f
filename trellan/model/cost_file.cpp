/*
 * Connects the deck's cost table to the shared cost file commands. One helper describes the deck's
 * file name, filter, extension and messages and binds the table layout to the estimate module's
 * costs. The three entry points each hand a fresh copy of it to the platform's read, open or save.
 */
#include "trellan/model/cost_file.h"

#include "common/platform/file_commands.h"
#include "trellan/model/estimate_module.h"

namespace trellan {

namespace {
common::platform::cost_file_commands cost_commands() {
    common::platform::cost_file_commands commands{
        .default_name = QStringLiteral("default.dst"),
        .default_failed_text =
            QStringLiteral("Default cost file cannot be found or opened. Be sure to open or complete a cost file."),
        .filter = QStringLiteral("Cost files|*.dst"),
        .extension = QStringLiteral(".dst"),
        .loaded_text = QStringLiteral("The Cost file has been loaded!"),
        .saved_text = QStringLiteral("The cost file has been saved!")};
    // The table is bound last, so every command reads and writes estimate_module::costs() through
    // cost_file_layout().
    common::platform::bind_cost_table(commands, cost_file_layout(), estimate_module::costs());
    return commands;
}
} // namespace

bool read_default_cost_file() {
    return common::platform::read_default_costs(cost_commands());
}

void open_cost_file() {
    common::platform::open_costs(cost_commands());
}

void save_cost_file() {
    deck_estimate& e = estimate_module::estimate();
    // Save also receives the estimate's shared scratch string and save path together with the
    // commands.
    common::platform::save_costs(cost_commands(), e.shared_string_scratch, e.shared_save_path);
}

} // namespace trellan
