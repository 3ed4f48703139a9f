/*
 * Builds the first page of the deck unit costs as a price window: two columns of captioned boxes,
 * each bound through a member pointer to a price in deck_unit_costs, and three buttons stacked
 * under the right column. Next page shows the second page, Print worksheet shows the cost
 * worksheet under the hourglass, and Exit closes this page. After the exit the second page is
 * unloaded if it was loaded, so the two pages close together. form_load puts the normal pointer
 * back before the base load runs, and focus_first_box lets the second page return the focus to the
 * first box.
 */
#include "trellan/costs/unit_costs_window.h"

#include "common/platform/system.h"
#include "common/ui/keyboard.h"
#include "common/ui/main_window_frame.h"
#include "trellan/costs/price_columns.h"
#include "trellan/costs/unit_costs_page_two.h"
#include "trellan/model/window_keys.h"

#include <QLineEdit>
#include <QPushButton>

namespace trellan {

using namespace common::ui;
using Costs = deck_unit_costs;

namespace {

// Each column is three numbers and a list of groups. Each group is its heading lines, none for the
// stair labour group, and its rows. Each row is a caption, the objectName of its box and the
// member of deck_unit_costs the box shows. Rows go down the column in the order listed, so Text22
// and Text23 sit between Text7 and Text11: the box names keep their own numbering while this list
// decides each box's place.
std::vector<price_column> page_one_columns() {
    return {{120,
             1260,
             960,
             {{{"Railing "},
               {{"2x2 wood", costform_names::first_box, &Costs::costform_railing_2x2_wood_per_foot},
                {"2x4 wood", "Text2", &Costs::costform_railing_2x4_wood_per_foot},
                {"2x6 wood", "Text3", &Costs::costform_railing_2x6_wood_per_foot},
                {"2x8 wood", "Text4", &Costs::costform_railing_2x8_wood_per_foot},
                {"4x4 wood", "Text5", &Costs::costform_railing_4x4_wood_per_foot},
                {"4x6 wood", "Text6", &Costs::costform_railing_4x6_wood_per_foot},
                {"6x6 wood", "Text7", &Costs::costform_railing_6x6_wood_per_foot},
                {"Lattice 2x8", "Text22", &Costs::costform_lattice_2x8_per_sheet},
                {"Lattice 4x8", "Text23", &Costs::costform_lattice_4x8_per_sheet},
                {"Labor per ft.", "Text11", &Costs::costform_railing_labor_per_foot}}},
              {{"Foundation Post"},
               {{"4x4 wood", "Text8", &Costs::costform_post_4x4_wood_per_foot},
                {"4x6 wood", "Text9", &Costs::costform_post_4x6_wood_per_foot},
                {"6x6 wood", "Text10", &Costs::costform_post_6x6_wood_per_foot},
                {"Labor per ft.", "Text12", &Costs::costform_post_labor_per_foot}}}}},
            {2640,
             1440,
             960,
             {{{"Floor joists, Rafters", "and Columns"},
               {{"2x4 wood", "Text13", &Costs::costform_framing_2x4_wood_per_foot},
                {"2x6 wood", "Text14", &Costs::costform_framing_2x6_wood_per_foot},
                {"2x8 wood", "Text15", &Costs::costform_framing_2x8_wood_per_foot},
                {"2x10 wood", "Text16", &Costs::costform_framing_2x10_wood_per_foot},
                {"2x12 wood", "Text17", &Costs::costform_framing_2x12_wood_per_foot},
                {"4x4 wood", "Text18", &Costs::costform_framing_4x4_wood_per_foot},
                {"4x6 wood", "Text19", &Costs::costform_framing_4x6_wood_per_foot},
                {"6x6 wood", "Text20", &Costs::costform_framing_6x6_wood_per_foot},
                {"Labor per ft.", "Text21", &Costs::costform_framing_labor_per_foot}}},
              {{}, {{"Stair labor", "Text24", &Costs::costform_stair_labor_per_foot}}}}}};
}

// The buttons stand one above the other under the right column.
twips_rect button_slot(int place) {
    // Each slot is 480 twips below the one before and 405 high, which leaves 75 between buttons.
    // Place 0 stands at 4680, place 1 at 5160 and place 2 at 5640, whose bottom at 6045 stays
    // inside the 6165-twip client height.
    return {2970, 4680 + place * 480, 1800, 405};
}

} // namespace

// The design goes to build in one piece: caption, client size in twips, border, the three buttons,
// the Exit button's name, the enter chain and the after-exit action, together with the column
// items. The enter chain holds every box but Text24, in table order, and ends on the Next page
// button.
unit_costs_window::unit_costs_window() {
    build({.caption = QStringLiteral("Cost"),
           .client_width = 5160,
           .client_height = 6165,
           .border = price_window_design::sizable_min_max,
           .centred = true,
           .reading = price_reading::leading,
           .buttons = {{costform_names::next_page_button, "&Next page", button_slot(0)},
                       {costform_names::worksheet_button, "&Print worksheet", button_slot(1)},
                       {"Command2", "&Exit", button_slot(2)}},
           .exit = "Command2",
           .refuse_focus = costform_names::first_box,
           // Tab follows the table; the stair labour box is reached by Tab or the mouse only.
           .enter_chain = {costform_names::first_box,
                           "Text2",
                           "Text3",
                           "Text4",
                           "Text5",
                           "Text6",
                           "Text7",
                           "Text22",
                           "Text23",
                           "Text11",
                           "Text8",
                           "Text9",
                           "Text10",
                           "Text12",
                           "Text13",
                           "Text14",
                           "Text15",
                           "Text16",
                           "Text17",
                           "Text18",
                           "Text19",
                           "Text20",
                           "Text21",
                           costform_names::next_page_button},
           .after_exit =
               [] {
                   // if_loaded gives a pointer only when the second page exists, so closing this
                   // page never creates the second page just to unload it.
                   if (unit_costs_page_two* two = unit_costs_page_two::if_loaded()) two->unload();
               }},
          price_column_items(page_one_columns()));
    // The lambdas capture nothing, and the connection has this window as its context, so it ends
    // when this window is destroyed.
    connect(button(costform_names::next_page_button), &QPushButton::clicked, this,
            [] { unit_costs_page_two::show_it(); });
    // The worksheet prints the table as stored: the boxes are not stored first.
    connect(button(costform_names::worksheet_button), &QPushButton::clicked, this,
            [] { show_with_hourglass(window_keys::cost_worksheet); });
}

// The pointer is made normal first, so it is already normal while the base load runs.
void unit_costs_window::form_load() {
    // The main window set the hourglass before showing the page.
    common::platform::default_pointer();
    PriceWindow::form_load();
}

void unit_costs_window::focus_first_box() {
    // The box is looked up by its objectName on each call; no pointer to it is kept.
    common::ui::move_focus_to(box(costform_names::first_box));
}

} // namespace trellan
