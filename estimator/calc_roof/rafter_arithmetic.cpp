/*
 * Computes one rafter section's count, length, wood feet and costs into the house estimate and
 * returns them as formatted box texts. Both prices are stored as unit costs before the spacing is
 * checked, so a refused spacing still keeps them. fields_of picks which section's five estimate
 * fields are written, and price_rafter_section prices them once the quantities are set.
 */
#include "estimator/calc_roof/rafter_arithmetic.h"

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

struct section_fields {
    float Estimate::*count;
    float Estimate::*length;
    float Estimate::*wood_feet;
    float Estimate::*wood_cost;
    float Estimate::*labor_cost;
};

// Section 1 gets section one's fields; every other value gets section two's.
section_fields fields_of(int section) {
    if (section == 1)
        return {&Estimate::rafter_section1_count, &Estimate::rafter_section1_length,
                &Estimate::rafter_section1_wood_feet, &Estimate::rafter_section1_wood_cost,
                &Estimate::rafter_section1_labor_cost};
    return {&Estimate::rafter_section2_count, &Estimate::rafter_section2_length, &Estimate::rafter_section2_wood_feet,
            &Estimate::rafter_section2_wood_cost, &Estimate::rafter_section2_labor_cost};
}

// Exact comparison of the parsed value, so 16.5 or 18 is refused.
bool spacing_is_standard(double spacing) {
    return spacing == 12 || spacing == 16 || spacing == 24;
}
} // namespace

rafter_display rafter_calculate(const rafter_entry& in, rafter_records r) {
    Estimate& e = r.estimate;
    e.rafter_included = 1;
    const double length = leading_number(in.length);
    const double width = leading_number(in.width);
    const double overhang = leading_number(in.overhang);
    const double pitch = leading_number(in.pitch);
    store_unit_cost(r.costs, &Costs::cost_wood_rafter_per_foot, leading_number(in.wood_price));
    store_unit_cost(r.costs, &Costs::cost_wood_rafter_labor_per_foot, leading_number(in.labor_price));
    const double spacing = leading_number(in.spacing);
    if (!spacing_is_standard(spacing))
        return {.refused = common::refusal{QStringLiteral("Rafter spacing is incorrect. Use 12, 16 or 24."),
                                           rafter_names::spacing_box}};

    const section_fields f = fields_of(in.section);
    // Guards the section's five fields so that a failing later step can put them back.
    const undo_on_failure undo(e.*f.count, e.*f.length, e.*f.wood_feet, e.*f.wood_cost, e.*f.labor_cost);
    const roof_sides sides = ridge_sides(length, width, in.ridge_along_length);
    // Both slopes, one rafter per spacing inches along the ridge: a 40 ft ridge at 16 in. gives 2
    // * (480 / 16) = 60, with no rounding here.
    e.*f.count = store_single(2 * ((12 * sides.along) / spacing));
    // The length is held in inches first, then in feet.
    e.*f.length = store_single(rafter_inches(sides.across, pitch, overhang));
    // Converted after storing, so the feet come from the single-precision inches.
    e.*f.length = store_single(e.*f.length / 12.0);
    e.*f.wood_feet = store_single(double(e.*f.length) * e.*f.count);
    price_rafter_section(e, r.costs, in.section);

    return {format_pattern(e.*f.count, QStringLiteral("#,###,###")),
            format_pattern(e.*f.length, QStringLiteral("#,###,##0.00 ft.")),
            format_pattern(e.*f.wood_feet, QStringLiteral("#,###,### ft.")),
            format_pattern(e.*f.wood_cost, QStringLiteral("$#,###,###")),
            format_pattern(e.*f.labor_cost, QStringLiteral("$#,###,###"))};
}

// Only these two boxes get two spaces; every other field is left unset.
rafter_display rafter_clear_display() {
    const QString two = QStringLiteral("  ");
    return {.length = two, .wood_cost = two};
}

QString rafter_section_title(int section) {
    return section == 1 ? QStringLiteral("Rafter section one") : QStringLiteral("Rafter section two");
}

} // namespace estimator
