#include "trellan/totals/clipboard_text.h"

#include "common/item_lines.h"
#include "common/patterns.h"
#include "trellan/model/deck_catalogue.h"

namespace trellan {

using common::tabs;
using common::user_text;

namespace {

const QString crlf = QStringLiteral("\r\n");

// The column headings: 95 blanks before each of the two.
QString heading_lines() {
    const QString indent(95, QLatin1Char(' '));
    return indent + "Labor" + QString(12, QLatin1Char(' ')) + "Cost" + crlf + indent + "-------" +
           QString(9, QLatin1Char(' ')) + "------ " + crlf;
}

// The lines a group of the catalogue gives the text, each with its line end.
QString group_lines(const deck_estimate& e, const deck_item_group& group) {
    QString text;
    common::catalogue::for_each_report_line(e, group, common::catalogue::report::clipboard,
                                            [&](const auto& line, const char*) { text += line.tab_text(e) + crlf; });
    return text;
}

// The rows of a user list that count, with the row cursor left where the walk stopped.
QString user_list_lines(const item_grid& grid, float& row_cursor) {
    QString text;
    common::for_each_list_row(grid, row_cursor, [&](const common::list_row& row) {
        text += user_text(row.description) + tabs(3) + common::whole_number(row.quantity) + QLatin1Char(' ') +
                user_text(row.unit) + tabs(2) + common::format_pattern(row.unit_cost, QStringLiteral("$#,###.00")) +
                tabs(2) + common::whole_dollars(row.amount) + crlf;
    });
    return text;
}

} // namespace

clipboard_copy clipboard_text(const deck_estimate& e, const QString& name_box, const QString& date_box) {
    clipboard_copy copy;
    QString& text = copy.text;
    text += tabs(4) + user_text(name_box) + crlf;
    text += tabs(4) + user_text(date_box) + crlf;
    const deck_catalogue& items = catalogue();
    for (QString deck_estimate::*field : items.project.clipboard_address())
        text += tabs(4) + user_text(e.*field) + crlf;
    text += crlf;
    text += heading_lines();
    text += group_lines(e, items.first_group);
    text += group_lines(e, items.second_group);
    text += group_lines(e, items.general_group);
    float cursor = 1;
    for (const common::user_list_fields<deck_estimate>& list : items.user_lists)
        text += user_list_lines(e.*list.rows, cursor);
    copy.list_stop_row = cursor;
    text += group_lines(e, items.closing_group);
    text.chop(crlf.size()); // the grand total has no line end
    return copy;
}

} // namespace trellan
