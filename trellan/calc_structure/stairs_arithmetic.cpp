/*
 * Works out a flight of stairs in two steps that share stored boxes. stairs_start stores width,
 * stringer count and labour rate, refuses a zero height, and proposes a riser count.
 * stairs_figures then reads the riser count back from its box. From it, it derives riser height,
 * tread width, run and stringer length, stores boards and feet under undo_on_failure, and prices
 * them through price_stairs. stairs_adjust repeats the stores and the figures without the height
 * check.
 */
#include "trellan/calc_structure/stairs_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/undo_on_failure.h"
#include "trellan/model/pricing.h"

#include <cmath>

namespace trellan {

namespace {
using Estimate = deck_estimate;
using common::check_double;
using common::format_pattern;
using common::leading_number;
using common::store_single;

// A comfortable step rises about 7 inches; a riser and its tread together make about 25.
constexpr double riser_inches = 7;
// Used as tread width = 25 − 2 × riser height. For example, a riser of 7 inches gives an 11 inch
// tread.
constexpr double riser_and_two_treads = 25;

// The boxes every computing step stores before it computes; the height is the step's own.
double store_boxes(const stairs_entry& in, stairs_records r) {
    // The height is returned, not stored in the estimate.
    const double height = leading_number(in.height);
    r.estimate.stair_form_width_inches = store_single(leading_number(in.width));
    r.estimate.stair_form_stringer_count = store_single(leading_number(in.stringers));
    // The typed labour rate goes into the cost table, so later pricing uses it.
    r.costs.costform_stair_labor_per_foot = store_single(leading_number(in.labor_price));
    return height;
}

QString inches_text(double inches) {
    return format_pattern(inches, QStringLiteral("#,###,###.00 in."));
}
QString feet_text(double feet) {
    return format_pattern(feet, QStringLiteral("#,###,###.00 ft."));
}
QString count_text(double count) {
    return format_pattern(count, QStringLiteral("#,###,###"));
}
QString money_text(double dollars) {
    return format_pattern(dollars, QStringLiteral("$#,###,###"));
}
} // namespace

stairs_display stairs_start(const stairs_entry& in, stairs_records r) {
    r.estimate.stair_form_included = 1;
    const double height = store_boxes(in, r);
    stairs_display d;
    // A zero height stops here with a refusal that names the height box. The include flag and the
    // three boxes have already been stored.
    if (height == 0) {
        d.refused = common::refusal{QStringLiteral("Must input a stair height."), stairs_names::height_box};
        return d;
    }
    // Whole risers, as the box shows them: the figures read the count back from there.
    d.risers = count_text(height / riser_inches);
    return d;
}

stairs_display stairs_figures(const stairs_entry& in, stringer_size size, stairs_records r) {
    Estimate& e = r.estimate;
    const double height = leading_number(in.height);
    const double risers = leading_number(in.risers);
    // A riser count of 0 goes through checked_divide rather than a plain division.
    const double riser_height = common::checked_divide(height, risers);
    const double tread_width = check_double(riser_and_two_treads - 2 * riser_height);
    // There is one tread fewer than risers. For example, 7 risers give 6 treads, and 6 × 11 inches
    // gives 66 inches of run.
    const double treads = risers - 1;
    const double run_inches = check_double(treads * tread_width);

    // Only the derived figures are guarded. The boxes store_boxes wrote stay changed even if this
    // step fails.
    common::undo_on_failure undo(e.stair_form_stringer_length_feet, e.stair_form_stringer_feet, e.stair_form_tread_feet,
                                 e.stair_form_tread_boards, e.stair_form_wood_cost, e.stair_form_labor_cost,
                                 e.stair_form_2x10_chosen, e.stair_form_2x12_chosen);
    // One stringer runs along the diagonal over the rise and the run.
    e.stair_form_stringer_length_feet =
        store_single(std::sqrt(check_double(height * height + run_inches * run_inches)) / 12);
    // Continuing the example, the stringer is √(49² + 66²) ≈ 82.2 inches, or about 6.85 feet, and
    // the run is 5.5 feet.
    const double run_feet = run_inches / 12;
    // Multiplies the already-rounded single-precision length by the count, so the total matches
    // the shown length times the count.
    e.stair_form_stringer_feet =
        store_single(double(e.stair_form_stringer_length_feet) * double(e.stair_form_stringer_count));
    // Each tread is two 2x6 boards as long as the stairs are wide.
    e.stair_form_tread_feet = store_single(treads * 2 * double(e.stair_form_width_inches) / 12);
    // Two boards per tread. For example, 6 treads give 12 boards, and at 36 inches wide that is 36
    // feet.
    e.stair_form_tread_boards = store_single(treads * 2);
    const bool wide = size == stringer_size::s2x12;
    // The two flags are always set as opposite values, one 1 and one 0.
    e.stair_form_2x10_chosen = wide ? 0 : 1;
    e.stair_form_2x12_chosen = wide ? 1 : 0;
    price_stairs(e, r.costs);

    stairs_display d;
    d.riser_height = inches_text(riser_height);
    d.tread_width = inches_text(tread_width);
    d.stringer_length = feet_text(e.stair_form_stringer_length_feet);
    d.run = feet_text(run_feet);
    // Built as count, size and length. The 2x12 text ends with an extra trailing space.
    d.stringers = count_text(e.stair_form_stringer_count) +
                  (wide ? QStringLiteral("  2x12  at ") : QStringLiteral("  2x10  at ")) +
                  format_pattern(e.stair_form_stringer_length_feet, QStringLiteral("#,###,###.00")) +
                  (wide ? QStringLiteral(" feet long ") : QStringLiteral(" feet long"));
    d.treads = count_text(e.stair_form_tread_boards) + QStringLiteral("  2x6  at ") +
               count_text(e.stair_form_width_inches) + QStringLiteral(" inches long ");
    d.wood_cost = money_text(e.stair_form_wood_cost);
    d.labor_cost = money_text(e.stair_form_labor_cost);
    return d;
}

// Unlike stairs_start, this sets no include flag and does not check the height before working out
// the figures.
stairs_display stairs_adjust(const stairs_entry& in, stringer_size size, stairs_records r) {
    store_boxes(in, r);
    return stairs_figures(in, size, r);
}

} // namespace trellan
