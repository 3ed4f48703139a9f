/*
 * Prices a vertical railing: main posts set along it, then either mid-pieces or lattice sheets
 * filling between them. Three lookup tables map each chosen size index to that size's estimate
 * fields, unit price and line texts, so price_pieces serves every post and mid-piece size.
 * ver_railing_calculate stores the length, include flag and labour rate, guards the chosen sizes'
 * figures, and prices the posts. It then either checks the mid-piece inputs or works out the
 * lattice area, and builds the lines and totals. The two price lookups reuse the same tables for
 * the option buttons.
 */
#include "trellan/calc_railing/vertical_railing_arithmetic.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/undo_on_failure.h"
#include "trellan/model/deck_dimensions.h"
#include "trellan/model/pricing.h"

#include <array>

namespace trellan {

namespace {
using Estimate = deck_estimate;
using Costs = deck_unit_costs;
using common::leading_number;
using common::store_single;

// Where one size of posts or mid-pieces keeps its figures, and how its lines name it.
struct wood_size {
    // Pointers to members let one routine read and write whichever size's estimate fields its
    // table row names.
    float Estimate::*count;
    float Estimate::*length; // of one piece, inches
    float Estimate::*feet;
    float Estimate::*wood;
    float Estimate::*labor;
    ver_railing_piece piece;
    float Costs::*price;
    const char* pieces_at; // " 4x4 main posts at "
    const char* feet_for;  // " total linear feet for 4x4"
};

// Indexed by ver_railing_choices::post, so the row order must match the option indices: the
// default post 2 picks the 4x4 row.
const std::array<wood_size, 5> post_sizes = {{
    {&Estimate::ver_railing_main_posts_2x4, &Estimate::ver_railing_main_post_length_2x4,
     &Estimate::ver_railing_main_feet_2x4, &Estimate::ver_railing_main_wood_2x4, &Estimate::ver_railing_main_labor_2x4,
     ver_railing_piece::main_2x4, &Costs::costform_railing_2x4_wood_per_foot, " 2x4 main posts at ",
     " total linear feet for 2x4"},
    {&Estimate::ver_railing_main_posts_2x6, &Estimate::ver_railing_main_post_length_2x6,
     &Estimate::ver_railing_main_feet_2x6, &Estimate::ver_railing_main_wood_2x6, &Estimate::ver_railing_main_labor_2x6,
     ver_railing_piece::main_2x6, &Costs::costform_railing_2x6_wood_per_foot, " 2x6 main posts at ",
     " total linear feet for 2x6"},
    {&Estimate::ver_railing_main_posts_4x4, &Estimate::ver_railing_main_post_length_4x4,
     &Estimate::ver_railing_main_feet_4x4, &Estimate::ver_railing_main_wood_4x4, &Estimate::ver_railing_main_labor_4x4,
     ver_railing_piece::main_4x4, &Costs::costform_railing_4x4_wood_per_foot, " 4x4 main posts at ",
     " total linear feet for 4x4"},
    {&Estimate::ver_railing_main_posts_4x6, &Estimate::ver_railing_main_post_length_4x6,
     &Estimate::ver_railing_main_feet_4x6, &Estimate::ver_railing_main_wood_4x6, &Estimate::ver_railing_main_labor_4x6,
     ver_railing_piece::main_4x6, &Costs::costform_railing_4x6_wood_per_foot, " 4x6 main posts at ",
     " total linear feet for 4x6"},
    {&Estimate::ver_railing_main_posts_6x6, &Estimate::ver_railing_main_post_length_6x6,
     &Estimate::ver_railing_main_feet_6x6, &Estimate::ver_railing_main_wood_6x6, &Estimate::ver_railing_main_labor_6x6,
     ver_railing_piece::main_6x6, &Costs::costform_railing_6x6_wood_per_foot, " 6x6 main posts at ",
     " total linear feet for 6x6"},
}};

// Indexed by ver_railing_choices::piece. The 2x4 and 4x4 mid-pieces use the same railing wood
// prices as the posts of those sizes.
const std::array<wood_size, 3> piece_sizes = {{
    {&Estimate::ver_railing_mid_pieces_2x2, &Estimate::ver_railing_mid_length_2x2, &Estimate::ver_railing_mid_feet_2x2,
     &Estimate::ver_railing_mid_wood_2x2, &Estimate::ver_railing_mid_labor_2x2, ver_railing_piece::mid_2x2,
     &Costs::costform_railing_2x2_wood_per_foot, " 2x2 middle posts at ", " total linear feet for 2x2"},
    {&Estimate::ver_railing_mid_pieces_2x4, &Estimate::ver_railing_mid_length_2x4, &Estimate::ver_railing_mid_feet_2x4,
     &Estimate::ver_railing_mid_wood_2x4, &Estimate::ver_railing_mid_labor_2x4, ver_railing_piece::mid_2x4,
     &Costs::costform_railing_2x4_wood_per_foot, " 2x4 middle posts at ", " total linear feet for 2x4"},
    {&Estimate::ver_railing_mid_pieces_4x4, &Estimate::ver_railing_mid_length_4x4, &Estimate::ver_railing_mid_feet_4x4,
     &Estimate::ver_railing_mid_wood_4x4, &Estimate::ver_railing_mid_labor_4x4, ver_railing_piece::mid_4x4,
     &Costs::costform_railing_4x4_wood_per_foot, " 4x4 middle posts at ", " total linear feet for 4x4"},
}};

// Like wood_size but for sheets: the estimate keeps area and a sheet count instead of pieces and
// inches.
struct lattice_sheet {
    float Estimate::*length; // railing feet
    float Estimate::*sqft;
    float Estimate::*sheets;
    float Estimate::*cost;
    float Estimate::*labor;
    ver_railing_piece piece;
    float Costs::*price;
    // Square feet one sheet covers: 2 by 8 is 16 and 4 by 8 is 32.
    double sheet_sqft;
    const char* name; // "   2x8 lattice "
};

// Indexed by ver_railing_choices::sheet; row 0 is the 2x8 sheet that the height warning checks.
const std::array<lattice_sheet, 2> lattice_sheets = {{
    {&Estimate::ver_railing_lattice_length_2x8, &Estimate::ver_railing_lattice_sqft_2x8,
     &Estimate::ver_railing_lattice_sheets_2x8, &Estimate::ver_railing_lattice_cost_2x8,
     &Estimate::ver_railing_lattice_labor_2x8, ver_railing_piece::lattice_2x8, &Costs::costform_lattice_2x8_per_sheet,
     16, "   2x8 lattice "},
    {&Estimate::ver_railing_lattice_length_4x8, &Estimate::ver_railing_lattice_sqft_4x8,
     &Estimate::ver_railing_lattice_sheets_4x8, &Estimate::ver_railing_lattice_cost_4x8,
     &Estimate::ver_railing_lattice_labor_4x8, ver_railing_piece::lattice_4x8, &Costs::costform_lattice_4x8_per_sheet,
     32, "   4x8 lattice "},
}};

// A 2x8 sheet is two feet high.
constexpr double lattice_2x8_height = 24;

QString count_text(double value) {
    return common::format_pattern(value, QStringLiteral("#,###,###"));
}
QString money_text(double value) {
    return common::format_pattern(value, QStringLiteral("$#,###,###"));
}

// Wood and labour are summed in double across the posts and the middle fill, then shown as the two
// totals.
struct running_totals {
    double wood = 0;
    double labor = 0;
};

// Pieces set `spacing` inches apart along the railing, each `length` inches long; stores and prices them, adds
// their costs to the totals and gives the two lines that show them.
std::pair<QString, QString> price_pieces(const wood_size& size, double railing_feet, double spacing, double length,
                                         ver_railing_records r, running_totals& totals) {
    Estimate& e = r.estimate;
    // The count is railing inches over spacing. For example, 40 feet at 48 inches gives 480 / 48 =
    // 10; at 36 inches it stays 13.33, because nothing rounds it up to whole pieces.
    e.*size.count = store_single(common::checked_divide(railing_feet * 12, spacing));
    e.*size.length = store_single(length);
    // Feet are worked from the stored single-precision count and length, so these must be stored
    // first; 10 posts of 36 inches make 30 feet.
    e.*size.feet = store_single(double(e.*size.length) * e.*size.count / 12);
    // Pricing runs only after count, length and feet are stored, and the wood and labour it leaves
    // are what the totals add.
    price_ver_railing_piece(e, r.costs, size.piece);
    totals.wood += e.*size.wood;
    totals.labor += e.*size.labor;
    return {count_text(e.*size.count) + QLatin1String(size.pieces_at) + count_text(e.*size.length) +
                QStringLiteral(" inches long"),
            count_text(e.*size.feet) + QLatin1String(size.feet_for) + QStringLiteral("     ") +
                money_text(e.*size.wood)};
}

// Registers the five figures of one size with the undo guard, so a failure restores only the sizes
// this run could touch.
void keep_figures(common::undo_on_failure& undo, Estimate& e, const wood_size& size) {
    for (float Estimate::*f : {size.count, size.length, size.feet, size.wood, size.labor})
        undo.keep(e.*f);
}
} // namespace

ver_railing_display ver_railing_calculate(const ver_railing_choices& k, const ver_railing_entry& in,
                                          ver_railing_records r, common::step_messages& user) {
    Estimate& e = r.estimate;
    // The length, the include flag and the labour rate are stored before the undo guard exists, so
    // they stay after a refusal or a run-time error.
    const double railing_feet = leading_number(in.length);
    shared_dimensions(e).railing_feet = store_single(railing_feet);
    const double post_spacing = leading_number(in.post_spacing);
    const double post_length = leading_number(in.post_length);
    const double piece_spacing = leading_number(in.piece_spacing);
    const double piece_length = leading_number(in.piece_length);
    e.ver_railing_included = 1;
    r.costs.costform_railing_labor_per_foot = store_single(leading_number(in.labor_price));

    // The choice indices pick table rows without a range check, so each must be a valid index of
    // its table.
    const wood_size& post = post_sizes[size_t(k.post)];
    const wood_size& piece = piece_sizes[size_t(k.piece)];
    const lattice_sheet& sheet = lattice_sheets[size_t(k.sheet)];
    // Only the chosen post size and the chosen fill are guarded, because no other size is written
    // here.
    common::undo_on_failure undo;
    keep_figures(undo, e, post);
    if (k.lattice)
        for (float Estimate::*f : {sheet.length, sheet.sqft, sheet.sheets, sheet.cost, sheet.labor})
            undo.keep(e.*f);
    else
        keep_figures(undo, e, piece);

    running_totals totals;
    ver_railing_display d;
    // The posts are priced before the mid-piece checks. After a refusal, the display carries only
    // the post lines and the refusal, and the total boxes keep their text.
    std::tie(d.main_count, d.main_feet) = price_pieces(post, railing_feet, post_spacing, post_length, r, totals);

    if (!k.lattice) {
        // A zero spacing is refused before price_pieces would divide by it.
        if (piece_spacing == 0) {
            d.refused = common::refusal{QStringLiteral("Must input a number for vertical spacing."),
                                        ver_railing_names::piece_spacing_box};
            return d;
        }
        if (piece_length == 0) {
            d.refused = common::refusal{QStringLiteral("Must input a number for length of mid-pieces."),
                                        ver_railing_names::piece_length_box};
            return d;
        }
        std::tie(d.middle, d.middle_feet) = price_pieces(piece, railing_feet, piece_spacing, piece_length, r, totals);
    } else {
        d.sheet_price = sheet.price;
        // In lattice mode the mid-piece length box holds the height of the opening in inches.
        const double height = piece_length;
        // Only the 2x8 sheet warns, and only above 24 inches; the run still goes on with the 2x8
        // figures.
        if (k.sheet == 0 && height > lattice_2x8_height)
            user.warn(
                QStringLiteral("Caution! The opening is larger than 24-inch lattice. 4x8 lattice should be used."));
        e.*sheet.length = store_single(railing_feet);
        // Area is railing inches times height over 144. For example, 40 feet at 30 inches gives
        // 480 × 30 / 144 = 100 square feet, which is 100 / 32 = 3.125 sheets of 4x8.
        e.*sheet.sqft = store_single(common::check_double(railing_feet * 12 * height) / 144);
        e.*sheet.sheets = store_single(double(e.*sheet.sqft) / sheet.sheet_sqft);
        // Laid by the foot of railing, whatever the height.
        price_ver_railing_piece(e, r.costs, sheet.piece);
        totals.wood += e.*sheet.cost;
        totals.labor += e.*sheet.labor;
        d.middle = count_text(e.*sheet.sheets) + QLatin1String(sheet.name);
        d.middle_feet =
            count_text(e.*sheet.sqft) + QStringLiteral(" square feet lattice   ") + money_text(e.*sheet.cost);
    }
    // The totals cover the posts plus whichever fill was priced this run.
    d.wood_total = money_text(totals.wood);
    d.labor_total = money_text(totals.labor);
    return d;
}

// Maps an option index to the same unit price the calculation uses for that size, so the shown
// price matches the one applied.
float deck_unit_costs::*ver_railing_post_price(int post) {
    return post_sizes[size_t(post)].price;
}

float deck_unit_costs::*ver_railing_piece_price(int piece) {
    return piece_sizes[size_t(piece)].price;
}

} // namespace trellan
