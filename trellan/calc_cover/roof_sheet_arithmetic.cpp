/*
 * Prices the sheathing of a patio cover's roof in 4X8 sheets or in boards, for one of two
 * sections. roofsheet_calculate reads the typed feet into the estimate's shared deck dimensions,
 * stores the two typed unit prices, and works out the roof's slope. It then writes the chosen
 * section's quantity, material cost and labor cost into the estimate fields that fields_of picks,
 * and formats them for the output boxes. roofsheet_price_fields maps the sheathing kind to its
 * pair of unit-cost fields, and the window uses the same pair to fill its price boxes.
 */
#include "trellan/calc_cover/roof_sheet_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/undo_on_failure.h"
#include "trellan/calc_cover/cover_slope.h"
#include "trellan/model/deck_dimensions.h"

namespace trellan {

namespace {
using Estimate = deck_estimate;
using Costs = deck_unit_costs;
using common::leading_number;
using common::store_single;
namespace platform = common::platform;

// Where one section keeps its figures, of sheets and of boards.
struct sheathing_fields {
    // Member pointers into the estimate, so one piece of arithmetic can write the figures of
    // either section and either kind.
    float Estimate::*quantity;
    float Estimate::*material_cost;
    float Estimate::*labor_cost;
};

// Any section other than 2 falls through to section one's fields.
sheathing_fields fields_of(int section, bool boards) {
    if (section == 2)
        return boards ? sheathing_fields{&Estimate::roofsheet_section2_other_linear_feet,
                                         &Estimate::roofsheet_section2_other_wood_cost,
                                         &Estimate::roofsheet_section2_other_labor_cost}
                      : sheathing_fields{&Estimate::roofsheet_section2_sheets, &Estimate::roofsheet_section2_sheet_cost,
                                         &Estimate::roofsheet_section2_labor_cost};
    return boards ? sheathing_fields{&Estimate::roofsheet_section1_other_linear_feet,
                                     &Estimate::roofsheet_section1_other_wood_cost,
                                     &Estimate::roofsheet_section1_other_labor_cost}
                  : sheathing_fields{&Estimate::roofsheet_section1_sheets, &Estimate::roofsheet_section1_sheet_cost,
                                     &Estimate::roofsheet_section1_labor_cost};
}

// A 4X8 sheet covers 32 square feet.
constexpr double sheet_sqft = 32;
} // namespace

// The first of the pair is the material price (text6) and the second is the labor price (text7).
// Sheets are priced per sheet with labor per square foot, and boards per linear foot for both.
std::pair<unit_cost, unit_cost> roofsheet_price_fields(bool boards) {
    if (boards) return {&Costs::cost2_roof_other_per_foot, &Costs::cost2_roof_other_labor_per_foot};
    return {&Costs::cost2_roof_sheet_4x8_per_sheet, &Costs::cost2_roof_sheet_labor_per_sqft};
}

roofsheet_display roofsheet_calculate(const roofsheet_choices& k, const roofsheet_entry& in, roofsheet_records r,
                                      common::step_messages& user) {
    Estimate& e = r.estimate;
    // The deck's dimensions are the typed feet; the roof is worked out on copies.
    const deck_dimensions<float> deck = shared_dimensions(e);
    deck.length_feet = store_single(leading_number(in.length));
    deck.width_feet = store_single(leading_number(in.width));
    // The overhang and pitch go straight into the roof and are not stored in the estimate.
    const cover_roof roof{deck.length_feet, deck.width_feet, leading_number(in.overhang), leading_number(in.pitch),
                          k.parallel};
    e.roofsheet_wood_width = store_single(leading_number(in.wood_width));
    // The flag is set before any check, so a later warning or refusal still leaves the roof
    // sheathing marked as included.
    e.roofsheet_included = 1;
    roofsheet_display d;
    // Only the first section checks the pitch, and a pitch of 0 or of 13 and above draws the
    // warning. For example, a pitch of 14 warns and sends the focus to text4, and the figures are
    // still computed with 14.
    if (k.section != 2 && (roof.pitch == 0 || roof.pitch > 12)) {
        // A warning only: the roof is computed with the pitch as typed.
        user.warn(QStringLiteral("Pitch of roof incorrect! ... Enter 1-12."), QStringLiteral("Roof pitch error!"));
        d.focus = roofsheet_names::pitch_box;
    }
    const auto [material_price, labor_price] = roofsheet_price_fields(k.boards);
    // Both read before either is stored, so a price that does not fit stores neither.
    const double material = unit_cost_at_precision(material_price, leading_number(in.material_price));
    const double labor = unit_cost_at_precision(labor_price, leading_number(in.labor_price));
    store_unit_cost(r.costs, material_price, material);
    store_unit_cost(r.costs, labor_price, labor);

    // The undo guard is built after the prices are stored, so a failure from here on restores the
    // section's three figures and the squares text but keeps the new prices.
    const sheathing_fields f = fields_of(k.section, k.boards);
    const common::undo_on_failure undo(e.*f.quantity, e.*f.material_cost, e.*f.labor_cost, kept_squares_text(e));
    const cover_slope s = cover_slope_step(roof);
    // This replaces the kept squares text before the width check further down, so a refusal for a
    // missing width still leaves the new text in place.
    kept_squares_text(e) = s.squares_text;
    // Both sides of the ridge, each a rafter long and the span wide.
    const double side_feet = s.rafter_feet * s.span_inches / 12;
    if (!k.boards) {
        // side_feet is the area of one slope in square feet, and a 4X8 sheet covers 32 of them.
        // For example, 10 rafter feet and a 144-inch span give 120 square feet per side, so 240 /
        // 32 = 7.5 sheets.
        e.*f.quantity = store_single(2 * side_feet / sheet_sqft);
        e.*f.material_cost = store_single(double(e.*f.quantity) * unit_cost_value(r.costs, material_price));
        // Labor is priced on the area the sheets cover. For example, 7.5 sheets × 32 × $0.50 gives
        // $120.
        e.*f.labor_cost = store_single(double(e.*f.quantity) * sheet_sqft * unit_cost_value(r.costs, labor_price));
    } else {
        // Only a parallel roof refuses a zero width; a roof that is not parallel takes its zero
        // width on to checked_divide.
        if (k.parallel && e.roofsheet_wood_width == 0) {
            // The refusal's box takes the focus, not the pitch's.
            d.focus = nullptr;
            d.refused = common::refusal{QStringLiteral("Must input width of wood!"), roofsheet_names::wood_width_box,
                                        platform::Icon::none};
            return d;
        }
        // Rows of boards up each slope, a span long.
        const double rows_feet = 2 * (s.rafter_feet * 12 * s.span_inches / 12);
        // Rafter inches divided by the board width give the rows on each side, and each row is as
        // long as the span. For example, 10 rafter feet, a 144-inch span and 6-inch boards give 2
        // × 1440 = 2880, and 2880 / 6 = 480 linear feet.
        e.*f.quantity = store_single(common::checked_divide(rows_feet, e.roofsheet_wood_width));
        e.*f.material_cost = store_single(double(e.*f.quantity) * unit_cost_value(r.costs, material_price));
        e.*f.labor_cost = store_single(double(e.*f.quantity) * unit_cost_value(r.costs, labor_price));
    }
    // The figures are formatted from the stored single-precision values, so the boxes show exactly
    // what the estimate holds.
    d.quantity = common::format_pattern(e.*f.quantity, QStringLiteral("#,###,###,##"));
    d.material_cost = common::format_pattern(e.*f.material_cost, QStringLiteral("$#,###,###"));
    d.labor_cost = common::format_pattern(e.*f.labor_cost, QStringLiteral("$#,###,###"));
    return d;
}

roofsheet_display roofsheet_clear(roofsheet_records r) {
    // The recomputation builds it again from the sheets.
    r.estimate.roofsheet_section1_sheet_cost = 0;
    // Only the material cost box gets a text here, three spaces; the other fields stay empty and
    // leave their boxes untouched.
    return {.material_cost = QStringLiteral("   ")};
}

QString roofsheet_section_title(int section) {
    // Any section other than 2 is titled as section one.
    return section == 2 ? QStringLiteral("Roof section two") : QStringLiteral("Roof section one");
}

} // namespace trellan
