/*
 * Builds the second unit-cost page from two columns of sections: Decking and Concrete at left 120,
 * and Roof sheet and Roofing at 2640. Each row binds its box to a cost2 field of the table. The
 * constructor passes these items to build together with the window's caption, size, single "Go
 * &back" button and key order.
 */
#include "trellan/costs/unit_costs_page_two.h"

#include "trellan/costs/price_columns.h"
#include "trellan/costs/unit_costs_window.h"

namespace trellan {

using namespace common::ui;
using Costs = deck_unit_costs;

namespace {

// Column widths: 1380 + 60 + 960 = 2400, so the first column ends at 2520, before the second
// starts at 2640. The second column is 1650 + 60 + 960 = 2670 wide and ends at 5310, inside the
// client width of 5415.
std::vector<price_column> page_two_columns() {
    return {{120,
             1380,
             960,
             {{{"Decking"},
               {{"Wood per ft.", "Text1", &Costs::cost2_decking_wood_per_foot},
                {"Labor per ft.", "Text2", &Costs::cost2_decking_labor_per_foot}}},
              {{"Concrete"},
               {{"Concrete yard", "Text9", &Costs::cost2_concrete_per_yard},
                {"Labor per yard", "Text10", &Costs::cost2_concrete_labor_per_yard},
                {"1/2 sacks", "Text11", &Costs::cost2_half_sack_each},
                {"2/3 sacks", "Text12", &Costs::cost2_two_thirds_sack_each},
                {"Labor per pier", "Text13", &Costs::cost2_pier_labor_each}}}}},
            {2640,
             1650,
             960,
             {{{"Roof sheet"},
               {{"Roof sheet 4x8", "Text3", &Costs::cost2_roof_sheet_4x8_per_sheet},
                {"Labor per sq. ft.", "Text4", &Costs::cost2_roof_sheet_labor_per_sqft},
                {"Roof other", "Text5", &Costs::cost2_roof_other_per_foot},
                {"Labor per sq. ft.", "Text6", &Costs::cost2_roof_other_labor_per_foot}}},
              {{"Roofing"},
               {{"Roofing per square", "Text7", &Costs::cost2_roofing_per_square},
                {"Tar paper per sq. ft.", "Text14", &Costs::cost2_tar_paper_per_sqft},
                {"Labor per square", "Text8", &Costs::cost2_roofing_labor_per_square}}}}}};
}

} // namespace

unit_costs_page_two::unit_costs_page_two() {
    // The order follows the boxes' places on screen, not their numbers: Text14, tar paper, sits
    // between Text7 and Text8 in Roofing, and Command1 comes last. The same list serves as both
    // the tab order and the Enter chain.
    const std::vector<const char*> order = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",
                                            "Text6",  "Text7",  "Text14", "Text8",  "Text9",
                                            "Text10", "Text11", "Text12", "Text13", "Command1"};
    build({.caption = QStringLiteral("Cost"),
           .client_width = 5415,
           .client_height = 4065,
           .border = price_window_design::sizable_min_max,
           .centred = true,
           .reading = price_reading::leading,
           .buttons = {{"Command1", "Go &back", {4035, 3540, 1275, 405}}},
           .exit = "Command1",
           .refuse_focus = "Text1",
           .tab_order = order,
           .enter_chain = order,
           // Back on the first page, reopened where the user had closed it meanwhile.
           .after_exit = [] { unit_costs_window::show_it().focus_first_box(); }},
          price_column_items(page_two_columns()));
}

} // namespace trellan
