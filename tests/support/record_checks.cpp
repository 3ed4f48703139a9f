#include "tests/support/record_checks.h"

#include "common/record_layout.h"
#include "estimator/core/estimate_layout.h"

#include <QRegularExpression>
#include <cmath>
#include <utility>

namespace test_support {

using estimator::house_estimate;
using estimator::house_unit_costs;

namespace {

// The numbers of the estimate that its file does not carry, so the file walk cannot see them.
const std::pair<const char*, float house_estimate::*> uncarried_singles[] = {
    {"estimate1_materials_total", &house_estimate::estimate1_materials_total},
    {"estimate1_labor_total", &house_estimate::estimate1_labor_total},
    {"estimate1_grand_total", &house_estimate::estimate1_grand_total},
    {"estimate1_general_materials_total", &house_estimate::estimate1_general_materials_total},
    {"estimate1_general_labor_total", &house_estimate::estimate1_general_labor_total},
    {"materails_total", &house_estimate::materails_total},
    {"labor_mat_total", &house_estimate::labor_mat_total},
    {"stucco_stucco_cost", &house_estimate::stucco_stucco_cost},
    {"stucco_mesh_cost", &house_estimate::stucco_mesh_cost},
    {"stucco_labor_cost", &house_estimate::stucco_labor_cost},
    {"paint_exterior_paint_cost", &house_estimate::paint_exterior_paint_cost},
    {"paint_interior_paint_cost", &house_estimate::paint_interior_paint_cost},
    {"pluming_abs_4_labor", &house_estimate::pluming_abs_4_labor},
    {"elect_panel_wire_material", &house_estimate::elect_panel_wire_material},
    {"elect_labor", &house_estimate::elect_labor},
    {"elect_other_amps", &house_estimate::elect_other_amps},
    {"flosheet_other_wood_width", &house_estimate::flosheet_other_wood_width},
    {"roofsheet_wood_width", &house_estimate::roofsheet_wood_width},
    {"roofsheet_rafter_feet_sum", &house_estimate::roofsheet_rafter_feet_sum},
    {"form1_molding_qty", &house_estimate::form1_molding_qty},
    {"shared_grid_row", &house_estimate::shared_grid_row},
};
const std::pair<const char*, double house_estimate::*> uncarried_doubles[] = {
    {"paint_exterior_labor_cost", &house_estimate::paint_exterior_labor_cost},
    {"paint_interior_labor_cost", &house_estimate::paint_interior_labor_cost},
    {"menu1_material_item_code", &house_estimate::menu1_material_item_code},
};

// The unquoted fields of a text-record file, by line: what the writer put numbers into.
void bare_fields_that(const QByteArray& file, const QString& file_name, QStringList& out,
                      bool (*bad)(const QByteArray&)) {
    int line = 1, field = 1;
    bool quoted = false, was_quoted = false;
    QByteArray token;
    auto end_field = [&] {
        if (!was_quoted && bad(token))
            out << QStringLiteral("%1 line %2 field %3: %4")
                       .arg(file_name)
                       .arg(line)
                       .arg(field)
                       .arg(QString::fromLatin1(token));
        token.clear();
        was_quoted = false;
    };
    for (qsizetype i = 0; i < file.size(); ++i) {
        const char c = file[i];
        if (c == '"') {
            quoted = !quoted;
            was_quoted = true;
        } else if (quoted) {
            continue;
        } else if (c == ',') {
            end_field();
            ++field;
        } else if (c == '\n') {
            end_field();
            ++line;
            field = 1;
        } else if (c != '\r') {
            token += c;
        }
    }
    end_field();
}

bool non_finite_token(const QByteArray& token) {
    const QByteArray t = token.toLower();
    return t.contains("nan") || t.contains("inf");
}

QByteArray cost_file_bytes(const house_unit_costs& c) {
    common::RecordWriter w;
    common::write_records(w, estimator::cost_file_layout(), c);
    return w.bytes();
}

QString first_line_difference(const QByteArray& a, const QByteArray& b, const QString& file_name) {
    const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QByteArray x = i < la.size() ? la[i] : QByteArray(), y = i < lb.size() ? lb[i] : QByteArray();
        if (x != y)
            return QStringLiteral("%1 line %2: %3 / %4")
                .arg(file_name)
                .arg(i + 1)
                .arg(QString::fromUtf8(x.trimmed()), QString::fromUtf8(y.trimmed()));
    }
    return {};
}

} // namespace

QStringList non_finite_numbers(const house_estimate& e, const house_unit_costs& c) {
    QStringList out;
    bare_fields_that(estimator::estimate_file_bytes(e), QStringLiteral("estimate file"), out, non_finite_token);
    bare_fields_that(cost_file_bytes(c), QStringLiteral("cost file"), out, non_finite_token);
    for (const auto& [name, member] : uncarried_singles)
        if (!std::isfinite(e.*member)) out << QString::fromLatin1(name);
    for (const auto& [name, member] : uncarried_doubles)
        if (!std::isfinite(e.*member)) out << QString::fromLatin1(name);
    return out;
}

QString first_difference(const house_estimate& a, const house_estimate& b) {
    if (a == b) return {};
    const QString in_file = first_line_difference(estimator::estimate_file_bytes(a), estimator::estimate_file_bytes(b),
                                                  QStringLiteral("estimate file"));
    if (!in_file.isEmpty()) return in_file;
    for (const auto& [name, member] : uncarried_singles)
        if (!(a.*member == b.*member)) return QString::fromLatin1(name);
    for (const auto& [name, member] : uncarried_doubles)
        if (!(a.*member == b.*member)) return QString::fromLatin1(name);
    return QStringLiteral("a field the estimate file does not carry");
}

QString first_difference(const house_unit_costs& a, const house_unit_costs& b) {
    if (a == b) return {};
    const QString in_file = first_line_difference(cost_file_bytes(a), cost_file_bytes(b), QStringLiteral("cost file"));
    return in_file.isEmpty() ? QStringLiteral("a value the cost file does not show apart") : in_file;
}

bool shows_non_finite(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

} // namespace test_support
