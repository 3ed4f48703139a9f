/*
 * Wires the house cost table to the shared cost-file commands. cost_commands gathers the texts,
 * file pattern and default name, and binds the table's layout to the estimate's costs. Each of the
 * three entry points hands that set to the matching platform routine.
 */
#include "estimator/model/cost_file.h"

#include "common/platform/file_commands.h"
#include "estimator/model/estimate_module.h"

namespace estimator {

namespace {
// Built afresh on each call; after_open refills the materials list once a cost file is opened.
common::platform::cost_file_commands cost_commands() {
    common::platform::cost_file_commands commands{
        .default_name = QStringLiteral("default.cst"),
        .default_failed_text =
            QStringLiteral("Default cost file cannot be found or loaded. Be sure to open a cost file or fill one out."),
        .filter = QStringLiteral("Cost files|*.cst"),
        .extension = QStringLiteral(".cst"),
        .loaded_text = QStringLiteral("The cost file has been loaded!"),
        .saved_text = QStringLiteral(" The cost file has been saved!"),
        .unreadable_text = QStringLiteral(" Unknown error in opening file."),
        .after_open = estimate_module::fill_materials_list};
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
    house_estimate& e = estimate_module::estimate();
    // The save uses the estimate's shared string scratch and its stored save path.
    common::platform::save_costs(cost_commands(), e.shared_string_scratch, e.menu1_save_path);
}

} // namespace estimator
