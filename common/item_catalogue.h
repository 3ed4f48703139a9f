#pragma once

#include "common/calc_records.h"
#include "common/fixed_text.h"
#include "common/item_lines.h"
#include "common/numbers.h"
#include "common/patterns.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

// A program's items as its reports list them, each item once: the fields it holds, what clears them, and the lines
// the totals list, the clipboard text and the printed estimate give it. The reports walk the catalogue; none names
// an item's fields itself.
namespace common::catalogue {

// A number of the record: read as an amount (a variant as `amount_or_zero` reads it), cleared to 0.
template <class Record>
using number_field = std::variant<float Record::*, double Record::*, std::int16_t Record::*, Variant Record::*>;

template <class Record> double amount(const Record& r, const number_field<Record>& field) {
    return std::visit(
        [&](auto member) -> double {
            if constexpr (std::is_same_v<decltype(member), Variant Record::*>)
                return amount_or_zero(r.*member);
            else
                return double(r.*member);
        },
        field);
}

template <class Record> void clear(Record& r, const number_field<Record>& field) {
    std::visit(
        [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), Variant Record::*>)
                r.*member = Variant{0.0};
            else
                r.*member = 0;
        },
        field);
}

// Which erasing walks clear a field: deleting its item by its short name, resetting the estimate, opening an
// estimate file (before the file is read).
enum clearing : unsigned { deleted = 1, reset = 2, deleted_and_reset = deleted | reset, opened = 4 };

template <class Record> struct item_field {
    number_field<Record> field;
    clearing cleared_by = deleted_and_reset;
};

// A piece of a text: words of its own, or a number of the record through a display pattern. Less common pieces: a
// text of the record, a word the report supplies (a name the record does not hold, by its place in the report's
// list of words), and two numbers added and stored as single before they are shown. A user's text (a text of the
// record or a supplied word) shows with its tabs and line breaks as blanks where `as_user_text` says so.
template <class Record> struct text_piece {
    text_piece(QString words) : text(std::move(words)) {}
    text_piece(const char* words) : text(QLatin1String(words)) {}
    text_piece(number_field<Record> field, const char* display_pattern)
        : number(field), pattern(QLatin1String(display_pattern)) {}

    static text_piece record_text(QString Record::*field, bool as_user_text = false) {
        text_piece piece{QString()};
        piece.text_field = field;
        piece.user = as_user_text;
        return piece;
    }
    static text_piece supplied_word(int place, bool as_user_text = false) {
        text_piece piece{QString()};
        piece.supplied = place;
        piece.user = as_user_text;
        return piece;
    }
    static text_piece sum(number_field<Record> first, number_field<Record> second, const char* display_pattern) {
        text_piece piece{first, display_pattern};
        piece.added = second;
        return piece;
    }

    QString show(const Record& r, const QStringList& words = {}) const {
        if (number) {
            const double value = added ? store_single(amount(r, *number) + amount(r, *added)) : amount(r, *number);
            return format_pattern(value, pattern);
        }
        if (text_field) return shown_text(r.*text_field);
        if (supplied >= 0) return shown_text(words.value(supplied));
        return text;
    }

    QString text;
    std::optional<number_field<Record>> number;
    QString pattern;
    std::optional<number_field<Record>> added{};
    QString Record::*text_field = nullptr;
    int supplied = -1;
    bool user = false;

private:
    QString shown_text(const QString& t) const { return user ? user_text(t) : t; }
};

// A cell of a line: its place (the tab characters before it in a tab-separated text, its column on a printed page),
// its text, and the column of the totals window's list it stands in.
template <class Record> struct line_cell {
    int place = 0;
    std::vector<text_piece<Record>> text{};
    line_column column = line_column::label;

    QString show(const Record& r, const QStringList& words = {}) const {
        QString shown;
        for (const text_piece<Record>& piece : text)
            shown += piece.show(r, words);
        return shown;
    }
};

// One line of a report. `counted` and `checked` are the printed page's (see common/print/page_control.h): a counted
// line takes a place in the page's count, a checked one brings the page-break check.
template <class Record> struct report_line {
    std::vector<line_cell<Record>> cells{};
    bool counted = true;
    bool checked = true;

    // The cells as a tab-separated text; `pieces`, where given, gets each shown cell's place in it and column.
    QString tab_text(const Record& r, const QStringList& words = {}, line_pieces* pieces = nullptr) const {
        QString line;
        for (const line_cell<Record>& cell : cells) {
            line += tabs(cell.place);
            const QString shown = cell.show(r, words);
            if (pieces && !shown.isEmpty()) pieces->push_back({int(line.size()), int(shown.size()), cell.column});
            line += shown;
        }
        return line;
    }
};

template <class Record> using report_lines = std::vector<report_line<Record>>;

// What lists an item: its gate above 0, or its gate exactly 1 (a mark such as a chosen option).
enum class gate_rule { above_zero, exactly_one };

// What one listing of an item gives each report. Listed while its gate passes its rule, or always where it has
// none; a report it has no lines in leaves it out. A `named` listing enters its item's short name into the totals
// window's list of deletable items.
template <class Record> struct listing {
    std::optional<number_field<Record>> gate{};
    report_lines<Record> totals{};
    report_lines<Record> clipboard{};
    report_lines<Record> printed{};
    bool named = true;
    gate_rule rule = gate_rule::above_zero;

    bool listed(const Record& r) const {
        if (!gate) return true;
        return rule == gate_rule::exactly_one ? amount(r, *gate) == 1 : amount(r, *gate) > 0;
    }
};

