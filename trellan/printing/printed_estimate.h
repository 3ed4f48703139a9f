#pragma once

#include "common/platform/printer.h"
#include "common/print/page_control.h"
#include "trellan/model/deck_estimate.h"
#include "trellan/printing/printed_lines.h"

#include <QString>
#include <cstdint>

namespace trellan {

using common::print::heading_choice;

// A page breaks when a checked line finds more than 50 lines counted on it.
inline constexpr int16_t estimate_lines_per_page = 51;
// Every page begins this far right of the printable area's left edge, in twips.
inline constexpr double estimate_scale_left = -220;
// The widest line ends with an amount of up to ten characters at column 117, and the origin lies about two
// characters in. A new page starts with nothing on it. The lines a page must hold depend on the document
// (estimate_document).
inline constexpr common::print::page_format estimate_page{estimate_lines_per_page, estimate_scale_left, 130, 0, 0};

// The number of blank lines the user asked for at the top of the first page, limited to one page. A number beyond
// the double range raises the overflow error.
int line_feed_count(const QString& typed);
using common::print::line_feed_lines;

// The heading block, the column heading and the first item group, from the concrete slab to the lattice.
printed_lines first_half_lines(const deck_estimate& e, const QString& print_date, const heading_choice& choice);

// The piers, the patio cover, the general items, the two user lists and the totals. Stores each printed list's
// running sum as its total and leaves the row cursor where the last printed list stopped.
printed_lines second_half_lines(deck_estimate& e);

// The page control of the printed estimate (see common/print/page_control.h) on the estimate's pages.
void print_counted(common::platform::PrintDevice& device, int16_t& line_count, const printed_lines& lines);
void next_page(common::platform::PrintDevice& device, int16_t& line_count);

// The most physical lines a page of this document comes to, laid out with the count of the print. A page holds 51
// counted lines and any number of uncounted ones between them.
int most_lines_on_a_page(const printed_lines& document);

// The printed estimate as a document: the project's name offered for a file; room on a page for the most lines
// any page of `document` comes to, so that the page breaks stay where the count puts them.
common::platform::DocumentRequest estimate_document(const deck_estimate& e, const QString& folder,
                                                    const printed_lines& document);

} // namespace trellan
