/*
 * Turns the plumbing window's entry into ABS pipe feet by size, copper feet and fixture prices,
 * all kept in the house estimate. plumbing_read must run first: it marks plumbing included, stores
 * the five fixture counts in the estimate and the vent length in the window's sums, and returns
 * the other boxes as numbers. plumbing_compute then refuses a zero vent length, zeroes the pipe
 * feet, adds each run to the field for its size, derives the copper feet and prices each fixture.
 * It leaves the totals to price_plumbing. The fixtures table and abs_feet reach the estimate and
 * cost fields through member pointers.
 */
#include "estimator/calc_services/plumbing_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/run_time_error.h"
#include "estimator/model/pricing.h"

namespace estimator {

using common::format_pattern;
using common::store_single;

namespace {
using Estimate = house_estimate;
using Costs = house_unit_costs;
using common::leading_number;

// Maps a size code to its feet field: 15 (1.5"), 2 and 3 each have a field, and any other value, 4
// included, lands on the 4" field.
float Estimate::*abs_feet(int inches) {
    switch (inches) {
    case 15:
        return &Estimate::plumbing_abs_1_5_feet;
    case 2:
        return &Estimate::plumbing_abs_2_feet;
    case 3:
        return &Estimate::plumbing_abs_3_feet;
    default:
        break;
    }
    return &Estimate::plumbing_abs_4_feet;
}

// No size chosen (the toilets before the window was first shown): the run goes nowhere.
void add_feet(Estimate& e, int inches, double feet) {
    if (inches == 0) return;
    // The field is looked up twice, once to read and once to write. For example, 2 kitchen sinks
    // at 8 feet with size 2 add 16 to the 2" feet.
    e.*abs_feet(inches) = store_single(e.*abs_feet(inches) + feet);
}

// One row per fixture kind: where its count, material and labor sit in the estimate, and its unit
// price and unit labor in the costs.
struct fixture {
    float Estimate::*count;
    float Estimate::*material;
    float Estimate::*labor;
    float Costs::*price;
    float Costs::*labor_price;
};
const fixture fixtures[] = {
    {&Estimate::plumbing_kitchen_sinks, &Estimate::plumbing_kitchen_sink_material,
     &Estimate::plumbing_kitchen_sink_labor, &Costs::plumcost_kitchen_sink_each,
     &Costs::plumcost_kitchen_sink_labor_each},
    {&Estimate::plumbing_bathroom_sinks, &Estimate::plumbing_bathroom_sink_material,
     &Estimate::plumbing_bathroom_sink_labor, &Costs::plumcost_bathroom_sink_each,
     &Costs::plumcost_bathroom_sink_labor_each},
    {&Estimate::plumbing_showers, &Estimate::plumbing_shower_material, &Estimate::plumbing_shower_labor,
     &Costs::plumcost_shower_stall_each, &Costs::plumcost_shower_stall_labor_each},
    {&Estimate::plumbing_bathtubs, &Estimate::plumbing_bathtub_material, &Estimate::plumbing_bathtub_labor,
     &Costs::plumcost_bathtub_each, &Costs::plumcost_bathtub_labor_each},
    {&Estimate::plumbing_toilets, &Estimate::plumbing_toilet_material, &Estimate::plumbing_toilet_labor,
     &Costs::plumcost_toilet_each, &Costs::plumcost_toilet_labor_each},
};
} // namespace

// Only the sums are set here; the window puts the matching "10" in its box from
// plumbing_default_vent_length.
void plumbing_load(plumbing_records r) {
    r.sums.plumbing_avg_vent_length_feet = 10;
}

QString plumbing_default_vent_length() {
    return QStringLiteral("10");
}

plumbing_reading plumbing_read(const plumbing_entry& in, plumbing_records r) {
    Estimate& e = r.estimate;
    // The flag and the five counts are written before the vent length is checked, so a raise below
    // leaves them stored.
    e.plumbing_included = 1;
    e.plumbing_kitchen_sinks = store_single(leading_number(in.kitchen_sinks));
    e.plumbing_bathroom_sinks = store_single(leading_number(in.bathroom_sinks));
    e.plumbing_showers = store_single(leading_number(in.showers));
    e.plumbing_bathtubs = store_single(leading_number(in.bathtubs));
    e.plumbing_toilets = store_single(leading_number(in.toilets));
    plumbing_reading n{};
    n.vents_1_5 = leading_number(in.vents_1_5);
    n.vents_2 = leading_number(in.vents_2);
    n.vents_3 = leading_number(in.vents_3);
    n.vents_4 = leading_number(in.vents_4);
    // The one box read strictly: an empty box or words are not a length.
    const std::optional<double> vent_length = common::strict_number(in.vent_length);
    if (!vent_length) common::raise(common::errors::type_mismatch);
    // plumbing_compute reads the vent length back from the sums, not from the returned reading, so
    // read must come before compute.
    r.sums.plumbing_avg_vent_length_feet = store_single(*vent_length);
    n.main_line = leading_number(in.main_line);
    n.second_line = leading_number(in.second_line);
    n.copper_per_fixture = leading_number(in.copper_per_fixture);
    n.kitchen_sink_feet = leading_number(in.kitchen_sink_feet);
    n.bathroom_sink_feet = leading_number(in.bathroom_sink_feet);
    n.bathtub_feet = leading_number(in.bathtub_feet);
    n.toilet_feet = leading_number(in.toilet_feet);
    n.copper_main = leading_number(in.copper_main);
    // A fresh window has no shower run typed: it reads as 0 like the other boxes.
    n.shower_feet = leading_number(in.shower_feet);
    return n;
}

plumbing_display plumbing_compute(const plumbing_entry& in, const plumbing_reading& n, plumbing_records r) {
    Estimate& e = r.estimate;
    const double vent = r.sums.plumbing_avg_vent_length_feet;
    // The refusal comes before any field is zeroed, so the previous feet stay in the estimate.
    if (vent == 0) return {.refused = common::refusal{QStringLiteral("Incomplete information.")}};
    // Every Calculate starts the pipe totals from zero, because add_feet only adds.
    for (float Estimate::*f :
         {&Estimate::plumbing_abs_1_5_feet, &Estimate::plumbing_abs_2_feet, &Estimate::plumbing_abs_3_feet,
          &Estimate::plumbing_abs_4_feet, &Estimate::plumbing_copper_feet})
        e.*f = 0;
    add_feet(e, in.kitchen_sink_size, e.plumbing_kitchen_sinks * n.kitchen_sink_feet);
    add_feet(e, in.bathroom_sink_size, e.plumbing_bathroom_sinks * n.bathroom_sink_feet);
    add_feet(e, in.shower_size, e.plumbing_showers * n.shower_feet);
    add_feet(e, in.bathtub_size, e.plumbing_bathtubs * n.bathtub_feet);
    add_feet(e, in.toilet_size, e.plumbing_toilets * n.toilet_feet);
    // Vents have fixed sizes. With a vent length of 10 and three 2" vents, 30 feet go to the 2"
    // field.
    add_feet(e, 15, vent * n.vents_1_5);
    add_feet(e, 2, vent * n.vents_2);
    add_feet(e, 3, vent * n.vents_3);
    add_feet(e, 4, vent * n.vents_4);
    // The main and second lines are added as typed, not multiplied by any count.
    add_feet(e, in.main_line_size, n.main_line);
    add_feet(e, in.second_line_size, n.second_line);
    // The sum is taken in double before it is stored.
    const float fixture_count = store_single(double(e.plumbing_kitchen_sinks) + e.plumbing_bathroom_sinks +
                                             e.plumbing_showers + e.plumbing_bathtubs + e.plumbing_toilets);
    // For example, 5 fixtures at 6 feet each plus a 20-foot main line gives 30 + 40 = 70 copper
    // feet, since the main copper line counts twice.
    e.plumbing_copper_feet = store_single(fixture_count * n.copper_per_fixture + 2 * n.copper_main);
    // Material and labor are the count times the unit price and unit labor from the costs.
    for (const fixture& f : fixtures) {
        e.*f.material = store_single(double(e.*f.count) * (r.costs.*f.price));
        e.*f.labor = store_single(double(e.*f.count) * (r.costs.*f.labor_price));
    }
    // The pipe by size and the two totals, as the recomputation has them.
    price_plumbing(e, r.costs);
    auto feet = [](float v) { return format_pattern(v, QStringLiteral("#,###,###")); };
    return {feet(e.plumbing_abs_1_5_feet),
            feet(e.plumbing_abs_2_feet),
            feet(e.plumbing_abs_3_feet),
            feet(e.plumbing_abs_4_feet),
            feet(e.plumbing_copper_feet),
            format_pattern(e.plumbing_cost, QStringLiteral("$#,###,###")),
            format_pattern(e.plumbing_labor, QStringLiteral("$#,###,###"))};
}

} // namespace estimator
