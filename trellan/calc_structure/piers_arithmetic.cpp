/*
 * Works out a pier job's concrete for one of three options and writes quantity, cost and labour
 * into the shared estimate. fields_of maps each option to its three estimate members, so one code
 * path serves all options. piers_calculate reads the boxes, stores the count and include flag,
 * then stores the figures under undo_on_failure and zeroes the other two options' money. The price
 * boxes get their figures from pier_concrete_price and pier_labor_price.
 */
#include "trellan/calc_structure/piers_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/undo_on_failure.h"

namespace trellan {

namespace {
using Estimate = deck_estimate;
using Costs = deck_unit_costs;
using common::leading_number;
using common::store_single;

// Where each option keeps its figures.
struct option_fields {
    // A member pointer into deck_estimate, so e.*quantity reads or writes that option's figure.
    float Estimate::*quantity;
    float Estimate::*cost;
    float Estimate::*labor;
};

// The option's integer value picks the row, so the rows must stay in the order of pier_option's
// values.
const option_fields& fields_of(pier_option option) {
    static const option_fields options[] = {
        {&Estimate::pier_form_half_sacks, &Estimate::pier_form_half_sack_cost, &Estimate::pier_form_half_sack_labor},
        {&Estimate::pier_form_two_thirds_sacks, &Estimate::pier_form_two_thirds_sack_cost,
         &Estimate::pier_form_two_thirds_sack_labor},
        {&Estimate::pier_form_yards, &Estimate::pier_form_yards_cost, &Estimate::pier_form_yards_labor}};
    return options[int(option)];
}

// The concrete of one pier in the option's measure. 0.8 stands in for a quarter of pi, giving the volume in cubic
// inches; the sacks are counted at 0.5 and 0.33 a cubic foot as the trade reckons them, not rounded up.
double one_pier(pier_option option, double diameter, double depth) {
    // For example, a 12 inch pier 36 inches deep gives 12·12·36·0.8/1728 = 2.4 cubic feet. That is
    // 1.2 half sacks, 0.792 two-thirds sacks or about 0.089 yards.
    const double cubic_feet = diameter * diameter * depth * 0.8 / 1728;
    switch (option) {
    case pier_option::two_thirds_sacks:
        return cubic_feet * 0.33;
    case pier_option::yards:
        return cubic_feet / 27;
    // Half sacks break out to the shared return below, as would any value outside these cases.
    case pier_option::half_sacks:
        break;
    }
    return cubic_feet * 0.5;
}

constexpr pier_option all_options[] = {pier_option::half_sacks, pier_option::two_thirds_sacks, pier_option::yards};

// Only cost and labour are zeroed. The other options' quantities keep whatever they last held.
void zero_others(pier_option chosen, Estimate& e) {
    for (pier_option other : all_options)
        if (other != chosen) e.*fields_of(other).cost = e.*fields_of(other).labor = 0;
}
} // namespace

piers_display piers_calculate(pier_option option, const piers_entry& in, pier_records r) {
    Estimate& e = r.estimate;
    const double diameter = leading_number(in.diameter);
    const double depth = leading_number(in.depth);
    // The count and the include flag are stored before the undo guard, so a failure further on
    // leaves them changed.
    e.pier_form_pier_count = store_single(leading_number(in.count));
    e.pier_form_included = 1;

    // All six cost and labour fields are kept, because zero_others writes the options that were
    // not chosen too.
    common::undo_on_failure undo;
    for (pier_option o : all_options) {
        undo.keep(e.*fields_of(o).cost);
        undo.keep(e.*fields_of(o).labor);
    }
    const option_fields& f = fields_of(option);
    undo.keep(e.*f.quantity);
    // The per-pier figure is first cut to single precision, then multiplied by the stored count
    // and cut again. For example, 1.2 sacks times 10 piers gives 12.
    e.*f.quantity = store_single(double(store_single(one_pier(option, diameter, depth))) * e.pier_form_pier_count);
    price_pier_option(e, r.costs, option);
    // Zeroing runs after pricing, so the chosen option's cost and labour are not touched by it.
    zero_others(option, e);

    piers_display d;
    // Yards show two decimals and sacks show whole numbers. Only one of the two boxes gets new
    // text, and the other keeps what it had.
    if (option == pier_option::yards)
        d.yards = common::format_pattern(e.*f.quantity, QStringLiteral("#,###,#0.00"));
    else
        d.sacks = common::format_pattern(e.*f.quantity, QStringLiteral("#,###,###"));
    d.cost = common::format_pattern(e.*f.cost, QStringLiteral("$#,###,###"));
    d.labor_cost = common::format_pattern(e.*f.labor, QStringLiteral("$#,###,###"));
    return d;
}

void piers_option_chosen(pier_option option, deck_estimate& e) {
    zero_others(option, e);
}

// The count and the include flag are left as they are; the listed quantities and the two other
// fields are reset as well.
void piers_clear(deck_estimate& e) {
    for (pier_option o : all_options) {
        const option_fields& f = fields_of(o);
        e.*f.quantity = e.*f.cost = e.*f.labor = 0;
    }
    e.pier_form_half_sack_listed_qty = e.pier_form_two_thirds_sack_listed_qty = e.pier_form_yards_listed_qty = 0;
    e.pier_form_half_sack_unused_b = e.pier_form_two_thirds_sack_unused_b = 0;
}

// Half sacks, and any value outside the cases, price at the half-sack rate.
unit_cost pier_concrete_price(pier_option option) {
    switch (option) {
    case pier_option::two_thirds_sacks:
        return &Costs::cost2_two_thirds_sack_each;
    case pier_option::yards:
        return &Costs::cost2_concrete_per_yard;
    case pier_option::half_sacks:
        break;
    }
    return &Costs::cost2_half_sack_each;
}

unit_cost pier_labor_price(pier_option option) {
    return option == pier_option::yards ? unit_cost(&Costs::cost2_concrete_labor_per_yard)
                                        : unit_cost(&Costs::cost2_pier_labor_each);
}

} // namespace trellan
