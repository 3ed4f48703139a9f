/*
 * Turns a surface, thickness and size into one of twelve shetrock groups and computes that group's
 * sheets, cost and labor from the entered length, height and prices. One index selects both the
 * estimate group in shetrock_groups() and its running sum in sum_fields, so the two must keep one
 * order. State shared between calls sits in shetrock_sums: the surface and mode that the choose
 * functions set, and an add-to flag that shetrock_add_to raises and every Calculate lowers on its
 * way out. The price readers take a house_unit_costs and return the value itself.
 */
#include "estimator/calc_finish/shetrock_calc.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/calc_finish/roof_geometry.h"
#include "estimator/core/pricing.h"

namespace estimator {

using common::format_pattern;
using common::store_single;

namespace {
using Estimate = house_estimate;
using Costs = house_unit_costs;
using common::leading_number;
using sum_field = float shetrock_sums::*;

int thickness_index(shetrock_thickness t) {
    return t == shetrock_thickness::half ? 0 : 1;
}

int size_index(shetrock_size s) {
    switch (s) {
    case shetrock_size::s4x8:
        return 0;
    case shetrock_size::s4x10:
        return 1;
    case shetrock_size::s4x12:
        break;
    }
    return 2;
}

// In the order of the estimate's groups: walls before ceiling, 1/2 before 5/8, then by size.
int group_index(bool ceiling, shetrock_thickness t, shetrock_size s) {
    // Example: walls, 1/2, 4x12 gives 0 + 0 + 2 = 2, and ceiling, 5/8, 4x12 gives the last index,
    // 11.
    return (ceiling ? 6 : 0) + 3 * thickness_index(t) + size_index(s);
}

const sum_field sum_fields[12] = {&shetrock_sums::shetrock_walls_half_4x8_sheets_sum,
                                  &shetrock_sums::shetrock_walls_half_4x10_sheets_sum,
                                  &shetrock_sums::shetrock_walls_half_4x12_sheets_sum,
                                  &shetrock_sums::shetrock_walls_five_eighths_4x8_sheets_sum,
                                  &shetrock_sums::shetrock_walls_five_eighths_4x10_sheets_sum,
                                  &shetrock_sums::shetrock_walls_five_eighths_4x12_sheets_sum,
                                  &shetrock_sums::shetrock_ceiling_half_4x8_sheets_sum,
                                  &shetrock_sums::shetrock_ceiling_half_4x10_sheets_sum,
                                  &shetrock_sums::shetrock_ceiling_half_4x12_sheets_sum,
                                  &shetrock_sums::shetrock_ceiling_five_eighths_4x8_sheets_sum,
                                  &shetrock_sums::shetrock_ceiling_five_eighths_4x10_sheets_sum,
                                  &shetrock_sums::shetrock_ceiling_five_eighths_4x12_sheets_sum};

float mode_of(bool ceiling, shetrock_thickness t) {
    // Example: walls 5/8 is 1 + 1 = 2, and ceiling 1/2 is 3 + 0 = 3.
    return float((ceiling ? 3 : 1) + thickness_index(t));
}

// Whatever way the Calculate ends, the next one is a plain one unless "&Add to" says otherwise.
class add_to_ends {
public:
    explicit add_to_ends(shetrock_sums& sums) : sums_(sums) {}
    add_to_ends(const add_to_ends&) = delete;
    add_to_ends& operator=(const add_to_ends&) = delete;
    // Being a destructor, it also runs when the Calculate throws, so the flag never outlives the
    // add-to run.
    ~add_to_ends() { sums_.shetrock_add_to_flag = 0; }

private:
    shetrock_sums& sums_;
};
} // namespace

float& shetrock_sheets_sum(shetrock_sums& sums, bool ceiling, shetrock_thickness t, shetrock_size s) {
    // group_index stays within 0..11, so the lookup stays inside the twelve fields.
    return sums.*sum_fields[group_index(ceiling, t, s)];
}

double shetrock_sheet_price(const house_unit_costs& c, shetrock_thickness t, shetrock_size s) {
    // Reads through the walls group for both surfaces.
    return c.*shetrock_groups()[size_t(group_index(false, t, s))].price;
}

double shetrock_labor_rate(const house_unit_costs& c, shetrock_thickness t) {
    // The labor rate is kept per thickness; the 4x8 group of that thickness carries it.
    return c.*shetrock_groups()[size_t(group_index(false, t, shetrock_size::s4x8))].labor_rate;
}

void shetrock_load(shetrock_records r) {
    r.sums.shetrock_surface = 1;
    r.sums.shetrock_mode = 1;
}

shetrock_display shetrock_calculate(const shetrock_entry& in, bool ceiling, shetrock_records r) {
    Estimate& e = r.estimate;
    // Built first, so the flag is cleared after everything else here.
    const add_to_ends ends(r.sums);
    e.shetrock_included = 1;
    const double length = leading_number(in.length);
    // Read at a single's precision, the way a stored height would be; no other window sees it.
    const double height = store_single(leading_number(in.height));
    r.sums.shetrock_mode = mode_of(ceiling, in.thickness);
    const shetrock_group& g = shetrock_groups()[size_t(group_index(ceiling, in.thickness, in.size))];
    float& sum = shetrock_sheets_sum(r.sums, ceiling, in.thickness, in.size);
    // Built before the writes below to the four values it takes.
    const undo_on_failure undo(e.*g.sheets, e.*g.cost, e.*g.labor, sum);
    // On a plain Calculate the shown count is this piece alone: with a g.sqft of 40, 10 ft by 8 ft
    // gives 80 / 40 = 2 sheets.
    e.*g.sheets = store_single(height * length / g.sqft);
    if (r.sums.shetrock_add_to_flag == 1) {
        // On an add-to run, a sum of 2 plus a new piece of 3 gives 5, which is also shown.
        sum = store_single(double(sum) + e.*g.sheets);
        e.*g.sheets = sum;
    }
    if (ceiling) {
        // Walls leave the unit costs alone; the ceiling writes its boxes into the ceiling group's
        // members before pricing.
        r.costs.*g.price = leading_number(in.sheet_price);
        r.costs.*g.labor_rate = leading_number(in.labor_rate);
    }
    price_shetrock_group(e, r.costs, g);
    return {format_pattern(e.*g.sheets, QStringLiteral("#,###,###,##")),
            format_pattern(e.*g.cost, QStringLiteral("$#,###,###")),
            format_pattern(e.*g.labor, QStringLiteral("$#,###,###"))};
}

shetrock_display shetrock_add_to(const shetrock_entry& in, shetrock_records r) {
    r.sums.shetrock_add_to_flag = 1;
    // The surface comes from the stored sums.
    return shetrock_calculate(in, r.sums.shetrock_surface == 2, r);
}

void shetrock_clear(shetrock_records r) {
    // Only the running sums reset; surface, mode, flag and estimate keep their values.
    for (sum_field f : sum_fields)
        r.sums.*f = 0;
}

void shetrock_choose_thickness(shetrock_thickness t, shetrock_records r) {
    // The mode follows the stored surface, so a thickness click on the ceiling gives 3 or 4.
    r.sums.shetrock_mode = mode_of(r.sums.shetrock_surface == 2, t);
}

void shetrock_choose_surface(bool ceiling, shetrock_records r) {
    r.sums.shetrock_surface = ceiling ? 2 : 1;
}

} // namespace estimator
