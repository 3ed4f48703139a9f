/*
 * Turns the siding window's boxes into one wall's quantity and costs, in 4X8 sheets, 4X9 sheets or
 * linear feet of boards, and writes them into the shared estimate and the window's running sums.
 * Both buttons read the wall, store the two typed prices into the chosen kind's unit costs, and
 * guard the results with an undo. They then use fields_of to reach that kind's quantity, sum and
 * pricing step through member pointers, so one code path serves all three kinds. Calculate resets
 * every sum from the estimate; Add to grows only the chosen kind's sum and prices that total.
 */
#include "estimator/calc_finish/siding_arithmetic.h"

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

struct wall {
    double length, height;
};

wall read_wall(const siding_entry& in) {
    return {leading_number(in.length), leading_number(in.height)};
}

// Each kind owns its own pair of cost fields, so a typed price overwrites only the chosen kind's;
// the other kinds' stored prices stay.
void store_prices(const siding_entry& in, Costs& c) {
    const auto [material, labor] = siding_price_fields(in.kind);
    store_unit_cost(c, material, leading_number(in.material_price));
    store_unit_cost(c, labor, leading_number(in.labor_price));
}

// Only a width of exactly zero is refused, because wall_quantity divides by it for boards;
// negative widths or widths over 99 pass.
std::optional<common::refusal> wood_width_refusal(double width) {
    if (width != 0) return std::nullopt;
    return common::refusal{QStringLiteral("Wood width is incorrect. Enter 1-99."), siding_names::board_width_box};
}

// What one wall takes in the kind: sheets of 32 or 36 square feet, or linear feet of boards.
double wall_quantity(const wall& w, siding_kind kind, double wood_width) {
    // Example: a wall 40 ft long and 8 ft high is 320 sq ft. That is 10 sheets of 4X8, 8.89 of
    // 4X9, or with 6-inch boards 12 × 320 / 6 = 640 linear feet. Partial sheets are not rounded up
    // here.
    const double area = w.height * w.length;
    switch (kind) {
    case siding_kind::sheets_4x8:
        return area / 32;
    case siding_kind::sheets_4x9:
        return area / 36;
    case siding_kind::boards:
        return 12 * area / wood_width;
    }
    return 0;
}

// Member pointers to the kind's quantity in the estimate and its running sum, plus the function
// that prices that quantity into the estimate.
struct kind_fields {
    float Estimate::*quantity;
    float siding_sums::*sum;
    void (*price)(Estimate&, const Costs&);
};

kind_fields fields_of(siding_kind kind) {
    switch (kind) {
    case siding_kind::sheets_4x8:
        return {&Estimate::siding_4x8_sheets, &siding_sums::siding_4x8_sheets_sum, price_siding_4x8};
    case siding_kind::sheets_4x9:
        return {&Estimate::siding_4x9_sheets, &siding_sums::siding_4x9_sheets_sum, price_siding_4x9};
    case siding_kind::boards:
        break;
    }
    return {&Estimate::siding_other_linear_feet, &siding_sums::siding_other_linear_feet_sum, price_siding_other};
}

siding_display siding_shown(siding_kind kind, const Estimate& e) {
    switch (kind) {
    case siding_kind::sheets_4x8:
        return {format_pattern(e.siding_4x8_sheets, QStringLiteral("#,###,###")),
                format_pattern(e.siding_4x8_wood_cost, QStringLiteral("$#,###,###")),
                format_pattern(e.siding_4x8_labor_cost, QStringLiteral("$#,###,###"))};
    case siding_kind::sheets_4x9:
        return {format_pattern(e.siding_4x9_sheets, QStringLiteral("#,###,###")),
                format_pattern(e.siding_4x9_wood_cost, QStringLiteral("$#,###,###")),
                format_pattern(e.siding_4x9_labor_cost, QStringLiteral("$#,###,###"))};
    case siding_kind::boards:
        break;
    }
    return {format_pattern(e.siding_other_linear_feet, QStringLiteral("#,###,###")),
            format_pattern(e.siding_other_wood_cost, QStringLiteral("$#,###,###")),
            format_pattern(e.siding_other_labor_cost, QStringLiteral("$#,###,###"))};
}

