/*
 * Edits a priced list held in a record's items table and mirrored in a grid: each row keeps
 * description, quantity, unit label and unit cost as text in entries 1 to 4, and the grid shows
 * these with the row total in column 5 beside a numbered column 0. A row whose unit cost reads 0
 * counts as empty and ends the list when drawing. Each action reads its target row from row_box,
 * works on the record design_ supplies, updates the grid and returns where focus goes next. insert
 * and remove also shift table entries past user_list_rows, using scratch as the buffer.
 */
#include "common/dialogs/user_list.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/platform/messages.h"
#include "common/platform/system.h"
#include "common/run_time_error.h"

#include <algorithm>
#include <cmath>

namespace common::dialogs {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

const QString quantity_pattern = QStringLiteral("####");
const QString edit_pattern = QStringLiteral("$####.00");
const QString shift_pattern = QStringLiteral("####.00"); // Delete and Insert
const QString one_blank = QStringLiteral(" ");

void too_many(const QString& text) {
    platform::message(text, Buttons::ok, Icon::exclamation, QStringLiteral("Too many!"));
}
void too_many() {
    too_many(QStringLiteral("Only 100 inputs avaible!"));
}

void show_list_error(const RunTimeError& error) {
    platform::message(error.description(), Buttons::ok, Icon::critical);
}

double quantity_of(const user_item_table& items, int row) {
    return leading_number(items[size_t(row)][2]);
}
double unit_cost_of(const user_item_table& items, int row) {
    return leading_number(items[size_t(row)][4]);
}

} // namespace

// Scans from row 1; with every row filled it returns user_list_rows + 1, which callers read as a
// full list.
int first_empty_row(const user_item_table& items) {
    for (int r = 1; r <= user_list_rows; ++r)
        if (unit_cost_of(items, r) == 0) return r;
    return user_list_rows + 1;
}

int row_of(double number) {
    double r = std::round(number);
    if (std::fabs(number - std::trunc(number)) == 0.5) r = 2 * std::round(number / 2);
    return r < 1 ? 0 : int(std::min(r, double(user_list_rows)));
}

// Column widths in twips for columns 0 to 5; only the description column's width is passed in, by
// load and by add.
void user_list_editor::header_step(int description_width) {
    grid_.set_header_height(250);
    const int widths[6] = {450, description_width, 700, 1200, 1100, 1200};
    for (int c = 0; c < 6; ++c)
        grid_.set_column_width(c, widths[c]);
    grid_.set_text(0, 1, QStringLiteral("           Item Description"));
    grid_.set_text(0, 2, design_.quantity_header);
    grid_.set_text(0, 3, design_.label_header);
    grid_.set_text(0, 4, QStringLiteral("Cost"));
    grid_.set_text(0, 5, QStringLiteral("Total"));
}

void user_list_editor::numbering_step() {
    for (int k = 1; k <= user_list_rows; ++k)
        grid_.set_text(k, 0, QString::number(k));
}

void user_list_editor::write_row(int row, const QString& description, double quantity, const QString& label,
                                 double unit_cost, double row_total, const QString& pattern) {
    grid_.set_text(row, 1, description);
    // The quantity always uses the fixed quantity_pattern; the cost and total use the pattern
    // passed in.
    grid_.set_text(row, 2, format_pattern(quantity, quantity_pattern));
    grid_.set_text(row, 3, label);
    grid_.set_text(row, 4, format_pattern(unit_cost, pattern));
    grid_.set_text(row, 5, format_pattern(row_total, pattern));
}

// Draws rows from 1 up to the first one with a zero cost, where it points cursor and row_box and
// returns true; the total is rewritten after each drawn row. With costs 3 x 2 and 5 x 1 in rows 1
// and 2, the total becomes 11, the cursor 3, and the result true. With every row filled it returns
// false and leaves the cursor alone; with row 1 empty the total is not touched.
bool user_list_editor::list_draw(const user_list_record& list, const QString& pattern) {
    double sum = 0;
    for (int r = 1; r <= user_list_rows; ++r) {
        const double q = quantity_of(list.items, r);
        const double c = unit_cost_of(list.items, r);
        if (c == 0) {
            list.cursor = float(r);
            boxes_.row_box = plain_number(r);
            return true;
        }
        const double t = c * q;
        sum += t;
        list.total = store_single(sum);
        boxes_.total_box = format_pattern(list.total, pattern);
        write_row(r, list.items[size_t(r)][1], q, list.items[size_t(r)][3], c, t, pattern);
    }
    return false;
}

