/*
 * Builds the house unit-cost window from two tables of rows, each row a label with one or two
 * price boxes bound to a field of the house cost table. unit_cost_table turns those rows into
 * positioned labels and price items. The constructor passes them, with six bottom buttons, to
 * build. It then wires four buttons to open the other unit-cost windows and Print to the cost
 * worksheet. Each box carries its own storing order, which does not follow where its row stands on
 * screen.
 */
#include "estimator/costs/unit_costs_window.h"

#include "common/openers.h"
#include "common/platform/system.h"
#include "estimator/costs/electrical_costs_window.h"
#include "estimator/costs/house_prices.h"
#include "estimator/costs/insulation_costs_window.h"
#include "estimator/costs/plumbing_costs_window.h"
#include "estimator/costs/sheetrock_costs_window.h"
#include "estimator/model/window_keys.h"

#include <QPushButton>
#include <vector>

namespace estimator {

using namespace common::ui;
using Costs = house_unit_costs;
using item = price_item;

namespace {

// One price box: name is its objectName, and a null name means the row has no box in that column,
// so no price item is made for it.
struct unit_cost_box {
    const char* name = nullptr;
    // The member of the house cost table that house_price turns into this box's price binding.
    unit_cost field{};
    // Orders do not follow the screen. Stucco takes 7 and 8 and its wire mesh takes 9. Wall siding
    // 4x9, eleventh in the right section, takes 13 and 14, between Grout (block) at 12 and Rebar
    // (footing) at 15.
    int order = 0; // place in the storing order
};

// One screen row. A default-built labor_box has a null name, which is how single-box rows such as
// the rebar rows leave the Labor column empty.
struct unit_cost_row {
    const char* label;
    unit_cost_box cost_box;
    unit_cost_box labor_box; // no name: the row has a single box
    // Stucco, its wire mesh and paint come after the buttons on Tab; the paint is outside the Enter chain.
    item::box_role role = item::chained;
};

// The two sections as they stand on the screen, top to bottom.
const std::vector<unit_cost_row> left_rows = {
    {"Concrete (footings)",
     {"text1", &Costs::cost_concrete_footings_per_yard, 1},
     {"text2", &Costs::cost_concrete_footings_labor_per_yard, 2}},
    {"Concrete (stem wall)",
     {"text3", &Costs::cost_concrete_stemwall_per_yard, 3},
     {"Text4", &Costs::cost_concrete_stemwall_labor_per_yard, 4}},
    {"Concrete (slab)",
     {"Text5", &Costs::cost_concrete_slab_per_yard, 5},
     {"text6", &Costs::cost_concrete_slab_labor_per_yard, 6}},
    {"Stucco",
     {"Text16", &Costs::cost_stucco_per_yard, 7},
     {"Text21", &Costs::cost_stucco_labor_per_yard, 8},
     item::after_buttons},
    {"Grout", {"text7", &Costs::cost_grout_per_yard, 10}, {"Text8", &Costs::cost_grout_labor_per_yard, 11}},
    {"Grout  (block)", {"text9", &Costs::cost_grout_block_per_yard, 12}, {}},
    {"Rebar  (footing)", {"Text11", &Costs::cost_rebar_footing_per_foot, 15}, {}},
    {"Rebar  (stem wall)", {"Text13", &Costs::cost_rebar_stemwall_per_foot, 16}, {}},
    {"Rebar (block wall)", {"Text15", &Costs::cost_rebar_blockwall_per_foot, 18}, {}},
    {"Rebar  (other)",
     {"Text17", &Costs::cost_rebar_other_per_foot, 19},
     {"Text18", &Costs::cost_rebar_other_labor_per_foot, 20}},
    {"Blocks", {"Text19", &Costs::cost_block_each, 21}, {"Text20", &Costs::cost_block_labor_each, 22}},
    {"Roofing", {"Text25", &Costs::cost_roofing_per_square, 23}, {"Text26", &Costs::cost_roofing_labor_per_square, 24}},
    {"Roofing paper",
     {"Text27", &Costs::cost_roofing_paper_per_sqft, 25},
     {"Text28", &Costs::cost_roofing_paper_labor, 26}},
    {"Wire mesh sq. ft.", {"text14", &Costs::cost_wire_mesh_slab_per_sqft, 17}, {}},
    {"Wire mesh stucco sq.ft.", {"Text22", &Costs::cost_wire_mesh_stucco_per_sqft, 9}, {}, item::after_buttons},
};

// Sixteen rows against the left section's fifteen, so this section reaches lower on the window;
// its two paint rows are unchained.
const std::vector<unit_cost_row> right_rows = {
    {"Wood for 2x4 walls",
     {"Text29", &Costs::cost_wood_2x4_wall_per_foot, 27},
     {"Text30", &Costs::cost_wood_2x4_wall_labor_per_foot, 28}},
    {"Wood for 2x6 walls",
     {"Text31", &Costs::cost_wood_2x6_wall_per_foot, 29},
     {"Text32", &Costs::cost_wood_2x6_wall_labor_per_foot, 30}},
    {"Wood for rafters",
     {"Text33", &Costs::cost_wood_rafter_per_foot, 31},
     {"Text34", &Costs::cost_wood_rafter_labor_per_foot, 32}},
    {"Wood ceiling joist",
     {"Text35", &Costs::cost_wood_ceiling_joist_per_foot, 33},
     {"Text36", &Costs::cost_wood_ceiling_joist_labor_per_foot, 34}},
    {"Wood  floor joist",
     {"Text37", &Costs::cost_wood_floor_joist_per_foot, 35},
     {"Text38", &Costs::cost_wood_floor_joist_labor_per_foot, 36}},
    {"Roof sheeting",
     {"Text39", &Costs::cost_roof_sheeting_per_sheet, 37},
     {"Text40", &Costs::cost_roof_sheeting_labor_per_sqft, 38}},
    {"Roof sheeting other",
     {"Text41", &Costs::cost_roof_sheeting_other_per_foot, 39},
     {"Text42", &Costs::cost_roof_sheeting_other_labor_per_foot, 40}},
    {"Floor sheeting",
     {"Text43", &Costs::cost_floor_sheeting_per_sheet, 41},
     {"Text44", &Costs::cost_floor_sheeting_labor_per_sqft, 42}},
    {"Floor sheeting other",
     {"Text45", &Costs::cost_floor_sheeting_other_per_foot, 43},
     {"Text46", &Costs::cost_floor_sheeting_other_labor_per_foot, 44}},
    {"Wall siding 4x8",
     {"Text47", &Costs::cost_siding_4x8_per_sheet, 45},
     {"Text48", &Costs::cost_siding_4x8_labor_per_sqft, 46}},
    {"Wall siding 4x9",
     {"Text10", &Costs::cost_siding_4x9_per_sheet, 13},
     {"Text12", &Costs::cost_siding_4x9_labor_per_sqft, 14}},
    {"Wall siding other",
     {"Text49", &Costs::cost_siding_other_per_foot, 47},
     {"Text50", &Costs::cost_siding_other_labor_per_foot, 48}},
    {"Trench  (soil)",
     {"Text51", &Costs::cost_trench_tractor_per_hour, 49},
     {"Text52", &Costs::cost_trench_labor_per_hour, 50}},
    {"Basement  (soil)",
     {"Text53", &Costs::cost_basement_tractor_per_hour, 51},
     {"Text54", &Costs::cost_basement_labor_per_hour, 52}},
    {"Paint inside",
     {"Text23", &Costs::cost_paint_inside_per_gallon, 53},
     {"Text24", &Costs::cost_paint_inside_labor_per_sqft, 54},
     item::unchained},
    {"Paint outside",
     {"Text55", &Costs::cost_paint_outside_per_gallon, 55},
     {"Text56", &Costs::cost_paint_outside_labor_per_sqft, 56},
     item::unchained},
};

// Each section is a label and two box columns, headed "Cost" and "Labor"; a single box stands under "Cost".
std::vector<price_item> unit_cost_table() {
    // Left edges of the two sections in twips; every other x below is an offset from one of them,
    // so the right section's Labor heading sits at 4650 + 3390 = 8040.
    constexpr int section_left[] = {120, 4650};
    constexpr int cost_column = 2385, labor_column = 3390; // from the section's left
    // Rows step down 360 twips from 480. The right section's sixteenth row starts at 480 + 15 *
    // 360 = 5880, and its 315-high boxes end at 6195, just above the buttons at 6240.
    constexpr int box_width = 960, first_row_top = 480, row_pitch = 360;
    std::vector<price_item> items;
    // The four column headings are pushed before any row, so they lead the item list in Cost,
    // Labor order for each section.
    for (const int left : section_left)
        for (const int column : {cost_column, labor_column})
            items.push_back(item::label(column == cost_column ? "Cost" : "Labor", {left + column, 120, box_width, 285},
                                        item::centred | item::red_title));
    for (const int left : section_left) {
        int top = first_row_top;
        // The first section draws left_rows and the second right_rows; top restarts at
        // first_row_top for each section.
        for (const unit_cost_row& row : left == section_left[0] ? left_rows : right_rows) {
            // The label is 2340 wide and ends 45 twips before the Cost column at 2385. It is
            // dropped 45 twips so its text sits level with the taller box beside it.
            items.push_back(item::label(row.label, {left, top + 45, 2340, 255}));
            for (const int column : {cost_column, labor_column}) {
                const unit_cost_box& b = column == cost_column ? row.cost_box : row.labor_box;
                // A null name skips only the box; the row still takes its full pitch, keeping
                // every row on the same 360-twip grid.
                if (b.name)
                    items.push_back(item::price(b.name, {left + column, top, box_width, 315}, house_price(b.field),
                                                b.order, row.role));
            }
            top += row_pitch;
        }
    }
    return items;
}

// The six buttons stand in a row along the bottom; the design lists them in their Tab order.
twips_rect button_slot(int place) {
    // Slots step 1425 twips with 1305-wide buttons, leaving 120 between them. Slot 5 starts at 345
    // + 5 * 1425 = 7470 and ends at 8775, inside the 9120-wide client area.
    return {345 + place * 1425, 6240, 1305, 435};
}

} // namespace

// Buttons are listed in Tab order while their slots set the screen order, so Plumbing is first on
// Tab but third from the left, after Electrical and Insulation.
unit_costs_window::unit_costs_window() {
    build({.caption = QStringLiteral("Cost"),
           .client_width = 9120,
           .client_height = 6930,
           .reading = price_reading::leading,
           .buttons = {{cost_window_names::plumbing_button, "Pl&umbing", button_slot(2)},
                       {cost_window_names::electrical_button, "E&lectrical", button_slot(0)},
                       {cost_window_names::sheetrock_button, "&Sheetrock", button_slot(3)},
                       {cost_window_names::insulation_button, "&Insulation", button_slot(1)},
                       {cost_window_names::print_button, "&Print", button_slot(4)},
                       {"Command1", "&Exit", button_slot(5)}}},
          unit_cost_table());
    // Each trade button just calls its window type's show_it; the lambdas capture nothing because
    // the target is fixed by type.
    connect(button(cost_window_names::electrical_button), &QPushButton::clicked, this,
            [] { electrical_costs_window::show_it(); });
    connect(button(cost_window_names::insulation_button), &QPushButton::clicked, this,
            [] { insulation_costs_window::show_it(); });
    connect(button(cost_window_names::plumbing_button), &QPushButton::clicked, this,
            [] { plumbing_costs_window::show_it(); });
    connect(button(cost_window_names::sheetrock_button), &QPushButton::clicked, this,
            [] { sheetrock_costs_window::show_it(); });
    // Print goes through print_click rather than straight to the worksheet, so the availability
    // check and hourglass come first.
    connect(button(cost_window_names::print_button), &QPushButton::clicked, this, &unit_costs_window::print_click);
}

// Sets the default pointer before the shared price-window load runs.
void unit_costs_window::form_load() {
    common::platform::default_pointer();
    PriceWindow::form_load();
}

void unit_costs_window::print_click() {
    // The worksheet's load restores the pointer; where there is no worksheet window the pointer is left alone.
    if (!common::can_show(window_keys::cost_worksheet)) return;
    common::platform::hourglass();
    common::show_window(window_keys::cost_worksheet);
}

} // namespace estimator
