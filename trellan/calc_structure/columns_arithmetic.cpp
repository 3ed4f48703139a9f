/*
 * Works the columns window's figures into the estimate and returns the texts to show.
 * columns_calculate stores the typed counts, lengths and labour rate, then zeroes every column and
 * beam size's feet and cost. It then prices only the chosen size of each group through
 * price_chosen, totals all sizes and formats the results. The sized_fields tables follow the order
 * of column_sizes and beam_sizes, so one index picks both the estimate fields and the lumber
 * entry.
 */
#include "trellan/calc_structure/columns_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/undo_on_failure.h"
#include "trellan/calc_common/deck_calculator.h"

#include <array>

namespace trellan {

namespace {
using Estimate = deck_estimate;
using common::leading_number;
using common::store_single;

// Where one size keeps its feet and wood cost.
struct sized_fields {
    float Estimate::*feet;
    float Estimate::*cost;
};
// Both tables are sized from their size lists, so one index from columns_choices reads both.
constexpr std::array<sized_fields, std::size(column_sizes)> column_fields = {{
    {&Estimate::columns_column_feet_4x4, &Estimate::columns_column_cost_4x4},
    {&Estimate::columns_column_feet_4x6, &Estimate::columns_column_cost_4x6},
    {&Estimate::columns_column_feet_6x6, &Estimate::columns_column_cost_6x6},
}};
constexpr std::array<sized_fields, std::size(beam_sizes)> beam_fields = {{
    {&Estimate::columns_beam_feet_2x6, &Estimate::columns_beam_cost_2x6},
    {&Estimate::columns_beam_feet_2x8, &Estimate::columns_beam_cost_2x8},
    {&Estimate::columns_beam_feet_2x10, &Estimate::columns_beam_cost_2x10},
    {&Estimate::columns_beam_feet_4x4, &Estimate::columns_beam_cost_4x4},
    {&Estimate::columns_beam_feet_4x6, &Estimate::columns_beam_cost_4x6},
    {&Estimate::columns_beam_feet_6x6, &Estimate::columns_beam_cost_6x6},
}};

QString whole(double value) {
    return common::format_pattern(value, QStringLiteral("#,###,###"));
}
QString money(double value) {
    return common::format_pattern(value, QStringLiteral("$#,###,###"));
}

// One group's chosen size: its feet are count × length, its cost those feet at the size's framing price. The
// recomputation reprices only a size already costed above 0, so Calculate, which prices the chosen size afresh,
// forms the same product itself.
void price_chosen(Estimate& e, const deck_unit_costs& c, const sized_fields& f, int lumber, float count, float length) {
    // For example, 4 columns of 8 ft give 32 ft; at 1.5 per ft the cost is 48. The cost multiplies
    // the feet as already stored in single precision.
    e.*f.feet = store_single(double(length) * count);
    e.*f.cost = store_single(double(c.*lumber_sizes[size_t(lumber)].price) * e.*f.feet);
}

// "4  4x4 DF  8 ft long"
QString piece_line(float count, int lumber, float length) {
    return whole(count) + QStringLiteral("  ") + QLatin1String(lumber_sizes[size_t(lumber)].caption) +
           QStringLiteral(" DF  ") + whole(length) + QStringLiteral(" ft long");
}
} // namespace

columns_display columns_calculate(const columns_choices& k, const columns_entry& in, columns_records r) {
    Estimate& e = r.estimate;
    deck_unit_costs& c = r.costs;
    e.columns_included = 1;
    e.columns_column_count = store_single(leading_number(in.column_count));
    e.columns_column_length_feet = store_single(leading_number(in.column_length));
    e.columns_beam_count = store_single(leading_number(in.beam_count));
    e.columns_beam_length_feet = store_single(leading_number(in.beam_length));
    c.costform_framing_labor_per_foot = store_single(leading_number(in.labor_price));
    // The rate is read back from the stored single-precision value, so labour uses the value the
    // price list now holds.
    const double rate = c.costform_framing_labor_per_foot;

    // On failure, these four figures and each size field kept below get their old values back. The
    // counts, lengths and rate stored above are not among them.
    common::undo_on_failure undo(e.columns_column_labor, e.columns_beam_labor, e.columns_wood_total,
                                 e.columns_labor_total);
    // Every size is cleared, so the estimate holds one column size and one beam size.
    auto clear_sizes = [&](const auto& sizes) {
        for (const sized_fields& f : sizes) {
            undo.keep(e.*f.feet);
            undo.keep(e.*f.cost);
            e.*f.feet = 0;
            e.*f.cost = 0;
        }
    };
    clear_sizes(column_fields);
    clear_sizes(beam_fields);
    e.columns_wood_total = 0;

    // k's indices must lie within column_sizes and beam_sizes, since they index both tables
    // directly.
    const sized_fields& column = column_fields[size_t(k.column_size)];
    const sized_fields& beam = beam_fields[size_t(k.beam_size)];
    const int column_lumber = column_sizes[k.column_size];
    const int beam_lumber = beam_sizes[k.beam_size];
    price_chosen(e, c, column, column_lumber, e.columns_column_count, e.columns_column_length_feet);
    price_chosen(e, c, beam, beam_lumber, e.columns_beam_count, e.columns_beam_length_feet);
    e.columns_beam_labor = store_single(double(e.*beam.feet) * rate);
    e.columns_column_labor = store_single(double(e.*column.feet) * rate);

    // All sizes are summed, but after the clearing only the two chosen ones are non-zero. For
    // example, 32 column ft plus 2 beams of 12 ft make 56 ft; at a rate of 2, labour totals 112.
    double feet = 0, wood = 0;
    auto add_sizes = [&](const auto& sizes) {
        for (const sized_fields& f : sizes) {
            feet += e.*f.feet;
            wood += e.*f.cost;
        }
    };
    add_sizes(column_fields);
    add_sizes(beam_fields);
    const float total_feet = store_single(feet);
    e.columns_wood_total = store_single(wood);
    // Labour is the rate times the single-precision total feet, so it matches the column and beam
    // labour sums up to rounding.
    e.columns_labor_total = store_single(rate * total_feet);

    columns_display d;
    d.beam_line = piece_line(e.columns_beam_count, beam_lumber, e.columns_beam_length_feet);
    d.beam_total = whole(e.*beam.feet) + QStringLiteral(" Total ft.  ") + money(e.*beam.cost);
    d.column_line = piece_line(e.columns_column_count, column_lumber, e.columns_column_length_feet);
    d.column_total = whole(e.*column.feet) + QStringLiteral(" total ft.  ") + money(e.*column.cost);
    d.wood_cost = money(e.columns_wood_total);
    d.labor_cost = money(e.columns_labor_total);
    return d;
}

} // namespace trellan
