#pragma once

#include "common/platform/printer.h"
#include "common/print/page_control.h"
#include "estimator/model/house_estimate.h"
#include "estimator/model/house_unit_costs.h"

#include <QString>
#include <cstdint>

namespace estimator {

// What the print dialog keeps from its load to the end of its print, for the whole run.
common::print::print_run& estimate_print_run();

using common::print::printed_line;
using common::print::printed_lines;

using common::print::heading_choice;

// Every page begins this far right of the printable area's left edge, in twips.
inline constexpr double estimate_scale_left = -220;
// A page breaks once this many lines were counted on it.
inline constexpr int16_t estimate_lines_per_page = 65;
// The widest line ends with an amount at column 113; a page holds at most 69 lines: two empty lines, 64 counted
// lines, two blank lines without a check and the line that breaks the page.
inline constexpr common::print::page_format estimate_page{estimate_lines_per_page, estimate_scale_left, 130, 69};

// The number of blank lines the user asked for at the top of the first page, limited to one page (0 to 64).
// A number beyond the double range raises the overflow error.
int line_feed_count(const QString& typed);
using common::print::line_feed_lines;

// The heading block, the column heading and a line for every priced trade item. Raises the overflow error where a
// panel's cost and its wire's material do not fit a single.
printed_lines first_half_lines(const house_estimate& e, const house_unit_costs& c, const QString& print_date,
                               const heading_choice& choice);

// The general items, the two user lists and the totals. Stores each printed list's sum as its total and leaves the
// row cursor where the last printed list stopped.
printed_lines second_half_lines(house_estimate& e);

// The page control of the printed estimate (see common/print/page_control.h) on the estimate's pages.
void print_counted(common::platform::PrintDevice& device, int16_t& line_count, const printed_lines& lines);
void next_page(common::platform::PrintDevice& device, int16_t& line_count);

// The printed estimate as a document: the project's name offered for a file; room for every line a page can hold.
common::platform::DocumentRequest estimate_document(const house_estimate& e, const QString& folder);

} // namespace estimator
