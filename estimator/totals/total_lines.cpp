#include "estimator/totals/total_lines.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/model/house_catalogue.h"

namespace estimator {

void add_item_lines(const house_estimate& e, const house_unit_costs& c, totals_listing& out) {
    const QStringList words = {c.insulat_cost_custom_name.text()};
    common::catalogue::for_each_report_line(e, catalogue().trade_group, common::catalogue::report::totals,
                                            [&](const auto& line, const char* short_name) {
                                                out.lines << line.tab_text(e, words);
                                                if (short_name) out.short_names << QLatin1String(short_name);
                                            });
}

QStringList closing_lines(const house_estimate& e) {
    QStringList lines;
    common::catalogue::for_each_report_line(e, catalogue().closing_group, common::catalogue::report::totals,
                                            [&](const auto& line, const char*) { lines << line.tab_text(e); });
    return lines;
}

std::optional<float> cost_per_square_foot(const house_estimate& e) {
    if (e.project_name_square_feet == 0) return std::nullopt;
    return common::store_single(double(e.estimate1_grand_total) / e.project_name_square_feet);
}

QString cost_per_square_foot_text(float figure) {
    return common::format_pattern(figure, QStringLiteral("$#,###,##0.00")) + QStringLiteral(" per sq. ft.");
}

} // namespace estimator
