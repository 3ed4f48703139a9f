/*
 * Holds the arithmetic shared by the footing and stem wall windows. Each foundation_trade names
 * the house_estimate fields it fills, its three unit costs, its pricing functions, its format
 * patterns and three flags on how it handles its sums and prices. Calculate prices this run alone
 * and sets the sums to its yards and horizontal feet. Add_to adds the run to both sums, writes the
 * sums into the estimate and prices them. Clear and exit reset the sums in their own ways.
 */
#include "estimator/calc_foundation/foundation_arithmetic.h"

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

struct run {
    double length, width, depth, bars, spacing, overlap;
};

run read_run(const foundation_entry& in) {
    return {leading_number(in.length), leading_number(in.width),   leading_number(in.depth),
            leading_number(in.bars),   leading_number(in.spacing), leading_number(in.overlap)};
}

// Feet by inches by inches, worked from left to right, in cubic yards.
double cubic_yards(const run& p) {
    return p.length * p.width / 12 * p.depth / 12 / 27;
}

// The vertical and horizontal lines are filled only when their figures are above zero; otherwise
// those boxes keep their text. Example: 50 bars 30 inches long shows as "50 bars 30 inches long".
foundation_display display(const foundation_trade& t, const Estimate& e, const foundation_patterns& patterns) {
    foundation_display d;
    if (e.*t.vertical_bars > 0)
        d.vertical = format_pattern(e.*t.vertical_bars, QStringLiteral("#,###,###")) + QStringLiteral(" bars ") +
                     format_pattern(e.*t.vertical_bar_length, QStringLiteral("#,###,###")) +
                     QStringLiteral(" inches long");
    if (e.*t.horizontal_feet > 0)
        d.horizontal =
            format_pattern(e.*t.horizontal_feet, QString::fromLatin1(patterns.feet)) + QStringLiteral(" feet");
    d.rebar_cost = format_pattern(e.*t.rebar_cost, QString::fromLatin1(patterns.rebar_cost));
    d.concrete_cost = format_pattern(e.*t.concrete_cost, QString::fromLatin1(patterns.cost));
    d.yards = format_pattern(e.*t.concrete_yards, QStringLiteral("#,###,###.00"));
    d.labor_cost = format_pattern(e.*t.labor_cost, QString::fromLatin1(patterns.cost));
    return d;
}

// Rebuilds the window's own records over the base sums type, so both trades share one records
// type.
template <class Sums> foundation_records foundation_records_of() {
    const records_with_sums<Sums> r = program_records_with<Sums>();
    return {r.estimate, r.costs, r.sums};
}

} // namespace

const foundation_trade& footing_trade() {
    static const foundation_trade t{
        .included = &Estimate::footing_included,
        .concrete_yards = &Estimate::footing_concrete_yards,
        .concrete_cost = &Estimate::footing_concrete_cost,
        .labor_cost = &Estimate::footing_labor_cost,
        .horizontal_feet = &Estimate::footing_horizontal_feet,
        .vertical_bars = &Estimate::footing_vertical_bars,
        .vertical_bar_length = &Estimate::footing_vertical_bar_length,
        .rebar_cost = &Estimate::footing_rebar_cost,
        .records = foundation_records_of<footing_sums>,
        .rebar_price = &Costs::cost_rebar_footing_per_foot,
        .concrete_price = &Costs::cost_concrete_footings_per_yard,
        .labor_price = &Costs::cost_concrete_footings_labor_per_yard,
        .price_rebar = price_footing_rebar,
        .price_concrete = price_footing_concrete,
        .calculate_zeroes_sums_first = false,
        .add_to_stores_rebar_price = false,
        .exit_stores_prices_and_zeroes_sums = true,
        .calculate_patterns = {"#,###,###", "$#,###,###,###", "$#,###,###"},
        .add_to_patterns = {"#,###,###.##", "$#,###,###.##", "$#,###,###.##"},
    };
    return t;
}

const foundation_trade& stemwall_trade() {
    static const foundation_trade t{
        .included = &Estimate::stemwall_included,
        .concrete_yards = &Estimate::stemwall_concrete_yards,
        .concrete_cost = &Estimate::stemwall_concrete_cost,
        .labor_cost = &Estimate::stemwall_labor_cost,
        .horizontal_feet = &Estimate::stemwall_horizontal_feet,
        .vertical_bars = &Estimate::stemwall_vertical_bars,
        .vertical_bar_length = &Estimate::stemwall_vertical_bar_length,
        .rebar_cost = &Estimate::stemwall_rebar_cost,
        .records = foundation_records_of<stemwall_sums>,
        .rebar_price = &Costs::cost_rebar_stemwall_per_foot,
        .concrete_price = &Costs::cost_concrete_stemwall_per_yard,
        .labor_price = &Costs::cost_concrete_stemwall_labor_per_yard,
        .price_rebar = price_stemwall_rebar,
        .price_concrete = price_stemwall_concrete,
        .calculate_zeroes_sums_first = true,
        .add_to_stores_rebar_price = true,
        .exit_stores_prices_and_zeroes_sums = false,
        .calculate_patterns = {"#,###,###", "$#,###,###,##", "$#,###,###"},
        .add_to_patterns = {"#,###,###", "$#,###,###,##", "$#,###,###"},
    };
    return t;
}

