/*
 * Turns the roofing window's typed dimensions and per-square prices into squares, tar paper and
 * dollar figures. Calculate prices one roof; Add to builds a running total over up to six roofs.
 * Each entry point parses the box texts, writes the two prices into the shared unit costs, works
 * out squares from the ridge geometry and hands the dollars to price_roofing. undo_on_failure
 * guards the touched fields. The roof count and square total live in roofing_sums, which Clear and
 * exit zero.
 */
#include "estimator/calc_roof/roofing_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/platform/messages.h"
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
namespace platform = common::platform;

struct roofing_roof {
    double length, width, overhang, pitch;
};

roofing_roof read_roof(const roofing_entry& in) {
    return {leading_number(in.length), leading_number(in.width), leading_number(in.overhang), leading_number(in.pitch)};
}

void store_prices(const roofing_entry& in, Costs& c) {
    store_unit_cost(c, &Costs::cost_roofing_per_square, leading_number(in.roofing_price));
    store_unit_cost(c, &Costs::cost_roofing_labor_per_square, leading_number(in.labor_price));
}

// Squares of 100 square feet over both slopes.
double roof_squares(const roofing_roof& p, bool ridge_along_length) {
    const roof_sides s = ridge_sides(p.length, p.width, ridge_along_length);
    // Rafter inches come from the run across the ridge, the pitch and the overhang; dividing by 12
    // gives feet.
    const double rafter_feet = rafter_inches(s.across, p.pitch, p.overhang) / 12;
    // The 12 and the /12 cancel, leaving two slopes of ridge length × rafter feet: a 40-foot ridge
    // with 15-foot rafters gives 2 × 40 × 15 = 1200 square feet, or 12 squares.
    return (2 * (((12 * s.along) * rafter_feet) / 12)) / 100;
}

roofing_display roofing_shown(const Estimate& e, float roof_count) {
    return {format_pattern(e.roofing_squares, QStringLiteral("#,###,###.00")),
            format_pattern(e.roofing_tar_paper_sqft, QStringLiteral("#,###,###,##")),
            format_pattern(e.roofing_roofing_cost, QStringLiteral("$#,###,###")),
            format_pattern(e.roofing_tar_paper_cost, QStringLiteral("$#,###,###")),
            format_pattern(e.roofing_labor_cost, QStringLiteral("$#,###,###")),
            common::plain_number(roof_count, common::Precision::single)};
}
} // namespace

roofing_display roofing_calculate(const roofing_entry& in, roofing_records r) {
    Estimate& e = r.estimate;
    e.roofing_included = 1;
    const roofing_roof p = read_roof(in);
    store_prices(in, r.costs);
    const undo_on_failure undo(r.sums, e.roofing_squares, e.roofing_roofing_cost, e.roofing_labor_cost,
                               e.roofing_tar_paper_sqft, e.roofing_tar_paper_cost);
    // Calculate replaces the running total with this roof's squares instead of adding to it.
    e.roofing_squares = store_single(roof_squares(p, in.ridge_along_length));
    r.sums.squares = e.roofing_squares;
    price_roofing(e, r.costs);
    // Whatever the count was, Calculate restarts it at 1, so a following Add to makes it 2.
    r.sums.roof_count = 1;
    return roofing_shown(e, r.sums.roof_count);
}

roofing_display roofing_add_to(const roofing_entry& in, roofing_records r) {
    Estimate& e = r.estimate;
    roofing_sums& sums = r.sums;
    e.roofing_included = 1;
    const roofing_roof p = read_roof(in);
    // A failure below takes the roof back out of the count; a refusal leaves it counted.
    const undo_on_failure undo(sums, e.roofing_squares, e.roofing_roofing_cost, e.roofing_labor_cost,
                               e.roofing_tar_paper_sqft, e.roofing_tar_paper_cost);
    // The roof is counted before the check. With six roofs held, a seventh makes 7 and is refused.
    // Every later Add to is refused too, until Calculate sets the count back to 1 or Clear zeroes
    // it.
    sums.roof_count = store_single(double(sums.roof_count) + 1);
    if (sums.roof_count > 6)
        return {.refused = common::refusal{QStringLiteral("No more than six roofs."), nullptr,
                                           platform::Icon::exclamation, QStringLiteral("Roofing")}};
    store_prices(in, r.costs);
    e.roofing_squares = store_single(roof_squares(p, in.ridge_along_length));
    // The running total replaces this roof's squares in the estimate, so pricing covers all roofs:
    // 12 squares held plus an 8-square roof prices 20.
    sums.squares = store_single(double(sums.squares) + e.roofing_squares);
    e.roofing_squares = sums.squares;
    price_roofing(e, r.costs);
    return roofing_shown(e, sums.roof_count);
}

roofing_display roofing_clear(roofing_records r) {
    r.sums = {};
    const QString two = QStringLiteral("  ");
    // Only the two cost boxes get new text, two spaces each; every other field of the display
    // stays unset.
    return {.roofing_cost = two, .labor_cost = two};
}

void roofing_exit(roofing_records r) {
    r.sums = {};
}

} // namespace estimator
