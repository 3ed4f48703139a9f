/*
 * Prices one wood wall at a time in 2x4 or 2x6 lumber. Two constant wall_fields tables bind each
 * size to its estimate fields, unit costs and pricing functions. fields_of picks one of them, so
 * woodwall_calculate and the three price accessors run one body for both sizes. woodwall_calculate
 * reads the typed boxes, stores the height and the prices, and checks the spacing. It then fills
 * insulation, plates, studs and wood length in the estimate, prices them, and formats them into a
 * woodwall_display.
 */
#include "estimator/calc_framing/wood_wall_arithmetic.h"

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

// Where one lumber size keeps its figures.
struct wall_fields {
    // Each pointer names a float of house_estimate that the calculation writes for this size.
    float Estimate::*studs;
    float Estimate::*stud_length;
    float Estimate::*plate_length;
    float Estimate::*wood_length;
    float Estimate::*wood_cost;
    float Estimate::*labor_cost;
    float Estimate::*insulation_sqft;
    float Estimate::*insulation_cost;
    // Lumber and labor are priced per foot; insulation is priced per square foot, R11 for 2x4
    // walls and R19 for 2x6 walls.
    unit_cost wood_price, labor_price, insulation_price;
    // Both pricing functions are called only after the figures they read are stored.
    void (*price_wood)(Estimate&, const Costs&);
    void (*price_insulation)(Estimate&, const Costs&);
};

// The 2x4 walls' stud length is the one height the totals and the print list for the walls.
const wall_fields two_by_four{&Estimate::woodwall_2x4_studs,
                              &Estimate::shared_height_feet,
                              &Estimate::woodwall_2x4_plate_length,
                              &Estimate::woodwall_2x4_wood_length,
                              &Estimate::woodwall_2x4_wood_cost,
                              &Estimate::woodwall_2x4_labor_cost,
                              &Estimate::woodwall_2x4_insulation_sqft,
                              &Estimate::woodwall_2x4_insulation_cost,
                              &Costs::cost_wood_2x4_wall_per_foot,
                              &Costs::cost_wood_2x4_wall_labor_per_foot,
                              &Costs::insulat_cost_r11_per_sqft,
                              price_woodwall_2x4_wood,
                              price_woodwall_2x4_insulation};
// Unlike the 2x4 walls, the 2x6 walls keep a stud length of their own.
const wall_fields two_by_six{&Estimate::woodwall_2x6_studs,
                             &Estimate::woodwall_2x6_stud_length,
                             &Estimate::woodwall_2x6_plate_length,
                             &Estimate::woodwall_2x6_wood_length,
                             &Estimate::woodwall_2x6_wood_cost,
                             &Estimate::woodwall_2x6_labor_cost,
                             &Estimate::woodwall_2x6_insulation_sqft,
                             &Estimate::woodwall_2x6_insulation_cost,
                             &Costs::cost_wood_2x6_wall_per_foot,
                             &Costs::cost_wood_2x6_wall_labor_per_foot,
                             &Costs::insulat_cost_r19_per_sqft,
                             price_woodwall_2x6_wood,
                             price_woodwall_2x6_insulation};

// Any size other than two_by_four yields the 2x6 table.
const wall_fields& fields_of(wall_size size) {
    return size == wall_size::two_by_four ? two_by_four : two_by_six;
}
} // namespace

// The window's price boxes read these through price_of, so each box follows the size chosen when
// it is read.
unit_cost woodwall_wood_price(wall_size size) {
    return fields_of(size).wood_price;
}
unit_cost woodwall_labor_price(wall_size size) {
    return fields_of(size).labor_price;
}
unit_cost woodwall_insulation_price(wall_size size) {
    return fields_of(size).insulation_price;
}

woodwall_display woodwall_calculate(wall_size size, bool insulated, const woodwall_entry& in, woodwall_records r) {
    const wall_fields& z = fields_of(size);
    Estimate& e = r.estimate;
    Costs& c = r.costs;
    e.woodwall_included = 1;
    const double length = leading_number(in.length);
    e.*z.stud_length = store_single(leading_number(in.height));
    const double spacing = leading_number(in.spacing);
    const double plates = leading_number(in.plates);
    const double windows = leading_number(in.windows);
    const double doors = leading_number(in.doors);
    store_unit_cost(c, z.wood_price, leading_number(in.wood_price));
    store_unit_cost(c, z.labor_price, leading_number(in.labor_price));
    store_unit_cost(c, z.insulation_price, leading_number(in.insulation_price));

    woodwall_display d;
    // The refusal sends the focus to the spacing box. The height and prices, stored earlier, stay
    // stored.
    if (spacing != 16 && spacing != 24) {
        d.refused =
            common::refusal{QStringLiteral("Stud spacing is incorrect. Use 16 or 24."), woodwall_names::spacing_box};
        return d;
    }
    // The studs are counted an inch closer than their nominal spacing, for waste.
    const double counted_spacing = spacing == 16 ? 15 : 23;
    // The insulated area is the wall face, stud length times wall length. Without insulation, both
    // the area and the cost are zeroed in the estimate.
    e.*z.insulation_sqft = insulated ? store_single(double(e.*z.stud_length) * length) : 0.0f;
    if (insulated)
        z.price_insulation(e, c);
    else
        e.*z.insulation_cost = 0;
    // Three studs frame each window and one each door; two end the wall.
    const double opening_studs = 3 * windows + 1 * doors;
    // Example: a 40-foot wall, 8 feet high, at 16 inches, with 2 plates, 2 windows and 1 door.
    // Plates give 2*40 = 80 feet. Studs are 12*40/15 = 32, plus 6 window studs, 1 door stud and 2
    // end studs, giving 41. Wood length is 41*8 + 80 = 408 feet.
    e.*z.plate_length = store_single(plates * length);
    e.*z.studs = store_single(12 * length / counted_spacing + opening_studs + 2);
    // This reads the stored floats, so the stud count and height used are the ones the estimate
    // keeps.
    e.*z.wood_length = store_single(double(e.*z.studs) * e.*z.stud_length + e.*z.plate_length);
    z.price_wood(e, c);

    d.studs = format_pattern(e.*z.studs, QStringLiteral("#,###,###,##"));
    d.stud_length = format_pattern(e.*z.stud_length, QStringLiteral("#,###,###,##"));
    d.plate_length = format_pattern(e.*z.plate_length, QStringLiteral("#,###,###"));
    d.wood_length = format_pattern(e.*z.wood_length, QStringLiteral("#,###,###"));
    d.wood_cost = format_pattern(e.*z.wood_cost, QStringLiteral("$#,###,###"));
    d.labor_cost = format_pattern(e.*z.labor_cost, QStringLiteral("$#,###,###"));
    // Without insulation, the two insulation boxes get a single space instead of keeping their old
    // text.
    d.insulation_sqft =
        insulated ? format_pattern(e.*z.insulation_sqft, QStringLiteral("#,###,###")) : QStringLiteral(" ");
    d.insulation_cost =
        insulated ? format_pattern(e.*z.insulation_cost, QStringLiteral("$#,###,###")) : QStringLiteral(" ");
    return d;
}

} // namespace estimator
