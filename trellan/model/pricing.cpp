/*
 * Turns an estimate's stored quantities into costs using a unit-cost table. Each price_ function
 * reads feet, sheets, squares, yards or counts from deck_estimate, multiplies them by
 * deck_unit_costs prices, and writes the products back into deck_estimate's cost and labour
 * fields. Most products go through times, which multiplies in double and stores a single-precision
 * result. Several trades are driven by tables: static arrays of member pointers pair each size's
 * quantity and cost fields with its price, and a loop or an enum index picks the rows. Some
 * functions price a part only when a flag or its earlier cost is above zero, so an unpriced part
 * keeps its stored values.
 */
#include "trellan/model/pricing.h"

#include "common/fixed_text.h"
#include "common/numbers.h"

#include <array>

namespace trellan {

namespace {

using Estimate = deck_estimate;
using Costs = deck_unit_costs;

// A product of two stored values, formed in double and stored as single.
float times(double a, double b) {
    // Float fields widen to double exactly, so the product is rounded only once, by
    // common::store_single.
    return common::store_single(a * b);
}

// A lumber size of the joists and rafters: its flag in the record and its framing price.
struct framing_size {
    float Estimate::*flag;
    float Costs::*price;
};
using framing_sizes = std::array<framing_size, 7>;

// One joist set or rafter section: the lumber feet it is priced from, its two costs and its seven size flags.
struct framed_piece {
    float Estimate::*feet;
    float Estimate::*wood_cost;
    float Estimate::*labor_cost;
    // Order matters: price_framed lets the last flagged size in this array set the wood price.
    framing_sizes sizes;
};

// Every flagged size rewrites both costs, so when several flags are set the last one in table
// order decides the wood price. Example: 2x6 and 2x10 both flagged on 100 feet give 100 × the 2x10
// price. Labour depends only on feet. When no flag is above zero, neither cost is written and the
// old values remain.
void price_framed(Estimate& e, const Costs& c, const framed_piece& p) {
    for (const framing_size& size : p.sizes)
        if (e.*size.flag > 0) {
            e.*p.wood_cost = times(c.*size.price, e.*p.feet);
            e.*p.labor_cost = times(c.costform_framing_labor_per_foot, e.*p.feet);
        }
}

} // namespace

// Treads and stringers are paid at one rate per foot. Example: 10 tread feet and 20 stringer feet
// at 1.5 give 45. The result stays in double, and the caller rounds it.
double stairs_labor(double tread_feet, double stringer_feet, double labor_per_foot) {
    return (tread_feet + stringer_feet) * labor_per_foot;
}

void price_flojoist_one(Estimate& e, const Costs& c) {
    // Built once, on the first call. The seven rows map each of this joist set's size flags to the
    // shared framing price for that size.
    static const framed_piece set{&Estimate::flojoist_one_total_feet,
                                  &Estimate::flojoist_one_wood_cost,
                                  &Estimate::flojoist_one_labor_cost,
                                  {{{&Estimate::flojoist_one_size_2x4, &Costs::costform_framing_2x4_wood_per_foot},
                                    {&Estimate::flojoist_one_size_2x6, &Costs::costform_framing_2x6_wood_per_foot},
                                    {&Estimate::flojoist_one_size_2x8, &Costs::costform_framing_2x8_wood_per_foot},
                                    {&Estimate::flojoist_one_size_2x10, &Costs::costform_framing_2x10_wood_per_foot},
                                    {&Estimate::flojoist_one_size_2x12, &Costs::costform_framing_2x12_wood_per_foot},
                                    {&Estimate::flojoist_one_size_4x4, &Costs::costform_framing_4x4_wood_per_foot},
                                    {&Estimate::flojoist_one_size_4x6, &Costs::costform_framing_4x6_wood_per_foot}}}};
    price_framed(e, c, set);
}

void price_flojoist_two(Estimate& e, const Costs& c) {
    // The same shape as the first joist set, but on the second set's fields. Both sets share the
    // framing prices and the labour rate.
    static const framed_piece set{&Estimate::flojoist_two_total_feet,
                                  &Estimate::flojoist_two_wood_cost,
                                  &Estimate::flojoist_two_labor_cost,
                                  {{{&Estimate::flojoist_two_size_2x4, &Costs::costform_framing_2x4_wood_per_foot},
                                    {&Estimate::flojoist_two_size_2x6, &Costs::costform_framing_2x6_wood_per_foot},
                                    {&Estimate::flojoist_two_size_2x8, &Costs::costform_framing_2x8_wood_per_foot},
                                    {&Estimate::flojoist_two_size_2x10, &Costs::costform_framing_2x10_wood_per_foot},
                                    {&Estimate::flojoist_two_size_2x12, &Costs::costform_framing_2x12_wood_per_foot},
                                    {&Estimate::flojoist_two_size_4x4, &Costs::costform_framing_4x4_wood_per_foot},
                                    {&Estimate::flojoist_two_size_4x6, &Costs::costform_framing_4x6_wood_per_foot}}}};
    price_framed(e, c, set);
}

void price_rafter_section1(Estimate& e, const Costs& c) {
    // Rafter sections are priced from their wood feet, with the same framing prices and labour
    // rate as the joists.
    static const framed_piece section{
        &Estimate::rafter_section1_wood_feet,
        &Estimate::rafter_section1_wood_cost,
        &Estimate::rafter_section1_labor_cost,
        {{{&Estimate::rafter_section1_size_2x4, &Costs::costform_framing_2x4_wood_per_foot},
          {&Estimate::rafter_section1_size_2x6, &Costs::costform_framing_2x6_wood_per_foot},
          {&Estimate::rafter_section1_size_2x8, &Costs::costform_framing_2x8_wood_per_foot},
          {&Estimate::rafter_section1_size_2x10, &Costs::costform_framing_2x10_wood_per_foot},
          {&Estimate::rafter_section1_size_2x12, &Costs::costform_framing_2x12_wood_per_foot},
          {&Estimate::rafter_section1_size_4x4, &Costs::costform_framing_4x4_wood_per_foot},
          {&Estimate::rafter_section1_size_4x6, &Costs::costform_framing_4x6_wood_per_foot}}}};
    price_framed(e, c, section);
}

void price_rafter_section2(Estimate& e, const Costs& c) {
    static const framed_piece section{
        &Estimate::rafter_section2_wood_feet,
        &Estimate::rafter_section2_wood_cost,
        &Estimate::rafter_section2_labor_cost,
        {{{&Estimate::rafter_section2_size_2x4, &Costs::costform_framing_2x4_wood_per_foot},
          {&Estimate::rafter_section2_size_2x6, &Costs::costform_framing_2x6_wood_per_foot},
          {&Estimate::rafter_section2_size_2x8, &Costs::costform_framing_2x8_wood_per_foot},
          {&Estimate::rafter_section2_size_2x10, &Costs::costform_framing_2x10_wood_per_foot},
          {&Estimate::rafter_section2_size_2x12, &Costs::costform_framing_2x12_wood_per_foot},
          {&Estimate::rafter_section2_size_4x4, &Costs::costform_framing_4x4_wood_per_foot},
          {&Estimate::rafter_section2_size_4x6, &Costs::costform_framing_4x6_wood_per_foot}}}};
    price_framed(e, c, section);
}

void price_slab(Estimate& e, const Costs& c) {
    // Labour and concrete both scale with the slab's cubic yards. The concrete price per yard is
    // also used by the yards pier option.
    e.slab_labor_cost = times(e.slab_concrete_yards, c.cost2_concrete_labor_per_yard);
    e.slab_concrete_cost = times(e.slab_concrete_yards, c.cost2_concrete_per_yard);
}

void price_decking(Estimate& e, const Costs& c) {
    // Both decking costs come from one wood length. The decking wood price is also the stairs'
    // tread price.
    e.form_decking_labor_cost = times(e.form_decking_wood_length_feet, c.cost2_decking_labor_per_foot);
    e.form_decking_wood_cost = times(e.form_decking_wood_length_feet, c.cost2_decking_wood_per_foot);
}

void price_roofsheet(Estimate& e, const Costs& c) {
    // A 4x8 sheet is 32 square feet of labour.
    e.roofsheet_section1_sheet_cost = times(c.cost2_roof_sheet_4x8_per_sheet, e.roofsheet_section1_sheets);
    // Example: 5 sheets at a rate of 0.5 per sq ft give 5 × 32 = 160 sq ft and a cost of 80. The ×
    // 32 is done in double, so there is still only one rounding.
    e.roofsheet_section1_labor_cost =
        times(double(e.roofsheet_section1_sheets) * 32, c.cost2_roof_sheet_labor_per_sqft);
    // Other roof wood and its labour both scale with the section's linear feet.
    e.roofsheet_section1_other_wood_cost = times(c.cost2_roof_other_per_foot, e.roofsheet_section1_other_linear_feet);
    e.roofsheet_section1_other_labor_cost =
        times(c.cost2_roof_other_labor_per_foot, e.roofsheet_section1_other_linear_feet);
    // Section 2 repeats section 1 on its own fields, with the same prices.
    e.roofsheet_section2_sheet_cost = times(c.cost2_roof_sheet_4x8_per_sheet, e.roofsheet_section2_sheets);
    e.roofsheet_section2_labor_cost =
        times(double(e.roofsheet_section2_sheets) * 32, c.cost2_roof_sheet_labor_per_sqft);
    e.roofsheet_section2_other_wood_cost = times(c.cost2_roof_other_per_foot, e.roofsheet_section2_other_linear_feet);
    e.roofsheet_section2_other_labor_cost =
        times(c.cost2_roof_other_labor_per_foot, e.roofsheet_section2_other_linear_feet);
}

void price_roofing(Estimate& e, const Costs& c) {
    // Roofing material and roofing labour are both priced per square.
    e.roofing_roofing_cost = times(c.cost2_roofing_per_square, e.roofing_squares);
    e.roofing_labor_cost = times(c.cost2_roofing_labor_per_square, e.roofing_squares);
    // The tar paper area must be stored before its cost is taken, because the next line reads the
    // stored single value. Example: 3 squares give 300 sq ft.
    e.roofing_tar_paper_sqft = times(e.roofing_squares, 100); // a square is 100 sq ft
    e.roofing_tar_paper_cost = times(c.cost2_tar_paper_per_sqft, e.roofing_tar_paper_sqft);
}

namespace {
// One railing part. Its wood cost is price × amount, and its labour cost is labour feet × the
// railing labour rate.
struct railing_piece {
    float Estimate::*wood;
    float Estimate::*labor;
    float Estimate::*amount; // feet, or sheets for lattice
    // For the main and middle rails this is the same field as amount. For lattice it is the length
    // covered, so labour follows feet while wood follows sheets.
    float Estimate::*labor_feet;
    float Costs::*price;
};
// In the order of ver_railing_piece.
constexpr std::array<railing_piece, 10> railing_pieces = {{
    {&Estimate::ver_railing_main_wood_2x4, &Estimate::ver_railing_main_labor_2x4, &Estimate::ver_railing_main_feet_2x4,
     &Estimate::ver_railing_main_feet_2x4, &Costs::costform_railing_2x4_wood_per_foot},
    {&Estimate::ver_railing_main_wood_2x6, &Estimate::ver_railing_main_labor_2x6, &Estimate::ver_railing_main_feet_2x6,
     &Estimate::ver_railing_main_feet_2x6, &Costs::costform_railing_2x6_wood_per_foot},
    {&Estimate::ver_railing_main_wood_4x4, &Estimate::ver_railing_main_labor_4x4, &Estimate::ver_railing_main_feet_4x4,
     &Estimate::ver_railing_main_feet_4x4, &Costs::costform_railing_4x4_wood_per_foot},
    {&Estimate::ver_railing_main_wood_4x6, &Estimate::ver_railing_main_labor_4x6, &Estimate::ver_railing_main_feet_4x6,
     &Estimate::ver_railing_main_feet_4x6, &Costs::costform_railing_4x6_wood_per_foot},
    {&Estimate::ver_railing_main_wood_6x6, &Estimate::ver_railing_main_labor_6x6, &Estimate::ver_railing_main_feet_6x6,
     &Estimate::ver_railing_main_feet_6x6, &Costs::costform_railing_6x6_wood_per_foot},
    {&Estimate::ver_railing_mid_wood_2x2, &Estimate::ver_railing_mid_labor_2x2, &Estimate::ver_railing_mid_feet_2x2,
     &Estimate::ver_railing_mid_feet_2x2, &Costs::costform_railing_2x2_wood_per_foot},
    {&Estimate::ver_railing_mid_wood_2x4, &Estimate::ver_railing_mid_labor_2x4, &Estimate::ver_railing_mid_feet_2x4,
     &Estimate::ver_railing_mid_feet_2x4, &Costs::costform_railing_2x4_wood_per_foot},
    {&Estimate::ver_railing_mid_wood_4x4, &Estimate::ver_railing_mid_labor_4x4, &Estimate::ver_railing_mid_feet_4x4,
     &Estimate::ver_railing_mid_feet_4x4, &Costs::costform_railing_4x4_wood_per_foot},
    // Lattice is bought by the sheet and laid by the foot of railing it covers.
    {&Estimate::ver_railing_lattice_cost_2x8, &Estimate::ver_railing_lattice_labor_2x8,
     &Estimate::ver_railing_lattice_sheets_2x8, &Estimate::ver_railing_lattice_length_2x8,
     &Costs::costform_lattice_2x8_per_sheet},
    {&Estimate::ver_railing_lattice_cost_4x8, &Estimate::ver_railing_lattice_labor_4x8,
     &Estimate::ver_railing_lattice_sheets_4x8, &Estimate::ver_railing_lattice_length_4x8,
     &Costs::costform_lattice_4x8_per_sheet},
}};
} // namespace

void price_ver_railing_piece(Estimate& e, const Costs& c, ver_railing_piece piece) {
    // The enum value is used directly as the row index, so it must lie in 0 to 9.
    const railing_piece& p = railing_pieces[size_t(piece)];
    e.*p.wood = times(c.*p.price, e.*p.amount);
    e.*p.labor = times(e.*p.labor_feet, c.costform_railing_labor_per_foot);
}

void price_ver_railing(Estimate& e, const Costs& c) {
    // Counts 0 to 9 and casts each count to ver_railing_piece, so all ten rows are priced with no
    // flag check, unlike the framing and the columns.
    for (size_t k = 0; k < railing_pieces.size(); ++k)
        price_ver_railing_piece(e, c, ver_railing_piece(k));
}

void price_post_size(Estimate& e, const Costs& c, post_size size) {
    struct fields {
        float Estimate::*feet;
        float Estimate::*wood_cost;
        float Estimate::*labor_cost;
        float Costs::*wood_price;
    };
    static const fields sizes[] = {{&Estimate::post_form_feet_4x4, &Estimate::post_form_wood_cost_4x4,
                                    &Estimate::post_form_labor_cost_4x4, &Costs::costform_post_4x4_wood_per_foot},
                                   {&Estimate::post_form_feet_4x6, &Estimate::post_form_wood_cost_4x6,
                                    &Estimate::post_form_labor_cost_4x6, &Costs::costform_post_4x6_wood_per_foot},
                                   {&Estimate::post_form_feet_6x6, &Estimate::post_form_wood_cost_6x6,
                                    &Estimate::post_form_labor_cost_6x6, &Costs::costform_post_6x6_wood_per_foot}};
    // int(size) picks the row, so the rows must stay in the order of post_size's values: 4x4, 4x6,
    // 6x6.
    const fields& f = sizes[int(size)];
    e.*f.wood_cost = times(c.*f.wood_price, e.*f.feet);
    // All post sizes share one labour rate per foot.
    e.*f.labor_cost = times(c.costform_post_labor_per_foot, e.*f.feet);
}

void price_posts(Estimate& e, const Costs& c) {
    // Each of the three sizes is priced with no flag check, so a size with zero feet gets zero for
    // both costs.
    for (post_size size : {post_size::s4x4, post_size::s4x6, post_size::s6x6})
        price_post_size(e, c, size);
}

void price_top_railing(Estimate& e, const Costs& c) {
    // Top railing wood and labour use the railing prices, not the framing ones.
    e.railing_form_cost_2x4 = times(e.railing_form_feet_2x4, c.costform_railing_2x4_wood_per_foot);
    e.railing_form_cost_2x6 = times(e.railing_form_feet_2x6, c.costform_railing_2x6_wood_per_foot);
    // The 2x8 cost field holds a common::Variant, so the single-rounded product is widened to
    // double and wrapped instead of being assigned as a float.
    e.railing_form_cost_2x8 =
        common::Variant{double(times(c.costform_railing_2x8_wood_per_foot, e.railing_form_feet_2x8))};
    e.railing_form_labor_2x4 = times(e.railing_form_feet_2x4, c.costform_railing_labor_per_foot);
    e.railing_form_labor_2x6 = times(e.railing_form_feet_2x6, c.costform_railing_labor_per_foot);
    e.railing_form_labor_2x8 = times(e.railing_form_feet_2x8, c.costform_railing_labor_per_foot);
}

void price_pier_option(Estimate& e, const Costs& c, pier_option option) {
    // Each option prices its material from its own quantity. Labour is pier count × the per-pier
    // rate in all three cases, so the same labour figure goes into each option that is priced.
    switch (option) {
    case pier_option::half_sacks:
        e.pier_form_half_sack_cost = times(e.pier_form_half_sacks, c.cost2_half_sack_each);
        e.pier_form_half_sack_labor = times(e.pier_form_pier_count, c.cost2_pier_labor_each);
        break;
    case pier_option::two_thirds_sacks:
        e.pier_form_two_thirds_sack_cost = times(e.pier_form_two_thirds_sacks, c.cost2_two_thirds_sack_each);
        e.pier_form_two_thirds_sack_labor = times(e.pier_form_pier_count, c.cost2_pier_labor_each);
        break;
    case pier_option::yards:
        // Poured piers use the same concrete price per yard as the slab.
        e.pier_form_yards_cost = times(e.pier_form_yards, c.cost2_concrete_per_yard);
        e.pier_form_yards_labor = times(e.pier_form_pier_count, c.cost2_pier_labor_each);
        break;
    }
}

void price_piers(Estimate& e, const Costs& c) {
    // An option is repriced only if it already has a cost above zero, so an option never priced
    // keeps a zero cost whatever its quantity. More than one option can be repriced in one pass.
    if (e.pier_form_half_sack_cost > 0) price_pier_option(e, c, pier_option::half_sacks);
    if (e.pier_form_two_thirds_sack_cost > 0) price_pier_option(e, c, pier_option::two_thirds_sacks);
    if (e.pier_form_yards_cost > 0) price_pier_option(e, c, pier_option::yards);
}

void price_stairs(Estimate& e, const Costs& c) {
    // Wood is stringer feet at the chosen stringer price plus tread feet at the decking wood
    // price, summed in double and rounded once. Example: 20 stringer feet at 2.0 and 10 tread feet
    // at 3.0 give 70.
    const auto price_with = [&](float stringer_price) {
        e.stair_form_wood_cost = common::store_single(double(e.stair_form_stringer_feet) * stringer_price +
                                                      double(e.stair_form_tread_feet) * c.cost2_decking_wood_per_foot);
        // Labour does not depend on the stringer size.
        e.stair_form_labor_cost = common::store_single(
            stairs_labor(e.stair_form_tread_feet, e.stair_form_stringer_feet, c.costform_stair_labor_per_foot));
    };
    if (e.stair_form_2x10_chosen > 0) price_with(c.costform_framing_2x10_wood_per_foot);
    // If both flags are set, this call runs last, so the 2x12 price is the one that remains. If
    // neither flag is set, the stored costs stay.
    if (e.stair_form_2x12_chosen > 0) price_with(c.costform_framing_2x12_wood_per_foot);
}

void price_columns(Estimate& e, const Costs& c) {
    struct size {
        float Estimate::*cost;
        float Estimate::*feet;
        float Costs::*price;
    };
    static const std::array<size, 3> columns = {{
        {&Estimate::columns_column_cost_4x4, &Estimate::columns_column_feet_4x4,
         &Costs::costform_framing_4x4_wood_per_foot},
        {&Estimate::columns_column_cost_4x6, &Estimate::columns_column_feet_4x6,
         &Costs::costform_framing_4x6_wood_per_foot},
        {&Estimate::columns_column_cost_6x6, &Estimate::columns_column_feet_6x6,
         &Costs::costform_framing_6x6_wood_per_foot},
    }};
    static const std::array<size, 6> beams = {{
        {&Estimate::columns_beam_cost_2x6, &Estimate::columns_beam_feet_2x6,
         &Costs::costform_framing_2x6_wood_per_foot},
        {&Estimate::columns_beam_cost_2x8, &Estimate::columns_beam_feet_2x8,
         &Costs::costform_framing_2x8_wood_per_foot},
        {&Estimate::columns_beam_cost_2x10, &Estimate::columns_beam_feet_2x10,
         &Costs::costform_framing_2x10_wood_per_foot},
        {&Estimate::columns_beam_cost_4x4, &Estimate::columns_beam_feet_4x4,
         &Costs::costform_framing_4x4_wood_per_foot},
        {&Estimate::columns_beam_cost_4x6, &Estimate::columns_beam_feet_4x6,
         &Costs::costform_framing_4x6_wood_per_foot},
        {&Estimate::columns_beam_cost_6x6, &Estimate::columns_beam_feet_6x6,
         &Costs::costform_framing_6x6_wood_per_foot},
    }};
    // Only sizes whose cost is already above zero are repriced. The single column labour field is
    // overwritten by each of them, so it ends as the last priced size's labour, not a sum.
    // Example: 4x4 at 10 feet and 6x6 at 8 feet leave 8 × the framing labour rate.
    for (const size& s : columns)
        if (e.*s.cost > 0) {
            e.*s.cost = times(e.*s.feet, c.*s.price);
            e.columns_column_labor = times(e.*s.feet, c.costform_framing_labor_per_foot);
        }
    // Beams follow the same rule, and the beam labour field likewise holds only the labour of the
    // last beam size priced.
    for (const size& s : beams)
        if (e.*s.cost > 0) {
            e.*s.cost = times(e.*s.feet, c.*s.price);
            e.columns_beam_labor = times(e.*s.feet, c.costform_framing_labor_per_foot);
        }
}

} // namespace trellan
