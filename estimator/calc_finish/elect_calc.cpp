/*
 * Reads the electrical window's boxes into the estimate, then prices the wiring, the devices, the
 * chosen panel and the appliance circuits into one running cost, and returns the texts the window
 * shows. elect_read stores the counts and amps on the estimate and hands back the footage figures
 * that elect_compute takes as its second argument. elect_compute also relies on the outlet and
 * switch counts elect_read stored. Member-pointer tables map a gauge, a panel or an appliance to
 * its fields on the estimate and its price in the unit costs. elect_unwire and elect_clear later
 * subtract or zero those same fields.
 */
#include "estimator/calc_finish/elect_calc.h"

#include "common/platform/messages.h"
#include "estimator/core/pricing.h"
#include "estimator/core/storing.h"

namespace estimator {

namespace {
using E = house_estimate;
using C = house_unit_costs;
using common::leading_number;
namespace platform = common::platform;

// Maps a wire gauge to the estimate's footage field for it; any value other than 14, 12, 10 or 8
// lands on the 6-gauge field.
float E::*feet_of(int gauge) {
    switch (gauge) {
    case 14:
        return &E::elect_feet_14;
    case 12:
        return &E::elect_feet_12;
    case 10:
        return &E::elect_feet_10;
    case 8:
        return &E::elect_feet_8;
    default:
        break;
    }
    return &E::elect_feet_6;
}

// One panel size: where its cost and its chosen flag go on the estimate, and which unit price it
// takes.
struct panel_fields {
    elect_panel panel;
    float E::*cost;
    float E::*chosen;
    float C::*price;
};
// Walked by elect_compute to price the panel that matches the entry, and by elect_clear to zero
// every panel cost.
const panel_fields panels[] = {
    {elect_panel::amps_100, &E::elect_panel_100_cost, &E::elect_panel_100_chosen, &C::electcost_panel_100a},
    {elect_panel::amps_125, &E::elect_panel_125_cost, &E::elect_panel_125_chosen, &C::electcost_panel_125a},
    {elect_panel::amps_150, &E::elect_panel_150_cost, &E::elect_panel_150_chosen, &C::electcost_panel_150a},
    {elect_panel::amps_200, &E::elect_panel_200_cost, &E::elect_panel_200_chosen, &C::electcost_panel_200a},
    {elect_panel::amps_400, &E::elect_panel_400_cost, &E::elect_panel_400_chosen, &C::electcost_panel_400a},
    {elect_panel::other, &E::elect_panel_other_cost, &E::elect_panel_other_chosen, &C::electcost_panel_user},
};

struct appliance_fields {
    float E::*cost;
    float E::*wired;
    float C::*price;
};
// The dryer, and any value not listed, takes the dryer's fields.
appliance_fields fields_of(elect_appliance a) {
    switch (a) {
    case elect_appliance::water_heater:
        return {&E::elect_water_heater_cost, &E::elect_water_heater_wired, &C::electcost_water_heater_each};
    case elect_appliance::stove:
        return {&E::elect_stove_cost, &E::elect_stove_wired, &C::electcost_stove_each};
    case elect_appliance::dryer:
        break;
    }
    return {&E::elect_dryer_cost, &E::elect_dryer_wired, &C::electcost_dryer_each};
}

// An appliance on a gauge runs its feet on that gauge and is wired; on "None" it is not.
void wire(E& e, elect_appliance a, int gauge, double feet) {
    const appliance_fields f = fields_of(a);
    // A gauge of 0 means the appliance has no circuit: only its wired flag is cleared, and no
    // footage is added anywhere.
    if (gauge == 0) {
        e.*f.wired = 0;
        return;
    }
    // Adds to the gauge's footage rather than replacing it, so an appliance on the same gauge as
    // the outlets piles onto them: 360 ft of outlets on 12 plus a 30 ft stove run on 12 gives 390.
    e.*feet_of(gauge) = S(e.*feet_of(gauge) + feet);
    e.*f.wired = 1;
}

elect_display shown(const E& e) {
    // Counts are shown with thousands grouping and no decimals; labour and cost take a leading
    // dollar sign.
    auto count = [](float v) { return format(v, "#,###,###"); };
    return {count(e.elect_feet_14),
            count(e.elect_feet_12),
            count(e.elect_feet_10),
            count(e.elect_feet_8),
            count(e.elect_feet_6),
            count(e.elect_panel_wire_feet),
            count(e.elect_boxes),
            count(e.elect_outlets),
            count(e.elect_switches),
            format(e.elect_labor, "$#,###,###"),
            format(e.elect_cost, "$#,###,###")};
}
} // namespace

// leading_number takes the number at the front of each text. Per-box and appliance footage go only
// into the returned reading, not onto the estimate.
elect_reading elect_read(const elect_entry& in, elect_records r) {
    E& e = r.estimate;
    e.elect_included = 1;
    elect_reading n{};
    e.elect_outlets = S(leading_number(in.outlets));
    e.elect_switches = S(leading_number(in.switches));
    n.feet_per_box = leading_number(in.feet_per_box);
    e.elect_other_amps = S(leading_number(in.other_amps));
    n.heater_feet = leading_number(in.heater_feet);
    n.stove_feet = leading_number(in.stove_feet);
    n.dryer_feet = leading_number(in.dryer_feet);
    e.elect_extra_labor_cost = S(leading_number(in.extra_labor));
    e.elect_panel_wire_size = in.panel_wire_size;
    e.elect_panel_wire_feet = S(leading_number(in.panel_wire_feet));
    return n;
}

elect_display elect_compute(const elect_entry& in, const elect_reading& n, elect_records r) {
    E& e = r.estimate;
    const double per_box = n.feet_per_box;
    // Zeroing the footage, totals and materials first lets a repeated Calculate rebuild them
    // instead of adding onto the last run; the counts from elect_read are kept.
    for (float E::*f :
         {&E::elect_feet_14, &E::elect_feet_12, &E::elect_feet_10, &E::elect_feet_8, &E::elect_feet_6, &E::elect_cost,
          &E::elect_labor, &E::elect_material_14, &E::elect_material_12, &E::elect_material_10, &E::elect_material_8,
          &E::elect_material_6, &E::elect_panel_wire_material})
        e.*f = 0;
    // A per-box footage of 0 stops here with a message and an empty display, leaving the fields
    // above at zero.
    if (per_box == 0) {
        platform::message(QStringLiteral("Feet wire per box is 0. Must have a whole number."), platform::Buttons::ok,
                          platform::Icon::critical);
        return {};
    }
    // Every switch and outlet needs a box: 10 switches and 24 outlets make 34 boxes.
    e.elect_boxes = S(double(e.elect_switches) + e.elect_outlets);
    e.*feet_of(in.outlet_gauge) = S(e.elect_outlets * per_box);
    // Outlet footage replaces its gauge's field, but switch footage adds on, so both on one gauge
    // sum: 24 outlets and 10 switches at 15 ft a box on gauge 12 give 360 + 150 = 510 ft.
    e.*feet_of(in.switch_gauge) = S(e.elect_switches * per_box + e.*feet_of(in.switch_gauge));
    wire(e, elect_appliance::water_heater, in.heater_gauge, n.heater_feet);
    wire(e, elect_appliance::stove, in.stove_gauge, n.stove_feet);
    wire(e, elect_appliance::dryer, in.dryer_gauge, n.dryer_feet);

    price_elect_wiring(e, r.costs);
    const elect_device_dollars devices = elect_device_costs(e, r.costs);
    // The running cost starts as the device dollars plus the five gauge materials and the panel
    // wire material.
    e.elect_cost =
        S(double(devices.boxes) + devices.outlets + devices.switches + e.elect_material_14 + e.elect_material_12 +
          e.elect_material_10 + e.elect_material_8 + e.elect_material_6 + e.elect_panel_wire_material);
    // Only the panel equal to the entry's gets its unit price and a chosen flag of 1; every other
    // panel is set to 0 and adds nothing.
    for (const panel_fields& p : panels) {
        const bool chosen = p.panel == in.panel;
        e.*p.cost = chosen ? r.costs.*p.price : 0.0f;
        e.*p.chosen = chosen ? 1.0f : 0.0f;
        if (chosen) e.elect_cost = S(double(e.elect_cost) + e.*p.cost);
    }
    // An appliance on "None" has no circuit to price.
    for (elect_appliance a : {elect_appliance::stove, elect_appliance::dryer, elect_appliance::water_heater}) {
        const appliance_fields f = fields_of(a);
        // The wired flag must be exactly 1 for the unit price to apply.
        e.*f.cost = e.*f.wired == 1 ? r.costs.*f.price : 0.0f;
        e.elect_cost = S(double(e.elect_cost) + e.*f.cost);
    }
    return shown(e);
}

void elect_unwire(elect_appliance appliance, elect_records r) {
    E& e = r.estimate;
    const appliance_fields f = fields_of(appliance);
    // Only a wired appliance is taken off, so a second call changes nothing; its footage stays in
    // the gauge fields.
    if (e.*f.wired != 1) return;
    // Takes the appliance's cost back out of the running total before zeroing it, so the total
    // stays in step.
    e.elect_cost = S(double(e.elect_cost) - e.*f.cost);
    e.*f.wired = 0;
    e.*f.cost = 0;
}

void elect_choose_other_panel(const QString& amps, elect_records r) {
    // Only the amps are stored; panel costs change at the next compute.
    r.estimate.elect_other_amps = S(leading_number(amps));
}

void elect_clear(elect_records r) {
    E& e = r.estimate;
    // Resets the listed counts, footage, labour, appliance costs and total to zero.
    for (float E::*f : {&E::elect_water_heater_wired,
                        &E::elect_stove_wired,
                        &E::elect_dryer_wired,
                        &E::elect_panel_wire_feet,
                        &E::elect_switches,
                        &E::elect_outlets,
                        &E::elect_boxes,
                        &E::elect_devices_cost,
                        &E::elect_feet_14,
                        &E::elect_feet_12,
                        &E::elect_feet_10,
                        &E::elect_feet_8,
                        &E::elect_feet_6,
                        &E::elect_labor_14,
                        &E::elect_labor_12,
                        &E::elect_labor_10,
                        &E::elect_labor_8,
                        &E::elect_labor_6,
                        &E::elect_water_heater_cost,
                        &E::elect_stove_cost,
                        &E::elect_dryer_cost,
                        &E::elect_cost,
                        &E::elect_panel_wire_material})
        e.*f = 0;
    // Every panel's price alike, the 200, 400 and user-sized ones too.
    for (const panel_fields& p : panels)
        e.*p.cost = 0;
}

} // namespace estimator
