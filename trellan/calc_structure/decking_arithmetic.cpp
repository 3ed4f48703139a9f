#include "trellan/calc_structure/decking_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/undo_on_failure.h"
#include "trellan/model/deck_dimensions.h"
#include "trellan/model/pricing.h"
#include "trellan/model/unit_cost.h"

namespace trellan {

namespace {
using Costs = deck_unit_costs;
using common::leading_number;
using common::store_single;

// Stores what the boxes hold and marks the trade, then checks the board width. Every number is fitted to its
// field before any is stored, so one too large leaves them all as they were.
std::optional<common::refusal> store_entry(const decking_entry& in, deck_estimate& e, Costs& c) {
    const float length = store_single(leading_number(in.length));
    const float width = store_single(leading_number(in.width));
    const float board = store_single(leading_number(in.board_width));
    const double wood = leading_number(in.wood_price);
    const double labor = leading_number(in.labor_price);
    const deck_dimensions<float> deck = shared_dimensions(e);
    deck.length_feet = length;
    deck.width_feet = width;
    e.form_decking_board_width_inches = board;
    store_unit_cost(c, &Costs::cost2_decking_wood_per_foot, wood);
    store_unit_cost(c, &Costs::cost2_decking_labor_per_foot, labor);
    e.form_decking_included = 1;
    // A board no wide, or of a negative width, would cover the area with no boards or with boards taken away.
    if (board <= 0)
        return common::refusal{QStringLiteral("Wood width is incorrect. Enter 1-99."), decking_names::board_width_box};
    return std::nullopt;
}

// The boards laid side by side across the width, each running the length.
double area_feet(const deck_estimate& e) {
    const deck_dimensions<const float> deck = shared_dimensions(e);
    return double(deck.width_feet) * deck.length_feet * 12 / e.form_decking_board_width_inches;
}

decking_display shown(const deck_estimate& e) {
    return {common::format_pattern(e.form_decking_wood_length_feet, QStringLiteral("#,###,###")),
            common::format_pattern(e.form_decking_wood_cost, QStringLiteral("$#,###,###")),
            common::format_pattern(e.form_decking_labor_cost, QStringLiteral("$#,###,###")), std::nullopt};
}

decking_display refused(common::refusal why) {
    decking_display d;
    d.refused = std::move(why);
    return d;
}
} // namespace

decking_display decking_calculate(const decking_entry& in, decking_records r) {
    deck_estimate& e = r.estimate;
    if (auto why = store_entry(in, e, r.costs)) return refused(*why);
    const common::undo_on_failure undo(e.form_decking_wood_length_feet, e.form_decking_wood_cost,
                                       e.form_decking_labor_cost, r.sums);
    e.form_decking_wood_length_feet = store_single(area_feet(e));
    price_decking(e, r.costs);
    r.sums.added_feet = e.form_decking_wood_length_feet;
    return shown(e);
}

decking_display decking_add_to(const decking_entry& in, decking_records r) {
    deck_estimate& e = r.estimate;
    if (auto why = store_entry(in, e, r.costs)) return refused(*why);
    const common::undo_on_failure undo(e.form_decking_wood_length_feet, e.form_decking_wood_cost,
                                       e.form_decking_labor_cost, r.sums);
    r.sums.added_feet = store_single(double(r.sums.added_feet) + area_feet(e));
    e.form_decking_wood_length_feet = r.sums.added_feet;
    price_decking(e, r.costs);
    return shown(e);
}

} // namespace trellan
