/*
 * Turns a house estimate into the printed lines of its two halves. The first half holds the
 * optional heading and the trade group. The second half holds the general groups, the materials
 * and labour user lists, and the closing group. The lines go to the device through wrappers that
 * count them against estimate_page. The static print run carries the print date and the line count
 * between the halves. Printing the second half writes the user lists' totals back into the
 * estimate.
 */
#include "estimator/printing/printed_estimate.h"

#include "common/item_lines.h"
#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/model/house_catalogue.h"

namespace estimator {

using common::whole_number;
using common::print::blank_line;

namespace {

// The columns of the printed estimate's user lists and heading; the item columns are the catalogue's.
constexpr int unit_cost_column = 73;
// The chosen heading texts, project name, date and address lines, each print on their own line at
// this column.
constexpr int heading_column = 50;

QString dollars(double v) {
    return common::format_pattern(v, QStringLiteral("$ #,###,###"));
}

void heading_block(printed_lines& out, const house_estimate& e, const QString& print_date,
                   const heading_choice& choice) {
    auto at_heading = [&](const QString& text) { out.push_back({{{heading_column, text}}}); };
    // Only the project name is preceded by a blank line; the date and the address lines follow
    // directly.
    if (choice.project_name) {
        out.push_back(blank_line());
        at_heading(e.*catalogue().project.name);
    }
    if (choice.date) at_heading(print_date);
    if (choice.address)
        for (QString house_estimate::*text : catalogue().project.printed_address())
            at_heading(e.*text);
    out.push_back(blank_line(false));
    out.push_back(blank_line(false));
    // Column headings come after the two blank lines, whichever heading parts were chosen.
    common::print::add_column_headings(out, {quantity_column, labour_column, cost_column, "-------", "------"});
}

// The lines a group of the catalogue prints.
void group_lines(printed_lines& out, const house_estimate& e, const house_item_group& group,
                 const QStringList& words = {}) {
    common::catalogue::for_each_report_line(e, group, common::catalogue::report::printed,
                                            [&](const auto& line, const char*) {
                                                // Each line keeps its checked and counted flags.
                                                // Each cell is placed at its own column and shown
                                                // with words; the first half passes the custom
                                                // insulation name as words.
                                                printed_line printed{{}, line.checked, line.counted};
                                                for (const auto& cell : line.cells)
                                                    printed.pieces.push_back({cell.place, cell.show(e, words)});
                                                out.push_back(std::move(printed));
                                            });
}

void list_heading(printed_lines& out, const char* title, const char* quantity_title, const char* title_rule,
                  const char* quantity_rule, const char* unit_cost_rule, bool empty_move_to_labour) {
    out.push_back(blank_line(false));
    printed_line heading{{{1, title}, {quantity_column, quantity_title}, {unit_cost_column, "Unit Cost"}}};
    printed_line rule{{{1, title_rule}, {quantity_column, quantity_rule}, {unit_cost_column, unit_cost_rule}}};
    // The labour list adds an empty piece at the labour column to both its heading and its rule
    // line.
    if (empty_move_to_labour) {
        heading.pieces.push_back({labour_column, QString()});
        rule.pieces.push_back({labour_column, QString()});
    }
    out.push_back(heading);
    out.push_back(rule);
}

void supplies_heading(printed_lines& out) {
    list_heading(out, "Supplies/Materials", "Quantity", "------------------", "---------", "---------", false);
}

// The rows of a user list that count, with the list's running sum stored as its total after every row read.
void list_rows(printed_lines& out, const item_grid& grid, int total_column, float& total, float& cursor) {
    double sum = 0;
    // The cursor is e.shared_grid_row, shared with the recompute of user list totals, so this loop
    // leaves it where the walk stopped.
    common::for_each_list_row(grid, cursor, [&](const common::list_row& row) {
        sum += row.amount;
        total = common::store_single(sum);
        out.push_back({{{1, row.description},
                        {quantity_column, whole_number(row.quantity) + row.unit + QStringLiteral(" ")},
                        {unit_cost_column, common::format_pattern(row.unit_cost, QStringLiteral("$ #,###.00"))},
                        {total_column, dollars(row.amount)}}});
    });
    // Stored once more, so that a list stopped at its first row has a total of 0.
    total = common::store_single(sum);
}

bool list_has_rows(const item_grid& grid) {
    // A list counts as having rows when the leading number in row 1, column 4 of its grid is
    // nonzero.
    return common::leading_number(grid[1][4]) != 0;
}

} // namespace

// One run shared by both halves of the print and by the dialog, so the print date and line count
// survive between calls.
common::print::print_run& estimate_print_run() {
    static common::print::print_run run;
    return run;
}

int line_feed_count(const QString& typed) {
    return common::print::line_feed_count(typed, estimate_page);
}

printed_lines first_half_lines(const house_estimate& e, const house_unit_costs& c, const QString& print_date,
                               const heading_choice& choice) {
    printed_lines out;
    heading_block(out, e, print_date, choice);
    group_lines(out, e, catalogue().trade_group, {c.insulat_cost_custom_name.text()});
    return out;
}

printed_lines second_half_lines(house_estimate& e) {
    printed_lines out;
    bool supplies_heading_printed = false;
    // The supplies heading goes before the general groups only when the general materials total is
    // above 0.
    if (e.estimate1_general_materials_total > 0) {
        supplies_heading(out);
        supplies_heading_printed = true;
    }
    for (const house_item_group* group : catalogue().general_groups())
        group_lines(out, e, *group);
    const auto& [materials, labour] = catalogue().user_lists;
    if (list_has_rows(e.*materials.rows)) {
        // The materials list goes on under the supplies heading where there is one.
        if (supplies_heading_printed)
            supplies_heading_printed = false;
        else
            supplies_heading(out);
        // The list's total is written back into the estimate, which is why e is taken by non-const
        // reference.
        list_rows(out, e.*materials.rows, cost_column, e.*materials.total, e.shared_grid_row);
    }
    if (list_has_rows(e.*labour.rows)) {
        list_heading(out, "Labor", "Hours", "--------------", "-------", "-----------", true);
        list_rows(out, e.*labour.rows, labour_column, e.*labour.total, e.shared_grid_row);
    }
    // The closing group prints after both user lists, so it ends the second half.
    group_lines(out, e, catalogue().closing_group);
    return out;
}

// Thin wrappers that fix estimate_page as the page for every break, count and document request.
void next_page(common::platform::PrintDevice& device, int16_t& line_count) {
    common::print::next_page(device, line_count, estimate_page);
}

void print_counted(common::platform::PrintDevice& device, int16_t& line_count, const printed_lines& lines) {
    common::print::print_counted(device, line_count, lines, estimate_page);
}

// The document is named after the estimate's project name.
common::platform::DocumentRequest estimate_document(const house_estimate& e, const QString& folder) {
    return common::print::counted_document(e.*catalogue().project.name, folder, estimate_page);
}

} // namespace estimator
