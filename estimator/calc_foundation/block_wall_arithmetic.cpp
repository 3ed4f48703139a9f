/*
 * Counts the blocks, grout yards and reinforcing bar of one piece of block wall and prices them
 * into the shared estimate, keeping running sums over pieces. Both buttons read the piece and
 * store the four typed prices. They then check block width and height, refusing with a message
 * that names the box to focus. Calculate restarts the sums from this piece; Add to adds the piece
 * and prices the totals, recounting vertical bars along the summed length. Grout is counted only
 * when the caller says the piece is grouted.
 */
#include "estimator/calc_foundation/block_wall_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/model/pricing.h"
#include "estimator/model/unit_cost.h"

namespace estimator {

using common::format_pattern;
using common::store_single;

namespace {
using Costs = house_unit_costs;
using common::leading_number;

struct piece {
    double block_width, block_height, block_length, wall_height, wall_length, bars, spacing;
};

piece read_piece(const block_entry& in) {
    return {leading_number(in.block_width), leading_number(in.block_height), leading_number(in.block_length),
            leading_number(in.wall_height), leading_number(in.wall_length),  leading_number(in.bars),
            leading_number(in.spacing)};
}

void store_prices(const block_entry& in, house_unit_costs& c) {
    store_unit_cost(c, &Costs::cost_rebar_blockwall_per_foot, leading_number(in.rebar_price));
    store_unit_cost(c, &Costs::cost_block_each, leading_number(in.block_price));
    store_unit_cost(c, &Costs::cost_grout_block_per_yard, leading_number(in.grout_price));
    store_unit_cost(c, &Costs::cost_block_labor_each, leading_number(in.labor_price));
}

struct messages {
    QString width, height;
};

// The two buttons word their refusals differently.
const messages calculate_messages{QStringLiteral("Block width incorrect or empty. Use 4, 6, 8 or 12."),
                                  QStringLiteral("Block height incorrect or empty. Use 4, 6, 8 or 10.")};
const messages add_to_messages{QStringLiteral("Block width incorrect. Use 4, 6, 8 or 12."),
                               QStringLiteral("Block hight incorrect. Use 4, 6, 8 or 10.")};

// Width is judged by grout_factor, so the accepted widths are exactly the four that have a factor;
// height must be 4, 6, 8 or 10. Width is checked first, so when both are wrong only the width is
// named.
std::optional<common::refusal> check(const piece& p, const messages& m) {
    if (!grout_factor(p.block_width)) return common::refusal{m.width, block_names::block_width_box};
    const double h = p.block_height;
    if (h != 4 && h != 6 && h != 8 && h != 10) return common::refusal{m.height, block_names::block_height_box};
    return std::nullopt;
}

block_display refused(const common::refusal& why) {
    block_display d;
    d.refused = why;
    return d;
}

// The wall face in square inches over the face of one block. The block length is a divisor nobody checks: a
// zero there stops the run before anything of it is stored.
double blocks_of(const piece& p) {
    // Example: a wall 8 ft high and 20 ft long in 16-inch by 8-inch blocks has 240 / 16 = 15
    // blocks a course and 96 / 8 = 12 courses, 180 blocks. Partial blocks are not rounded up.
    return 12 * (p.wall_height * common::checked_divide(12 * p.wall_length, p.block_length)) / p.block_height;
}

double piece_grout(const piece& p) {
    return grout_yards_of(p.wall_height, *grout_factor(p.block_width), p.wall_length);
}

// The bar feet go through the cost field before they are priced. Without a spacing there is one bar's length;
// a negative spacing leaves the cost as it was.
void price_rebar_steps(house_estimate& e, const piece& p, double price) {
    if (p.spacing < 0) return;
    const double bars = p.spacing == 0 ? 1 : e.block_vertical_bars;
    e.block_rebar_cost = store_single(rebar_feet(e.block_vertical_bar_length, bars, e.block_horizontal_feet));
    e.block_rebar_cost = store_single(e.block_rebar_cost * price);
}

block_display display(const house_estimate& e, const piece& p, const char* rebar_cost_pattern) {
    block_display d;
    d.blocks = format_pattern(e.block_count, QStringLiteral("#,###,###"));
    d.shown_yards = format_pattern(e.block_grout_yards, QStringLiteral("#,###,###.00"));
    // The rebar texts are set only for positive bars or spacing; otherwise they stay unset.
    if (p.bars > 0)
        d.horizontal = format_pattern(e.block_horizontal_feet, QStringLiteral("#,###,###")) + QStringLiteral(" feet");
    if (p.spacing > 0)
        d.vertical = format_pattern(e.block_vertical_bars, QStringLiteral("#,###,###")) + QStringLiteral(" bars ") +
                     format_pattern(e.block_vertical_bar_length, QStringLiteral("#,###,###")) +
                     QStringLiteral(" inches long");
    d.block_cost = format_pattern(e.block_block_cost, QStringLiteral("$#,###,###,##"));
    d.grout_cost = format_pattern(e.block_grout_cost, QStringLiteral("$#,###,###"));
    d.rebar_cost = format_pattern(e.block_rebar_cost, QString::fromLatin1(rebar_cost_pattern));
    d.labor_cost = format_pattern(e.block_labor_cost, QStringLiteral("$#,###,###"));
    return d;
}
} // namespace

std::optional<double> grout_factor(double block_width) {
    if (block_width == 4) return 1.5;
    if (block_width == 6) return 2.5;
    if (block_width == 8) return 3.5;
    if (block_width == 12) return 5.5;
    return std::nullopt;
}

// Example: 8 ft high, factor 3.5 for an 8-inch block, 20 ft long gives 8 × (3.5 × 20 / 12) / 27 =
// 1.73 cubic yards.
double grout_yards_of(double wall_height_feet, double factor, double wall_length_feet) {
    return wall_height_feet * (factor * wall_length_feet / 12) / 27;
}

block_display block_calculate(bool grouted, const block_entry& in, block_records r) {
    house_estimate& e = r.estimate;
    const house_unit_costs& c = r.costs;
    e.block_included = 1;
    const piece p = read_piece(in);
    // Prices are stored before the check, so a refused piece still updates the unit costs.
    store_prices(in, r.costs);
    if (const auto why = check(p, calculate_messages)) return refused(*why);
    const double blocks = blocks_of(p);

    if (p.bars != 0) {
        e.block_horizontal_feet = store_single(p.wall_length * p.bars);
        // Example: 20 ft at 48-inch spacing is 240 / 48 = 5 vertical bars, each 96 inches long for
        // an 8 ft wall. A zero spacing keeps the previous bar count.
        if (p.spacing != 0) e.block_vertical_bars = store_single(12 * p.wall_length / p.spacing);
        e.block_vertical_bar_length = store_single(12 * p.wall_height);
        price_rebar_steps(e, p, c.cost_rebar_blockwall_per_foot);
    }
    e.block_count = store_single(blocks);
    price_block_blocks(e, c);
    if (grouted) {
        e.block_grout_yards = store_single(piece_grout(p));
        price_block_grout(e, c);
    }
    // The sums restart from this piece, so a following Add to builds on it.
    r.sums.added_horizontal_feet = store_single(p.bars * p.wall_length);
    r.sums.added_grout_yards = e.block_grout_yards;
    r.sums.added_count = e.block_count;
    return display(e, p, "$#,###,###");
}

block_display block_add_to(bool grouted, const block_entry& in, block_records r) {
    house_estimate& e = r.estimate;
    const house_unit_costs& c = r.costs;
    e.block_included = 1;
    const piece p = read_piece(in);
    store_prices(in, r.costs);
    if (const auto why = check(p, add_to_messages)) return refused(*why);
    // Grout is worked out even for an ungrouted piece; it reaches the sum only when grouted.
    const double grout = piece_grout(p);
    const double blocks = blocks_of(p);

    e.block_grout_yards = store_single(grout);
    r.sums.added_count = store_single(r.sums.added_count + blocks);
    // A piece without grout adds none to the grout sum.
    if (grouted) r.sums.added_grout_yards = store_single(double(r.sums.added_grout_yards) + e.block_grout_yards);
    e.block_count = r.sums.added_count;
    e.block_grout_yards = r.sums.added_grout_yards;
    price_block_blocks(e, c);
    if (p.bars != 0) {
        // Example: a horizontal sum of 40 ft with 2 bars means 20 ft of wall; at 48-inch spacing
        // that is 240 / 48 = 5 vertical bars across all pieces.
        r.sums.added_horizontal_feet = store_single(r.sums.added_horizontal_feet + p.bars * p.wall_length);
        e.block_horizontal_feet = r.sums.added_horizontal_feet;
        // The bars stand along the summed length of all pieces.
        if (p.spacing != 0) e.block_vertical_bars = store_single(12 * (e.block_horizontal_feet / p.bars) / p.spacing);
        e.block_vertical_bar_length = store_single(12 * p.wall_height);
        price_rebar_steps(e, p, c.cost_rebar_blockwall_per_foot);
    }
    if (grouted)
        price_block_grout(e, c);
    else
        e.block_grout_yards = 0;
    // Add to shows the rebar cost without the dollar sign that Calculate uses.
    return display(e, p, "#,###,###");
}

void block_no_grout(block_records r) {
    // Zeroes grout in both the estimate and the sum, leaving blocks and rebar alone.
    r.estimate.block_grout_cost = 0;
    r.estimate.block_grout_yards = 0;
    r.sums.added_grout_yards = 0;
}

void block_clear(block_records r) {
    // Clears all three sums and the block count and costs; the estimate's grout and rebar figures
    // keep their values.
    r.sums.added_count = 0;
    r.sums.added_horizontal_feet = 0;
    r.sums.added_grout_yards = 0;
    r.estimate.block_count = 0;
    r.estimate.block_block_cost = 0;
    r.estimate.block_labor_cost = 0;
}

void block_exit(block_records r) {
    // Only the block-count sum is reset on exit; the grout and horizontal-feet sums carry over.
    r.sums.added_count = 0;
}

} // namespace estimator
