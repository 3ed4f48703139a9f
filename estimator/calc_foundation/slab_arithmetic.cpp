/*
 * Prices a slab on grade built up from rectangles. Each rectangle gives its mesh area (length ×
 * width, in square feet) and its concrete yards (feet × feet × inches). "&Calculate" stores all
 * three typed prices and restarts both running sums from this rectangle. "&Add to" stores only the
 * mesh price, adds to both sums, and prices the totals.
 */
#include "estimator/calc_foundation/slab_arithmetic.h"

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

struct rectangle {
    double length, width, depth;
};

rectangle read_rectangle(const slab_entry& in) {
    return {leading_number(in.length), leading_number(in.width), leading_number(in.depth)};
}

// Feet by feet by inches, in cubic yards.
double cubic_yards(const rectangle& p) {
    // Example: 20 ft by 10 ft by 4 in gives 800 / 12 / 27 ≈ 2.47 yards.
    return p.length * p.width * p.depth / 12 / 27;
}

slab_display display(const house_estimate& e) {
    return {format_pattern(e.slab_concrete_yards, QStringLiteral("#,###,###")),
            format_pattern(e.slab_mesh_sqft, QStringLiteral("#,###,###")),
            format_pattern(e.slab_concrete_cost, QStringLiteral("$#,###,###")),
            format_pattern(e.slab_mesh_cost, QStringLiteral("$#,###,###")),
            format_pattern(e.slab_labor_cost, QStringLiteral("$#,###,###"))};
}
} // namespace

slab_display slab_calculate(const slab_entry& in, slab_records r) {
    house_estimate& e = r.estimate;
    e.slab_included = 1;
    const rectangle p = read_rectangle(in);
    store_unit_cost(r.costs, &Costs::cost_concrete_slab_per_yard, leading_number(in.concrete_price));
    store_unit_cost(r.costs, &Costs::cost_concrete_slab_labor_per_yard, leading_number(in.labor_price));
    store_unit_cost(r.costs, &Costs::cost_wire_mesh_slab_per_sqft, leading_number(in.mesh_price));
    // Rounded to single before pricing, like the yards.
    e.slab_mesh_sqft = store_single(p.length * p.width);
    e.slab_concrete_yards = store_single(cubic_yards(p));
    price_slab(e, r.costs);
    // The sums restart at this rectangle after pricing, so a later Add to counts it once.
    r.sums.added_yards = e.slab_concrete_yards;
    r.sums.added_mesh_sqft = e.slab_mesh_sqft;
    return display(e);
}

slab_display slab_add_to(const slab_entry& in, slab_records r) {
    house_estimate& e = r.estimate;
    e.slab_included = 1;
    const rectangle p = read_rectangle(in);
    // Concrete and labour are priced from the table as it stands, whatever their boxes hold.
    store_unit_cost(r.costs, &Costs::cost_wire_mesh_slab_per_sqft, leading_number(in.mesh_price));
    // Holds this rectangle's area only long enough to be added below, and is then replaced by the
    // sum.
    e.slab_mesh_sqft = store_single(p.length * p.width);
    // The yards are added unrounded, while the mesh area was rounded first. For example, 2.47 plus
    // a 10×10×4 rectangle (≈1.23) gives ≈3.70.
    r.sums.added_yards = store_single(r.sums.added_yards + cubic_yards(p));
    r.sums.added_mesh_sqft = store_single(double(r.sums.added_mesh_sqft) + e.slab_mesh_sqft);
    e.slab_concrete_yards = r.sums.added_yards;
    e.slab_mesh_sqft = r.sums.added_mesh_sqft;
    // The totals are priced, so the costs shown cover every rectangle added since the last
    // Calculate or Clear.
    price_slab(e, r.costs);
    return display(e);
}

// Only the sums are zeroed. The estimate's slab figures remain.
void slab_clear(slab_records r) {
    r.sums.added_mesh_sqft = 0;
    r.sums.added_yards = 0;
}

} // namespace estimator
