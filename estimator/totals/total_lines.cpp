/*
 * Feeds the totals listing from the house catalogue's trade and closing groups. It also works out
 * the grand total per square foot, stored at single precision, and the text that displays it.
 */
#include "estimator/totals/total_lines.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/model/house_catalogue.h"

namespace estimator {

void add_item_lines(const house_estimate& e, const house_unit_costs& c, totals_listing& out) {
    common::catalogue::add_totals_lines(e, catalogue().trade_group, out, {c.insulat_cost_custom_name.text()});
}

void add_closing_lines(const house_estimate& e, totals_listing& out) {
    common::catalogue::add_totals_lines(e, catalogue().closing_group, out);
}

QStringList closing_lines(const house_estimate& e) {
    totals_listing out;
    add_closing_lines(e, out);
    return out.lines;
}

std::optional<float> cost_per_square_foot(const house_estimate& e) {
    // A floor area of 0 gives no figure instead of a division by zero. For example, a grand total
    // of 150000 over 1500 square feet gives 100, shown as "$100.00 per sq. ft.".
    if (e.project_name_square_feet == 0) return std::nullopt;
    return common::store_single(double(e.estimate1_grand_total) / e.project_name_square_feet);
}

QString cost_per_square_foot_text(float figure) {
    return common::format_pattern(figure, QStringLiteral("$#,###,##0.00")) + QStringLiteral(" per sq. ft.");
}

} // namespace estimator
