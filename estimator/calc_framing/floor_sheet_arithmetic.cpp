/*
 * Computes floor sheathing as 4X8 sheets or as boards of a given width, and prices it in the
 * estimate. Calculate and Add to both mark sheathing as included, store the two typed prices for
 * the mode, and work out the quantity from length and width. Calculate sets the mode's running sum
 * to this floor, while Add to adds the floor to the sum and makes the sum the estimate's quantity
 * before pricing. Clear zeroes both sums. A zero board width in boards mode returns a refusal
 * instead of figures.
 */
#include "estimator/calc_framing/floor_sheet_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "estimator/model/pricing.h"

namespace estimator {

using common::format_pattern;
using common::store_single;

namespace {
using Costs = house_unit_costs;
using common::leading_number;

// The refusal names text3, the board width box.
const common::refusal bad_board_width{QStringLiteral("Wood width is incorrect. Enter 1-99."), "text3"};

// Quantity and both costs get new texts; the refusal is left empty.
flosheet_display display(double quantity, float wood_cost, float labor_cost) {
    return {format_pattern(quantity, QStringLiteral("#,###,###")),
            format_pattern(wood_cost, QStringLiteral("$#,###,###")),
            format_pattern(labor_cost, QStringLiteral("$#,###,###")),
            {}};
}

// Only the refusal is set, so every output box keeps its text.
flosheet_display refused() {
    flosheet_display d;
    d.refused = bad_board_width;
    return d;
}

// The typed prices are stored against the unit costs of the current mode, so each mode keeps its
// own pair.
void store_prices(flosheet_mode mode, const flosheet_entry& in, house_unit_costs& c) {
    store_unit_cost(c, flosheet_material_price(mode), leading_number(in.material_price));
    store_unit_cost(c, flosheet_labor_price(mode), leading_number(in.labor_price));
}

// Square feet of floor over the face of one 4X8 sheet.
double sheets_of(double length, double width) {
    // A 20 by 16 foot floor is 320 square feet, and 320 / 32 = 10 sheets.
    return width * length / 32;
}

// Twelve inches to the foot: the floor's square feet laid in boards of that width.
double board_feet_of(double length, double width, double board_width) {
    // A 20 by 16 floor in 6-inch boards: 12 * 320 / 6 = 640 linear feet.
    return 12 * (width * length) / board_width;
}
} // namespace

unit_cost flosheet_material_price(flosheet_mode mode) {
    if (mode == flosheet_mode::sheets) return &Costs::cost_floor_sheeting_per_sheet;
    return &Costs::cost_floor_sheeting_other_per_foot;
}

unit_cost flosheet_labor_price(flosheet_mode mode) {
    if (mode == flosheet_mode::sheets) return &Costs::cost_floor_sheeting_labor_per_sqft;
    return &Costs::cost_floor_sheeting_other_labor_per_foot;
}

flosheet_display flosheet_calculate(flosheet_mode mode, const flosheet_entry& in, flosheet_records r) {
    house_estimate& e = r.estimate;
    const double length = leading_number(in.length);
    const double width = leading_number(in.width);
    // Marked as included before any refusal, so a refused board entry still counts as included.
    e.flosheet_included = 1;
    // Prices are stored before the mode check and before the width check, so a refused entry still
    // stores them.
    store_prices(mode, in, r.costs);
    if (mode == flosheet_mode::sheets) {
        e.flosheet_sheets = store_single(sheets_of(length, width));
        price_flosheet_sheets(e, r.costs);
        // The sum restarts from this floor alone.
        r.sums.added_sheets = e.flosheet_sheets;
        return display(e.flosheet_sheets, e.flosheet_sheet_wood_cost, e.flosheet_sheet_labor_cost);
    }
    // The width is kept in the estimate, and pricing reads it from there; a zero width is stored
    // too before the refusal.
    e.flosheet_other_wood_width = store_single(leading_number(in.board_width));
    if (e.flosheet_other_wood_width == 0) return refused();
    e.flosheet_other_linear_feet = store_single(board_feet_of(length, width, e.flosheet_other_wood_width));
    price_flosheet_other(e, r.costs);
    r.sums.added_linear_feet = e.flosheet_other_linear_feet;
    return display(e.flosheet_other_linear_feet, e.flosheet_other_wood_cost, e.flosheet_other_labor_cost);
}

// Unlike Calculate, the board width is kept locally and never stored in the estimate.
flosheet_display flosheet_add_to(flosheet_mode mode, const flosheet_entry& in, flosheet_records r) {
    house_estimate& e = r.estimate;
    const double length = leading_number(in.length);
    const double width = leading_number(in.width);
    const double board_width = leading_number(in.board_width);
    e.flosheet_included = 1;
    store_prices(mode, in, r.costs);
    if (mode == flosheet_mode::sheets) {
        e.flosheet_sheets = store_single(sheets_of(length, width));
        // With 10 sheets already summed and a new floor of 6, the sum becomes 16; the estimate
        // then holds and prices 16 sheets.
        r.sums.added_sheets = store_single(double(r.sums.added_sheets) + e.flosheet_sheets);
        e.flosheet_sheets = r.sums.added_sheets;
        price_flosheet_sheets(e, r.costs);
        return display(e.flosheet_sheets, e.flosheet_sheet_wood_cost, e.flosheet_sheet_labor_cost);
    }
    // The zero check uses the local width, before the sum is touched.
    if (board_width == 0) return refused();
    e.flosheet_other_linear_feet = store_single(board_feet_of(length, width, board_width));
    r.sums.added_linear_feet = store_single(double(r.sums.added_linear_feet) + e.flosheet_other_linear_feet);
    e.flosheet_other_linear_feet = r.sums.added_linear_feet;
    price_flosheet_other(e, r.costs);
    return display(e.flosheet_other_linear_feet, e.flosheet_other_wood_cost, e.flosheet_other_labor_cost);
}

// Both sums go back to zero whatever the mode; the estimate's stored figures are left as they are.
void flosheet_clear(flosheet_records r) {
    r.sums.added_sheets = 0;
    r.sums.added_linear_feet = 0;
}

} // namespace estimator
