/*
 * Works out a wall's stucco cubic yards and wire mesh square feet, writes them into the shared
 * estimate and prices them, keeping a running sum of both over walls. Calculate stores all three
 * typed prices and restarts the sums from this wall. Add to stores only the mesh price, adds the
 * wall to the sums and prices the totals. Each run guards the five results and the sums with an
 * undo made before any of them is written.
 */
#include "estimator/calc_finish/stucco_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/calc_roof/roof_geometry.h"
#include "estimator/model/pricing.h"
#include "estimator/model/unit_cost.h"

namespace estimator {

using common::format_pattern;
using common::store_single;

namespace {
using Estimate = house_estimate;
using Costs = house_unit_costs;
using common::leading_number;

struct stucco_wall {
    double length, height, thickness;
};

stucco_wall read_wall(const stucco_entry& in) {
    return {leading_number(in.length), leading_number(in.height), leading_number(in.thickness)};
}

double mesh_sqft(const stucco_wall& w) {
    return common::check_double(w.height * w.length);
}

// Inches of thickness over the wall's square feet, in cubic yards.
double wall_yards(const stucco_wall& w) {
    // Example: 40 ft by 8 ft at 1 inch thick is 320 × 1 / 12 = 26.7 cubic feet, and / 27 = 0.99
    // yards.
    return w.thickness * (w.height * w.length) / 12 / 27;
}

stucco_display stucco_shown(const Estimate& e) {
    return {format_pattern(e.stucco_yards, QStringLiteral("#,###,###")),
            format_pattern(e.stucco_mesh_sqft, QStringLiteral("#,###,###")),
            format_pattern(e.stucco_stucco_cost, QStringLiteral("$#,###,###")),
            format_pattern(e.stucco_mesh_cost, QStringLiteral("$#,###,###")),
            format_pattern(e.stucco_labor_cost, QStringLiteral("$#,###,###"))};
}
} // namespace

stucco_display stucco_calculate(const stucco_entry& in, stucco_records r) {
    Estimate& e = r.estimate;
    e.stucco_included = 1;
    const stucco_wall w = read_wall(in);
    store_unit_cost(r.costs, &Costs::cost_stucco_per_yard, leading_number(in.stucco_price));
    store_unit_cost(r.costs, &Costs::cost_stucco_labor_per_yard, leading_number(in.labor_price));
    store_unit_cost(r.costs, &Costs::cost_wire_mesh_stucco_per_sqft, leading_number(in.mesh_price));
    const undo_on_failure undo(e.stucco_mesh_sqft, e.stucco_yards, e.stucco_mesh_cost, e.stucco_stucco_cost,
                               e.stucco_labor_cost, r.sums);
    e.stucco_mesh_sqft = mesh_sqft(w);
    e.stucco_yards = store_single(wall_yards(w));
    price_stucco(e, r.costs);
    // The sums restart from this wall alone, so a later Add to builds on it.
    r.sums = {e.stucco_yards, e.stucco_mesh_sqft};
    return stucco_shown(e);
}

stucco_display stucco_add_to(const stucco_entry& in, stucco_records r) {
    Estimate& e = r.estimate;
    e.stucco_included = 1;
    const stucco_wall w = read_wall(in);
    store_unit_cost(r.costs, &Costs::cost_wire_mesh_stucco_per_sqft, leading_number(in.mesh_price));
    const undo_on_failure undo(e.stucco_mesh_sqft, e.stucco_yards, e.stucco_mesh_cost, e.stucco_stucco_cost,
                               e.stucco_labor_cost, r.sums);
    e.stucco_mesh_sqft = mesh_sqft(w);
    // The wall's own yards go straight into the sum; only the summed yards and mesh reach the
    // estimate before pricing.
    r.sums.stucco_yards_sum = store_single(r.sums.stucco_yards_sum + wall_yards(w));
    r.sums.stucco_mesh_sqft_sum = common::check_double(r.sums.stucco_mesh_sqft_sum + e.stucco_mesh_sqft);
    e.stucco_yards = r.sums.stucco_yards_sum;
    e.stucco_mesh_sqft = r.sums.stucco_mesh_sqft_sum;
    price_stucco(e, r.costs);
    return stucco_shown(e);
}

void stucco_clear(stucco_records r) {
    // The estimate keeps its last stucco quantities and costs.
    r.sums = {};
}

} // namespace estimator
