/*
 * Maps a surface, thickness and size to one of twelve sheetrock groups and does the window's
 * arithmetic on them: sheet counts from length and height, running sums for "&Add to", and pricing
 * through price_sheetrock_group. One index picks both the estimate group in sheetrock_groups() and
 * its running sum in sum_fields, so both tables must keep the same order: walls then ceiling, 1/2
 * then 5/8, 4x8 to 4x12. The window's surface, mode and add-to flag live in sheetrock_sums. The
 * add-to flag is 1 only from the moment sheetrock_add_to sets it until the Calculate it calls
 * ends.
 */
#include "estimator/calc_finish/sheetrock_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/calc_roof/roof_geometry.h"
#include "estimator/model/pricing.h"

namespace estimator {

using common::format_pattern;
using common::store_single;

namespace {
using Estimate = house_estimate;
using Costs = house_unit_costs;
using common::leading_number;
using sum_field = float sheetrock_sums::*;

int thickness_index(sheetrock_thickness t) {
    return t == sheetrock_thickness::half ? 0 : 1;
}

int size_index(sheetrock_size s) {
    switch (s) {
    case sheetrock_size::s4x8:
        return 0;
    case sheetrock_size::s4x10:
        return 1;
    case sheetrock_size::s4x12:
        break;
    }
    return 2;
}

// In the order of the estimate's groups: walls before ceiling, 1/2 before 5/8, then by size.
int group_index(bool ceiling, sheetrock_thickness t, sheetrock_size s) {
    // Example: ceiling, 5/8, 4x10 gives 6 + 3*1 + 1 = 10, the ceiling five-eighths 4x10 entry; the
    // result always lies in 0..11.
    return (ceiling ? 6 : 0) + 3 * thickness_index(t) + size_index(s);
}

// Entry k must be the running sum of group k of sheetrock_groups(); parts() and sheetrock_clear
// walk this table too.
const sum_field sum_fields[12] = {&sheetrock_sums::sheetrock_walls_half_4x8_sheets_sum,
                                  &sheetrock_sums::sheetrock_walls_half_4x10_sheets_sum,
                                  &sheetrock_sums::sheetrock_walls_half_4x12_sheets_sum,
                                  &sheetrock_sums::sheetrock_walls_five_eighths_4x8_sheets_sum,
                                  &sheetrock_sums::sheetrock_walls_five_eighths_4x10_sheets_sum,
                                  &sheetrock_sums::sheetrock_walls_five_eighths_4x12_sheets_sum,
                                  &sheetrock_sums::sheetrock_ceiling_half_4x8_sheets_sum,
                                  &sheetrock_sums::sheetrock_ceiling_half_4x10_sheets_sum,
                                  &sheetrock_sums::sheetrock_ceiling_half_4x12_sheets_sum,
                                  &sheetrock_sums::sheetrock_ceiling_five_eighths_4x8_sheets_sum,
                                  &sheetrock_sums::sheetrock_ceiling_five_eighths_4x10_sheets_sum,
                                  &sheetrock_sums::sheetrock_ceiling_five_eighths_4x12_sheets_sum};

float mode_of(bool ceiling, sheetrock_thickness t) {
    // Example: walls 1/2 is 1 + 0 = 1, and ceiling 5/8 is 3 + 1 = 4.
    return float((ceiling ? 3 : 1) + thickness_index(t));
}

// Whatever way the Calculate ends, the next one is a plain one unless "&Add to" says otherwise.
class add_to_ends {
public:
    explicit add_to_ends(sheetrock_sums& sums) : sums_(sums) {}
    add_to_ends(const add_to_ends&) = delete;
    add_to_ends& operator=(const add_to_ends&) = delete;
    // The reset sits in a destructor, so it also runs when the Calculate throws; without it a
    // failed add-to run would make the next plain Calculate add to the sum as well.
    ~add_to_ends() { sums_.sheetrock_add_to_flag = 0; }

private:
    sheetrock_sums& sums_;
};
} // namespace

std::vector<common::sums_part<sheetrock_sums>> sheetrock_sums::parts() {
    std::vector<common::sums_part<sheetrock_sums>> list;
    for (size_t k = 0; k < std::size(sum_fields); ++k)
        list.push_back({sums_parts::sheetrock_sizes[k], {sum_fields[k]}});
    return list;
}

float& sheetrock_sheets_sum(sheetrock_sums& sums, bool ceiling, sheetrock_thickness t, sheetrock_size s) {
    return sums.*sum_fields[group_index(ceiling, t, s)];
}

double house_unit_costs::*sheetrock_sheet_price(sheetrock_thickness t, sheetrock_size s) {
    // Reads the walls group's price member for both surfaces.
    return sheetrock_groups()[size_t(group_index(false, t, s))].price;
}

double house_unit_costs::*sheetrock_labor_rate(sheetrock_thickness t) {
    // The labor rate depends only on thickness, so the 4x8 walls group of that thickness stands
    // for every size.
    return sheetrock_groups()[size_t(group_index(false, t, sheetrock_size::s4x8))].labor_rate;
}

void sheetrock_load(sheetrock_records r) {
    r.sums.sheetrock_surface = 1;
    r.sums.sheetrock_mode = 1;
}

sheetrock_display sheetrock_calculate(const sheetrock_entry& in, bool ceiling, sheetrock_records r) {
    Estimate& e = r.estimate;
    // Built first, so its destructor runs last on every way out of this function.
    const add_to_ends ends(r.sums);
    e.sheetrock_included = 1;
    const double length = leading_number(in.length);
    // Read at a single's precision, the way a stored height would be; no other window sees it.
    const double height = store_single(leading_number(in.height));
    r.sums.sheetrock_mode = mode_of(ceiling, in.thickness);
    const sheetrock_group& g = sheetrock_groups()[size_t(group_index(ceiling, in.thickness, in.size))];
    float& sum = sheetrock_sheets_sum(r.sums, ceiling, in.thickness, in.size);
    // Constructed before any of the four values it receives is written below.
    const undo_on_failure undo(e.*g.sheets, e.*g.cost, e.*g.labor, sum);
    // Example: if g.sqft is 32, length 12 and height 8 give 96 / 32 = 3 sheets; a plain Calculate
    // leaves the running sum untouched.
    e.*g.sheets = store_single(height * length / g.sqft);
    if (r.sums.sheetrock_add_to_flag == 1) {
        // Example: a sum of 3 and a new piece of 2.5 give 5.5, which also becomes the shown sheet
        // count.
        sum = store_single(double(sum) + e.*g.sheets);
        e.*g.sheets = sum;
    }
    if (ceiling) {
        // Only the ceiling copies the boxes into the unit costs, into the ceiling group's members;
        // walls are priced with what the cost table already holds.
        r.costs.*g.price = leading_number(in.sheet_price);
        r.costs.*g.labor_rate = leading_number(in.labor_rate);
    }
    price_sheetrock_group(e, r.costs, g);
    return {format_pattern(e.*g.sheets, QStringLiteral("#,###,###,##")),
            format_pattern(e.*g.cost, QStringLiteral("$#,###,###")),
            format_pattern(e.*g.labor, QStringLiteral("$#,###,###"))};
}

sheetrock_display sheetrock_add_to(const sheetrock_entry& in, sheetrock_records r) {
    r.sums.sheetrock_add_to_flag = 1;
    // The surface comes from the stored sums, not from the caller.
    return sheetrock_calculate(in, r.sums.sheetrock_surface == 2, r);
}

void sheetrock_clear(sheetrock_records r) {
    // Only the twelve running sums are zeroed; surface, mode, flag and the estimate keep their
    // values.
    for (sum_field f : sum_fields)
        r.sums.*f = 0;
}

void sheetrock_choose_thickness(sheetrock_thickness t, sheetrock_records r) {
    r.sums.sheetrock_mode = mode_of(r.sums.sheetrock_surface == 2, t);
}

void sheetrock_choose_surface(bool ceiling, sheetrock_records r) {
    r.sums.sheetrock_surface = ceiling ? 2 : 1;
}

void sheetrock_include(sheetrock_records r) {
    r.estimate.sheetrock_included = 1;
}

} // namespace estimator
