/*
 * Gathers what the totals window lists from the catalogue groups, in window order: the first
 * group, the second group, the closing group and then the erase-all entry. It also computes the
 * optional cost per square foot.
 */
#include "trellan/totals/total_lines.h"

#include "common/numbers.h"
#include "trellan/model/deck_catalogue.h"

namespace trellan {

void add_first_item_lines(const deck_estimate& e, totals_listing& out) {
    common::catalogue::add_totals_lines(e, catalogue().first_group, out);
}

void add_second_item_lines(const deck_estimate& e, totals_listing& out) {
    common::catalogue::add_totals_lines(e, catalogue().second_group, out);
    common::catalogue::add_totals_lines(e, catalogue().closing_group, out);
    // Appended after both groups, so the erase-all entry is always the last short name.
    out.short_names << erase_all_totals_entry;
}

totals_listing totals_lines(const deck_estimate& e) {
    totals_listing out;
    add_first_item_lines(e, out);
    add_second_item_lines(e, out);
    return out;
}

std::optional<float> cost_per_square_foot(const deck_estimate& e) {
    // Zero square feet gives no figure instead of dividing.
    if (e.project_name_square_feet == 0) return std::nullopt;
    // The division runs in double and the result is stored as single, so 12000 over 400 square
    // feet gives 30.
    return common::store_single(double(e.estimate1_grand_total) / double(e.project_name_square_feet));
}

QString cost_per_square_foot_text(float figure) {
    // The figure is shown as whole dollars, followed by the unit text.
    return common::whole_dollars(figure) + QStringLiteral(" per sq ft.");
}

} // namespace trellan
