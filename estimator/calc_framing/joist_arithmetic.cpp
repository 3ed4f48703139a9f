/*
 * Holds the floor and ceiling joist tables and the one calculation that both joist windows share.
 * Each trade function builds its joist_trade once, as a function-local static. The table binds,
 * through member pointers, the estimate fields of the trade's two areas, its unit costs, its
 * insulation rates and its display patterns. joist_calculate reads and writes the estimate only
 * through those pointers, so one body serves both trades and both areas. The caller picks the
 * trade, the area and the insulation, and gets back either formatted texts or a refusal.
 */
#include "estimator/calc_framing/joist_arithmetic.h"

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

// No joist runs farther than 20 feet unsupported.
constexpr double single_span_feet = 20;
} // namespace

// The floor prices R11 or R19 insulation and counts one joist beyond its spacings. Its area one
// shows joists without the decimal group that area two uses.
const joist_trade& flojoist_trade() {
    static const joist_trade t{
        .included = &Estimate::flojoist_included,
        .areas = {{&Estimate::flojoist_one_joists,
                   &Estimate::flojoist_one_total_feet,
                   &Estimate::flojoist_one_wood_cost,
                   &Estimate::flojoist_one_labor_cost,
                   &Estimate::flojoist_one_insulation_sqft,
                   {&Estimate::flojoist_one_r11_cost, &Estimate::flojoist_one_r19_cost},
                   price_flojoist_one_wood},
                  {&Estimate::flojoist_two_joists,
                   &Estimate::flojoist_two_total_feet,
                   &Estimate::flojoist_two_wood_cost,
                   &Estimate::flojoist_two_labor_cost,
                   &Estimate::flojoist_two_insulation_sqft,
                   {&Estimate::flojoist_two_r11_cost, &Estimate::flojoist_two_r19_cost},
                   price_flojoist_two_wood}},
        .wood_price = &Costs::cost_wood_floor_joist_per_foot,
        .labor_price = &Costs::cost_wood_floor_joist_labor_per_foot,
        .insulation_rates = {&Costs::insulat_cost_r11_per_sqft, &Costs::insulat_cost_r19_per_sqft},
        .joists_beyond_spacings = 1,
        .midspan_question = QStringLiteral(
            "The width or the length of your floor is too wide for a single-length joist. It should be supported "
            "midspan. Do you want to double the number of joists? (This does not affect total linear feet.)"),
        .midspan_title = QStringLiteral("Floor joist"),
        .insulation_cost_patterns = {{"$#,###,###", "$#,###,###"}, {"$#,###,###", "$#,###,###"}},
        .joist_patterns = {"#,###,###", "#,###,###,##"},
    };
    return t;
}

// A ceiling prices R19 or the custom insulation and adds no joist beyond its spacings. The custom
// insulation's name is stored whenever the entry carries one.
const joist_trade& ceiling_trade() {
    static const joist_trade t{
        .included = &Estimate::ceiling_included,
        .areas = {{&Estimate::ceiling_one_joists,
                   &Estimate::ceiling_one_total_feet,
                   &Estimate::ceiling_one_wood_cost,
                   &Estimate::ceiling_one_labor_cost,
                   &Estimate::ceiling_one_insulation_sqft,
                   {&Estimate::ceiling_one_r19_cost, &Estimate::ceiling_one_other_insulation_cost},
                   price_ceiling_one_wood},
                  {&Estimate::ceiling_two_joists,
                   &Estimate::ceiling_two_total_feet,
                   &Estimate::ceiling_two_wood_cost,
                   &Estimate::ceiling_two_labor_cost,
                   &Estimate::ceiling_two_insulation_sqft,
                   {&Estimate::ceiling_two_r19_cost, &Estimate::ceiling_two_other_insulation_cost},
                   price_ceiling_two_wood}},
        .wood_price = &Costs::cost_wood_ceiling_joist_per_foot,
        .labor_price = &Costs::cost_wood_ceiling_joist_labor_per_foot,
        .insulation_rates = {&Costs::insulat_cost_r19_per_sqft, &Costs::insulat_cost_custom_per_sqft},
        .joists_beyond_spacings = 0,
        .midspan_question = QStringLiteral(
            "The width or the length of your ceiling is too wide for a single-length joist. It should be supported "
            "midspan. Do you want to double the number of joists? (This does not affect total linear feet.)"),
        .midspan_title = QStringLiteral("Ceiling joist"),
        .insulation_cost_patterns = {{"$#,###,###", "$#,###,###"}, {"$#,###,###", "$#,###,##"}},
        .joist_patterns = {"#,###,###,##", "#,###,###,##"},
    };
    return t;
}

