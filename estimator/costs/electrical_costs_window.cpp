/*
 * Describes the electrical unit-cost window as data. electrical_table lists every label, price box
 * and the panel-name box with its position. The constructor passes that list to build, along with
 * the caption, client size, Exit button, tab order, Enter chain and an action to run after Exit.
 * Each price item carries its field through house_price and an order number, 1 to 24, that matches
 * the window's storing order. The only widget added by hand is the white strip behind the
 * appliance boxes.
 */
#include "estimator/costs/electrical_costs_window.h"

#include "common/ui/geometry.h"
#include "estimator/costs/house_prices.h"
#include "estimator/main_window/main_window.h"

#include <QFrame>

namespace estimator {

using namespace common::ui;
using Costs = house_unit_costs;
using item = price_item;

namespace {

// One priced box with its optional label, object name, unit-cost field and place in the storing
// order.
struct electrical_box {
    const char* label; // none: the box has no label of its own
    const char* name;
    unit_cost field;
    int order; // place in the storing order
};

std::vector<price_item> electrical_table() {
    std::vector<price_item> items;
    // Top row: bordered labels, each with its box to the right.
    struct top_def {
        electrical_box box;
        int left, label_width;
    };
    // Each box stands 45 twips right of its bordered label; the gang box, for example, starts at
    // 4245 + 1665 + 45 = 5955.
    for (const top_def& t : {top_def{{" Outlet cost ", "text1", &Costs::electcost_outlet_each, 1}, 120, 1200},
                             top_def{{" Switch cost ", "text2", &Costs::electcost_switch_each, 2}, 2175, 1215},
                             top_def{{" Single gang box ", "text3", &Costs::electcost_gang_box_each, 3}, 4245, 1665}}) {
        items.push_back(item::label(t.box.label, {t.left, 120, t.label_width, 315}, item::boxed | item::middle));
        items.push_back(item::price(t.box.name, {t.left + t.label_width + 45, 120, 720, 315}, house_price(t.box.field),
                                    t.box.order));
    }

    // Three columns of row labels with a box to the right of each.
    constexpr int column_left[] = {120, 2280, 4440};
    constexpr int first_row_top = 960, row_pitch = 360;
    const char* const titles[] = {"Wire cost", "Wire labor ", "Electric panel"};
    for (int c = 0; c < 3; ++c)
        items.push_back(item::label(titles[c], {column_left[c], 600, 2100, 285}, item::red_title));
    // The order numbers follow the storing order of the field list: panel wire takes 23 and 24,
    // although it stands sixth in the wire columns.
    const electrical_box columns[3][6] = {
        {{"#14 per ft.", "Text4", &Costs::electcost_wire14_per_foot, 4},
         {"#12 per ft.", "Text5", &Costs::electcost_wire12_per_foot, 5},
         {"#10 per ft.", "text6", &Costs::electcost_wire10_per_foot, 6},
         {"#8 per ft.", "text7", &Costs::electcost_wire8_per_foot, 7},
         {"#6 per ft.", "Text8", &Costs::electcost_wire6_per_foot, 8},
         {"Panel wire", "Text23", &Costs::electcost_panel_wire_per_foot, 23}},
        {{"#14 per ft.", "text9", &Costs::electcost_wire14_labor_per_foot, 9},
         {"#12 per ft.", "Text10", &Costs::electcost_wire12_labor_per_foot, 10},
         {"#10 per ft.", "Text11", &Costs::electcost_wire10_labor_per_foot, 11},
         {"#8 per ft.", "Text12", &Costs::electcost_wire8_labor_per_foot, 12},
         {"#6 per ft.", "Text13", &Costs::electcost_wire6_labor_per_foot, 13},
         {"Panel wire", "Text24", &Costs::electcost_panel_wire_labor_per_foot, 24}},
        {{"100 amp    ", "text14", &Costs::electcost_panel_100a, 14},
         {"125 amp", "Text15", &Costs::electcost_panel_125a, 15},
         {"150 amp", "Text16", &Costs::electcost_panel_150a, 16},
         {"200 amp", "Text17", &Costs::electcost_panel_200a, 17},
         {"400 amp", "Text18", &Costs::electcost_panel_400a, 18},
         {nullptr, "Text19", &Costs::electcost_panel_user, 19}},
    };
    // The panel column's labels are wider and its boxes narrower than the wire columns': its last label is the
    // user's panel name, up to 20 characters.
    constexpr int label_width[] = {1140, 1140, 1380};
    constexpr int box_width[] = {900, 900, 720};
    // A box starts 60 twips past its column's label: 120 + 1140 + 60 = 1320 in the first wire
    // column and 4440 + 1380 + 60 = 5880 in the panel column, whose 720-wide box ends at 6600.
    for (int c = 0; c < 3; ++c) {
        int top = first_row_top;
        for (const electrical_box& b : columns[c]) {
            // Only the user's panel row has no label; its name box is added below, at that row's
            // label position.
            if (b.label) items.push_back(item::label(b.label, {column_left[c], top + 45, label_width[c], 255}));
            items.push_back(item::price(b.name, {column_left[c] + label_width[c] + 60, top, box_width[c], 315},
                                        house_price(b.field), b.order));
            top += row_pitch;
        }
    }
    // The user's panel is named in a box that stands where its row label would.
    items.push_back(item::name("Text25", "User defined",
                               {column_left[2], first_row_top + 5 * row_pitch, label_width[2], 315},
                               house_name(&Costs::electcost_panel_user_name)));

    // Bottom strip: the appliance connections.
    struct strip_def {
        electrical_box box;
        int left;
    };
    for (const strip_def& s :
         {strip_def{{"Electric dryer", "Text20", &Costs::electcost_dryer_each, 20}, 210},
          strip_def{{"Electric stove", "Text21", &Costs::electcost_stove_each, 21}, 1860},
          strip_def{{"Hot water heater", "Text22", &Costs::electcost_water_heater_each, 22}, 3510}}) {
        items.push_back(item::label(s.box.label, {s.left, 3300, 1620, 255}));
        items.push_back(item::price(s.box.name, {s.left, 3600, 1200, 315}, house_price(s.box.field), s.box.order));
    }
    return items;
}

} // namespace

electrical_costs_window::electrical_costs_window() {
    // The Enter chain visits each gauge's cost box and then its labor box, ends on Exit and leaves
    // out the name box Text25, while Tab reaches Text25 after Exit and takes the appliances from
    // right to left.
    build({.caption = QStringLiteral("Electrical cost"),
           .client_width = 6795,
           .client_height = 4335,
           .buttons = {{"Command1", "&Exit", {5400, 3660, 1275, 435}}},
           .refuse_focus = "text1",
           .tab_order = {"text1",  "text2",  "text3",  "Text4",    "Text5",  "text6",  "text7",  "Text8",  "Text23",
                         "text9",  "Text10", "Text11", "Text12",   "Text13", "Text24", "text14", "Text15", "Text16",
                         "Text17", "Text18", "Text19", "Command1", "Text25", "Text22", "Text21", "Text20"},
           .enter_chain = {"text1",  "text2",  "text3",  "Text4",  "text9",  "Text5",  "Text10",  "text6",  "Text11",
                           "text7",  "Text12", "Text8",  "Text13", "Text23", "Text24", "text14",  "Text15", "Text16",
                           "Text17", "Text18", "Text19", "Text20", "Text21", "Text22", "Command1"},
           .after_exit =
               [] {
                   // After Exit, the main window's check_check runs only if that window is loaded.
                   if (auto* main = main_window::if_loaded()) main->check_check();
               }},
          electrical_table());

    // The appliance connections stand on a white strip, under their labels and boxes.
    QFrame* strip = make_picture(this, "Picture1", 120, 3240, 5040, 975);
    strip->setAutoFillBackground(true);
    QPalette white = strip->palette();
    white.setColor(QPalette::Window, Qt::white);
    strip->setPalette(white);
    // The strip is created after build's widgets, so without lower() it would be drawn over the
    // appliance labels and boxes; lowering it puts it beneath the window's other child widgets.
    strip->lower();
}

} // namespace estimator
