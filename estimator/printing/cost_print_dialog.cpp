/*
 * Sets up the unit-cost worksheet print dialog. It hands the shared cost-print frame its messages,
 * its options and three callbacks: the worksheet with the current costs, the blank worksheet, and
 * the document request.
 */
#include "estimator/printing/cost_print_dialog.h"

#include "common/platform/file_commands.h"
#include "estimator/model/estimate_module.h"
#include "estimator/printing/cost_worksheet.h"

namespace estimator {

using common::platform::Buttons;
using common::platform::Icon;

cost_print_dialog::cost_print_dialog() {
    build({
        .ready_question = {QStringLiteral("Make sure printer is ready."), Buttons::ok, Icon::question,
                           QStringLiteral("Printer Info")},
        .no_choice = {QStringLiteral("Must choose blank worksheet or worksheet with cost."), Buttons::ok,
                      Icon::question, QStringLiteral("Printer info")},
        .costs_chosen_at_load = true,
        .default_pointer_on_print = true,
        .with_costs = [] { return worksheet_with_costs(estimate_module::costs()); },
        .blank = [] { return blank_worksheet(); },
        .document =
            [](const std::vector<common::platform::PrintLine>&) {
                // The lines the frame passes in are not read. The request always names the
                // worksheet and the program directory.
                return worksheet_document(common::platform::program_directory());
            },
    });
}

} // namespace estimator