joist_display joist_calculate(const joist_trade& t, const joist_choices& k, const joist_entry& in, joist_records r,
                              common::step_messages& user) {
    Estimate& e = r.estimate;
    Costs& c = r.costs;
    const joist_area& a = t.areas[k.part];
    // The trade is marked included before any check, so a refused spacing still leaves it
    // included.
    e.*t.included = 1;
    const double length = leading_number(in.length);
    const double width = leading_number(in.width);
    const double spacing = leading_number(in.spacing);
    // The prices shown are the prices used, stored even when the spacing is refused.
    store_unit_cost(c, t.wood_price, leading_number(in.wood_price));
    store_unit_cost(c, t.labor_price, leading_number(in.labor_price));
    store_unit_cost(c, k.insulation_price, leading_number(in.insulation_price));
    // Without an edited name in the entry, the stored custom name stays as it was.
    if (in.custom_name) c.insulat_cost_custom_name = *in.custom_name;

    if (spacing != 12 && spacing != 16 && spacing != 24) {
        joist_display d;
        // The refusal names no box to take the focus. Nothing else in the display is set, so every
        // output box keeps its text.
        d.refused = common::refusal{QStringLiteral("Joist spacing is incorrect. Use 12, 16 or 24."), nullptr};
        return d;
    }
    // The && short-circuits: the user is asked only when a side exceeds 20 feet, and the answer is
    // taken before any figure is stored.
    const bool doubled =
        (length > single_span_feet || width > single_span_feet) && user.ask(t.midspan_question, t.midspan_title);

    // The joists stand across the span they are spaced over; each runs the other way, and two rim joists close
    // the ends.
    const double spaced_over = k.parallel ? width : length;
    const double run = k.parallel ? length : width;
    // Example: a floor 24 by 16 feet, parallel, at 16 inches. spaced_over is 16, so there are
    // 12*16/16 + 1 = 13 joists, and total feet are 24*13 + 16*2 = 344. A ceiling of the same size
    // gets 12 joists.
    e.*a.joists = store_single(12 * spaced_over / spacing + t.joists_beyond_spacings);
    e.*a.total_feet = store_single(run * e.*a.joists + spaced_over * 2);

    // Any chosen insulation, index 0 included, gives width times length; an empty optional gives 0
    // square feet.
    e.*a.insulation_sqft = k.insulation ? store_single(width * length) : 0.0f;
    // Only the chosen index gets rate times area. The other cost, and both costs when the optional
    // is empty (it then equals no index), become 0.
    for (int n = 0; n < 2; ++n)
        e.*a.insulation_costs[n] =
            k.insulation == n ? store_single(double(c.*t.insulation_rates[n]) * e.*a.insulation_sqft) : 0.0f;

    // Supported midspan, each joist is two: the feet of lumber stay.
    if (doubled) e.*a.joists = store_single(e.*a.joists * 2.0);
    // Wood is priced after any doubling, from the figures now stored in the estimate.
    a.price_wood(e, c);

    joist_display d;
    d.joists = format_pattern(e.*a.joists, QString::fromLatin1(t.joist_patterns[k.part]));
    d.total_feet = format_pattern(e.*a.total_feet, QStringLiteral("#,###,###"));
    d.wood_cost = format_pattern(e.*a.wood_cost, QStringLiteral("$#,###,###"));
    d.labor_cost = format_pattern(e.*a.labor_cost, QStringLiteral("$#,###,###"));
    d.insulation_sqft = format_pattern(e.*a.insulation_sqft, QStringLiteral("#,###,###"));
    // Only a positive insulation cost is shown, with its area's and insulation's pattern. With no
    // insulation or a zero rate, the insulation cost box keeps its text.
    for (int n = 0; n < 2; ++n)
        if (e.*a.insulation_costs[n] > 0)
            d.insulation_cost =
                format_pattern(e.*a.insulation_costs[n], QString::fromLatin1(t.insulation_cost_patterns[k.part][n]));
    return d;
}

} // namespace estimator
