/*
 * Works out the painted area, gallons and costs for one mode of the paint window, exterior or
 * interior, storing both box prices into the unit costs before pricing. paint_price_fields decides
 * which pair of unit costs the two price boxes stand for. paint_calculate fills only the chosen
 * mode's four estimate fields, kept by an undo_on_failure so a thrown error puts them back. The
 * returned display sets only that mode's three texts; the other block's optionals stay empty, so
 * its boxes keep their texts.
 */
#include "estimator/calc_finish/paint_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/calc_roof/roof_geometry.h"
#include "estimator/model/pricing.h"

namespace estimator {

using common::format_pattern;
using common::store_single;

namespace {
using Estimate = house_estimate;
using Costs = house_unit_costs;
using common::check_double;
using common::leading_number;

// The painted area: the walls less their windows, plus the ceiling (interior) or the triangular gable ends.
double painted_sqft(double length, double height, double windows_percent, double extra) {
    // 40 ft by 8 ft gives 320; 10 percent windows leaves 288; 120 extra gives 408.
    double sqft = check_double(height * length);
    sqft = check_double(sqft - sqft * windows_percent / 100);
    return check_double(sqft + extra);
}

// Gallons are stored at single precision and never fall below one: 200 sq ft at 350 per gallon is
// 0.57, raised to 1.
float gallons_for(double sqft, double coverage) {
    const float gallons = store_single(common::checked_divide(sqft, coverage));
    return gallons < 1 ? 1.0f : gallons;
}

QString dollars(double value, const char* pattern) {
    return QStringLiteral("$") + format_pattern(value, QString::fromLatin1(pattern));
}
} // namespace

// The interior mode takes the inside paint and labour costs, any other the outside ones; first the
// paint per gallon, then the labour per square foot.
std::pair<unit_cost, unit_cost> paint_price_fields(bool interior) {
    if (interior) return {&Costs::cost_paint_inside_per_gallon, &Costs::cost_paint_inside_labor_per_sqft};
    return {&Costs::cost_paint_outside_per_gallon, &Costs::cost_paint_outside_labor_per_sqft};
}

paint_display paint_calculate(const paint_entry& in, paint_records r) {
    Estimate& e = r.estimate;
    const double length = leading_number(in.length);
    // Read at a single's precision, the way a stored height would be; no other window sees it.
    const double height = store_single(leading_number(in.height));
    const double coverage = leading_number(in.coverage);
    const double windows_percent = leading_number(in.windows_percent);
    const double gable_height = leading_number(in.gable_height);
    const double gable_width = leading_number(in.gable_width);
    const double gables = leading_number(in.gables);
    e.paint_included = 1;
    const auto [paint, labor] = paint_price_fields(in.interior);
    if (in.interior) {
        // Keeps the four interior figures, so an error thrown before return restores them.
        const undo_on_failure undo(e.paint_interior_sqft, e.paint_interior_gallons, e.paint_interior_paint_cost,
                                   e.paint_interior_labor_cost);
        // The interior extra is the ceiling, width times length: 12 by 14 adds 168 sq ft.
        e.paint_interior_sqft = painted_sqft(length, height, windows_percent, check_double(gable_width * gable_height));
        e.paint_interior_gallons = gallons_for(e.paint_interior_sqft, coverage);
        // Both box prices reach the unit costs before price_paint_interior reads them.
        store_unit_cost(r.costs, labor, leading_number(in.labor_price));
        store_unit_cost(r.costs, paint, leading_number(in.paint_price));
        price_paint_interior(e, r.costs);
        return {.interior_gallons = format_pattern(e.paint_interior_gallons, QStringLiteral("#####.00")),
                .interior_paint_cost = dollars(e.paint_interior_paint_cost, "#####"),
                .interior_labor_cost = dollars(e.paint_interior_labor_cost, "#####")};
    }
    const undo_on_failure undo(e.paint_exterior_sqft, e.paint_exterior_gallons, e.paint_exterior_paint_cost,
                               e.paint_exterior_labor_cost);
    e.paint_exterior_sqft =
        painted_sqft(length, height, windows_percent, check_double(gables * (gable_width * gable_height / 2)));
    e.paint_exterior_gallons = gallons_for(e.paint_exterior_sqft, coverage);
    store_unit_cost(r.costs, paint, leading_number(in.paint_price));
    store_unit_cost(r.costs, labor, leading_number(in.labor_price));
    price_paint_exterior(e, r.costs);
    // The exterior block uses grouped patterns with no decimals, unlike the interior's two-decimal
    // gallons.
    return {.exterior_gallons = format_pattern(e.paint_exterior_gallons, QStringLiteral("#,###,###")),
            .exterior_paint_cost = dollars(e.paint_exterior_paint_cost, "#,###,###,##"),
            .exterior_labor_cost = dollars(e.paint_exterior_labor_cost, "#,###,###")};
}

} // namespace estimator
