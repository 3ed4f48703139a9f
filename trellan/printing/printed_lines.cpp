/*
 * Builds the printed_line values of the estimate in the brace form {pieces, checked, counted},
 * with each piece a column and its text.
 */
#include "trellan/printing/printed_lines.h"

#include "common/item_lines.h"

#include <utility>

namespace trellan {

printed_line item_line(const QString& label, const QString& quantity, double labour, double cost) {
    return {{{0, label},
             {quantity_column, quantity},
             {labour_column, common::whole_dollars(labour)},
             {cost_column, common::whole_dollars(cost)}}};
}

printed_line detail_line(const QString& quantity, bool counted) {
    // The counted flag fills both the checked and the counted slot, so a detail line is either
    // checked and counted or neither.
    return {{{quantity_column, quantity}}, counted, counted};
}

void add_printed_group(printed_lines& out, const deck_estimate& e, const deck_item_group& group) {
    common::catalogue::for_each_report_line(e, group, common::catalogue::report::printed,
                                            [&](const auto& line, const char*) {
                                                // The report line's own checked and counted flags
                                                // carry over, and each cell's text is computed from
                                                // the estimate at this moment.
                                                printed_line printed{{}, line.checked, line.counted};
                                                for (const auto& cell : line.cells)
                                                    printed.pieces.push_back({cell.place, cell.show(e)});
                                                out.push_back(std::move(printed));
                                            });
}

printed_line blank(bool counted, bool checked) {
    // A blank is checked only when it is also counted, so an uncounted blank never triggers a page
    // break, whatever `checked` says.
    return {{{0, QStringLiteral("  ")}}, counted && checked, counted};
}

} // namespace trellan
