/*
 * Works out one rafter section of the patio cover and stores it in the deck estimate.
 * rafter_calculate reads the typed texts and refuses a non-standard spacing for section one.
 * frame_roof then counts and sizes the rafters by roof shape, using cover_slope_step for a hip
 * roof. The section's figures are written through a table of member pointers picked by section
 * number, and the section's price function fills in the costs. The stored figures come back as
 * formatted texts, and an undo guard puts the section's figures and the kept squares text back if
 * a step fails.
 */
#include "trellan/calc_cover/rafter_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/undo_on_failure.h"
#include "trellan/calc_cover/cover_slope.h"
#include "trellan/model/deck_dimensions.h"
#include "trellan/model/pricing.h"

#include <array>

namespace trellan {

namespace {
using Estimate = deck_estimate;
using common::leading_number;
using common::store_single;

// Only the first seven entries of the lumber price list, 2x4 to 4x6, have a size flag in the
// record.
constexpr int offered_sizes = 7;

// Where one section keeps its figures.
struct rafter_section {
    float Estimate::*count;
    float Estimate::*length;
    float Estimate::*wood_feet;
    float Estimate::*wood_cost;
    float Estimate::*labor_cost;
    std::array<float Estimate::*, offered_sizes> size_flags;
    void (*price)(Estimate&, const deck_unit_costs&);
};

// Section 2 picks the second entry; any other number, 0 and 1 included, picks the first.
const rafter_section& section_of(int section) {
    static const rafter_section sections[2] = {
        {&Estimate::rafter_section1_count,
         &Estimate::rafter_section1_length,
         &Estimate::rafter_section1_wood_feet,
         &Estimate::rafter_section1_wood_cost,
         &Estimate::rafter_section1_labor_cost,
         {&Estimate::rafter_section1_size_2x4, &Estimate::rafter_section1_size_2x6, &Estimate::rafter_section1_size_2x8,
          &Estimate::rafter_section1_size_2x10, &Estimate::rafter_section1_size_2x12,
          &Estimate::rafter_section1_size_4x4, &Estimate::rafter_section1_size_4x6},
         price_rafter_section1},
        {&Estimate::rafter_section2_count,
         &Estimate::rafter_section2_length,
         &Estimate::rafter_section2_wood_feet,
         &Estimate::rafter_section2_wood_cost,
         &Estimate::rafter_section2_labor_cost,
         {&Estimate::rafter_section2_size_2x4, &Estimate::rafter_section2_size_2x6, &Estimate::rafter_section2_size_2x8,
          &Estimate::rafter_section2_size_2x10, &Estimate::rafter_section2_size_2x12,
          &Estimate::rafter_section2_size_4x4, &Estimate::rafter_section2_size_4x6},
         price_rafter_section2}};
    return sections[section == 2 ? 1 : 0];
}

// The comparison is exact: a typed 16.0 passes and 16.5 does not.
bool standard_spacing(double s) {
    return s == 12 || s == 16 || s == 24;
}

struct rafters {
    double count;
    double length_feet;
};

// A hip roof has a rafter each spacing along both slopes and one at each end; a flat one a row across, its
// rafters running the other way with the overhang at their end.
rafters frame_roof(const rafter_choices& k, const cover_roof& roof, double spacing, Estimate& e) {
    if (k.hip) {
        const cover_slope s = cover_slope_step(roof);
        kept_squares_text(e) = s.squares_text;
        // For example, a parallel hip roof 20 ft long spaced at 24 inches has a span of 240, which
        // gives 2 × 240 / 24 + 2 = 22 rafters.
        return {common::checked_divide(2 * s.span_inches, spacing) + 2, s.rafter_feet};
    }
    // These conversions round to single precision as the record would, just as cover_slope_step
    // does.
    const float length = store_single(double(roof.length_feet) * 12);
    const float width = store_single(double(roof.width_feet) * 12);
    const float spaced_over = k.parallel ? width : length;
    const float rafter = store_single(double(k.parallel ? length : width) + roof.overhang);
    // For example, a parallel flat roof 20 by 10 ft with a 12-inch overhang and 16-inch spacing is
    // spaced over 120 inches, giving 120 / 16 + 1 = 8.5 rafters, each (240 + 12) / 12 = 21 ft
    // long; the count is not rounded here.
    return {common::checked_divide(spaced_over, spacing) + 1, double(rafter) / 12};
}
} // namespace

rafter_display rafter_calculate(const rafter_choices& k, const rafter_entry& in, rafter_records r) {
    Estimate& e = r.estimate;
    // This is set before the spacing check, so even a refused calculation marks the rafters as
    // included.
    e.rafter_included = 1;
    // The deck's dimensions are the typed feet; the roof is worked out on copies.
    const deck_dimensions<float> deck = shared_dimensions(e);
    deck.length_feet = store_single(leading_number(in.length));
    deck.width_feet = store_single(leading_number(in.width));
    const cover_roof roof{deck.length_feet, deck.width_feet, leading_number(in.overhang), leading_number(in.pitch),
                          k.parallel};
    const double spacing = leading_number(in.spacing);
    // Only section one is held to the standard spacings; section two goes on to the division with
    // whatever was typed.
    if (k.section != 2 && !standard_spacing(spacing)) {
        rafter_display d;
        d.refused = common::refusal{QStringLiteral("Rafter spacing is incorrect. Use 12, 16 or 24."),
                                    rafter_names::spacing_box};
        return d;
    }

    const rafter_section& f = section_of(k.section);
    // The figures the steps below write, the squares text a hip roof replaces and the seven size
    // flags are all kept, so a failure part-way puts them back; the typed feet, written above, are
    // not kept.
    common::undo_on_failure undo(e.*f.count, e.*f.length, e.*f.wood_feet, e.*f.wood_cost, e.*f.labor_cost,
                                 kept_squares_text(e));
    for (float Estimate::*flag : f.size_flags)
        undo.keep(e.*flag);
    const rafters made = frame_roof(k, roof, spacing, e);
    e.*f.count = store_single(made.count);
    e.*f.length = store_single(made.length_feet);
    // Wood feet come from the stored single-precision count and length, not the doubles, so the
    // 8.5 × 21 example gives 178.5.
    e.*f.wood_feet = store_single(double(e.*f.count) * e.*f.length);
    // Exactly one flag is 1, the one at the chosen size's index; a size outside 0 to 6 leaves all
    // seven at 0.
    for (int n = 0; n < offered_sizes; ++n)
        e.*f.size_flags[size_t(n)] = n == k.size ? 1.0f : 0.0f;
    // The section's own price function, given the program's unit-cost table, fills the wood and
    // labor costs that the display below reads back.
    f.price(e, r.costs);

    // The texts are made from the stored floats, so they show what the record keeps.
    rafter_display d;
    d.count = common::format_pattern(e.*f.count, QStringLiteral("#,###,###"));
    d.length = common::format_pattern(e.*f.length, QStringLiteral("#,###,###.00"));
    d.wood_feet = common::format_pattern(e.*f.wood_feet, QStringLiteral("#,###,###"));
    d.wood_cost = common::format_pattern(e.*f.wood_cost, QStringLiteral("$#,###,###"));
    d.labor_cost = common::format_pattern(e.*f.labor_cost, QStringLiteral("$#,###,###"));
    return d;
}

rafter_display rafter_clear_display() {
    const QString two = QStringLiteral("  ");
    // Only the rafter length and rafter cost get two blanks; every other field stays empty, so
    // show leaves those boxes as they are.
    return {.length = two, .wood_cost = two};
}

// Any number but 2 gives the first section's title, as section_of does.
QString rafter_section_title(int section) {
    return section == 2 ? QStringLiteral(" Rafter section two") : QStringLiteral(" Rafter section one");
}

} // namespace trellan
