#include "trellan/calc_structure/slab_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/undo_on_failure.h"
#include "trellan/model/deck_dimensions.h"
#include "trellan/model/pricing.h"
#include "trellan/model/unit_cost.h"

namespace trellan {

namespace {
using Estimate = deck_estimate;
using Costs = deck_unit_costs;
using common::leading_number;
using common::store_single;

// Feet by feet by inches, in cubic yards.
double cubic_yards(double length, double width, double depth) {
    return length * width * depth / 12 / 27;
}

// This rectangle's yards; its length is the one the railing windows offer next.
double read_rectangle(const slab_entry& in, Estimate& e) {
    const double length = leading_number(in.length);
    shared_dimensions(e).railing_feet = store_single(length);
    return cubic_yards(length, leading_number(in.width), leading_number(in.depth));
}

// The yards become the trade's quantity and are priced as the recomputation prices them; all of it or, where a
// figure does not fit, none.
void store_yards(double yards, slab_records r) {
    Estimate& e = r.estimate;
    common::undo_on_failure undo(e.slab_concrete_yards, e.slab_concrete_cost, e.slab_labor_cost,
                                 r.sums.slab_added_yards);
    r.sums.slab_added_yards = store_single(yards);
    e.slab_concrete_yards = r.sums.slab_added_yards;
    price_slab(e, r.costs);
}

slab_display display(const Estimate& e, const char* yards_pattern) {
    return {common::format_pattern(e.slab_concrete_yards, QString::fromLatin1(yards_pattern)),
            common::format_pattern(e.slab_concrete_cost, QStringLiteral("$#,###,###")),
            common::format_pattern(e.slab_labor_cost, QStringLiteral("$#,###,###"))};
}
} // namespace

slab_display slab_calculate(const slab_entry& in, slab_records r) {
    Estimate& e = r.estimate;
    const double yards = read_rectangle(in, e);
    store_unit_cost(r.costs, &Costs::cost2_concrete_per_yard, leading_number(in.concrete_price));
    store_unit_cost(r.costs, &Costs::cost2_concrete_labor_per_yard, leading_number(in.labor_price));
    e.slab_included = 1;
    store_yards(yards, r);
    return display(e, "#,###,###.00");
}

slab_display slab_add_to(const slab_entry& in, slab_records r) {
    Estimate& e = r.estimate;
    e.slab_included = 1;
    const double piece = read_rectangle(in, e);
    store_yards(double(r.sums.slab_added_yards) + piece, r);
    return display(e, "#,###,###");
}

void slab_clear(slab_records r) {
    r.sums.slab_added_yards = 0;
}

} // namespace trellan
