#pragma once

#include "common/item_lines.h"
#include "trellan/model/deck_estimate.h"

#include <QString>
#include <optional>

namespace trellan {

using common::erase_all_totals_entry;
using common::totals_listing;

// Appends the item lines of the deck's own trades, slab to lattice, with their short names.
void add_first_item_lines(const deck_estimate& e, totals_listing& out);

// Appends the piers, the cover (under its heading while a cover window was opened), the closing lines of the
// lists' and the general items' totals, and last the short name that erases everything.
void add_second_item_lines(const deck_estimate& e, totals_listing& out);

// Both groups, as the window lists them.
totals_listing totals_lines(const deck_estimate& e);

// The grand total over the project's square feet, stored as single; nothing when the square feet are 0. Raises
// the overflow error for square feet close to 0.
std::optional<float> cost_per_square_foot(const deck_estimate& e);

// The text of the cost-per-square-foot box.
QString cost_per_square_foot_text(float figure);

} // namespace trellan
