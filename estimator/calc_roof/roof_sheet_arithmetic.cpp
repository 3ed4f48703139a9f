#include "estimator/calc_roof/roof_sheet_arithmetic.h"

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
namespace platform = common::platform;

struct roofsheet_roof {
    double length, width, overhang, pitch;
};

// Reads the roof and the board width, which is kept whatever comes after.
roofsheet_roof read_roof(const roofsheet_entry& in, Estimate& e) {
    const roofsheet_roof p{leading_number(in.length), leading_number(in.width), leading_number(in.overhang),
                           leading_number(in.pitch)};
    e.roofsheet_wood_width = store_single(leading_number(in.wood_width));
    return p;
}

void store_prices(const roofsheet_entry& in, Costs& c) {
    const auto [material, labor] = roofsheet_price_fields(in.boards);
    store_unit_cost(c, material, leading_number(in.material_price));
    store_unit_cost(c, labor, leading_number(in.labor_price));
}

// 4X8 sheets over both slopes, and with the ridge along the length the sheets that cover the gable overhangs
// (4608 square inches to a sheet).
double roof_sheets(const roofsheet_roof& p, bool ridge_along_length) {
    const roof_sides s = ridge_sides(p.length, p.width, ridge_along_length);
    const double rafter = rafter_inches(s.across, p.pitch, p.overhang);
    double sheets = 2 * (((12 * s.along) * (rafter / 12)) / 12) / 32;
    if (ridge_along_length) sheets += 4 * p.overhang * rafter / 4608;
    return sheets;
}

// Linear feet of boards over both slopes.
double roof_board_feet(const roofsheet_roof& p, bool ridge_along_length, double wood_width) {
    const roof_sides s = ridge_sides(p.length, p.width, ridge_along_length);
    const double rafter = rafter_inches(s.across, p.pitch, p.overhang);
    return 2 * (((12 * s.along) * (12 * (rafter / 12))) / 12) / wood_width;
}

std::optional<common::refusal> wood_width_refusal(const Estimate& e) {
    if (e.roofsheet_wood_width != 0) return std::nullopt;
    return common::refusal{QStringLiteral("Wood width is incorrect. Enter 1-99."), roofsheet_names::wood_width_box};
}

QString roof_count_text(float count) {
    return common::plain_number(count, common::Precision::single);
}

// Adds this roof's quantity in the entry's mode to that mode's sum (started again from 0 by Calculate), stores
// the sum as the trade's quantity and prices it; the board width may refuse it.
std::optional<common::refusal> sum_roof(const roofsheet_entry& in, const roofsheet_roof& p, roofsheet_records r,
                                        bool start) {
    Estimate& e = r.estimate;
    roofsheet_sums& sums = r.sums;
    if (!in.boards) {
        const undo_on_failure undo(sums.sheets, e.roofsheet_sheets, e.roofsheet_sheet_cost, e.roofsheet_labor_cost);
        const float own = store_single(roof_sheets(p, in.ridge_along_length));
        sums.sheets = start ? own : store_single(double(sums.sheets) + own);
        e.roofsheet_sheets = sums.sheets;
        price_roofsheet_sheets(e, r.costs);
        return std::nullopt;
    }
    if (auto refused = wood_width_refusal(e)) return refused;
    const undo_on_failure undo(sums.board_feet, e.roofsheet_other_linear_feet, e.roofsheet_other_used,
                               e.roofsheet_other_wood_cost, e.roofsheet_other_labor_cost);
    const float own = store_single(roof_board_feet(p, in.ridge_along_length, e.roofsheet_wood_width));
    sums.board_feet = start ? own : store_single(double(sums.board_feet) + own);
    e.roofsheet_other_linear_feet = sums.board_feet;
    e.roofsheet_other_used = 1;
    price_roofsheet_boards(e, r.costs);
    return std::nullopt;
}

roofsheet_display roofsheet_shown(const roofsheet_entry& in, const Estimate& e) {
    if (!in.boards)
        return {format_pattern(e.roofsheet_sheets, QStringLiteral("#,###,###,###")),
                format_pattern(e.roofsheet_sheet_cost, QStringLiteral("$#,###,###")),
                format_pattern(e.roofsheet_labor_cost, QStringLiteral("$#,###,###"))};
    return {format_pattern(e.roofsheet_other_linear_feet, QStringLiteral("#,###,###,##")),
            format_pattern(e.roofsheet_other_wood_cost, QStringLiteral("$#,###,###")),
            format_pattern(e.roofsheet_other_labor_cost, QStringLiteral("$#,###,###"))};
}
} // namespace

std::pair<unit_cost, unit_cost> roofsheet_price_fields(bool boards) {
    if (boards) return {&Costs::cost_roof_sheeting_other_per_foot, &Costs::cost_roof_sheeting_other_labor_per_foot};
    return {&Costs::cost_roof_sheeting_per_sheet, &Costs::cost_roof_sheeting_labor_per_sqft};
}

void roofsheet_load(roofsheet_records r) {
    r.estimate.roofsheet_other_used = 0;
}

roofsheet_display roofsheet_calculate(const roofsheet_entry& in, roofsheet_records r, common::step_messages& user) {
    Estimate& e = r.estimate;
    e.roofsheet_included = 1;
    const roofsheet_roof p = read_roof(in, e);
    const char* focus = nullptr;
    if (p.pitch > 12 || p.pitch == 0) {
        // A warning only: the roof is computed with the pitch as typed.
        user.warn(QStringLiteral("Pitch of roof incorrect! Enter 1-12."), QStringLiteral("Roof pitch error!"));
        focus = roofsheet_names::pitch_box;
    }
    store_prices(in, r.costs);
    if (auto refused = sum_roof(in, p, r, true)) return {.refused = refused};
    r.sums.roof_count = 1;
    roofsheet_display d = roofsheet_shown(in, e);
    d.roofs = roof_count_text(r.sums.roof_count);
    d.focus = focus;
    return d;
}

roofsheet_display roofsheet_add_to(const roofsheet_entry& in, roofsheet_records r) {
    Estimate& e = r.estimate;
    roofsheet_sums& sums = r.sums;
    e.roofsheet_included = 1;
    const roofsheet_roof p = read_roof(in, e);
    roofsheet_display d;
    d.roofs = roof_count_text(sums.roof_count);
    {
        // A failure below takes the roof back out of the count; a refusal leaves it counted.
        const undo_on_failure undo(sums.roof_count);
        sums.roof_count = store_single(double(sums.roof_count) + 1);
        if (sums.roof_count > 6) {
            d.refused = common::refusal{QStringLiteral("No more than six roofs."), nullptr, platform::Icon::exclamation,
                                        QStringLiteral("Roof sheet")};
            return d;
        }
        store_prices(in, r.costs);
        if (auto refused = sum_roof(in, p, r, false)) {
            d.refused = refused;
            return d;
        }
    }
    d = roofsheet_shown(in, e);
    d.roofs = roof_count_text(sums.roof_count);
    return d;
}

roofsheet_display roofsheet_clear(roofsheet_records r) {
    r.sums = {};
    // Clear takes the sheet cost out of the estimate too; the sheets and their labour stay.
    r.estimate.roofsheet_sheet_cost = 0;
    return {.material_cost = QStringLiteral("   ")};
}

void roofsheet_exit(roofsheet_records r) {
    r.sums = {};
}

} // namespace estimator
