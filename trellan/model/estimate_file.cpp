#include "trellan/model/estimate_file.h"

#include "common/platform/file_commands.h"
#include "trellan/model/deck_catalogue.h"
#include "trellan/model/estimate_layout.h"
#include "trellan/model/estimate_module.h"
#include "trellan/model/trades.h"

namespace trellan {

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
    common::platform::open_estimate({.filter = estimate_filter,
                                     .extension = estimate_extension,
                                     .wrong_file_text = QStringLiteral("This is not a Deck file, try again."),
                                     .loaded_text = QStringLiteral("The Estimate file has been Loaded!"),
                                     .read = common::platform::read_into_copy(
                                         &estimate_module::estimate, &read_estimate_file, &clear_before_reading),
                                     .refresh_materials = estimate_module::fill_materials_list});
}

} // namespace trellan
