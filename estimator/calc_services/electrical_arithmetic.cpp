/*
 * Prices the electrical trade of a house estimate from the electrical window's entries. elect_read
 * stores the typed counts and panel wire into the estimate and returns the figures kept nowhere
 * else. elect_compute then zeroes the trade's feet and costs and spreads outlet, switch and
 * appliance feet over the wire gauges. It prices wire and devices and adds the chosen panel and
 * each wired appliance. The panels table and fields_of let one loop serve every panel or
 * appliance; elect_unwire and elect_clear undo parts of that result between Calculates.
 */
#include "estimator/calc_services/electrical_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/model/pricing.h"

namespace estimator {

using common::format_pattern;
using common::store_single;

namespace {
using Estimate = house_estimate;
using Costs = house_unit_costs;
using common::leading_number;

// Maps a gauge to its running-feet field. Any gauge other than 14, 12, 10 or 8, 0 included, lands
// on the #6 feet.
float Estimate::*feet_of(int gauge) {
    switch (gauge) {
    case 14:
        return &Estimate::elect_feet_14;
    case 12:
        return &Estimate::elect_feet_12;
    case 10:
        return &Estimate::elect_feet_10;
    case 8:
        return &Estimate::elect_feet_8;
    default:
        break;
    }
    return &Estimate::elect_feet_6;
}

struct panel_fields {
    elect_panel panel;
    float Estimate::*cost;
    float Estimate::*chosen;
    float Costs::*price;
};
// One row per panel other than none. elect_compute walks it to price the chosen panel and
// elect_clear to zero them all; elect_panel::none matches no row.
const panel_fields panels[] = {
    {elect_panel::amps_100, &Estimate::elect_panel_100_cost, &Estimate::elect_panel_100_chosen,
     &Costs::electcost_panel_100a},
    {elect_panel::amps_125, &Estimate::elect_panel_125_cost, &Estimate::elect_panel_125_chosen,
     &Costs::electcost_panel_125a},
    {elect_panel::amps_150, &Estimate::elect_panel_150_cost, &Estimate::elect_panel_150_chosen,
     &Costs::electcost_panel_150a},
    {elect_panel::amps_200, &Estimate::elect_panel_200_cost, &Estimate::elect_panel_200_chosen,
     &Costs::electcost_panel_200a},
    {elect_panel::amps_400, &Estimate::elect_panel_400_cost, &Estimate::elect_panel_400_chosen,
     &Costs::electcost_panel_400a},
    {elect_panel::other, &Estimate::elect_panel_other_cost, &Estimate::elect_panel_other_chosen,
     &Costs::electcost_panel_user},
};

struct appliance_fields {
    float Estimate::*cost;
    float Estimate::*wired;
    float Costs::*price;
};
// Returns the cost field, the wired flag and the unit price of one appliance; the dryer falls
// through to the shared return.
appliance_fields fields_of(elect_appliance a) {
    switch (a) {
    case elect_appliance::water_heater:
        return {&Estimate::elect_water_heater_cost, &Estimate::elect_water_heater_wired,
                &Costs::electcost_water_heater_each};
    case elect_appliance::stove:
        return {&Estimate::elect_stove_cost, &Estimate::elect_stove_wired, &Costs::electcost_stove_each};
    case elect_appliance::dryer:
        break;
    }
    return {&Estimate::elect_dryer_cost, &Estimate::elect_dryer_wired, &Costs::electcost_dryer_each};
}

// An appliance on a gauge runs its feet on that gauge and is wired; on "None" it is not.
void wire(Estimate& e, elect_appliance a, int gauge, double feet) {
    const appliance_fields f = fields_of(a);
    if (gauge == 0) {
        e.*f.wired = 0;
        return;
    }
    // Adds rather than assigns, so appliances on one gauge share its total. A heater of 30 feet
    // and a dryer of 25 feet, both on #10, add 55 to the #10 feet already held.
    e.*feet_of(gauge) = store_single(e.*feet_of(gauge) + feet);
    e.*f.wired = 1;
}

elect_display elect_shown(const Estimate& e) {
    auto count = [](float v) { return format_pattern(v, QStringLiteral("#,###,###")); };
    return {count(e.elect_feet_14),
            count(e.elect_feet_12),
            count(e.elect_feet_10),
            count(e.elect_feet_8),
            count(e.elect_feet_6),
            count(e.elect_panel_wire_feet),
            count(e.elect_boxes),
            count(e.elect_outlets),
            count(e.elect_switches),
            format_pattern(e.elect_labor, QStringLiteral("$#,###,###")),
            format_pattern(e.elect_cost, QStringLiteral("$#,###,###"))};
}
} // namespace

elect_reading elect_read(const elect_entry& in, elect_records r) {
    Estimate& e = r.estimate;
    e.elect_included = 1;
    // Only the per-box and appliance feet go back to the caller. Everything else read here lands
    // in the estimate, where elect_compute reads the outlet and switch counts back.
    elect_reading n{};
    e.elect_outlets = store_single(leading_number(in.outlets));
    e.elect_switches = store_single(leading_number(in.switches));
    n.feet_per_box = leading_number(in.feet_per_box);
    e.elect_other_amps = store_single(leading_number(in.other_amps));
    n.heater_feet = leading_number(in.heater_feet);
    n.stove_feet = leading_number(in.stove_feet);
    n.dryer_feet = leading_number(in.dryer_feet);
    e.elect_extra_labor_cost = store_single(leading_number(in.extra_labor));
    e.elect_panel_wire_size = in.panel_wire_size;
    e.elect_panel_wire_feet = store_single(leading_number(in.panel_wire_feet));
    return n;
}

elect_display elect_compute(const elect_entry& in, const elect_reading& n, elect_records r) {
    Estimate& e = r.estimate;
    const double per_box = n.feet_per_box;
    // Zeroed before the per-box check, so a refused Calculate leaves no feet or costs of an
    // earlier one in the estimate.
    for (float Estimate::*f :
         {&Estimate::elect_feet_14, &Estimate::elect_feet_12, &Estimate::elect_feet_10, &Estimate::elect_feet_8,
          &Estimate::elect_feet_6, &Estimate::elect_cost, &Estimate::elect_labor, &Estimate::elect_material_14,
          &Estimate::elect_material_12, &Estimate::elect_material_10, &Estimate::elect_material_8,
          &Estimate::elect_material_6, &Estimate::elect_panel_wire_material})
        e.*f = 0;
    // Only exactly zero is refused; any other value passes, negative or fractional included.
    if (per_box == 0)
        return {.refused = common::refusal{QStringLiteral("Feet wire per box is 0. Must have a whole number.")}};
    e.elect_boxes = store_single(double(e.elect_switches) + e.elect_outlets);
    // Outlet feet are assigned and switch feet added after them, so the order matters. With 10
    // outlets and 6 switches at 20 feet per box, both on #12, the #12 feet come to 200 + 120 =
    // 320. On different gauges they stay 200 and 120 apart.
    e.*feet_of(in.outlet_gauge) = store_single(e.elect_outlets * per_box);
    e.*feet_of(in.switch_gauge) = store_single(e.elect_switches * per_box + e.*feet_of(in.switch_gauge));
    wire(e, elect_appliance::water_heater, in.heater_gauge, n.heater_feet);
    wire(e, elect_appliance::stove, in.stove_gauge, n.stove_feet);
    wire(e, elect_appliance::dryer, in.dryer_gauge, n.dryer_feet);

    price_elect_wiring(e, r.costs);
    const elect_device_dollars devices = elect_device_costs(e, r.costs);
    // Sums device dollars, the wire material of every gauge and the panel wire; the panel and
    // appliances are added after.
    e.elect_cost = store_single(double(devices.boxes) + devices.outlets + devices.switches + e.elect_material_14 +
                                e.elect_material_12 + e.elect_material_10 + e.elect_material_8 + e.elect_material_6 +
                                e.elect_panel_wire_material);
    for (const panel_fields& p : panels) {
        const bool chosen = p.panel == in.panel;
        // Every panel's cost and chosen flag are rewritten, so only the chosen panel keeps a
        // price. With none chosen, no panel enters the sum.
        e.*p.cost = chosen ? r.costs.*p.price : 0.0f;
        e.*p.chosen = chosen ? 1.0f : 0.0f;
        if (chosen) e.elect_cost = store_single(double(e.elect_cost) + e.*p.cost);
    }
    // An appliance on "None" has no circuit to price.
    for (elect_appliance a : {elect_appliance::stove, elect_appliance::dryer, elect_appliance::water_heater}) {
        const appliance_fields f = fields_of(a);
        // Appliances are priced by the wired flag that wire() just set, at one unit price each
        // whatever their feet.
        e.*f.cost = e.*f.wired == 1 ? r.costs.*f.price : 0.0f;
        e.elect_cost = store_single(double(e.elect_cost) + e.*f.cost);
    }
    return elect_shown(e);
}

void elect_unwire(elect_appliance appliance, elect_records r) {
    Estimate& e = r.estimate;
    const appliance_fields f = fields_of(appliance);
    // Only a wired appliance has a cost in elect_cost to take out; a second call finds the flag at
    // 0 and does nothing.
    if (e.*f.wired != 1) return;
    // Subtracts only what Calculate added for this appliance; the rest of the electrical cost
    // stands.
    e.elect_cost = store_single(double(e.elect_cost) - e.*f.cost);
    e.*f.wired = 0;
    e.*f.cost = 0;
}

void elect_choose_other_panel(const QString& amps, elect_records r) {
    // Only the amps are stored here. The panel's price comes from the user panel's unit cost at
    // the next Calculate.
    r.estimate.elect_other_amps = store_single(leading_number(amps));
}

void elect_clear(elect_records r) {
    Estimate& e = r.estimate;
    // The panels' chosen flags, the per-gauge material and elect_labor are left as they are; the
    // next Calculate zeroes or rewrites those.
    for (float Estimate::*f : {&Estimate::elect_water_heater_wired,
                               &Estimate::elect_stove_wired,
                               &Estimate::elect_dryer_wired,
                               &Estimate::elect_panel_wire_feet,
                               &Estimate::elect_switches,
                               &Estimate::elect_outlets,
                               &Estimate::elect_boxes,
                               &Estimate::elect_devices_cost,
                               &Estimate::elect_feet_14,
                               &Estimate::elect_feet_12,
                               &Estimate::elect_feet_10,
                               &Estimate::elect_feet_8,
                               &Estimate::elect_feet_6,
                               &Estimate::elect_labor_14,
                               &Estimate::elect_labor_12,
                               &Estimate::elect_labor_10,
                               &Estimate::elect_labor_8,
                               &Estimate::elect_labor_6,
                               &Estimate::elect_water_heater_cost,
                               &Estimate::elect_stove_cost,
                               &Estimate::elect_dryer_cost,
                               &Estimate::elect_cost,
                               &Estimate::elect_panel_wire_material})
        e.*f = 0;
    // Every panel's price alike, the 200, 400 and user-sized ones too.
    for (const panel_fields& p : panels)
        e.*p.cost = 0;
}

} // namespace estimator
