/*
 * Works out the foundation post figures for one of three sizes. fields_of maps a size to the
 * estimate's five figures and the cost table's wood price for that size. posts_calculate marks
 * posts as included, then writes the size's figures under undo_on_failure and prices them.
 * post_wood_price gives the price field that the window's option shows.
 */
#include "trellan/calc_structure/foundation_posts_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/undo_on_failure.h"

namespace trellan {

namespace {
using Estimate = deck_estimate;
using Costs = deck_unit_costs;

// Where each size keeps its figures.
struct size_fields {
    float Estimate::*pieces;
    float Estimate::*length;
    float Estimate::*feet;
    float Estimate::*wood_cost;
    float Estimate::*labor_cost;
    float Costs::*wood_price;
};

const size_fields& fields_of(post_size size) {
    static const size_fields sizes[] = {{&Estimate::post_form_pieces_4x4, &Estimate::post_form_post_length_4x4,
                                         &Estimate::post_form_feet_4x4, &Estimate::post_form_wood_cost_4x4,
                                         &Estimate::post_form_labor_cost_4x4, &Costs::costform_post_4x4_wood_per_foot},
                                        {&Estimate::post_form_pieces_4x6, &Estimate::post_form_post_length_4x6,
                                         &Estimate::post_form_feet_4x6, &Estimate::post_form_wood_cost_4x6,
                                         &Estimate::post_form_labor_cost_4x6, &Costs::costform_post_4x6_wood_per_foot},
                                        {&Estimate::post_form_pieces_6x6, &Estimate::post_form_post_length_6x6,
                                         &Estimate::post_form_feet_6x6, &Estimate::post_form_wood_cost_6x6,
                                         &Estimate::post_form_labor_cost_6x6, &Costs::costform_post_6x6_wood_per_foot}};
    // The size is cast straight to an index, so the enum's order must match this table: 4x4, 4x6,
    // 6x6.
    return sizes[int(size)];
}
} // namespace

posts_display posts_calculate(post_size size, const posts_entry& in, post_records r) {
    using common::store_single;
    Estimate& e = r.estimate;
    e.post_form_included = 1;
    const double count = common::leading_number(in.count);
    const double height = common::leading_number(in.height);
    // Nothing is rounded to whole posts or stock lengths.
    const double feet = count * height / 12;

    const size_fields& f = fields_of(size);
    // A throw part-way restores all five figures of this size; the include flag, set above, stays
    // set.
    common::undo_on_failure undo(e.*f.pieces, e.*f.length, e.*f.feet, e.*f.wood_cost, e.*f.labor_cost);
    e.*f.feet = store_single(feet);
    // Pricing runs after the feet are stored, since it prices from them; the length and count come
    // afterwards.
    price_post_size(e, r.costs, size);
    e.*f.length = store_single(height);
    e.*f.pieces = store_single(count);

    posts_display d;
    // The count, height and feet are formatted from the doubles just worked out, while the costs
    // are read back from the estimate.
    d.pieces = common::format_pattern(count, QStringLiteral("#,###,###"));
    d.length = common::format_pattern(height, QStringLiteral("#,###,### in."));
    d.total_feet = common::format_pattern(feet, QStringLiteral("#,###,### ft."));
    d.wood_cost = common::format_pattern(e.*f.wood_cost, QStringLiteral("$#,###,###"));
    d.labor_cost = common::format_pattern(e.*f.labor_cost, QStringLiteral("$#,###,###"));
    return d;
}

unit_cost post_wood_price(post_size size) {
    // Hands back the cost table's field for the size, so the caller reads the current price, not a
    // copy.
    return fields_of(size).wood_price;
}

} // namespace trellan
