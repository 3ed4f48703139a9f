/*
 * Holds the arithmetic shared by the trench and basement windows. Each window's excavation_trade
 * names the house_estimate fields it fills, the unit costs it stores, its pricing function, its
 * dig rule and its refusal texts. Calculate and add_to read the typed boxes, store the machine and
 * labour prices, refuse a zero bucket, dig the soil into the trade's yards field, then turn those
 * yards into machine hours and price them. Calculate sets the running sum to this run, while
 * add_to adds to it and writes the sum back as the estimate's yards. Each trade is a
 * function-local static built on first use.
 */
#include "estimator/calc_foundation/excavation_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/model/pricing.h"

namespace estimator {

using common::format_pattern;
using common::store_single;

namespace {
using Estimate = house_estimate;
using Costs = house_unit_costs;
using common::leading_number;

// Feet by inches by inches, in cubic yards.
void dig_trench(float& yards, const excavation_dimensions& d) {
    // Example: a run 100 feet long, 12 inches wide and 24 inches deep gives 24 × (12 × 100 / 12) /
    // 12 / 27 = 200 / 27, about 7.41 yards.
    yards = store_single(d.depth * (d.width * d.length / 12) / 12 / 27);
}

// Feet by feet by feet, less the slope's share of it; a negative slope digs nothing new.
void dig_pit(float& yards, const excavation_dimensions& d) {
    // On a negative slope the yards field keeps whatever it held, and the callers then use that
    // value as this pit's yards.
    if (d.slope < 0) return;
    yards = store_single(d.depth * (d.width * d.length) / 27);
    // Example: 40 by 30 by 9 feet is 10800 / 27 = 400 yards, and a slope of 10 leaves 400 × 0.9 =
    // 360.
    if (d.slope > 0) yards = store_single(yards * (1 - d.slope / 100));
}

// One run's typed numbers: the dimensions, the bucket in cubic feet and the cycle in seconds.
struct run {
    excavation_dimensions dimensions;
    double bucket, cycle;
};

// The slope is read for both trades, but only the pit's dig rule uses it.
run read_run(const excavation_entry& in) {
    return {{leading_number(in.length), leading_number(in.width), leading_number(in.depth), leading_number(in.slope)},
            leading_number(in.bucket),
            leading_number(in.cycle)};
}

// Both callers run this before the bucket check, so a refused entry still keeps its typed prices.
void store_prices(const excavation_trade& t, const excavation_entry& in, house_unit_costs& c) {
    store_unit_cost(c, t.machine_price, leading_number(in.machine_price));
    store_unit_cost(c, t.labor_price, leading_number(in.labor_price));
}

// Bucket loads of the stored yards, each taking the cycle time, in hours; then the machine and the labour.
void excavate(const excavation_trade& t, const run& p, excavation_records r) {
    Estimate& e = r.estimate;
    const float cubic_feet = store_single(e.*t.soil_yards * 27.0);
    e.*t.hours = store_single(p.cycle * (cubic_feet / p.bucket) / 3600);
    t.price(e, r.costs);
}

excavation_display display(const excavation_trade& t, const Estimate& e) {
    return {format_pattern(e.*t.soil_yards, QStringLiteral("#,###,###")),
            format_pattern(e.*t.hours, QStringLiteral("#,###,###.00 hrs.")),
            format_pattern(e.*t.machine_cost, QStringLiteral("$#,###,###")),
            format_pattern(e.*t.labor_cost, QStringLiteral("$#,###,###")),
            {}};
}

// Only the refusal is filled in, so every output box keeps its text, and the refusal names the
// bucket box (Text5).
excavation_display refused(const QString& message) {
    excavation_display d;
    d.refused = common::refusal{message, excavation_names::bucket_box};
    return d;
}

// Rebuilds the window's own records over the base excavation_sums, so one records type serves both
// windows.
template <class Sums> excavation_records excavation_records_of() {
    const records_with_sums<Sums> r = program_records_with<Sums>();
    return {r.estimate, r.costs, r.sums};
}

} // namespace

const excavation_trade& trench_trade() {
    static const excavation_trade t{
        .included = &Estimate::trench_included,
        .soil_yards = &Estimate::trench_soil_yards,
        .hours = &Estimate::trench_excavation_hours,
        .machine_cost = &Estimate::trench_excavation_cost,
        .labor_cost = &Estimate::trench_labor_cost,
        .records = excavation_records_of<trench_sums>,
        .machine_price = &Costs::cost_trench_tractor_per_hour,
        .labor_price = &Costs::cost_trench_labor_per_hour,
        .price = price_trench,
        .dig = dig_trench,
        .calculate_bucket_message = QStringLiteral("Must input a value for the bucket size."),
        .add_to_bucket_message = QStringLiteral("Must input a value for the bucket size."),
    };
    return t;
}

const excavation_trade& basement_trade() {
    static const excavation_trade t{
        .included = &Estimate::basement_included,
        .soil_yards = &Estimate::basement_soil_yards,
        .hours = &Estimate::basement_excavation_hours,
        .machine_cost = &Estimate::basement_excavation_cost,
        .labor_cost = &Estimate::basement_labor_cost,
        .records = excavation_records_of<basement_sums>,
        .machine_price = &Costs::cost_basement_tractor_per_hour,
        .labor_price = &Costs::cost_basement_labor_per_hour,
        .price = price_basement,
        .dig = dig_pit,
        .calculate_bucket_message = QStringLiteral("Must input a valve for the bucket size."),
        .add_to_bucket_message = QStringLiteral("Must input a value for the bucket size."),
    };
    return t;
}

// The included flag is set and the prices are stored even when the bucket then refuses the run.
excavation_display excavation_calculate(const excavation_trade& t, const excavation_entry& in, excavation_records r) {
    Estimate& e = r.estimate;
    e.*t.included = 1;
    const run p = read_run(in);
    store_prices(t, in, r.costs);
    // The check comes before excavate, which divides the cubic feet by the bucket.
    if (p.bucket == 0) return refused(t.calculate_bucket_message);
    t.dig(e.*t.soil_yards, p.dimensions);
    r.sums.added_yards = e.*t.soil_yards;
    excavate(t, p, r);
    return display(t, e);
}

// Example: a sum of 7.41 plus a new run of 7.41 stores 14.81 yards, and the hours and costs are
// then worked over the whole sum.
excavation_display excavation_add_to(const excavation_trade& t, const excavation_entry& in, excavation_records r) {
    Estimate& e = r.estimate;
    e.*t.included = 1;
    const run p = read_run(in);
    store_prices(t, in, r.costs);
    if (p.bucket == 0) return refused(t.add_to_bucket_message);
    t.dig(e.*t.soil_yards, p.dimensions);
    r.sums.added_yards = store_single(double(r.sums.added_yards) + e.*t.soil_yards);
    e.*t.soil_yards = r.sums.added_yards;
    excavate(t, p, r);
    return display(t, e);
}

// Only the running sum is reset; the estimate's yards, hours and costs stay as they were.
void excavation_clear(excavation_records r) {
    r.sums.added_yards = 0;
}

} // namespace estimator
