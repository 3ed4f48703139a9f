#include "trellan/printing/printed_estimate.h"

#include "common/item_lines.h"
#include "common/numbers.h"
#include "common/patterns.h"
#include "trellan/model/deck_catalogue.h"

namespace trellan {

namespace {

constexpr int unit_cost_column = 73;

printed_line list_heading(const char* title, const char* quantity_title) {
    return {{{1, title}, {quantity_column, quantity_title}, {unit_cost_column, QStringLiteral("Unit Cost")}}};
}

bool list_has_rows(const item_grid& grid) {
    return common::leading_number(grid[1][4]) != 0;
}

// The rows of a user list up to its first free row, with the running sum stored as the list's total after every
// row read.
void list_rows(printed_lines& out, const item_grid& grid, int description_column, int total_column, float& total,
               float& cursor) {
    double sum = 0;
    common::for_each_list_row(grid, cursor, [&](const common::list_row& row) {
        sum += row.amount;
        total = common::store_single(sum);
        out.push_back({{{description_column, row.description},
                        {quantity_column, common::whole_number(row.quantity) + QStringLiteral(" ") + row.unit},
                        {unit_cost_column, common::format_pattern(row.unit_cost, QStringLiteral("$#,###.00"))},
                        {total_column, common::whole_dollars(row.amount)}}});
    });
}

} // namespace

printed_lines second_half_lines(deck_estimate& e) {
    const deck_catalogue& items = catalogue();
    printed_lines out;
    add_printed_group(out, e, items.second_group);

    // The general items stand under a heading of their own while their costs add up to more than 0.
    const bool supplies_heading_printed = e.estimate1_general_materials_total > 0;
    if (supplies_heading_printed) {
        out.push_back(blank(false));
        out.push_back(list_heading("Supplies/Materials", "Quantity"));
        out.push_back({{{1, QStringLiteral("------------------")},
                        {quantity_column, QStringLiteral("---------")},
                        {unit_cost_column, QStringLiteral("------------")}}});
    }
    add_printed_group(out, e, items.general_group);

    const auto& [materials, labour] = items.user_lists;
    if (list_has_rows(e.*materials.rows)) {
        // The rows go on under the general items' heading where there is one; their own heading has no rule.
        if (!supplies_heading_printed) {
            out.push_back(blank(false));
            out.push_back(list_heading("Supplies/Materials", "Quantity"));
        }
        list_rows(out, e.*materials.rows, 1, cost_column, e.*materials.total, e.shared_grid_row);
    }
    if (list_has_rows(e.*labour.rows)) {
        out.push_back(blank(false));
        out.push_back(list_heading("Labor", "Hours"));
        out.push_back(blank(false));
        list_rows(out, e.*labour.rows, 2, labour_column, e.*labour.total, e.shared_grid_row);
    }

    add_printed_group(out, e, items.closing_group);
    return out;
}

} // namespace trellan
