/*
 * Prices the roofing and tar paper of a patio cover for one roof, or for two roofs summed. Each
 * entry point reads the typed feet into the estimate's shared dimensions, works out squares from
 * the roof's slope, and calls price_roofing to fill the estimate's cost fields. The result is then
 * formatted for the window. roofing_calculate starts the roof count and the squares sum again.
 * roofing_add_to raises the count, refuses anything past two roofs, and adds this roof's squares
 * to the sum kept in roofing_sums.
 */
#include "trellan/calc_cover/roofing_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/platform/messages.h"
#include "common/undo_on_failure.h"
#include "trellan/calc_cover/cover_slope.h"
#include "trellan/model/deck_dimensions.h"
#include "trellan/model/pricing.h"
#include "trellan/model/unit_cost.h"

namespace trellan {

namespace {
using Estimate = deck_estimate;
using Costs = deck_unit_costs;
using common::leading_number;
using common::store_single;
namespace platform = common::platform;

// This is compared after the increment, so a count of 3 is the first one refused.
constexpr float most_roofs = 2;

// The deck's dimensions are the typed feet; the roof is worked out on copies.
cover_roof read_roof(const roofing_entry& in, bool parallel, Estimate& e) {
    // The flag is set before any refusal or failure and is not undone by either.
    e.roofing_included = 1;
    const deck_dimensions<float> deck = shared_dimensions(e);
    deck.length_feet = store_single(leading_number(in.length));
    deck.width_feet = store_single(leading_number(in.width));
    return {deck.length_feet, deck.width_feet, leading_number(in.overhang), leading_number(in.pitch), parallel};
}

// Both read before either is stored, so a price that does not fit stores neither.
void store_prices(const roofing_entry& in, Costs& c) {
    // The labor price is read as well before anything is stored, so a value that does not fit
    // leaves both stored prices unchanged.
    const double roofing = unit_cost_at_precision(&Costs::cost2_roofing_per_square, leading_number(in.roofing_price));
    const double labor = unit_cost_at_precision(&Costs::cost2_roofing_labor_per_square, leading_number(in.labor_price));
    store_unit_cost(c, &Costs::cost2_roofing_per_square, roofing);
    store_unit_cost(c, &Costs::cost2_roofing_labor_per_square, labor);
}

// Squares of 100 square feet over both sides of the ridge, each a rafter long and the span wide.
float roof_squares(const cover_roof& roof, Estimate& e) {
    const cover_slope s = cover_slope_step(roof);
    kept_squares_text(e) = s.squares_text;
    // For example, 10 rafter feet and a 144-inch span give 10 × 144 / 12 × 2 = 240 square feet,
    // which is 2.4 squares.
    return store_single(((s.rafter_feet * s.span_inches) / 12 * 2) / 100);
}

// The tar paper figures and the costs come back from price_roofing through the estimate. The
// squares show two decimals, and every other figure is shown as a whole number.
roofing_display shown(const Estimate& e) {
    return {common::format_pattern(e.roofing_squares, QStringLiteral("#,###,###.00")),
            common::format_pattern(e.roofing_tar_paper_sqft, QStringLiteral("#,###,###,##")),
            common::format_pattern(e.roofing_roofing_cost, QStringLiteral("$#,###,###")),
            common::format_pattern(e.roofing_tar_paper_cost, QStringLiteral("$#,###,###")),
            common::format_pattern(e.roofing_labor_cost, QStringLiteral("$#,###,###"))};
}
} // namespace

roofing_display roofing_calculate(const roofing_entry& in, bool parallel, roofing_records r) {
    Estimate& e = r.estimate;
    const cover_roof roof = read_roof(in, parallel, e);
    // The prices are stored before the undo guard exists, so a later failure keeps the new prices.
    store_prices(in, r.costs);
    const common::undo_on_failure undo(r.sums, e.roofing_squares, e.roofing_roofing_cost, e.roofing_labor_cost,
                                       e.roofing_tar_paper_sqft, e.roofing_tar_paper_cost, kept_squares_text(e));
    e.roofing_squares = roof_squares(roof, e);
    // The sum restarts from this roof alone, which the reset of the count to 1 below matches.
    r.sums.squares = e.roofing_squares;
    price_roofing(e, r.costs);
    r.sums.roof_count = 1;
    return shown(e);
}

roofing_display roofing_add_to(const roofing_entry& in, bool parallel, roofing_records r) {
    Estimate& e = r.estimate;
    roofing_sums& sums = r.sums;
    const cover_roof roof = read_roof(in, parallel, e);
    // A failure below takes the roof back out of the count; a refusal leaves it counted.
    const common::undo_on_failure undo(sums, e.roofing_squares, e.roofing_roofing_cost, e.roofing_labor_cost,
                                       e.roofing_tar_paper_sqft, e.roofing_tar_paper_cost, kept_squares_text(e));
    // The roof is counted before the limit is checked. For example, with two roofs counted a third
    // makes the count 3, which is refused and stays at 3, so every further attempt is refused as
    // well until the sums are reset.
    sums.roof_count = store_single(double(sums.roof_count) + 1);
    if (sums.roof_count > most_roofs)
        return {.refused = common::refusal{QStringLiteral("No more than two roofs."), nullptr,
                                           platform::Icon::exclamation, QStringLiteral("Roofing")}};
    // The prices are stored only for an accepted roof, so a refused roof changes no price.
    store_prices(in, r.costs);
    const float squares = roof_squares(roof, e);
    sums.squares = store_single(double(sums.squares) + squares);
    // The estimate shows the running sum of squares, and price_roofing prices that total.
    e.roofing_squares = sums.squares;
    price_roofing(e, r.costs);
    return shown(e);
}

roofing_display roofing_clear(roofing_records r) {
    // Resetting the sums clears the count and the sum of squares together, so the next "&Add to"
    // starts from one roof.
    r.sums = {};
    const QString two = QStringLiteral("  ");
    // Only the roofing cost and labor cost boxes get a text here, two spaces each; the other
    // fields stay empty and leave their boxes untouched.
    return {.roofing_cost = two, .labor_cost = two};
}

} // namespace trellan
