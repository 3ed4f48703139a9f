/*
 * Turns one typed grout piece into cubic yards and costs. Both buttons follow the same steps: read
 * the numbers, store or copy the prices, validate the block, compute the yards, price them, and
 * format the results. "&Calculate" writes the typed prices into the shared cost table and restarts
 * the running sum from this piece. "&Add to" prices a copy of the table, so the typed prices are
 * never stored, and it adds the piece to the sum. A refusal returns no output texts, so the result
 * boxes keep what they showed.
 */
#include "estimator/calc_foundation/grout_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/calc_foundation/block_wall_arithmetic.h"
#include "estimator/model/pricing.h"
#include "estimator/model/unit_cost.h"

namespace estimator {

using common::format_pattern;
using common::store_single;

namespace {
using Costs = house_unit_costs;
using common::leading_number;

struct grout_piece {
    double block_width, block_height, wall_height, wall_length;
};

grout_piece read_piece(const grout_entry& in) {
    return {leading_number(in.block_width), leading_number(in.block_height), leading_number(in.wall_height),
            leading_number(in.wall_length)};
}

struct grout_messages {
    QString width, height;
};

// The two buttons word their refusals differently. Grout is poured only into blocks up to 8 inches high.
const grout_messages grout_calculate_messages{QStringLiteral("Block width incorrect. Use 4, 6, 8, or 12."),
                                              QStringLiteral("Block height incorrect. Use 4, 6, or 8.")};
const grout_messages grout_add_to_messages{QStringLiteral("Block width incorrect. Use 4, 6, 8 or 12."),
                                           QStringLiteral("Block height incorrect. Use 4, 6 or 8.")};

// Any width for which grout_factor has a value is accepted. The height must be exactly 4, 6 or 8.
// Each refusal names its box so the window can move the focus there.
std::optional<common::refusal> grout_check(const grout_piece& p, const grout_messages& m) {
    if (!grout_factor(p.block_width)) return common::refusal{m.width, grout_names::block_width_box};
    const double h = p.block_height;
    if (h != 4 && h != 6 && h != 8) return common::refusal{m.height, grout_names::block_height_box};
    return std::nullopt;
}

double grout_of_piece(const grout_piece& p) {
    // Call this only after grout_check has passed, because it dereferences grout_factor's result.
    return grout_yards_of(p.wall_height, *grout_factor(p.block_width), p.wall_length);
}

// Costs are always shown in whole dollars. The yards pattern comes from the caller: one decimal on
// Calculate and two on Add to.
grout_display display(const house_estimate& e, const char* yards_pattern) {
    return {format_pattern(e.grout_yards, QString::fromLatin1(yards_pattern)),
            format_pattern(e.grout_grout_cost, QStringLiteral("$#,###,###")),
            format_pattern(e.grout_labor_cost, QStringLiteral("$#,###,###")),
            {}};
}
} // namespace

grout_display grout_calculate(const grout_entry& in, grout_records r) {
    house_estimate& e = r.estimate;
    e.grout_included = 1;
    const grout_piece p = read_piece(in);
    // The prices are stored before the check, so a refused piece still changes the table's prices,
    // and grout_included is already set.
    store_unit_cost(r.costs, &Costs::cost_grout_per_yard, leading_number(in.grout_price));
    store_unit_cost(r.costs, &Costs::cost_grout_labor_per_yard, leading_number(in.labor_price));
    // On a refusal the yards, the costs and the running sum all keep their earlier values.
    if (const auto why = grout_check(p, grout_calculate_messages)) return {{}, {}, {}, why};
    e.grout_yards = store_single(grout_of_piece(p));
    // The sum restarts at this piece, so a later Add to counts it once.
    r.sums.added_yards = e.grout_yards;
    price_grout(e, r.costs);
    return display(e, "#,###,###.0");
}

grout_display grout_add_to(const grout_entry& in, grout_records r) {
    house_estimate& e = r.estimate;
    e.grout_included = 1;
    const grout_piece p = read_piece(in);
    // All pricing in this path uses this copy, so the typed prices never reach r.costs.
    house_unit_costs typed = r.costs;
    store_unit_cost(typed, &Costs::cost_grout_per_yard, leading_number(in.grout_price));
    store_unit_cost(typed, &Costs::cost_grout_labor_per_yard, leading_number(in.labor_price));
    if (const auto why = grout_check(p, grout_add_to_messages)) return {{}, {}, {}, why};
    e.grout_yards = store_single(grout_of_piece(p));
    // The addition is done in double and then stored as single. For example, a sum of 1.5 plus a
    // piece of 0.25 gives 1.75, and that total becomes grout_yards and is priced.
    r.sums.added_yards = store_single(double(r.sums.added_yards) + e.grout_yards);
    e.grout_yards = r.sums.added_yards;
    price_grout(e, typed);
    return display(e, "#,###,###.00");
}

// Only the sum is zeroed. The estimate's grout figures remain as they were.
void grout_clear(grout_records r) {
    r.sums.added_yards = 0;
}

} // namespace estimator
