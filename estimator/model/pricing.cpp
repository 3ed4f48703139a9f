/*
 * Turns the quantities already stored in a house_estimate into dollar costs, one trade at a time,
 * using the rates in house_unit_costs. Each trade has a top-level price_ function that calls
 * smaller part functions, so a calculator can reprice only the part it has just stored. Most
 * functions read only quantity fields and rates and write cost fields, so they can run again in
 * any order. The exceptions read fields written earlier: the electrical and plumbing totals, the
 * roofing paper cost and the insulation guards. Float results go through store_single, and a few
 * double-typed cost fields go through checked.
 */
#include "estimator/model/pricing.h"

#include "common/numbers.h"

namespace estimator {

using common::store_single;

namespace {
// Passes a double result to common::check_double and returns a double. It is used where the target
// field stays double, as a sheetrock group's cost does (its member pointer is typed double). It is
// therefore not rounded to single the way store_single results are.
double checked(double v) {
    return common::check_double(v);
}
} // namespace

// Converts the vertical bar length from inches to feet and adds the horizontal run. The multiply
// comes before the divide. For example, 30-inch bars × 10 bars / 12 = 25 feet, plus 50 horizontal
// feet gives 75.
double rebar_feet(double bar_length_inches, double bars, double horizontal_feet) {
    return bar_length_inches * bars / 12 + horizontal_feet;
}

// Prices the full double bar-feet value with one rounding at the end. price_rebar differs: it
// rounds the feet to single first.
void price_footing_rebar(house_estimate& e, const house_unit_costs& c) {
    e.footing_rebar_cost =
        store_single(rebar_feet(e.footing_vertical_bar_length, e.footing_vertical_bars, e.footing_horizontal_feet) *
                     c.cost_rebar_footing_per_foot);
}

void price_footing_concrete(house_estimate& e, const house_unit_costs& c) {
    // The double cast makes the whole product double, so the yards are multiplied at full
    // precision and the only rounding is store_single's. The labour line below uses the same yards
    // with its own per-yard rate.
    e.footing_concrete_cost = store_single(double(e.footing_concrete_yards) * c.cost_concrete_footings_per_yard);
    e.footing_labor_cost = store_single(double(e.footing_concrete_yards) * c.cost_concrete_footings_labor_per_yard);
}

void price_footing(house_estimate& e, const house_unit_costs& c) {
    price_footing_rebar(e, c);
    price_footing_concrete(e, c);
}

void price_stemwall_rebar(house_estimate& e, const house_unit_costs& c) {
    e.stemwall_rebar_cost =
        store_single(rebar_feet(e.stemwall_vertical_bar_length, e.stemwall_vertical_bars, e.stemwall_horizontal_feet) *
                     c.cost_rebar_stemwall_per_foot);
}

void price_stemwall_concrete(house_estimate& e, const house_unit_costs& c) {
    // Stemwall yards are not cast, so the product's precision follows the operand types. For float
    // yards and a double rate, it is double anyway.
    e.stemwall_concrete_cost = store_single(e.stemwall_concrete_yards * c.cost_concrete_stemwall_per_yard);
    e.stemwall_labor_cost = store_single(e.stemwall_concrete_yards * c.cost_concrete_stemwall_labor_per_yard);
}

void price_stemwall(house_estimate& e, const house_unit_costs& c) {
    price_stemwall_rebar(e, c);
    price_stemwall_concrete(e, c);
}

void price_slab(house_estimate& e, const house_unit_costs& c) {
    // The mesh is priced by square foot, while the concrete and its labour are priced by yard. All
    // three are independent, so their order does not matter.
    e.slab_mesh_cost = store_single(double(e.slab_mesh_sqft) * c.cost_wire_mesh_slab_per_sqft);
    e.slab_concrete_cost = store_single(e.slab_concrete_yards * c.cost_concrete_slab_per_yard);
    e.slab_labor_cost = store_single(e.slab_concrete_yards * c.cost_concrete_slab_labor_per_yard);
}

void price_stucco(house_estimate& e, const house_unit_costs& c) {
    // The rate is on the left here, but the product is the same as rate × area. The cast keeps it
    // in double before rounding.
    e.stucco_mesh_cost = store_single(double(c.cost_wire_mesh_stucco_per_sqft) * e.stucco_mesh_sqft);
    e.stucco_stucco_cost = store_single(e.stucco_yards * c.cost_stucco_per_yard);
    e.stucco_labor_cost = store_single(e.stucco_yards * c.cost_stucco_labor_per_yard);
}

void price_block_blocks(house_estimate& e, const house_unit_costs& c) {
    // Block material and block labour are both priced per block. For example, 100 blocks at a rate
    // of 1.5 gives 150.
    e.block_block_cost = store_single(e.block_count * c.cost_block_each);
    e.block_labor_cost = store_single(e.block_count * c.cost_block_labor_each);
}

void price_block_grout(house_estimate& e, const house_unit_costs& c) {
    e.block_grout_cost = store_single(e.block_grout_yards * c.cost_grout_block_per_yard);
}

void price_block(house_estimate& e, const house_unit_costs& c) {
    price_block_blocks(e, c);
    price_block_grout(e, c);
    // The block-wall rebar is priced only here, inline after the blocks and grout. No part
    // function prices it alone.
    e.block_rebar_cost =
        store_single(rebar_feet(e.block_vertical_bar_length, e.block_vertical_bars, e.block_horizontal_feet) *
                     c.cost_rebar_blockwall_per_foot);
}

void price_grout(house_estimate& e, const house_unit_costs& c) {
    // Standalone grout has its own material and labour rates per yard. These are separate from the
    // block-wall grout rate used in price_block_grout.
    e.grout_grout_cost = store_single(e.grout_yards * c.cost_grout_per_yard);
    e.grout_labor_cost = store_single(e.grout_yards * c.cost_grout_labor_per_yard);
}

void price_rebar(house_estimate& e, const house_unit_costs& c) {
    // The bar feet are rounded to single before each is priced. They never stand in a cost field: a price too
    // large leaves the cost it was to give as it was.
    const float feet =
        store_single(rebar_feet(e.rebar_vertical_bar_length, e.rebar_vertical_bars, e.rebar_horizontal_feet));
    // Both costs multiply the same rounded feet, so the material and labour lines always agree on
    // the quantity.
    e.rebar_rebar_cost = store_single(feet * c.cost_rebar_other_per_foot);
    e.rebar_labor_cost = store_single(feet * c.cost_rebar_other_labor_per_foot);
}

void price_ceiling_one_wood(house_estimate& e, const house_unit_costs& c) {
    // Ceiling area one and area two share the same joist rates. Only the total feet differ.
    e.ceiling_one_wood_cost = store_single(e.ceiling_one_total_feet * c.cost_wood_ceiling_joist_per_foot);
    e.ceiling_one_labor_cost = store_single(e.ceiling_one_total_feet * c.cost_wood_ceiling_joist_labor_per_foot);
}

void price_ceiling_two_wood(house_estimate& e, const house_unit_costs& c) {
    e.ceiling_two_wood_cost = store_single(e.ceiling_two_total_feet * c.cost_wood_ceiling_joist_per_foot);
    e.ceiling_two_labor_cost = store_single(e.ceiling_two_total_feet * c.cost_wood_ceiling_joist_labor_per_foot);
}

void price_ceiling_wood(house_estimate& e, const house_unit_costs& c) {
    price_ceiling_one_wood(e, c);
    price_ceiling_two_wood(e, c);
}

void price_woodwall_2x4_wood(house_estimate& e, const house_unit_costs& c) {
    // Wall framing is priced by linear foot of wood. The 2x4 and 2x6 sizes each have their own
    // material and labour rates.
    e.woodwall_2x4_wood_cost = store_single(e.woodwall_2x4_wood_length * c.cost_wood_2x4_wall_per_foot);
    e.woodwall_2x4_labor_cost = store_single(e.woodwall_2x4_wood_length * c.cost_wood_2x4_wall_labor_per_foot);
}

void price_woodwall_2x6_wood(house_estimate& e, const house_unit_costs& c) {
    e.woodwall_2x6_wood_cost = store_single(e.woodwall_2x6_wood_length * c.cost_wood_2x6_wall_per_foot);
    e.woodwall_2x6_labor_cost = store_single(e.woodwall_2x6_wood_length * c.cost_wood_2x6_wall_labor_per_foot);
}

void price_woodwall_2x4_insulation(house_estimate& e, const house_unit_costs& c) {
    // 2x4 walls take the R11 rate and 2x6 walls take the R19 rate. The size alone picks the
    // insulation rate, with no other check.
    e.woodwall_2x4_insulation_cost = store_single(double(e.woodwall_2x4_insulation_sqft) * c.insulat_cost_r11_per_sqft);
}

void price_woodwall_2x6_insulation(house_estimate& e, const house_unit_costs& c) {
    e.woodwall_2x6_insulation_cost = store_single(double(e.woodwall_2x6_insulation_sqft) * c.insulat_cost_r19_per_sqft);
}

void price_woodwall(house_estimate& e, const house_unit_costs& c) {
    price_woodwall_2x4_wood(e, c);
    price_woodwall_2x6_wood(e, c);
    price_woodwall_2x4_insulation(e, c);
    price_woodwall_2x6_insulation(e, c);
}

void price_ceiling_insulation(house_estimate& e, const house_unit_costs& c) {
    // A cost holding 0 or less is left as it is, even if the square feet are nonzero. So whichever
    // field was set positive beforehand marks the insulation kind that gets repriced. Area one can
    // be priced for both R19 and the custom kind if both fields are positive.
    if (e.ceiling_one_r19_cost > 0)
        e.ceiling_one_r19_cost = store_single(double(e.ceiling_one_insulation_sqft) * c.insulat_cost_r19_per_sqft);
    if (e.ceiling_one_other_insulation_cost > 0)
        e.ceiling_one_other_insulation_cost =
            store_single(double(c.insulat_cost_custom_per_sqft) * e.ceiling_one_insulation_sqft);
    if (e.ceiling_two_r19_cost > 0)
        e.ceiling_two_r19_cost = store_single(double(e.ceiling_two_insulation_sqft) * c.insulat_cost_r19_per_sqft);
    if (e.ceiling_two_other_insulation_cost > 0)
        e.ceiling_two_other_insulation_cost =
            store_single(double(e.ceiling_two_insulation_sqft) * c.insulat_cost_custom_per_sqft);
}

void price_flojoist_insulation(house_estimate& e, const house_unit_costs& c) {
    // The same guard applies to the floor joists. Both areas are priced separately by R11 or R19
    // at the same square feet.
    if (e.flojoist_one_r11_cost > 0)
        e.flojoist_one_r11_cost = store_single(double(e.flojoist_one_insulation_sqft) * c.insulat_cost_r11_per_sqft);
    if (e.flojoist_one_r19_cost > 0)
        e.flojoist_one_r19_cost = store_single(double(e.flojoist_one_insulation_sqft) * c.insulat_cost_r19_per_sqft);
    if (e.flojoist_two_r11_cost > 0)
        e.flojoist_two_r11_cost = store_single(double(e.flojoist_two_insulation_sqft) * c.insulat_cost_r11_per_sqft);
    if (e.flojoist_two_r19_cost > 0)
        e.flojoist_two_r19_cost = store_single(double(e.flojoist_two_insulation_sqft) * c.insulat_cost_r19_per_sqft);
}

void price_flojoist_one_wood(house_estimate& e, const house_unit_costs& c) {
    e.flojoist_one_wood_cost = store_single(e.flojoist_one_total_feet * c.cost_wood_floor_joist_per_foot);
    e.flojoist_one_labor_cost = store_single(e.flojoist_one_total_feet * c.cost_wood_floor_joist_labor_per_foot);
}

void price_flojoist_two_wood(house_estimate& e, const house_unit_costs& c) {
    // Labour is written before wood here, the reverse of area one. Both read only the total feet,
    // so the order has no effect.
    e.flojoist_two_labor_cost = store_single(e.flojoist_two_total_feet * c.cost_wood_floor_joist_labor_per_foot);
    e.flojoist_two_wood_cost = store_single(e.flojoist_two_total_feet * c.cost_wood_floor_joist_per_foot);
}

void price_flojoist_wood(house_estimate& e, const house_unit_costs& c) {
    price_flojoist_one_wood(e, c);
    price_flojoist_two_wood(e, c);
}

void price_flosheet_sheets(house_estimate& e, const house_unit_costs& c) {
    e.flosheet_sheet_wood_cost = store_single(e.flosheet_sheets * c.cost_floor_sheeting_per_sheet);
    // Sheet labour is charged by area at 32 square feet per sheet. For example, 10 sheets × 32 ×
    // 0.5 per square foot = 160. The material is charged per sheet.
    e.flosheet_sheet_labor_cost = store_single(e.flosheet_sheets * 32.0 * c.cost_floor_sheeting_labor_per_sqft);
}

void price_flosheet_other(house_estimate& e, const house_unit_costs& c) {
    // The other sheathing, priced by linear foot rather than by sheet, is a separate line from the
    // sheets.
    e.flosheet_other_labor_cost =
        store_single(e.flosheet_other_linear_feet * c.cost_floor_sheeting_other_labor_per_foot);
    e.flosheet_other_wood_cost = store_single(e.flosheet_other_linear_feet * c.cost_floor_sheeting_other_per_foot);
}

void price_flosheet(house_estimate& e, const house_unit_costs& c) {
    price_flosheet_sheets(e, c);
    price_flosheet_other(e, c);
}

void price_siding_4x8(house_estimate& e, const house_unit_costs& c) {
    e.siding_4x8_wood_cost = store_single(e.siding_4x8_sheets * c.cost_siding_4x8_per_sheet);
    // 4X8 labour uses 32 square feet per sheet, the area of a 4 by 8 sheet.
    e.siding_4x8_labor_cost = store_single(e.siding_4x8_sheets * 32.0 * c.cost_siding_4x8_labor_per_sqft);
}

void price_siding_4x9(house_estimate& e, const house_unit_costs& c) {
    e.siding_4x9_wood_cost = store_single(e.siding_4x9_sheets * c.cost_siding_4x9_per_sheet);
    // 4X9 sheets are counted as 32 square feet for the labour, like the 4X8 ones.
    e.siding_4x9_labor_cost = store_single(e.siding_4x9_sheets * 32.0 * c.cost_siding_4x9_labor_per_sqft);
}

void price_siding_other(house_estimate& e, const house_unit_costs& c) {
    // The other siding is priced by linear foot, with separate labour and material rates.
    e.siding_other_labor_cost = store_single(e.siding_other_linear_feet * c.cost_siding_other_labor_per_foot);
    e.siding_other_wood_cost = store_single(e.siding_other_linear_feet * c.cost_siding_other_per_foot);
}

void price_siding(house_estimate& e, const house_unit_costs& c) {
    price_siding_4x8(e, c);
    price_siding_4x9(e, c);
    price_siding_other(e, c);
}

// Returns a reference to a single table, so callers may keep it and iterate it any number of
// times.
const std::array<sheetrock_group, 12>& sheetrock_groups() {
    using Estimate = house_estimate;
    using Costs = house_unit_costs;
    // A function-local static is built once, on the first call. Walls and ceilings of the same
    // thickness share the per-sheet and labour rates; only the estimate fields differ. The last
    // value is the square feet of one sheet: 32, 40 or 48.
    static const std::array<sheetrock_group, 12> groups = {{
        {&Estimate::sheetrock_walls_half_4x8_sheets, &Estimate::sheetrock_walls_half_4x8_cost,
         &Estimate::sheetrock_walls_half_4x8_labor, &Costs::rockcost_half_4x8_per_sheet,
         &Costs::rockcost_half_labor_per_sqft, 32},
        {&Estimate::sheetrock_walls_half_4x10_sheets, &Estimate::sheetrock_walls_half_4x10_cost,
         &Estimate::sheetrock_walls_half_4x10_labor, &Costs::rockcost_half_4x10_per_sheet,
         &Costs::rockcost_half_labor_per_sqft, 40},
        {&Estimate::sheetrock_walls_half_4x12_sheets, &Estimate::sheetrock_walls_half_4x12_cost,
         &Estimate::sheetrock_walls_half_4x12_labor, &Costs::rockcost_half_4x12_per_sheet,
         &Costs::rockcost_half_labor_per_sqft, 48},
        {&Estimate::sheetrock_walls_five_eighths_4x8_sheets, &Estimate::sheetrock_walls_five_eighths_4x8_cost,
         &Estimate::sheetrock_walls_five_eighths_4x8_labor, &Costs::rockcost_five_eighths_4x8_per_sheet,
         &Costs::rockcost_five_eighths_labor_per_sqft, 32},
        {&Estimate::sheetrock_walls_five_eighths_4x10_sheets, &Estimate::sheetrock_walls_five_eighths_4x10_cost,
         &Estimate::sheetrock_walls_five_eighths_4x10_labor, &Costs::rockcost_five_eighths_4x10_per_sheet,
         &Costs::rockcost_five_eighths_labor_per_sqft, 40},
        {&Estimate::sheetrock_walls_five_eighths_4x12_sheets, &Estimate::sheetrock_walls_five_eighths_4x12_cost,
         &Estimate::sheetrock_walls_five_eighths_4x12_labor, &Costs::rockcost_five_eighths_4x12_per_sheet,
         &Costs::rockcost_five_eighths_labor_per_sqft, 48},
        {&Estimate::sheetrock_ceiling_half_4x8_sheets, &Estimate::sheetrock_ceiling_half_4x8_cost,
         &Estimate::sheetrock_ceiling_half_4x8_labor, &Costs::rockcost_half_4x8_per_sheet,
         &Costs::rockcost_half_labor_per_sqft, 32},
        {&Estimate::sheetrock_ceiling_half_4x10_sheets, &Estimate::sheetrock_ceiling_half_4x10_cost,
         &Estimate::sheetrock_ceiling_half_4x10_labor, &Costs::rockcost_half_4x10_per_sheet,
         &Costs::rockcost_half_labor_per_sqft, 40},
        {&Estimate::sheetrock_ceiling_half_4x12_sheets, &Estimate::sheetrock_ceiling_half_4x12_cost,
         &Estimate::sheetrock_ceiling_half_4x12_labor, &Costs::rockcost_half_4x12_per_sheet,
         &Costs::rockcost_half_labor_per_sqft, 48},
        {&Estimate::sheetrock_ceiling_five_eighths_4x8_sheets, &Estimate::sheetrock_ceiling_five_eighths_4x8_cost,
         &Estimate::sheetrock_ceiling_five_eighths_4x8_labor, &Costs::rockcost_five_eighths_4x8_per_sheet,
         &Costs::rockcost_five_eighths_labor_per_sqft, 32},
        {&Estimate::sheetrock_ceiling_five_eighths_4x10_sheets, &Estimate::sheetrock_ceiling_five_eighths_4x10_cost,
         &Estimate::sheetrock_ceiling_five_eighths_4x10_labor, &Costs::rockcost_five_eighths_4x10_per_sheet,
         &Costs::rockcost_five_eighths_labor_per_sqft, 40},
        {&Estimate::sheetrock_ceiling_five_eighths_4x12_sheets, &Estimate::sheetrock_ceiling_five_eighths_4x12_cost,
         &Estimate::sheetrock_ceiling_five_eighths_4x12_labor, &Costs::rockcost_five_eighths_4x12_per_sheet,
         &Costs::rockcost_five_eighths_labor_per_sqft, 48},
    }};
    return groups;
}

void price_sheetrock_group(house_estimate& e, const house_unit_costs& c, const sheetrock_group& g) {
    // Member pointers pick the fields for this group. The cost field is double, so it goes through
    // checked and is not rounded to single.
    e.*g.cost = checked(e.*g.sheets * (c.*g.price));
    // Labour is area-based. For example, 5 sheets of 4x10 at 0.3 per square foot give 5 × 40 × 0.3
    // = 60. The labour field is float, so it is rounded once.
    e.*g.labor = store_single(e.*g.sheets * g.sqft * (c.*g.labor_rate));
}

void price_sheetrock(house_estimate& e, const house_unit_costs& c) {
    // Prices the groups in table order. Each writes only its own two fields, so the order does not
    // change any result.
    for (const sheetrock_group& g : sheetrock_groups())
        price_sheetrock_group(e, c, g);
}

void price_paint_interior(house_estimate& e, const house_unit_costs& c) {
    e.paint_interior_paint_cost = store_single(e.paint_interior_gallons * c.cost_paint_inside_per_gallon);
    // Interior painting labour is priced by square foot and stored through checked. Paint material
    // is priced by gallon and rounded to single.
    e.paint_interior_labor_cost = checked(c.cost_paint_inside_labor_per_sqft * e.paint_interior_sqft);
}

void price_paint_exterior(house_estimate& e, const house_unit_costs& c) {
    e.paint_exterior_paint_cost = store_single(e.paint_exterior_gallons * c.cost_paint_outside_per_gallon);
    // Exterior painting follows the same split: gallons for paint, checked square-foot labour.
    e.paint_exterior_labor_cost = checked(c.cost_paint_outside_labor_per_sqft * e.paint_exterior_sqft);
}

void price_paint(house_estimate& e, const house_unit_costs& c) {
    price_paint_interior(e, c);
    price_paint_exterior(e, c);
}

void price_roofsheet_sheets(house_estimate& e, const house_unit_costs& c) {
    e.roofsheet_sheet_cost = store_single(e.roofsheet_sheets * c.cost_roof_sheeting_per_sheet);
    // Roof sheathing labour also counts 32 square feet per sheet. For example, 20 sheets × 32 ×
    // 0.25 = 160.
    e.roofsheet_labor_cost = store_single(e.roofsheet_sheets * 32.0 * c.cost_roof_sheeting_labor_per_sqft);
}

void price_roofsheet_boards(house_estimate& e, const house_unit_costs& c) {
    e.roofsheet_other_wood_cost = store_single(e.roofsheet_other_linear_feet * c.cost_roof_sheeting_other_per_foot);
    e.roofsheet_other_labor_cost =
        store_single(e.roofsheet_other_linear_feet * c.cost_roof_sheeting_other_labor_per_foot);
}

void price_roofsheet(house_estimate& e, const house_unit_costs& c) {
    price_roofsheet_sheets(e, c);
    price_roofsheet_boards(e, c);
}

void price_roofing(house_estimate& e, const house_unit_costs& c) {
    // The roofing material goes through checked, while its labour is rounded to single.
    e.roofing_roofing_cost = checked(e.roofing_squares * c.cost_roofing_per_square);
    e.roofing_labor_cost = store_single(e.roofing_squares * c.cost_roofing_labor_per_square);
    // Tar paper area is derived as 100 square feet per roofing square, and it is stored before it
    // is priced. For example, 20 squares give 2000 square feet.
    e.roofing_tar_paper_sqft = store_single(e.roofing_squares * 100.0);
    // Reads the area just stored on the line above, so it prices the rounded value. These two
    // lines must stay in this order.
    e.roofing_tar_paper_cost = store_single(e.roofing_tar_paper_sqft * c.cost_roofing_paper_per_sqft);
}

void price_rafter_section(house_estimate& e, const house_unit_costs& c, int section) {
    // Section 1 selects the section-one fields. Any other value, not just 2, prices section two.
    if (section == 1) {
        e.rafter_section1_wood_cost = store_single(e.rafter_section1_wood_feet * c.cost_wood_rafter_per_foot);
        e.rafter_section1_labor_cost = store_single(e.rafter_section1_wood_feet * c.cost_wood_rafter_labor_per_foot);
    } else {
        e.rafter_section2_wood_cost = store_single(e.rafter_section2_wood_feet * c.cost_wood_rafter_per_foot);
        e.rafter_section2_labor_cost = store_single(e.rafter_section2_wood_feet * c.cost_wood_rafter_labor_per_foot);
    }
}

void price_rafter(house_estimate& e, const house_unit_costs& c) {
    // Both sections use the same rafter rates; only their wood feet differ.
    price_rafter_section(e, c, 1);
    price_rafter_section(e, c, 2);
}

void price_basement(house_estimate& e, const house_unit_costs& c) {
    // Excavation is priced by tractor hours, and labour is charged for the same hours at its own
    // rate.
    e.basement_excavation_cost = store_single(e.basement_excavation_hours * c.cost_basement_tractor_per_hour);
    e.basement_labor_cost = store_single(e.basement_excavation_hours * c.cost_basement_labor_per_hour);
}

void price_trench(house_estimate& e, const house_unit_costs& c) {
    // The trench uses the same hours-based pricing as the basement, with its own tractor and
    // labour rates.
    e.trench_excavation_cost = store_single(e.trench_excavation_hours * c.cost_trench_tractor_per_hour);
    e.trench_labor_cost = store_single(e.trench_excavation_hours * c.cost_trench_labor_per_hour);
}

elect_device_dollars elect_device_costs(const house_estimate& e, const house_unit_costs& c) {
    // There is one box for each outlet and each switch. For example, 10 outlets + 5 switches at
    // 0.5 each = 7.5. Each of the three amounts is rounded to single separately.
    return {store_single((double(e.elect_outlets) + e.elect_switches) * c.electcost_gang_box_each),
            store_single(double(c.electcost_outlet_each) * e.elect_outlets),
            store_single(double(c.electcost_switch_each) * e.elect_switches)};
}

void price_elect_wiring(house_estimate& e, const house_unit_costs& c) {
    const elect_device_dollars devices = elect_device_costs(e, c);
    // Sums the three rounded device amounts in double, then rounds the total once more.
    e.elect_devices_cost = store_single(double(devices.boxes) + devices.outlets + devices.switches);
    e.elect_labor_14 = store_single(double(c.electcost_wire14_labor_per_foot) * e.elect_feet_14);
    e.elect_labor_12 = store_single(double(c.electcost_wire12_labor_per_foot) * e.elect_feet_12);
    e.elect_labor_10 = store_single(double(c.electcost_wire10_labor_per_foot) * e.elect_feet_10);
    e.elect_labor_8 = store_single(double(c.electcost_wire8_labor_per_foot) * e.elect_feet_8);
    e.elect_labor_6 = store_single(double(c.electcost_wire6_labor_per_foot) * e.elect_feet_6);
    e.elect_panel_wire_labor = store_single(double(c.electcost_panel_wire_labor_per_foot) * e.elect_panel_wire_feet);
    // The double first operand makes the whole sum run in double, with one rounding at the end.
    // The added extra labour cost is an input that is not set here.
    e.elect_labor = store_single(double(e.elect_labor_12) + e.elect_labor_14 + e.elect_labor_10 + e.elect_labor_8 +
                                 e.elect_labor_6 + e.elect_panel_wire_labor + e.elect_extra_labor_cost);
    // Wire material is priced per gauge but not totalled here. price_elect adds it into
    // elect_cost.
    e.elect_material_14 = store_single(double(c.electcost_wire14_per_foot) * e.elect_feet_14);
    e.elect_material_12 = store_single(double(c.electcost_wire12_per_foot) * e.elect_feet_12);
    e.elect_material_10 = store_single(double(c.electcost_wire10_per_foot) * e.elect_feet_10);
    e.elect_material_8 = store_single(double(c.electcost_wire8_per_foot) * e.elect_feet_8);
    e.elect_material_6 = store_single(double(c.electcost_wire6_per_foot) * e.elect_feet_6);
    e.elect_panel_wire_material = store_single(double(c.electcost_panel_wire_per_foot) * e.elect_panel_wire_feet);
}

void price_elect(house_estimate& e, const house_unit_costs& c) {
    // Must run first, because elect_cost reads the device and material fields this call writes.
    price_elect_wiring(e, c);
    // The total is material only, labour is kept separate. It also adds elect_panel_other_cost,
    // which is read as stored.
    e.elect_cost =
        store_single(double(e.elect_material_14) + e.elect_devices_cost + e.elect_material_12 + e.elect_material_10 +
                     e.elect_material_8 + e.elect_material_6 + e.elect_panel_wire_material + e.elect_panel_other_cost);
}

void price_plumbing(house_estimate& e, const house_unit_costs& c) {
    // Each pipe size gets its own material and labour rate per foot. Copper is a single size.
    e.plumbing_abs_1_5_material = store_single(double(c.plumcost_abs_1_5in_per_foot) * e.plumbing_abs_1_5_feet);
    e.plumbing_abs_2_material = store_single(double(c.plumcost_abs_2in_per_foot) * e.plumbing_abs_2_feet);
    e.plumbing_abs_3_material = store_single(double(c.plumcost_abs_3in_per_foot) * e.plumbing_abs_3_feet);
    e.plumbing_abs_4_material = store_single(double(c.plumcost_abs_4in_per_foot) * e.plumbing_abs_4_feet);
    e.plumbing_copper_material = store_single(double(c.plumcost_copper_0_5in_per_foot) * e.plumbing_copper_feet);
    e.plumbing_abs_1_5_labor = store_single(double(c.plumcost_abs_1_5in_labor_per_foot) * e.plumbing_abs_1_5_feet);
    e.plumbing_abs_2_labor = store_single(double(c.plumcost_abs_2in_labor_per_foot) * e.plumbing_abs_2_feet);
    e.plumbing_abs_3_labor = store_single(double(c.plumcost_abs_3in_labor_per_foot) * e.plumbing_abs_3_feet);
    e.plumbing_abs_4_labor = store_single(double(c.plumcost_abs_4in_labor_per_foot) * e.plumbing_abs_4_feet);
    e.plumbing_copper_labor = store_single(double(c.plumcost_copper_0_5in_labor_per_foot) * e.plumbing_copper_feet);
    // The fixture labour amounts are input fields that are summed here, not priced. The subtotal
    // is rounded to single before it joins the pipe labour, so the total is rounded twice.
    const float fixtures_labor =
        store_single(double(e.plumbing_shower_labor) + e.plumbing_kitchen_sink_labor + e.plumbing_bathroom_sink_labor +
                     e.plumbing_bathtub_labor + e.plumbing_toilet_labor);
    // The labour total is the rounded fixture subtotal plus the five pipe labour amounts, summed
    // in double.
    e.plumbing_labor = store_single(double(fixtures_labor) + e.plumbing_abs_1_5_labor + e.plumbing_abs_2_labor +
                                    e.plumbing_abs_3_labor + e.plumbing_abs_4_labor + e.plumbing_copper_labor);
    // The fixture material subtotal is rounded to single before it is added, the same way as
    // labour.
    const float fixtures =
        store_single(double(e.plumbing_shower_material) + e.plumbing_kitchen_sink_material +
                     e.plumbing_bathroom_sink_material + e.plumbing_toilet_material + e.plumbing_bathtub_material);
    // The material total is the fixture subtotal plus copper and the four sizes of pipe. The
    // labour fields are not included.
    e.plumbing_cost = store_single(double(fixtures) + e.plumbing_copper_material + e.plumbing_abs_1_5_material +
                                   e.plumbing_abs_2_material + e.plumbing_abs_3_material + e.plumbing_abs_4_material);
}

} // namespace estimator
