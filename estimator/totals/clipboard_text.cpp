/*
 * Builds the estimate as tab-separated clipboard text, one line after another. It begins with the
 * two edited boxes, the project's address fields and a Labor/Cost heading. Then come the
 * catalogue's trade, first-general, user-list, general, user-row and closing lines, in that order,
 * and last a cost-per-square-foot line. One row cursor, starting at 1, runs through the user lists
 * in turn, and the row it stops at goes back to the caller with the text.
 */
#include "estimator/totals/clipboard_text.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/model/house_catalogue.h"
#include "estimator/totals/total_lines.h"

namespace estimator {

using common::user_text;

namespace {

using Estimate = house_estimate;

// Every line, heading and item alike, ends with a carriage return and a line feed.
const QString crlf = QStringLiteral("\r\n");

// The name and date boxes, then the project's address fields in the catalogue's clipboard order,
// are each indented by four tabs; the two heading lines put Labor and Cost over their columns with
// runs of spaces rather than tabs.
QString header_lines(const Estimate& e, const QString& name_box, const QString& date_box) {
    QString text;
    for (const QString* piece : {&name_box, &date_box})
        text += tabs(4) + user_text(*piece) + crlf;
    for (QString house_estimate::*field : catalogue().project.clipboard_address())
        text += tabs(4) + user_text(e.*field) + crlf;
    text += crlf;
    text += QString(58, QLatin1Char(' ')) + QLatin1String("Labor") + QString(10, QLatin1Char(' ')) +
            QLatin1String("Cost") + crlf;
    text += QString(57, QLatin1Char(' ')) + QLatin1String("-------") + QString(8, QLatin1Char(' ')) +
            QLatin1String("------ ") + crlf;
    return text;
}

// The lines a group of the catalogue gives the text, each with its line end.
QString group_lines(const Estimate& e, const house_item_group& group, const QStringList& words = {}) {
    QString text;
    common::catalogue::for_each_report_line(
        e, group, common::catalogue::report::clipboard,
        [&](const auto& line, const char*) { text += line.tab_text(e, words) + crlf; });
    return text;
}

// The rows of a user list that count, with the row cursor left where the walk stopped.
QString user_list_lines(const item_grid& grid, float& row_cursor) {
    QString text;
    common::for_each_list_row(grid, row_cursor, [&](const common::list_row& row) {
        text += user_text(row.description) + tabs(3) + whole_number(row.quantity) + QLatin1Char(' ') +
                user_text(row.unit) + tabs(2) + common::format_pattern(row.unit_cost, QStringLiteral("$#,###.00")) +
                tabs(2) + whole_dollars(row.amount) + crlf;
    });
    return text;
}

QString user_row_lines(const Estimate& e) {
    QString text;
    for (const user_row& row : e.user_rows) {
        const double cost = common::amount_or_zero(row.cost);
        // A row is written only when its cost, read as zero when missing, is above zero; a
        // negative cost or a cost that is not a number skips the row as well.
        if (!(cost > 0)) continue;
        text += user_text(row.name) + tabs(3) + common::format_pattern(row.qty, QStringLiteral("#,###,### ")) +
                user_text(row.unit) + tabs(2) + whole_dollars(common::amount_or_zero(row.labor)) + tabs(2) +
                whole_dollars(cost) + crlf;
    }
    return text;
}

} // namespace

clipboard_copy clipboard_text(const Estimate& e, const house_unit_costs& c, const QString& name_box,
                              const QString& date_box) {
    clipboard_copy copy;
    QString& text = copy.text;
    text += header_lines(e, name_box, date_box);
    const house_catalogue& items = catalogue();
    // The text of c.insulat_cost_custom_name is the only extra word the trade lines are given.
    text += group_lines(e, items.trade_group, {c.insulat_cost_custom_name.text()});
    text += group_lines(e, items.first_general_group);
    // The same cursor goes to every list's walk, so each walk begins at the row the previous one
    // left it at.
    float cursor = 1;
    for (const common::user_list_fields<house_estimate>& list : items.user_lists)
        text += user_list_lines(e.*list.rows, cursor);
    copy.list_stop_row = cursor;
    text += group_lines(e, items.general_group);
    text += user_row_lines(e);
    text += group_lines(e, items.closing_group);
    copy.per_square_foot = cost_per_square_foot(e);
    // No line is added when the floor area is 0 (no figure) or when the figure is not above zero;
    // this last line carries no line end.
    if (copy.per_square_foot && *copy.per_square_foot > 0)
        text += tabs(3) + QLatin1String("Cost per square foot  ") + tabs(1) +
                common::format_pattern(*copy.per_square_foot, QStringLiteral("$#,###,###.00"));
    return copy;
}

} // namespace estimator
