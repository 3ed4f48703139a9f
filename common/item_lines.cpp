/*
 * Builds the tab-separated item lines of totals lists and clipboard texts from label, quantity,
 * labour and cost texts, formats their numbers through the report patterns, and splits such a line
 * back into its pieces by column.
 */
#include "common/item_lines.h"

#include "common/patterns.h"

#include <variant>

namespace common {

line_pieces pieces_between_tabs(const QString& line, std::initializer_list<line_column> columns) {
    line_pieces pieces;
    if (columns.size() == 0) return pieces;
    const line_column* column = columns.begin();
    int at = 0;
    // Example: "Paint\t\t$40" with columns label and cost gives {0,5,label} and {7,3,cost}. A
    // leading Tab run gives no piece but still moves on to the next column.
    while (at < line.size()) {
        int end = at;
        while (end < line.size() && line[end] != QLatin1Char('\t'))
            ++end;
        if (end > at) pieces.push_back({at, end - at, *column});
        at = end;
        if (at == line.size()) break;
        while (at < line.size() && line[at] == QLatin1Char('\t'))
            ++at;
        // Once the last column is reached, every later text stays in it.
        if (column + 1 != columns.end()) ++column;
    }
    return pieces;
}

QString tabs(int n) {
    return QString(n, QLatin1Char('\t'));
}

QString whole_number(double value) {
    return format_pattern(value, QStringLiteral("#,###,###"));
}

QString whole_dollars(double value) {
    return format_pattern(value, QStringLiteral("$#,###,###"));
}

QString item_line(const QString& label, int t1, const QString& quantity, int t2, const QString& labour, int t3,
                  const QString& cost) {
    QString line;
    line.reserve(label.size() + quantity.size() + labour.size() + cost.size() + t1 + t2 + t3);
    line += label;
    line += tabs(t1);
    line += quantity;
    line += tabs(t2);
    line += labour;
    line += tabs(t3);
    line += cost;
    return line;
}

QString priced_line(const QString& label, int t1, const QString& quantity, int t2, double labour, double cost) {
    return item_line(label, t1, quantity, t2, whole_dollars(labour), 2, whole_dollars(cost));
}

QString cost_line(const QString& label, int t1, const QString& quantity, int t2, double cost) {
    // With no labour and no Tabs after it, the cost follows the quantity's `t2` Tabs directly.
    return item_line(label, t1, quantity, t2, QString(), 0, whole_dollars(cost));
}

QString note_line(const QString& label, int t1, const QString& quantity) {
    return item_line(label, t1, quantity, 0, QString(), 0, QString());
}

QString user_text(const QString& text) {
    QString out = text;
    for (QChar& ch : out)
        if (ch == QLatin1Char('\t') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) ch = QLatin1Char(' ');
    return out;
}

double amount_or_zero(const Variant& value) {
    if (const double* number = std::get_if<double>(&value)) return *number;
    // A text that does not read wholly as a number, or that overflows, counts as 0.
    if (const QString* text = std::get_if<QString>(&value)) return strict_number(*text).value_or(0);
    return 0;
}

} // namespace common
