#pragma once

#include "common/platform/printer.h"
#include "common/print/page_control.h"
#include "trellan/core/deck_estimate.h"
#include "trellan/printing/printed_lines.h"

#include <QString>
#include <cstdint>

namespace trellan {

using common::print::heading_choice;

// A page breaks when a checked line finds more than 50 lines counted on it.
inline constexpr int16_t estimate_lines_per_page = 51;
// Every page begins this far right of the printable area's left edge, in twips.
inline constexpr double estimate_scale_left = -220;

// The number of blank lines the user asked for at the top of the first page, limited to one page. A number beyond
// the double range raises the overflow error.
int line_feed_count(const QString& typed);

// The heading block, the column heading and the first item group, from the concrete slab to the lattice.
printed_lines first_half_lines(const deck_estimate& e, const QString& print_date, const heading_choice& choice);

// The piers, the patio cover, the general items, the two user lists and the totals. Stores each printed list's
// running sum as its total and leaves the row cursor where the last printed list stopped.
printed_lines second_half_lines(deck_estimate& e);

} // namespace trellan
