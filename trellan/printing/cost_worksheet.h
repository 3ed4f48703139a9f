#pragma once

#include "common/platform/printer.h"
#include "trellan/model/deck_unit_costs.h"

#include <QString>
#include <vector>

namespace trellan {

// The deck unit-cost table as a one-page printed worksheet: with the current costs, or blank for noting prices by
// hand. The stair labour and the joists window's wood price are not on it.
std::vector<common::platform::PrintLine> worksheet_with_costs(const deck_unit_costs& c);
std::vector<common::platform::PrintLine> blank_worksheet();

// The worksheet as a document: its name offered for a file, and a page that holds every line of it, as wide as
// its widest line, so that nothing runs onto a second page or off the paper.
common::platform::DocumentRequest worksheet_document(const QString& folder,
                                                     const std::vector<common::platform::PrintLine>& lines);

} // namespace trellan
