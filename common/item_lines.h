#pragma once

#include "common/fixed_text.h"
#include "common/numbers.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

namespace common {

// The column a piece of an item line stands in. The Tab runs of a line's text only separate its pieces; a list
// draws each piece in its column (the labour and cost under their headings), whatever face it resolves.
enum class line_column : std::uint8_t { label, quantity, labour, cost };

// A piece of an item line: its characters in the line's text and the column it stands in.
struct line_piece {
    int start = 0;
    int length = 0;
    line_column column = line_column::label;
    friend bool operator==(const line_piece&, const line_piece&) = default;
};
using line_pieces = QList<line_piece>;

// The pieces of a line made of texts between Tab runs: the first text in the first column given, the text after
// the next Tab run in the next one, and so on (texts past the last column stay in it). An empty text is no piece.
line_pieces pieces_between_tabs(const QString& line, std::initializer_list<line_column> columns);

// What a totals window lists: every line of its item list with its pieces (`pieces[i]` are those of `lines[i]`),
// and the short name of each item it can delete.
struct totals_listing {
    QStringList lines;
    QStringList short_names;
    QList<line_pieces> pieces;
    friend bool operator==(const totals_listing&, const totals_listing&) = default;
};

// The last entry of a totals window's short-name list; double-clicking it erases the whole estimate.
inline const QString erase_all_totals_entry = QStringLiteral("Erase all totals");

// The pieces the tab-separated item lines of a totals list and of a clipboard text are made of.
QString tabs(int n);

// A quantity: whole number with thousands grouping; below one half it shows nothing.
QString whole_number(double value);

// A dollar amount rounded to whole dollars; zero shows as "$".
QString whole_dollars(double value);

// Label, `t1` tabs, quantity text, `t2` tabs, labour, `t3` tabs, cost: a missing piece is an empty text.
QString item_line(const QString& label, int t1, const QString& quantity, int t2, const QString& labour, int t3,
                  const QString& cost);

// The usual shapes of an item line: labour and cost as whole dollars two tabs apart; a cost alone; a quantity
// alone, as a line that tells more of the item above it.
QString priced_line(const QString& label, int t1, const QString& quantity, int t2, double labour, double cost);
QString cost_line(const QString& label, int t1, const QString& quantity, int t2, double cost);
QString note_line(const QString& label, int t1, const QString& quantity);

// A user's text as it goes into a tab-separated line: Tabs and line breaks become blanks, so the columns stay.
QString user_text(const QString& text);

// An amount kept as a variant: a number as it is, a text that reads as a number as that number, else 0.
double amount_or_zero(const Variant& value);

// The total of a user item list: quantity times unit cost, summed in double down rows 1 to 100 up to and including
// the first row whose unit cost reads as 0. The total is stored as single after every row, so a sum beyond the single
// range raises the overflow error. `cursor` ends at the stopping row, or at 101 after 100 priced rows.
template <class Grid> float user_list_total(const Grid& grid, float& cursor) {
    cursor = 1;
    double sum = 0;
    float total = 0;
    for (int r = 1; r <= 100; ++r) {
        cursor = float(r);
        const double quantity = leading_number(grid[size_t(r)][2]);
        const double unit_cost = leading_number(grid[size_t(r)][4]);
        sum += quantity * unit_cost;
        total = store_single(sum);
        if (unit_cost == 0) return total;
    }
    cursor = 101;
    return total;
}

// One filled row of a user item list (columns: 1 description, 2 quantity, 3 unit label, 4 unit cost).
struct list_row {
    const QString& description;
    double quantity;
    const QString& unit;
    double unit_cost;
    double amount; // quantity times unit cost
};

// Visits rows 1 to 100 of a user item list up to its first row whose unit cost reads as 0. `cursor` follows the
// row being read (1 to 101), so that a failure leaves it at the row that failed. Raises the overflow error of a
// figure beyond the double range.
template <class Grid, class Visit> void for_each_list_row(const Grid& grid, float& cursor, Visit visit) {
    cursor = 1;
    for (int pass = 0; pass < 100; ++pass) {
        const auto& row = grid[size_t(cursor)];
        const double quantity = leading_number(row[2]);
        const double unit_cost = leading_number(row[4]);
        const double amount = check_double(unit_cost * quantity);
        if (unit_cost == 0) return;
        visit(list_row{row[1], quantity, row[3], unit_cost, amount});
        cursor = store_single(double(cursor) + 1);
    }
}

} // namespace common
