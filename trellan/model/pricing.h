#pragma once

#include "trellan/model/deck_estimate.h"
#include "trellan/model/deck_unit_costs.h"

namespace trellan {

// Each trade's costs from its stored quantities and the unit costs. The recomputation reprices every trade with
// these, and a calculator prices its trade with the same function after storing its quantities, so the two agree.
// Each product is formed in double and stored once at its field's precision; an overflow raises the run-time error.

// Joists, one set: priced by each size whose flag is above 0, so the last such size of 2x4, 2x6, 2x8, 2x10, 2x12,
// 4x4, 4x6 decides; with no flag set the costs keep what they hold.
void price_flojoist_one(deck_estimate& e, const deck_unit_costs& c);
void price_flojoist_two(deck_estimate& e, const deck_unit_costs& c);
void price_slab(deck_estimate& e, const deck_unit_costs& c);
void price_decking(deck_estimate& e, const deck_unit_costs& c);
// Both sections: the 4x8 sheets and the boards.
void price_roofsheet(deck_estimate& e, const deck_unit_costs& c);
// Roofing, its labour, the tar paper rebuilt from the squares and its cost.
void price_roofing(deck_estimate& e, const deck_unit_costs& c);
void price_ver_railing(deck_estimate& e, const deck_unit_costs& c);
// One piece of the vertical railing: a main-post size, a mid-piece size or a lattice sheet.
enum class ver_railing_piece {
    main_2x4,
    main_2x6,
    main_4x4,
    main_4x6,
    main_6x6,
    mid_2x2,
    mid_2x4,
    mid_4x4,
    lattice_2x8,
    lattice_4x8
};
void price_ver_railing_piece(deck_estimate& e, const deck_unit_costs& c, ver_railing_piece piece);
void price_posts(deck_estimate& e, const deck_unit_costs& c);
// The foundation posts of one size, each size priced from its own stored feet.
enum class post_size { s4x4, s4x6, s6x6 };
void price_post_size(deck_estimate& e, const deck_unit_costs& c, post_size size);
// The 2x8 rail cost always ends as a number.
void price_top_railing(deck_estimate& e, const deck_unit_costs& c);
// Only an option whose cost is above 0 (the one the piers calculator priced) is repriced.
void price_piers(deck_estimate& e, const deck_unit_costs& c);
// The concrete of the piers as one option measures it, priced whatever its cost held.
enum class pier_option { half_sacks, two_thirds_sacks, yards };
void price_pier_option(deck_estimate& e, const deck_unit_costs& c, pier_option option);
// Rafters, one section: the same size rule as the joists.
void price_rafter_section1(deck_estimate& e, const deck_unit_costs& c);
void price_rafter_section2(deck_estimate& e, const deck_unit_costs& c);
// Only while a stringer flag is set; with both set the 2x12 price wins.
void price_stairs(deck_estimate& e, const deck_unit_costs& c);
// Every column and beam size whose cost is above 0; each labour ends as that of the last such size.
void price_columns(deck_estimate& e, const deck_unit_costs& c);

// The stairs labour: tread-board and stringer lumber alike, in feet, at the stair labour rate per foot.
double stairs_labor(double tread_feet, double stringer_feet, double labor_per_foot);

} // namespace trellan