// Blanks columns 1 to 5 and keeps the row numbers, then sets the cursor one past the last row.
void user_list_editor::clear_grid(const user_list_record& list) {
    for (int r = 1; r <= user_list_rows; ++r)
        for (int c = 1; c <= 5; ++c)
            grid_.set_text(r, c, one_blank);
    list.cursor = float(user_list_rows + 1);
}

void user_list_editor::load() {
    try {
        platform::default_pointer();
        header_step(design_.description_width_at_load);
        numbering_step();
        list_draw(design_.record(), design_.load_pattern);
    } catch (const RunTimeError& error) {
        show_list_error(error);
    }
}

void user_list_editor::redraw() {
    try {
        const user_list_record list = design_.record();
        clear_grid(list);
        // Emptied first because list_draw writes these only while it finds rows, so an empty list
        // shows both boxes empty.
        boxes_.total_box.clear();
        boxes_.row_box.clear();
        list_draw(list, design_.load_pattern);
    } catch (const RunTimeError& error) {
        show_list_error(error);
    }
}

focus_after user_list_editor::add() {
    const user_list_record list = design_.record();
    try {
        const double n = leading_number(boxes_.row_box);
        // The cursor takes the typed number before any check, so a rejected number stays in it.
        list.cursor = store_single(n);
        if (n > user_list_rows) {
            too_many();
            return focus_after::stays;
        }
        // A new row goes to the first empty row, so that every stored row is also shown and counted.
        const int first_empty = first_empty_row(list.items);
        // With row 4 the first empty row, a number of 2 rewrites row 2, while 7 or 0 becomes row
        // 4. A full list still lets rows 1 to user_list_rows be rewritten; only a number outside
        // them reports too many.
        int r = row_of(n);
        if (r < 1 || r > first_empty) {
            if (first_empty > user_list_rows) {
                too_many();
                return focus_after::stays;
            }
            r = first_empty;
        }
        const QString d = boxes_.description_box;
        const double q = leading_number(boxes_.quantity_box);
        const QString l = boxes_.unit_label_box;
        const double c = leading_number(boxes_.unit_cost_box);
        const double t = c * q;
        list.total = store_single(double(list.total) + t);
        boxes_.total_box = format_pattern(list.total, design_.add_pattern);
        auto& row = list.items[size_t(r)];
        row[1] = d;
        // Numbers are stored in plain form so that leading_number reads them back.
        row[2] = plain_number(q);
        row[3] = l;
        row[4] = plain_number(c);
        write_row(r, d, q, l, c, t, design_.add_pattern);
        // After writing row 4, the cursor and the row box move to 5, ready for the next entry.
        list.cursor = float(r + 1);
        boxes_.row_box = plain_number(r + 1);
        boxes_.description_box = boxes_.quantity_box = boxes_.unit_label_box = boxes_.unit_cost_box = one_blank;
    } catch (const RunTimeError& error) {
        show_list_error(error);
    }
    // Runs even after the first block failed and redraws the whole list; focus goes to the
    // description only while an empty row remains.
    try {
        if (design_.add_restores_pointer) platform::default_pointer();
        header_step(2800);
        numbering_step();
        return list_draw(list, design_.add_pattern) ? focus_after::description : focus_after::stays;
    } catch (const RunTimeError& error) {
        show_list_error(error);
        return focus_after::description;
    }
}

focus_after user_list_editor::edit() {
    const user_list_record list = design_.record();
    try {
        const double n = leading_number(boxes_.row_box);
        list.cursor = store_single(n);
        if (n > user_list_rows) {
            too_many();
            return focus_after::stays;
        }
        // A number below 1 edits row 1: "0" and "-3" both pick row 1, and "2.5" picks row 2.
        const int r = std::max(row_of(n), 1);
        list.cursor = float(r);
        const auto& row = list.items[size_t(r)];
        boxes_.description_box = row[1];
        boxes_.quantity_box = row[2];
        boxes_.unit_label_box = row[3];
        boxes_.unit_cost_box = row[4];
        const double q = quantity_of(list.items, r);
        const double c = unit_cost_of(list.items, r);
        write_row(r, row[1], q, row[3], c, q * c, edit_pattern);
    } catch (const RunTimeError& error) {
        show_list_error(error);
    }
    return focus_after::description;
}

