#pragma once

#include "common/platform/printer.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace common::print {

// One line of a counted print: whether the page-break check follows it, and whether it adds to the page's count.
struct printed_line {
    platform::PrintLine pieces;
    bool checked = true;
    bool counted = true;
};
using printed_lines = std::vector<printed_line>;

// A line holding two blanks, as a counted print spaces its blocks.
printed_line blank_line(bool checked = true);

// The columns of a printed estimate's item lines and the rules printed under the labour and cost headings.
struct estimate_columns {
    int quantity, labour, cost;
    const char* labour_rule;
    const char* cost_rule;
};

// The "Project", "Quantity", "Labor" and " Cost" headings of a printed estimate and the rules under them.
void add_column_headings(printed_lines& out, const estimate_columns& columns);

// How a counted print fills its pages.
struct page_format {
    int16_t lines_per_page; // a page breaks once this many lines were counted on it
    double scale_left;      // where every page begins, in twips from the printable area's left edge
    int columns;            // average characters the widest line needs from the origin
    int most_lines;         // the most lines a page can come to, the two at its top and the unchecked ones included
    int new_page_lines = 2; // empty lines a new page starts with
};

// Which parts of the heading block the user chose to print.
struct heading_choice {
    bool project_name = true;
    bool date = true;
    bool address = true;
};

// What a counted print keeps from the dialog's load to the end of its print, for the whole run.
struct print_run {
    int16_t line_count = 0; // lines counted on the current page
    QString print_date;     // today, as the dialog took it at load
};

// The number of blank lines the user asked for at the top of the first page, limited to one page less one line.
// A number beyond the double range raises the overflow error.
int line_feed_count(const QString& typed, const page_format& page);
// That many blank lines, none of them checked.
printed_lines line_feed_lines(int count);

// The page-break check: at the page's lines or beyond a new page starts, with the page's empty lines at its top.
void next_page(platform::PrintDevice& device, int16_t& line_count, const page_format& page);

// Prints the lines, counting each counted one and breaking the page after a checked line once the count is at the
// page's lines or beyond.
void print_counted(platform::PrintDevice& device, int16_t& line_count, const printed_lines& lines,
                   const page_format& page);

// The most physical lines one page of these lines comes to when printed from a count of 0 (a line whose tab column
// was already passed takes two), the lines a new page starts with included.
int most_lines_on_a_page(const printed_lines& lines, const page_format& page);

// A counted print as a document: `name` offered for a file, room for every line a page can hold.
platform::DocumentRequest counted_document(const QString& name, const QString& folder, const page_format& page);

} // namespace common::print
