/*
 * Saves the estimate through the platform's save routine and opens one from a chosen file. Opening
 * reads into a copy and replaces the module's estimate only when the whole read succeeds, then
 * calls the replacement hook if one is set.
 */
#include "estimator/core/estimate_file.h"

#include "common/platform/file_dialogs.h"
#include "common/platform/messages.h"
#include "common/platform/system.h"
#include "common/records.h"
#include "common/run_time_error.h"
#include "estimator/core/estimate_layout.h"
#include "estimator/core/estimate_module.h"
#include "estimator/core/file_commands.h"
#include "estimator/core/model_hooks.h"

namespace estimator {

using common::platform::Buttons;
using common::platform::Icon;
using common::platform::message;

namespace {
const QString estimate_filter = QStringLiteral("Estimate files|*.est");
const QString estimate_extension = QStringLiteral(".est");
} // namespace

bool save_estimate_file() {
    house_estimate& e = estimate_module::estimate();
    // The estimate's own name, path and exit-flag fields are passed along with a lambda, so the
    // file bytes are built only when the routine calls it.
    return common::platform::save_estimate(
        {estimate_filter, estimate_extension, QStringLiteral("The estimate file has been saved!"),
         QStringLiteral("Save estimate")},
        e.shared_string_scratch, e.menu1_save_path, e.menu1_exit_after_save, [&e] { return estimate_file_bytes(e); });
}

void open_estimate_file() {
    try {
        common::RecordReader reader =
            common::RecordReader::from_file(ask_open_name(estimate_filter, estimate_extension));
        // Read into a copy: a short or unreadable file leaves the estimate as it was.
        house_estimate copy = estimate_module::estimate();
        if (!read_estimate_file(reader, copy)) {
            message(QStringLiteral("This is not an Vorlim Quarrant file. Try again."), Buttons::ok, Icon::critical,
                    QStringLiteral("Incorrect file type"));
            return;
        }
        estimate_module::estimate() = std::move(copy);
        // Each hook may be unset, so it is called only when present.
        if (hooks().estimate_replaced) hooks().estimate_replaced();
        message(QStringLiteral(" The estimate file has been loaded!"), Buttons::ok, Icon::none,
                QStringLiteral("Load estimate"));
    } catch (const common::RunTimeError& error) {
        message(error.description(), Buttons::ok, Icon::critical);
    }
    // Reached after a load or a caught RunTimeError, but not after the wrong-file return, which
    // leaves the list and the flags as they were.
    estimate_module::fill_materials_list();
    if (hooks().include_flags_changed) hooks().include_flags_changed();
}

} // namespace estimator
