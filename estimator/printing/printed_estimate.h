#pragma once

#include "common/platform/printer.h"
#include "estimator/core/house_estimate.h"
#include "estimator/core/house_unit_costs.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace estimator {

// What the print keeps between the dialog's load and its prints, for the whole run.
struct print_state {
    int16_t form3_line_count = 0; // lines counted on the current page
    QString form3_print_date;     // today, as the dialog took it at load
};
print_state& form3_state();

// One line of the printed estimate, and whether the page-break check follows it.
struct printed_line {
    common::platform::PrintLine pieces;
    bool checked = true;
};
using printed_lines = std::vector<printed_line>;

// Which parts of the heading block the user chose to print.
struct heading_choice {
    bool project_name = true;
    bool date = true;
    bool address = true;
};

// Every page begins this far right of the printable area's left edge, in twips.
inline constexpr double estimate_scale_left = -220;
// A page breaks once this many lines were counted on it.
inline constexpr int16_t estimate_lines_per_page = 65;

// The number of blank lines the user asked for at the top of the first page, limited to one page (0 to 64).
// A number beyond the double range raises the overflow error.
int line_feed_count(const QString& typed);
printed_lines line_feed_lines(int count);

// The heading block, the column heading and a line for every priced trade item. Raises the overflow error where a
// panel's cost and its wire's material do not fit a single.
printed_lines first_half_lines(const house_estimate& e, const house_unit_costs& c, const QString& print_date,
                               const heading_choice& choice);

// The general items, the two user lists and the totals. Stores each printed list's sum as its total and leaves the
// row cursor where the last printed list stopped.
printed_lines second_half_lines(house_estimate& e);

// Prints the lines, counting each and breaking the page after a checked line that brings the count to the page's
// lines or beyond.
void print_counted(common::platform::PrintDevice& device, int16_t& line_count, const printed_lines& lines);
// The page-break check: at the page's lines or beyond a new page starts with two empty lines.
void next_page(common::platform::PrintDevice& device, int16_t& line_count);

// The printed estimate as a document: the project's name offered for a file; room for every line a page can hold.
common::platform::DocumentRequest estimate_document(const house_estimate& e, const QString& folder);

} // namespace estimator
