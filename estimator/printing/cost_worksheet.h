#pragma once

#include "common/platform/printer.h"
#include "estimator/model/house_unit_costs.h"

#include <vector>

namespace estimator {

// The house unit-cost table as a printed worksheet: with the current costs, or blank for noting prices by hand.
std::vector<common::platform::PrintLine> worksheet_with_costs(const house_unit_costs& c);
std::vector<common::platform::PrintLine> blank_worksheet();

// The worksheet as a document: its name offered for a file, room for its widest row.
common::platform::DocumentRequest worksheet_document(const QString& folder);

} // namespace estimator