focus_after user_list_editor::insert() {
    const user_list_record list = design_.record();
    try {
        const double n = leading_number(boxes_.row_box);
        if (n > user_list_rows) {
            too_many();
            return focus_after::stays;
        }
        // Only a whole row number of the list inserts; anything else just redraws.
        const bool inserting = n >= 1 && n == std::floor(n);
        std::array<QString, 5> new_row;
        if (inserting) {
            // Row 100 would be pushed out of the list and lost.
            if (unit_cost_of(list.items, user_list_rows) != 0) {
                too_many();
                return focus_after::stays;
            }
            new_row = {QString(), boxes_.description_box, plain_number(leading_number(boxes_.quantity_box)),
                       boxes_.unit_label_box, plain_number(leading_number(boxes_.unit_cost_box))};
        }
        list.total = 0;
        // Entries before n keep their place, the new row lands at n and the rest move down one:
        // for n = 3, scratch 3 gets the new row and scratch 4 gets item 3.
        size_t k = 1;
        for (size_t p = 1; p <= 201; ++p) {
            if (inserting && double(p) == n) list.scratch[k++] = new_row;
            list.scratch[k++] = list.items[p];
        }
        for (size_t r = 1; r <= 201; ++r)
            list.items[r] = list.scratch[r];
        clear_grid(list);

        double sum = 0;
        for (int r = 1; r <= user_list_rows; ++r) {
            const auto& row = list.items[size_t(r)];
            const double q = quantity_of(list.items, r);
            const double c = unit_cost_of(list.items, r);
            // This redraw stops at a row whose description is one blank, not at a zero cost as the
            // other draws do.
            if (row[1] == one_blank) break;
            const double t = c * q;
            sum += t;
            list.total = store_single(sum);
            boxes_.total_box = format_pattern(list.total, shift_pattern);
            write_row(r, row[1], q, row[3], c, t, shift_pattern);
        }
    } catch (const RunTimeError& error) {
        show_list_error(error);
    }
    return focus_after::description;
}

focus_after user_list_editor::remove() {
    const user_list_record list = design_.record();
    try {
        const double n = leading_number(boxes_.row_box);
        if (n > user_list_rows) {
            too_many(QStringLiteral("Only 100 inputs were avaible!"));
            return focus_after::stays;
        }
        list.total = 0;
        // Only the chosen row goes; a row number below 1 chooses none.
        if (const int gone = row_of(n); gone >= 1) {
            size_t from = 1;
            // Entries after the removed one move up one: removing row 3 puts item 4 at 3, and
            // scratch 200 takes item 201.
            for (size_t k = 1; k <= 200; ++k, ++from) {
                if (from == size_t(gone)) ++from;
                list.scratch[k] = list.items[from];
            }
            for (size_t r = 1; r <= 200; ++r)
                list.items[r] = list.scratch[r];
        }
        clear_grid(list);

        // Bounded by the grid's rows below the header and by the 200 shifted entries.
        const int last = std::min(200, grid_.row_count() - 1);
        for (int r = 1; r <= last; ++r) {
            list.cursor = float(r);
            const double q = quantity_of(list.items, r);
            const double c = unit_cost_of(list.items, r);
            if (c == 0) {
                // The cursor stays at this first empty row; removing the only row leaves the total
                // 0 and the total box blank.
                boxes_.total_box = one_blank;
                break;
            }
            const double t = c * q;
            list.total = store_single(double(list.total) + t);
            boxes_.total_box = format_pattern(list.total, shift_pattern);
            write_row(r, list.items[size_t(r)][1], q, list.items[size_t(r)][3], c, t, shift_pattern);
            list.cursor = float(r + 1);
        }
    } catch (const RunTimeError& error) {
        show_list_error(error);
    }
    return focus_after::description;
}

focus_after user_list_editor::clear_all() {
    // Cancel changes nothing; OK empties both tables, sets the six boxes to one blank, zeroes the
    // total and blanks the grid. Focus goes to the description either way.
    if (platform::message(design_.clear_question, Buttons::ok_cancel, Icon::none, QStringLiteral("Erase materials")) ==
        Answer::ok) {
        const user_list_record list = design_.record();
        for (user_item_table* table : {&list.items, &list.scratch})
            for (auto& row : *table)
                row.fill(QString());
        boxes_ = {one_blank, one_blank, one_blank, one_blank, one_blank, one_blank};
        list.total = 0;
        clear_grid(list);
    }
    return focus_after::description;
}

} // namespace common::dialogs