// Every kind's quantity and costs, and the sums: a failure puts them all back.
void keep_results(undo_on_failure& undo, Estimate& e, siding_sums& sums) {
    undo.keep(e.siding_4x8_sheets);
    undo.keep(e.siding_4x8_wood_cost);
    undo.keep(e.siding_4x8_labor_cost);
    undo.keep(e.siding_4x9_sheets);
    undo.keep(e.siding_4x9_wood_cost);
    undo.keep(e.siding_4x9_labor_cost);
    undo.keep(e.siding_other_linear_feet);
    undo.keep(e.siding_other_wood_cost);
    undo.keep(e.siding_other_labor_cost);
    undo.keep(sums);
}
} // namespace

std::pair<unit_cost, unit_cost> siding_price_fields(siding_kind kind) {
    switch (kind) {
    case siding_kind::sheets_4x8:
        return {&Costs::cost_siding_4x8_per_sheet, &Costs::cost_siding_4x8_labor_per_sqft};
    case siding_kind::sheets_4x9:
        return {&Costs::cost_siding_4x9_per_sheet, &Costs::cost_siding_4x9_labor_per_sqft};
    case siding_kind::boards:
        break;
    }
    return {&Costs::cost_siding_other_per_foot, &Costs::cost_siding_other_labor_per_foot};
}

siding_captions siding_kind_captions(siding_kind kind) {
    switch (kind) {
    case siding_kind::sheets_4x8:
        return {QStringLiteral("4X8 sheet cost "), QStringLiteral("Labor per sq. ft. "),
                QStringLiteral("Number of sheets")};
    case siding_kind::sheets_4x9:
        return {QStringLiteral("4X9 sheet cost"), QStringLiteral("Labor per sq. ft. "),
                QStringLiteral("Number of sheets")};
    case siding_kind::boards:
        break;
    }
    return {QStringLiteral("Per foot cost"), QStringLiteral("Labor per foot"), QStringLiteral("linear feet")};
}

siding_display siding_calculate(const siding_entry& in, siding_records r) {
    Estimate& e = r.estimate;
    e.siding_included = 1;
    const wall w = read_wall(in);
    store_prices(in, r.costs);
    undo_on_failure undo(e.siding_wood_width);
    keep_results(undo, e, r.sums);
    double width = 0;
    if (in.kind == siding_kind::boards) {
        // The width is kept for the totals, a refused one too.
        e.siding_wood_width = store_single(leading_number(in.wood_width));
        width = e.siding_wood_width;
        // A refusal returns before any quantity or sum is touched; the prices stored above stay
        // stored.
        if (auto refused = wood_width_refusal(width)) return {.refused = refused};
    }
    const kind_fields f = fields_of(in.kind);
    e.*f.quantity = store_single(wall_quantity(w, in.kind, width));
    f.price(e, r.costs);
    // Every sum restarts from the estimate's current quantity of its kind, not only the chosen
    // one, so a 4X9 sum left from earlier becomes whatever 4X9 sheets the estimate holds.
    r.sums = {e.siding_4x8_sheets, e.siding_4x9_sheets, e.siding_other_linear_feet};
    return siding_shown(in.kind, e);
}

siding_display siding_add_to(const siding_entry& in, siding_records r) {
    Estimate& e = r.estimate;
    e.siding_included = 1;
    const wall w = read_wall(in);
    // Unlike Calculate, Add to never writes the width into the estimate; it only divides by it.
    const double width = leading_number(in.wood_width);
    store_prices(in, r.costs);
    if (in.kind == siding_kind::boards)
        if (auto refused = wood_width_refusal(width)) return {.refused = refused};
    undo_on_failure undo;
    keep_results(undo, e, r.sums);
    const kind_fields f = fields_of(in.kind);
    e.*f.quantity = store_single(wall_quantity(w, in.kind, width));
    // Example: a 4X8 sum of 10 sheets plus a 320 sq ft wall (10 sheets) makes the sum 20. The
    // estimate's quantity is then replaced by 20, so the costs are priced on all walls added so
    // far.
    r.sums.*f.sum = store_single(double(r.sums.*f.sum) + e.*f.quantity);
    e.*f.quantity = r.sums.*f.sum;
    f.price(e, r.costs);
    return siding_shown(in.kind, e);
}

void siding_clear(siding_records r) {
    // Only the sums go back to zero; the estimate's quantities and costs keep their last values.
    r.sums = {};
}

} // namespace estimator
