#pragma once

#include "common/item_lines.h"
#include "estimator/model/house_estimate.h"
#include "estimator/model/house_unit_costs.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace estimator {

// The item lines of the totals and of the clipboard text are built from these.
using common::cost_line;
using common::item_line;
using common::note_line;
using common::priced_line;
using common::tabs;
using common::whole_dollars;
using common::whole_number;

using common::erase_all_totals_entry;
using common::totals_listing;

// Appends the item lines of every priced item, in list order. A service-panel sum beyond single precision raises
// the overflow error; the lines of the items before it are then already in `out`.
void add_item_lines(const house_estimate& e, const house_unit_costs& c, totals_listing& out);

// The blank line and the three subtotal lines under the items: appended to a listing, or as texts.
void add_closing_lines(const house_estimate& e, totals_listing& out);
QStringList closing_lines(const house_estimate& e);

// The grand total over the floor area, stored as single; nothing when the floor area is 0. Raises the overflow
// error for a floor area close to 0.
std::optional<float> cost_per_square_foot(const house_estimate& e);

// The text of the cost-per-square-foot box.
QString cost_per_square_foot_text(float figure);

} // namespace estimator
