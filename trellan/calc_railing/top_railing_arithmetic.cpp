/*
 * Works the top railing window's figures into the deck estimate. top_railing_read stores the
 * include flag, the length and the labour rate, and returns the middle-rail count.
 * top_railing_calculate takes that count, reads the length back from the shared dimensions, sets
 * each size's feet, prices them and builds the box texts. Because the calculation uses what the
 * read stored, the read must run first on the same records. Clear only zeroes the per-size
 * figures.
 */
#include "trellan/calc_railing/top_railing_arithmetic.h"

#include "common/item_lines.h"
#include "common/numbers.h"
#include "common/patterns.h"
#include "common/undo_on_failure.h"
#include "trellan/model/deck_dimensions.h"
#include "trellan/model/pricing.h"

namespace trellan {

namespace {
using common::check_double;
using common::leading_number;
using common::store_single;

// Every size starts again from zero, so a size that is no longer chosen drops out of the estimate;
// the 2x8 cost is held as a Variant, so it is given a double zero.
void zero_sizes(deck_estimate& e) {
    e.railing_form_feet_2x4 = e.railing_form_feet_2x6 = e.railing_form_feet_2x8 = 0;
    e.railing_form_cost_2x4 = e.railing_form_cost_2x6 = 0;
    e.railing_form_cost_2x8 = common::Variant{0.0};
    e.railing_form_labor_2x4 = e.railing_form_labor_2x6 = e.railing_form_labor_2x8 = 0;
}

// A zero or negative value gives a single space, which blanks the box instead of showing a
// formatted zero.
std::optional<QString> shown_above_zero(double value, const char* pattern) {
    if (value > 0) return common::format_pattern(value, QString::fromLatin1(pattern));
    return QStringLiteral(" ");
}
} // namespace

double top_railing_read(const top_railing_entry& in, top_railing_records r) {
    deck_estimate& e = r.estimate;
    e.railing_form_included = 1;
    // The length goes into the dimensions shared with the other railing windows, and the labour
    // rate goes into the unit-cost table, both rounded through single precision.
    shared_dimensions(e).railing_feet = store_single(leading_number(in.length));
    r.costs.costform_railing_labor_per_foot = store_single(leading_number(in.labor_price));
    // The count is read even when the middle rails are set to none; the calculation then ignores
    // it.
    return leading_number(in.middle_rails);
}

top_railing_display top_railing_calculate(const top_railing_choices& k, double middle_rails, top_railing_records r) {
    deck_estimate& e = r.estimate;
    // Guards all nine per-size figures, so a run-time error part-way restores them together.
    common::undo_on_failure undo(e.railing_form_feet_2x4, e.railing_form_feet_2x6, e.railing_form_feet_2x8,
                                 e.railing_form_cost_2x4, e.railing_form_cost_2x6, e.railing_form_cost_2x8,
                                 e.railing_form_labor_2x4, e.railing_form_labor_2x6, e.railing_form_labor_2x8);
    zero_sizes(e);
    const double length = shared_dimensions(e).railing_feet;
    // The length is added to the zeroed field rather than assigned, so the middle and bottom rows
    // below can add to the same size.
    const auto add_length = [length](float& feet) { feet = store_single(feet + length); };
    switch (k.top) {
    case rail_size::size_2x4:
        add_length(e.railing_form_feet_2x4);
        break;
    case rail_size::size_2x6:
        add_length(e.railing_form_feet_2x6);
        break;
    case rail_size::size_2x8:
        add_length(e.railing_form_feet_2x8);
        break;
    case rail_size::none:
        break;
    }
    double middle_2x4 = 0, middle_2x6 = 0, bottom_2x4 = 0, bottom_2x6 = 0;
    // Example: 2 middle rails over 40 feet give 80 feet; with a 2x6 top and 2x4 middle and bottom
    // rails, 2x4 ends at 80 + 0 + 40 = 120 feet and 2x6 at 40.
    const double middle_feet = check_double(middle_rails * length);
    // The 2x4 middle rails pass through a number's text of 15 digits on their way.
    if (k.middle == rail_size::size_2x4)
        middle_2x4 = leading_number(common::plain_number(middle_feet, common::Precision::dbl));
    if (k.middle == rail_size::size_2x6) middle_2x6 = middle_feet;
    if (k.bottom == rail_size::size_2x4) bottom_2x4 = length;
    if (k.bottom == rail_size::size_2x6) bottom_2x6 = length;
    e.railing_form_feet_2x4 = store_single(middle_2x4 + e.railing_form_feet_2x4 + bottom_2x4);
    e.railing_form_feet_2x6 = store_single(e.railing_form_feet_2x6 + middle_2x6 + bottom_2x6);
    price_top_railing(e, r.costs);

    // The 2x8 cost is read back as a number, zero when it holds no amount, so the totals and its
    // box can use it.
    const double cost_2x8 = common::amount_or_zero(e.railing_form_cost_2x8);
    // Each total is summed in double and rounded to single precision only once at the end.
    const float labor_total =
        store_single(double(e.railing_form_labor_2x6) + e.railing_form_labor_2x4 + e.railing_form_labor_2x8);
    const float wood_total = store_single(double(e.railing_form_cost_2x6) + e.railing_form_cost_2x4 + cost_2x8);

    top_railing_display d;
    d.feet_2x4 = shown_above_zero(e.railing_form_feet_2x4, "#,###,### ft.");
    d.feet_2x6 = shown_above_zero(e.railing_form_feet_2x6, "#,###,### ft.");
    d.feet_2x8 = shown_above_zero(e.railing_form_feet_2x8, "#,###,### ft");
    d.cost_2x4 = shown_above_zero(e.railing_form_cost_2x4, "$#,###,###");
    d.cost_2x6 = shown_above_zero(e.railing_form_cost_2x6, "$#,###,###");
    d.cost_2x8 = shown_above_zero(cost_2x8, "$#,###,###");
    // Unlike the per-size boxes, the two totals are always formatted, even when they are zero.
    d.wood_total = common::format_pattern(wood_total, QStringLiteral("$#,###,###"));
    d.labor_total = common::format_pattern(labor_total, QStringLiteral("$#,###,###"));
    return d;
}

void top_railing_clear(top_railing_records r) {
    zero_sizes(r.estimate);
}

} // namespace trellan