// One item of the estimate. Deleting it by its short name (nullptr: it cannot be deleted) clears its deleted
// fields and its trade's include flag (nullptr: none), runs `also_deleted` where it has one and zeroes the running
// sums that add it up (`running_sums`: the calculator's window key, and the item's part where the calculator adds
// up several items apart), so that the calculator's next "Add to" starts from the one piece it adds; resetting the
// estimate clears its reset fields and its include flag.
template <class Record> struct item {
    const char* short_name = nullptr;
    std::vector<item_field<Record>> fields{};
    std::int16_t Record::*include_flag = nullptr;
    void (*also_deleted)(Record&) = nullptr;
    std::vector<listing<Record>> listings{};
    std::vector<sums_key> running_sums{};
};

// The items in the order every report lists them.
template <class Record> using item_group = std::vector<item<Record>>;

// Which report a walk fills.
enum class report { totals, clipboard, printed };

template <class Record> const report_lines<Record>& lines_of(const listing<Record>& l, report which) {
    switch (which) {
    case report::totals:
        return l.totals;
    case report::clipboard:
        return l.clipboard;
    case report::printed:
        break;
    }
    return l.printed;
}

// Visits each line a report lists for a group, in order; `named_line` is true on the first line of a named
// listing, where the totals enter the item's short name.
template <class Record, class Visit>
void for_each_report_line(const Record& r, const item_group<Record>& group, report which, Visit visit) {
    for (const item<Record>& it : group)
        for (const listing<Record>& l : it.listings) {
            const report_lines<Record>& lines = lines_of(l, which);
            if (lines.empty() || !l.listed(r)) continue;
            bool first = true;
            for (const report_line<Record>& line : lines) {
                visit(line, first && l.named && it.short_name ? it.short_name : nullptr);
                first = false;
            }
        }
}

// Adds a group's totals lines, each with its pieces, and the short name of each named item listed, to a listing.
template <class Record>
void add_totals_lines(const Record& r, const item_group<Record>& group, totals_listing& out,
                      const QStringList& words = {}) {
    for_each_report_line(r, group, report::totals, [&](const report_line<Record>& line, const char* short_name) {
        line_pieces pieces;
        out.lines << line.tab_text(r, words, &pieces);
        out.pieces << pieces;
        if (short_name) out.short_names << QLatin1String(short_name);
    });
}

// Deletes every item of the groups whose short name is `short_name`, whole text against whole text. False when
// none has it.
template <class Record, class Groups> bool delete_items(Record& r, const Groups& groups, const QString& short_name) {
    bool found = false;
    for (const item_group<Record>* group : groups)
        for (const item<Record>& it : *group) {
            if (!it.short_name || short_name != QLatin1String(it.short_name)) continue;
            found = true;
            for (const item_field<Record>& f : it.fields)
                if (f.cleared_by & deleted) clear(r, f.field);
            if (it.include_flag) r.*it.include_flag = 0;
            if (it.also_deleted) it.also_deleted(r);
            for (const sums_key& sums : it.running_sums)
                zero_running_sums(sums);
        }
    return found;
}

// Clears every field of the groups' items that `walk` clears.
template <class Record, class Groups> void clear_fields(Record& r, const Groups& groups, clearing walk) {
    for (const item_group<Record>* group : groups)
        for (const item<Record>& it : *group)
            for (const item_field<Record>& f : it.fields)
                if (f.cleared_by & walk) clear(r, f.field);
}

// Clears every reset field and every include flag of the groups' items.
template <class Record, class Groups> void reset_items(Record& r, const Groups& groups) {
    clear_fields(r, groups, reset);
    for (const item_group<Record>* group : groups)
        for (const item<Record>& it : *group)
            if (it.include_flag) r.*it.include_flag = 0;
}

// A total the recomputation adds up: the terms of each group are added in double to the total so far, and the sum
// is stored as single after each group.
template <class Record> using sum_groups = std::vector<std::vector<number_field<Record>>>;

template <class Record> float add_up(const Record& r, const sum_groups<Record>& groups) {
    float total = 0;
    for (const std::vector<number_field<Record>>& group : groups) {
        double sum = total;
        for (const number_field<Record>& term : group)
            sum += amount(r, term);
        total = store_single(sum);
    }
    return total;
}

// A term added to a total only while its flag is exactly 1; the total is stored as single after each term added.
template <class Record> struct flagged_term {
    number_field<Record> flag;
    number_field<Record> term;
};

template <class Record>
float add_flagged(float total, const Record& r, const std::vector<flagged_term<Record>>& terms) {
    for (const flagged_term<Record>& t : terms)
        if (amount(r, t.flag) == 1) total = store_single(double(total) + amount(r, t.term));
    return total;
}

// The shapes both programs' catalogues build their lines from: a number in the reports' patterns, and the
// tab-separated lines of common/item_lines.h (label, tabs, quantity, tabs, labour, two tabs, cost; or a cost alone).
template <class Record> struct line_shapes {
    using field = number_field<Record>;
    using piece = text_piece<Record>;
    using text = std::vector<piece>;
    using line = report_line<Record>;

    static piece whole(field f) { return {f, "#,###,###"}; }
    static piece dollars(field f) { return {f, "$#,###,###"}; }
    static piece two_places(field f) { return {f, "#,###,###.00"}; }
    static line priced(text label, int t1, text quantity, int t2, field labour, field cost) {
        return {{{0, std::move(label)},
                 {t1, std::move(quantity), line_column::quantity},
                 {t2, {dollars(labour)}, line_column::labour},
                 {2, {dollars(cost)}, line_column::cost}}};
    }
    static line cost_only(text label, int t1, text quantity, int t2, field cost) {
        return {{{0, std::move(label)},
                 {t1, std::move(quantity), line_column::quantity},
                 {t2, {dollars(cost)}, line_column::cost}}};
    }
};

} // namespace common::catalogue
