/*
 * Saves and opens estimate files through the shared platform routines, giving them the .est
 * filter, the messages and the house estimate's fields.
 */
#include "estimator/model/estimate_file.h"

#include "common/platform/file_commands.h"
#include "estimator/model/estimate_layout.h"
#include "estimator/model/estimate_module.h"

namespace estimator {

namespace {
const QString estimate_filter = QStringLiteral("Estimate files|*.est");
const QString estimate_extension = QStringLiteral(".est");
} // namespace

bool save_estimate_file() {
    house_estimate& e = estimate_module::estimate();
    // The file bytes come from a lambda holding e by reference, so they reflect the estimate as it
    // stands when the save writes. The returned result is what exit_questions relies on.
    return common::platform::save_estimate(
        {estimate_filter, estimate_extension, QStringLiteral("The estimate file has been saved!"),
         QStringLiteral("Save estimate")},
        e.shared_string_scratch, e.menu1_save_path, e.menu1_exit_after_save, [&e] { return estimate_file_bytes(e); });
}

void open_estimate_file() {
    // A failed open still refreshes the materials list and the check marks.
    common::platform::open_estimate(
        {.filter = estimate_filter,
         .extension = estimate_extension,
         .wrong_file_text = QStringLiteral("This is not an Vorlim Quarrant file. Try again."),
         .loaded_text = QStringLiteral(" The estimate file has been loaded!"),
         .read = common::platform::read_into_copy(&estimate_module::estimate, &read_estimate_file),
         .refresh_materials = estimate_module::fill_materials_list,
         .refresh_after_error = true});
}

} // namespace estimator
