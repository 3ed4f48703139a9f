/*
 * Configures the cost-worksheet print dialog with its ready and no-choice messages and three
 * builders: the worksheet filled from the stored unit costs, the blank worksheet, and the document
 * request sized to the lines.
 */
#include "trellan/printing/cost_print_dialog.h"

#include "common/platform/file_commands.h"
#include "trellan/model/estimate_module.h"
#include "trellan/printing/cost_worksheet.h"

namespace trellan {

using common::platform::Buttons;
using common::platform::Icon;

cost_print_dialog::cost_print_dialog() {
    // The designated initializers must follow the declaration order of the options struct.
    build({
        .ready_question = {QStringLiteral("Make sure printer is ready, press OK to print."), Buttons::ok_cancel,
                           Icon::none, QStringLiteral("Print out cost")},
        .no_choice = {QStringLiteral("Must choose, With cost or No cost. "), Buttons::ok, Icon::question,
                      QStringLiteral("Printer Info")},
        .costs_chosen_at_load = false,
        .default_pointer_on_print = false,
        // The stored table, never the boxes of an open unit-cost page.
        .with_costs = [] { return worksheet_with_costs(estimate_module::costs()); },
        .blank = [] { return blank_worksheet(); },
        .document =
            [](const std::vector<common::platform::PrintLine>& lines) {
                // The program's directory is the folder the document request carries.
                return worksheet_document(common::platform::program_directory(), lines);
            },
    });
}

} // namespace trellan
