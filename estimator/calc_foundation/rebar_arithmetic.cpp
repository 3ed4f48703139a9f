/*
 * Works out the steel of a wall on its own, with no running sum. The typed prices are always
 * stored. Quantities are recomputed only when a number of horizontal bars is given. Quantity lines
 * are shown only when positive, while the two costs are always shown.
 */
#include "estimator/calc_foundation/rebar_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/model/pricing.h"
#include "estimator/model/unit_cost.h"

namespace estimator {

using common::format_pattern;
using common::store_single;

namespace {
using Costs = house_unit_costs;
using common::leading_number;

} // namespace

rebar_display rebar_calculate(const rebar_entry& in, rebar_records r) {
    house_estimate& e = r.estimate;
    e.rebar_included = 1;
    const double length = leading_number(in.length);
    const double height = leading_number(in.height);
    const double bars = leading_number(in.bars);
    const double spacing = leading_number(in.spacing);
    const double overlap = leading_number(in.overlap);
    store_unit_cost(r.costs, &Costs::cost_rebar_other_per_foot, leading_number(in.rebar_price));
    store_unit_cost(r.costs, &Costs::cost_rebar_other_labor_per_foot, leading_number(in.labor_price));

    // With 0 bars, nothing is recomputed or priced, and the earlier figures stay. Example: length
    // 20 ft and 2 bars give 40 feet; spacing 24 in gives 12×20/24 = 10 bars; overlap 24 plus
    // height 48 gives bars 72 inches long.
    if (bars != 0) {
        e.rebar_horizontal_feet = store_single(length * bars);
        // A spacing of 0 keeps the earlier vertical bar count and avoids dividing by zero.
        if (spacing != 0) e.rebar_vertical_bars = store_single(12 * length / spacing);
        e.rebar_vertical_bar_length = store_single(overlap + height);
        price_rebar(e, r.costs);
    }

    rebar_display d;
    // A box whose figure is zero or less gets no new text and keeps what it showed.
    if (e.rebar_vertical_bars > 0)
        d.vertical = format_pattern(e.rebar_vertical_bars, QStringLiteral("#,###,###")) + QStringLiteral(" bars ") +
                     format_pattern(e.rebar_vertical_bar_length, QStringLiteral("#,###,###")) +
                     QStringLiteral(" inches long");
    if (e.rebar_horizontal_feet > 0)
        d.horizontal = format_pattern(e.rebar_horizontal_feet, QStringLiteral("#,###,###")) + QStringLiteral(" feet");
    d.rebar_cost = format_pattern(e.rebar_rebar_cost, QStringLiteral("$#,###,###"));
    d.labor_cost = format_pattern(e.rebar_labor_cost, QStringLiteral("$#,###,###"));
    return d;
}

// Only the two counts are zeroed, so a later calculation with 0 bars shows no quantity lines but
// still shows the earlier costs.
void rebar_clear(rebar_records r) {
    r.estimate.rebar_vertical_bars = 0;
    r.estimate.rebar_horizontal_feet = 0;
}

} // namespace estimator