// With no horizontal bars, every rebar field keeps its earlier value, and the horizontal sum is
// then set from that kept value.
foundation_display foundation_calculate(const foundation_trade& t, const foundation_entry& in, foundation_records r) {
    Estimate& e = r.estimate;
    Costs& c = r.costs;
    e.*t.included = 1;
    if (t.calculate_zeroes_sums_first) {
        r.sums.added_yards = 0;
        r.sums.added_horizontal_feet = 0;
    }
    const run p = read_run(in);
    // The stored rebar price is also the one used to price this run's rebar further down.
    const double rebar_price = store_unit_cost(c, t.rebar_price, leading_number(in.rebar_price));
    store_unit_cost(c, t.concrete_price, leading_number(in.concrete_price));
    store_unit_cost(c, t.labor_price, leading_number(in.labor_price));

    if (p.bars != 0) {
        e.*t.horizontal_feet = store_single(p.length * p.bars);
        // Example: 100 feet at 24 inch spacing gives 100 × 12 / 24 = 50 vertical bars; a zero
        // spacing keeps the earlier count.
        if (p.spacing != 0) e.*t.vertical_bars = store_single(p.length * 12 / p.spacing);
        e.*t.vertical_bar_length = store_single(p.overlap + p.depth);
        // The bar feet are held in the cost field before they are priced, so they are rounded once on the way.
        e.*t.rebar_cost = store_single(rebar_feet(e.*t.vertical_bar_length, e.*t.vertical_bars, e.*t.horizontal_feet));
        e.*t.rebar_cost = store_single(e.*t.rebar_cost * rebar_price);
    }
    // The concrete is priced from the yards only after they have been stored in the estimate.
    e.*t.concrete_yards = store_single(cubic_yards(p));
    t.price_concrete(e, c);
    r.sums.added_yards = e.*t.concrete_yards;
    r.sums.added_horizontal_feet = e.*t.horizontal_feet;
    return display(t, e, t.calculate_patterns);
}

// The concrete and labour prices are always stored, while the rebar price is stored only where the
// trade's flag allows it.
foundation_display foundation_add_to(const foundation_trade& t, const foundation_entry& in, foundation_records r) {
    Estimate& e = r.estimate;
    Costs& c = r.costs;
    e.*t.included = 1;
    const run p = read_run(in);
    const double rebar_price = leading_number(in.rebar_price);
    if (t.add_to_stores_rebar_price) store_unit_cost(c, t.rebar_price, rebar_price);
    store_unit_cost(c, t.concrete_price, leading_number(in.concrete_price));
    store_unit_cost(c, t.labor_price, leading_number(in.labor_price));

    // Example: a sum of 3.29 plus a run of 3.29 stores 6.58 yards.
    r.sums.added_yards = store_single(r.sums.added_yards + cubic_yards(p));
    e.*t.concrete_yards = r.sums.added_yards;
    if (p.bars != 0) {
        r.sums.added_horizontal_feet = store_single(r.sums.added_horizontal_feet + p.length * p.bars);
        e.*t.horizontal_feet = r.sums.added_horizontal_feet;
        // The bars stand along the summed length of all runs.
        if (p.spacing != 0) e.*t.vertical_bars = store_single(r.sums.added_horizontal_feet / p.bars * 12 / p.spacing);
        e.*t.vertical_bar_length = store_single(p.overlap + p.depth);
        // A copy carries the typed rebar price into price_rebar, so this run is priced with it
        // even when the stored cost is left unchanged.
        Costs priced = c;
        store_unit_cost(priced, t.rebar_price, rebar_price);
        t.price_rebar(e, priced);
    }
    t.price_concrete(e, c);
    return display(t, e, t.add_to_patterns);
}

// Zeroing the estimate's vertical bars and horizontal feet makes the display leave those two lines
// alone until rebar is worked out again.
void foundation_clear(const foundation_trade& t, foundation_records r) {
    r.sums.added_yards = 0;
    r.sums.added_horizontal_feet = 0;
    r.estimate.*t.vertical_bars = 0;
    r.estimate.*t.horizontal_feet = 0;
}

// Only a trade with this flag set zeroes its sums; any other trade keeps them through the exit.
void foundation_exit(const foundation_trade& t, foundation_records r) {
    if (!t.exit_stores_prices_and_zeroes_sums) return;
    r.sums.added_yards = 0;
    r.sums.added_horizontal_feet = 0;
}

} // namespace estimator
