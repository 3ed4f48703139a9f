#pragma once

#include "estimator/model/house_estimate.h"
#include "estimator/model/house_unit_costs.h"

#include <array>

namespace estimator {

// Each trade's costs from its stored quantities and the unit costs. The recomputation reprices every trade with
// these, and a calculator prices its trade with the same function after storing its quantities, so the two agree.
// Each result is rounded once, to its field's precision; an overflow raises the run-time error.
void price_footing(house_estimate& e, const house_unit_costs& c);
void price_stemwall(house_estimate& e, const house_unit_costs& c);
// The two halves of the above, for a calculator step that prices the steel or the concrete alone.
void price_footing_rebar(house_estimate& e, const house_unit_costs& c);
void price_footing_concrete(house_estimate& e, const house_unit_costs& c);
void price_stemwall_rebar(house_estimate& e, const house_unit_costs& c);
void price_stemwall_concrete(house_estimate& e, const house_unit_costs& c);
void price_slab(house_estimate& e, const house_unit_costs& c);
void price_stucco(house_estimate& e, const house_unit_costs& c);
void price_block(house_estimate& e, const house_unit_costs& c);
void price_block_blocks(house_estimate& e, const house_unit_costs& c);
void price_block_grout(house_estimate& e, const house_unit_costs& c);
void price_grout(house_estimate& e, const house_unit_costs& c);
void price_rebar(house_estimate& e, const house_unit_costs& c);
void price_ceiling_wood(house_estimate& e, const house_unit_costs& c);
// One area, one size or one way of sheathing alone, for a calculator that prices only what it has just stored.
void price_ceiling_one_wood(house_estimate& e, const house_unit_costs& c);
void price_ceiling_two_wood(house_estimate& e, const house_unit_costs& c);
void price_woodwall(house_estimate& e, const house_unit_costs& c);
void price_woodwall_2x4_wood(house_estimate& e, const house_unit_costs& c);
void price_woodwall_2x6_wood(house_estimate& e, const house_unit_costs& c);
void price_woodwall_2x4_insulation(house_estimate& e, const house_unit_costs& c);
void price_woodwall_2x6_insulation(house_estimate& e, const house_unit_costs& c);
// Insulation costs are repriced only where they hold more than 0.
void price_ceiling_insulation(house_estimate& e, const house_unit_costs& c);
void price_flojoist_insulation(house_estimate& e, const house_unit_costs& c);
void price_flojoist_wood(house_estimate& e, const house_unit_costs& c);
void price_flojoist_one_wood(house_estimate& e, const house_unit_costs& c);
void price_flojoist_two_wood(house_estimate& e, const house_unit_costs& c);
void price_flosheet(house_estimate& e, const house_unit_costs& c);
void price_flosheet_sheets(house_estimate& e, const house_unit_costs& c);
void price_flosheet_other(house_estimate& e, const house_unit_costs& c);
void price_siding(house_estimate& e, const house_unit_costs& c);
// The three parts of the above, one siding kind each.
void price_siding_4x8(house_estimate& e, const house_unit_costs& c);
void price_siding_4x9(house_estimate& e, const house_unit_costs& c);
void price_siding_other(house_estimate& e, const house_unit_costs& c);
void price_sheetrock(house_estimate& e, const house_unit_costs& c);
// One of the twelve sheetrock groups: its fields, its unit costs and the square feet of one of its sheets.
struct sheetrock_group {
    float house_estimate::*sheets;
    double house_estimate::*cost;
    float house_estimate::*labor;
    double house_unit_costs::*price;
    double house_unit_costs::*labor_rate;
    double sqft;
};
// Walls before ceiling, 1/2 before 5/8, then 4x8, 4x10, 4x12.
const std::array<sheetrock_group, 12>& sheetrock_groups();
void price_sheetrock_group(house_estimate& e, const house_unit_costs& c, const sheetrock_group& g);
void price_paint(house_estimate& e, const house_unit_costs& c);
// The two halves of the above.
void price_paint_interior(house_estimate& e, const house_unit_costs& c);
void price_paint_exterior(house_estimate& e, const house_unit_costs& c);
void price_roofsheet(house_estimate& e, const house_unit_costs& c);
// The two halves of the above: the 4X8 sheets alone, the boards alone.
void price_roofsheet_sheets(house_estimate& e, const house_unit_costs& c);
void price_roofsheet_boards(house_estimate& e, const house_unit_costs& c);
void price_roofing(house_estimate& e, const house_unit_costs& c);
void price_rafter(house_estimate& e, const house_unit_costs& c);
// One rafter section (1 or 2) alone.
void price_rafter_section(house_estimate& e, const house_unit_costs& c, int section);
void price_basement(house_estimate& e, const house_unit_costs& c);
void price_trench(house_estimate& e, const house_unit_costs& c);
void price_elect(house_estimate& e, const house_unit_costs& c);
// The wiring part of the above: devices, wire by gauge and panel wire, and the labour total; not the material total.
void price_elect_wiring(house_estimate& e, const house_unit_costs& c);
// The boxes, outlets and switches, each priced and rounded to single apart.
struct elect_device_dollars {
    float boxes, outlets, switches;
};
elect_device_dollars elect_device_costs(const house_estimate& e, const house_unit_costs& c);
void price_plumbing(house_estimate& e, const house_unit_costs& c);

// Bar feet of a rebar layout: vertical bars of a length in inches plus horizontal feet.
double rebar_feet(double bar_length_inches, double bars, double horizontal_feet);

} // namespace estimator
