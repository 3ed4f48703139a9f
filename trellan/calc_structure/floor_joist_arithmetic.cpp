/*
 * Works out the joist count, the total lumber feet and their prices for one of two joist sets,
 * each kept in its own fields of the shared deck estimate. set_of maps a set index to member
 * pointers, so one routine writes either set. flojoist_calculate reads the boxes, stores the
 * include flag and dimensions, refuses a bad spacing, and may ask whether to double the joists. It
 * then writes the figures under undo_on_failure, prices them with the set's own price function,
 * and formats the four output texts from what was stored.
 */
#include "trellan/calc_structure/floor_joist_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/undo_on_failure.h"
#include "trellan/calc_common/deck_calculator.h"
#include "trellan/model/deck_dimensions.h"
#include "trellan/model/pricing.h"

#include <array>

namespace trellan {

namespace {
using Estimate = deck_estimate;
using common::leading_number;
using common::store_single;

// No joist runs farther than 20 feet unsupported.
constexpr double single_span_feet = 20;
// This must equal the number of size flags per set and the number of size options the window
// offers.
constexpr int offered_sizes = 7;

// Where one set keeps its figures.
struct joist_set {
    float Estimate::*joists;
    float Estimate::*total_feet;
    float Estimate::*wood_cost;
    float Estimate::*labor_cost;
    std::array<float Estimate::*, offered_sizes> size_flags;
    void (*price)(Estimate&, const deck_unit_costs&);
    const char* spacing_message;
};

// The set index is used unchecked, so it must be 0 or 1.
const joist_set& set_of(int set) {
    static const joist_set sets[2] = {
        {&Estimate::flojoist_one_joists,
         &Estimate::flojoist_one_total_feet,
         &Estimate::flojoist_one_wood_cost,
         &Estimate::flojoist_one_labor_cost,
         {&Estimate::flojoist_one_size_2x4, &Estimate::flojoist_one_size_2x6, &Estimate::flojoist_one_size_2x8,
          &Estimate::flojoist_one_size_2x10, &Estimate::flojoist_one_size_2x12, &Estimate::flojoist_one_size_4x4,
          &Estimate::flojoist_one_size_4x6},
         price_flojoist_one,
         "Joist spacing is incorrect. Use 12, 16, 24, 36 or 48. "},
        {&Estimate::flojoist_two_joists,
         &Estimate::flojoist_two_total_feet,
         &Estimate::flojoist_two_wood_cost,
         &Estimate::flojoist_two_labor_cost,
         {&Estimate::flojoist_two_size_2x4, &Estimate::flojoist_two_size_2x6, &Estimate::flojoist_two_size_2x8,
          &Estimate::flojoist_two_size_2x10, &Estimate::flojoist_two_size_2x12, &Estimate::flojoist_two_size_4x4,
          &Estimate::flojoist_two_size_4x6},
         price_flojoist_two,
         "Joist spacing is incorrect. Use 12, 16, 24, 36 or 48."}};
    return sets[set];
}

bool allowed_spacing(double s) {
    // The comparisons are exact: 16 passes, but 15.9 or 17 is refused.
    return s == 12 || s == 16 || s == 24 || s == 36 || s == 48;
}
} // namespace

flojoist_display flojoist_calculate(const flojoist_choices& k, const flojoist_entry& in, joist_records r,
                                    common::step_messages& user) {
    Estimate& e = r.estimate;
    const joist_set& set = set_of(k.set);
    // The include flag, the dimensions and the second set's wood price are all stored before the
    // spacing check, so a refused spacing still leaves them changed.
    e.flojoist_included = 1;
    const double length = leading_number(in.length);
    const double width = leading_number(in.width);
    const deck_dimensions<float> deck = shared_dimensions(e);
    deck.length_feet = store_single(length);
    deck.width_feet = store_single(width);
    const double spacing = leading_number(in.spacing);
    // Only the first set reads the midspan box; the second set counts with zero midspan joists.
    const double midspan = k.set == 0 ? leading_number(in.midspan) : 0.0;
    // The second set keeps the typed wood price in the costs, so the price function below uses
    // that number.
    if (k.set == 1) r.costs.flojoist_wood_per_foot = common::check_double(leading_number(in.wood_price));

    if (!allowed_spacing(spacing)) {
        flojoist_display d;
        d.refused = common::refusal{QString::fromLatin1(set.spacing_message), flojoist_names::spacing_box};
        return d;
    }
    // The joists stand a board's width less than the spacing apart.
    const double effective = spacing - 1;
    // The question is asked only when a side is strictly over 20 feet, because && stops early. A
    // 24 by 12 floor asks; a 20 by 20 floor does not.
    const bool doubled =
        (length > single_span_feet || width > single_span_feet) &&
        user.ask(QStringLiteral("The width or the length of your floor is too wide for a single length joist. It "
                                "should be supported midspan. Do you want to double the number of joists? (This does "
                                "not affect total linear feet.)"),
                 QStringLiteral("Floor joists"));

    // The four figures and the seven size flags are captured here. If anything throws before the
    // end, they return to their old values; the include flag and dimensions, stored earlier, stay
    // changed.
    common::undo_on_failure undo(e.*set.joists, e.*set.total_feet, e.*set.wood_cost, e.*set.labor_cost);
    for (float Estimate::*flag : set.size_flags)
        undo.keep(e.*flag);

    // The joists stand across the span they are spaced over; each runs the other way, and two rim joists close
    // the ends.
    const double spaced_over = k.parallel ? width : length;
    const double run = k.parallel ? length : width;
    // Nothing is rounded to whole joists, but each step is cut to single precision. For example,
    // parallel joists on a 16 by 12 floor at a spacing of 16 give 144 / 15 = 9.6 joists, and a
    // total of 9.6 × 16 + 2 × 12 = 177.6 feet.
    float joists = store_single(double(store_single(12 * spaced_over)) / effective);
    float total = store_single(double(joists) * run + 2 * spaced_over);
    if (k.set == 0) {
        // Each midspan joist of the first set runs the chosen way. With 2 of them along a 16-foot
        // length, the total gains 32 feet and the count gains 2.
        total = store_single(double(total) + midspan * (k.midspan_along_length ? length : width));
        joists = store_single(double(joists) + midspan);
    }
    // Supported midspan, each joist is two: the feet of lumber stay.
    if (doubled) joists = store_single(2.0 * joists);
    e.*set.joists = joists;
    e.*set.total_feet = total;
    for (int n = 0; n < offered_sizes; ++n)
        e.*set.size_flags[size_t(n)] = n == k.size ? 1.0f : 0.0f;
    // Pricing reads the count, feet and flags just stored, so it must come after them.
    set.price(e, r.costs);

    flojoist_display d;
    // The outputs read back the stored single-precision figures, so they show what the estimate
    // now holds.
    d.joists = common::format_pattern(e.*set.joists, QStringLiteral("#,###,###"));
    d.total_feet = common::format_pattern(e.*set.total_feet, QStringLiteral("#,###,###"));
    d.wood_cost = common::format_pattern(e.*set.wood_cost, QStringLiteral("$#,###,###"));
    d.labor_cost = common::format_pattern(e.*set.labor_cost, QStringLiteral("$#,###,###"));
    return d;
}

} // namespace trellan
