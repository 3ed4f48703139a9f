/*
 * Builds and prints counted prints. Each printed_line carries its pieces and two flags.
 * print_counted sends the lines to the device in order and raises the page's count for counted
 * lines. After a checked line it calls next_page, which starts a new sheet once the count reaches
 * the page's lines. most_lines_on_a_page replays the same count over the physical lines, and
 * counted_document passes the page's columns and most lines on, for sizing the document before
 * anything prints.
 */
#include "common/print/page_control.h"

#include "common/numbers.h"

#include <algorithm>
#include <cmath>

namespace common::print {

printed_line blank_line(bool checked) {
    return {{{0, QStringLiteral("  ")}}, checked};
}

void add_column_headings(printed_lines& out, const estimate_columns& columns) {
    out.push_back({{{2, QStringLiteral("Project")},
                    {columns.quantity, QStringLiteral("Quantity")},
                    {columns.labour, QStringLiteral("Labor")},
                    {columns.cost, QStringLiteral(" Cost")}}});
    out.push_back({{{2, QStringLiteral("-----------")},
                    {columns.quantity, QStringLiteral("-------------")},
                    {columns.labour, QString::fromLatin1(columns.labour_rule)},
                    {columns.cost, QString::fromLatin1(columns.cost_rule)}}});
}

int line_feed_count(const QString& typed, const page_format& page) {
    const double n = leading_number(typed);
    // The negated test also turns a NaN into 0 blank lines.
    if (!(n >= 1)) return 0;
    // Example: with 60 lines a page, "5.7" gives 5 and "100" gives 59.
    return int(std::min(std::floor(n), double(page.lines_per_page - 1)));
}

printed_lines line_feed_lines(int count) {
    return printed_lines(size_t(std::max(0, count)), blank_line(false));
}

void next_page(platform::PrintDevice& device, int16_t& line_count, const page_format& page) {
    // At or beyond the page's lines, not only exactly at them: lines printed without a check can carry the count
    // past the mark, and the page must still break.
    if (line_count < page.lines_per_page) return;
    device.new_page();
    // Each empty print_line still moves the device down one line.
    for (int i = 0; i < page.new_page_lines; ++i)
        device.print_line({});
    // The left origin is set again after the break, so each page starts at the format's
    // scale_left.
    device.set_scale_left(page.scale_left);
    line_count = 0;
}

void print_counted(platform::PrintDevice& device, int16_t& line_count, const printed_lines& lines,
                   const page_format& page) {
    for (const printed_line& line : lines) {
        device.print_line(line.pieces);
        // store_integer takes the sum as a double before it goes back into the 16-bit count.
        if (line.counted) line_count = store_integer(double(line_count) + 1);
        if (line.checked) next_page(device, line_count, page);
    }
}

int most_lines_on_a_page(const printed_lines& lines, const page_format& page) {
    // The same count as print_counted, wide enough never to overflow.
    long count = 0;
    int on_page = 0, most = 0;
    for (const printed_line& line : lines) {
        // One piece list can take several physical lines when a tab column was passed.
        on_page += int(platform::layout_columns(line.pieces).size());
        if (line.counted) ++count;
        if (line.checked && count >= page.lines_per_page) {
            most = std::max(most, on_page);
            // After a break the next page already holds its empty top lines. Example: 3 lines a
            // page and four counted checked lines give 3, then 2 + 1, so 3.
            on_page = page.new_page_lines;
            count = 0;
        }
    }
    return std::max(most, on_page);
}

platform::DocumentRequest counted_document(const QString& name, const QString& folder, const page_format& page) {
    return {name, folder, page.columns, page.most_lines};
}

} // namespace common::print
