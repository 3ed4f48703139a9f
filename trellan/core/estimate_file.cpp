#include "trellan/core/estimate_file.h"

#include "common/platform/messages.h"
#include "common/platform/system.h"
#include "common/records.h"
#include "common/run_time_error.h"
#include "trellan/core/deck_catalogue.h"
#include "trellan/core/estimate_layout.h"
#include "trellan/core/estimate_module.h"
#include "trellan/core/file_commands.h"
#include "trellan/core/model_hooks.h"
#include "trellan/core/trades.h"

namespace trellan {

using common::platform::Buttons;
using common::platform::Icon;
using common::platform::message;

namespace {

const QString estimate_filter = QStringLiteral("Estimate files|*.ast");
const QString estimate_extension = QStringLiteral(".ast");

// An opened estimate starts with what the catalogue clears on opening (the general items and nine labour costs)
// and its include flags cleared; done on the copy, so a file that is refused keeps them as they were.
void clear_before_reading(deck_estimate& e) {
    common::catalogue::clear_fields(e, catalogue().groups(), common::catalogue::opened);
    for (const trade_info& trade : trades())
        e.*trade.flag = 0;
}

} // namespace

bool save_estimate_file() {
    deck_estimate& e = estimate_module::estimate();
    return common::platform::save_estimate(
        {estimate_filter, estimate_extension, QStringLiteral("The estimate file has been saved!"),
         QStringLiteral("Save estimate")},
        e.shared_string_scratch, e.shared_save_path, e.menu1_exit_after_save, [&e] { return estimate_file_bytes(e); });
}

void open_estimate_file() {
    try {
        common::RecordReader reader =
            common::RecordReader::from_file(ask_open_name(estimate_filter, estimate_extension));
        // Read into a copy: a cancel, a wrong file or a short one leaves the estimate as it was.
        deck_estimate copy = estimate_module::estimate();
        clear_before_reading(copy);
        if (!read_estimate_file(reader, copy)) {
            message(QStringLiteral("This is not a Deck file, try again."), Buttons::ok, Icon::critical,
                    QStringLiteral("Incorrect file type"));
            return;
        }
        estimate_module::estimate() = std::move(copy);
    } catch (const common::RunTimeError& error) {
        message(error.description(), Buttons::ok, Icon::critical);
        return;
    }
    if (hooks().estimate_replaced) hooks().estimate_replaced();
    message(QStringLiteral("The Estimate file has been Loaded!"), Buttons::ok, Icon::none,
            QStringLiteral("Load estimate"));
    estimate_module::fill_materials_list();
    if (hooks().include_flags_changed) hooks().include_flags_changed();
}

} // namespace trellan
