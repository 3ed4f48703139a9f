/*
 * Builds the electrical window: count and feet boxes, option sets for wire gauges, the panel and
 * three appliances, and an output column. It turns the chosen options into an elect_entry.
 * Calculate runs in order: typed reads the window, elect_read stores the entry in the program's
 * estimate, the output boxes are blanked, and elect_compute's display is shown. Some option
 * callbacks act on the estimate at once: a panel choice shows or hides the Other amps box and
 * takes its amps, and an appliance's None removes its circuit. The Cost button opens the
 * electrical unit-cost window.
 */
#include "estimator/calc_services/electrical_calculator.h"

#include "common/openers.h"
#include "common/run_time_error.h"
#include "estimator/model/window_keys.h"

#include <QLineEdit>

namespace estimator {

namespace {
using common::ui::choice_row;

// The eleven output boxes that Calculate blanks to one space before showing new figures.
const char* const elect_output_boxes[] = {
    elect_names::feet_14_box,  elect_names::feet_12_box,    elect_names::feet_10_box, elect_names::feet_8_box,
    elect_names::feet_6_box,   elect_names::panel_feet_box, elect_names::boxes_box,   elect_names::outlets_box,
    elect_names::switches_box, elect_names::labor_box,      elect_names::cost_box};
// The Other panel's amps box and its label, shown and hidden together.
const std::vector<const char*> other_panel_controls = {elect_names::other_amps_box, elect_names::other_amps_label};

// Where one option button goes. `changed` stays empty for buttons that act only through Calculate.
struct option_place {
    const char* name;
    const char* caption;
    int left, top;
    std::function<void(bool)> changed = {};
};

// The option buttons of one choice, the first chosen, in `group` or in the window's `set`.
void add_options(std::vector<choice_row>& rows, std::initializer_list<option_place> options, const char* group,
                 const char* set = nullptr, int width = 840) {
    // Only the first option of each call starts checked, so the first one listed is the window's
    // default. That gives #12 outlets, #14 switches, 125 amps and None for each appliance, the
    // same as elect_entry's defaults.
    bool first = true;
    for (const option_place& o : options) {
        // Every button is 285 high. `width` defaults to 840; the panel call widens it to 1200 for
        // its longer captions.
        rows.push_back({.name = o.name,
                        .caption = QString::fromLatin1(o.caption),
                        .place = {o.left, o.top, width, 285},
                        .group = group,
                        .checked = first,
                        .changed = o.changed,
                        .set = set});
        first = false;
    }
}
} // namespace

electrical_calculator::electrical_calculator() {
    using Entry = elect_entry;
    using Display = elect_display;
    using namespace common::ui;
    const house_layout layout{.caption = QStringLiteral("Electrical"),
                              .width = 9690,
                              .height = 5850,
                              .panel_left = 6420,
                              .panel_height = 4800,
                              .panel_buttons_top = 4320,
                              .exit_refreshes_menu = true};
    calculator_design design = house_design(layout);
    design.sizable = true;
    // No price boxes and no "Cost" title: the prices are the electrical unit-cost window's.
    design.cost_title.name = nullptr;
    design.output_title.caption = QStringLiteral("Output ");
    // The Cost button, Command2, sits 2550 in from the window's right edge and is 1200 wide. It
    // takes the place of price boxes.
    design.cost = {"Command2", {layout.width - 2550, 120, 1200, 375}};

    const box_column inputs{90, 1740, 1920, 780, 480};
    // The wire sizes of outlets and of switches stand side by side on the window, each pair a set of its own.
    std::vector<choice_row> choices;
    // Both gauge pairs share the columns at 2820 and 3540 under the Wire size label, outlets at
    // top 480 and switches at 840.
    add_options(choices,
                {{elect_names::outlet_wire_12, "#12", 2820, 480}, {elect_names::outlet_wire_14, "#14", 3540, 480}},
                nullptr, "outlet_wire");
    add_options(choices,
                {{elect_names::switch_wire_14, "#14", 2820, 840}, {elect_names::switch_wire_12, "#12", 3540, 840}},
                nullptr, "switch_wire");
    // Every panel option calls choose_panel, so leaving Other hides its amps box just as picking
    // it shows the box.
    const auto panel_chosen = [this](bool) { choose_panel(); };
    // None (Option23) is absent from typed()'s panel list, so choosing it leaves the entry at
    // elect_panel::none and no panel is priced.
    add_options(choices,
                {{elect_names::panel_125, "125 amps", 150, 300, panel_chosen},
                 {"Option23", "None", 1500, 300, panel_chosen},
                 {elect_names::panel_100, "100 amps", 2760, 300, panel_chosen},
                 {elect_names::panel_150, "150 amps", 150, 660, panel_chosen},
                 {elect_names::panel_200, "200 amps", 1500, 660, panel_chosen},
                 {elect_names::panel_400, "400 amps", 2760, 660, panel_chosen},
                 {elect_names::panel_other, "Other", 150, 1020, panel_chosen}},
                "Frame2", nullptr, 1200);
    // An appliance's "None" takes its circuit out of the estimate.
    const auto unwire = [](elect_appliance appliance) {
        // The button's bool is ignored: each call goes to elect_unwire, whose wired check makes
        // repeated calls do nothing.
        return [appliance](bool) {
            // A difference beyond a single's range (prices of opposite signs near its limit) changes nothing.
            try {
                elect_unwire(appliance, elect_program_records());
            } catch (const common::RunTimeError&) {
            }
        };
    };
    // Only the None buttons carry a callback; a gauge choice reaches the estimate at the next
    // Calculate.
    add_options(choices,
                {{"Option20", "None", 120, 300, unwire(elect_appliance::water_heater)},
                 {elect_names::heater_wire_12, "#12", 1020, 300},
                 {elect_names::heater_wire_10, "#10", 120, 630},
                 {elect_names::heater_wire_8, "#8", 1020, 630}},
                "Frame3");
    add_options(choices,
                {{"Option21", "None", 120, 300, unwire(elect_appliance::stove)},
                 {elect_names::stove_wire_10, "#10", 1020, 300},
                 {elect_names::stove_wire_8, "#8", 120, 630},
                 {elect_names::stove_wire_6, "#6", 1020, 630}},
                "Frame4");
    add_options(choices,
                {{"Option22", "None", 120, 300, unwire(elect_appliance::dryer)},
                 {elect_names::dryer_wire_12, "#12", 1020, 300},
                 {elect_names::dryer_wire_10, "#10", 120, 630},
                 {elect_names::dryer_wire_8, "#8", 1020, 630}},
                "Frame5");
    // An appliance's frame holds its gauges; the feet of its circuit stand in it beside a label of their own.
    const auto appliance_frame = [](const char* name, const QString& title, int top) {
        // The appliance frames share the column at 4380 and a size of 1920 × 1560, stacked 1680
        // apart at tops 120, 1800 and 3480.
        return common::ui::frame_group{.name = name, .place = {4380, top, 1920, 1560}, .caption = title};
    };

    auto appliance_feet = [](int frame_top) -> box_place {
        // For the heater frame at 120, the box top is 1110 and the label top 1155. The label spans
        // 4500 to 5280, where the box begins.
        return {{4500, frame_top + 1035, 780, 255}, {5280, frame_top + 990, 780, 285}};
    };
    // The same output column as the roofing window, sized from this layout's panel width.
    const box_column outputs{60, 1800, 1920, layout.panel_width() - 1980, 120};
    // Text18 and Text19 fall inside Frame1's band from 1980 to 3000, and the Other amps box inside
    // Frame2's band from 3120 to 4620. The amps label is named so show_controls can reach it and
    // stands right of its box, at 2430. Enter in Text17 goes to Command1.
    build(
        std::move(design),
        {.inputs = {{"text1", QStringLiteral("Outlets"), inputs.row(0), &Entry::outlets},
                    {"text2", QStringLiteral("Switches"), inputs.row(1), &Entry::switches},
                    // The feet per box keeps its text through Clear.
                    {elect_names::feet_per_box_box, QStringLiteral("Feet wire per box"), inputs.row(2),
                     &Entry::feet_per_box, "Label3", true},
                    {"Text18",
                     QStringLiteral("Wire size"),
                     {{240, 2310, 1560, 255}, {1920, 2265, 780, 285}},
                     &Entry::panel_wire_size},
                    {"Text19",
                     QStringLiteral("Feet"),
                     {{240, 2670, 1560, 255}, {1920, 2625, 780, 285}},
                     &Entry::panel_wire_feet},
                    {"Text5", QStringLiteral("Feet"), appliance_feet(120), &Entry::heater_feet},
                    {"text6", QStringLiteral("Feet"), appliance_feet(1800), &Entry::stove_feet},
                    {"text7", QStringLiteral("Feet"), appliance_feet(3480), &Entry::dryer_feet},
                    {"Text17", QStringLiteral("Extra labor cost"), inputs.row(3), &Entry::extra_labor},
                    {elect_names::other_amps_box,
                     QStringLiteral("amps"),
                     {{2430, 4155, 600, 255}, {1590, 4110, 780, 285}},
                     &Entry::other_amps,
                     elect_names::other_amps_label}},
         .outputs = {{elect_names::feet_14_box, QStringLiteral("Total feet #14"), outputs.row(0), &Display::feet_14},
                     {elect_names::feet_12_box, QStringLiteral("Total feet #12"), outputs.row(1), &Display::feet_12},
                     {elect_names::feet_10_box, QStringLiteral("Total feet #10"), outputs.row(2), &Display::feet_10},
                     {elect_names::feet_8_box, QStringLiteral("Total feet #8"), outputs.row(3), &Display::feet_8},
                     {elect_names::feet_6_box, QStringLiteral("Total feet #6"), outputs.row(4), &Display::feet_6},
                     {elect_names::panel_feet_box, QStringLiteral("Panel feet"), outputs.row(5), &Display::panel_feet},
                     {elect_names::boxes_box, QStringLiteral("Boxes"), outputs.row(6), &Display::boxes},
                     {elect_names::outlets_box, QStringLiteral("Outlets"), outputs.row(7), &Display::outlets},
                     {elect_names::switches_box, QStringLiteral("Switches"), outputs.row(8), &Display::switches},
                     {elect_names::labor_box, QStringLiteral("Labor"), outputs.row(9), &Display::labor},
                     {elect_names::cost_box, QStringLiteral("Electrical cost"), outputs.row(10), &Display::cost}},
         .enter_links = {{"Text17", "Command1"}},
         .tab_order = {"text1",
                       elect_names::outlet_wire_12,
                       elect_names::outlet_wire_14,
                       "text2",
                       elect_names::switch_wire_14,
                       elect_names::switch_wire_12,
                       elect_names::feet_per_box_box,
                       "Text17",
                       "Text18",
                       "Text19",
                       elect_names::panel_125,
                       "Option23",
                       elect_names::panel_100,
                       elect_names::panel_150,
                       elect_names::panel_200,
                       elect_names::panel_400,
                       elect_names::panel_other,
                       elect_names::other_amps_box,
                       "Option20",
                       elect_names::heater_wire_12,
                       elect_names::heater_wire_10,
                       elect_names::heater_wire_8,
                       "Text5",
                       "Option21",
                       elect_names::stove_wire_10,
                       elect_names::stove_wire_8,
                       elect_names::stove_wire_6,
                       "text6",
                       "Option22",
                       elect_names::dryer_wire_12,
                       elect_names::dryer_wire_10,
                       elect_names::dryer_wire_8,
                       "text7",
                       "Command1",
                       "Command2",
                       "Command4",
                       "Command3"},
         .groups = {{.name = "Frame1", .place = {90, 1980, 4200, 1020}, .caption = QStringLiteral("Panel wire")},
                    {.name = "Frame2", .place = {90, 3120, 4200, 1500}, .caption = QStringLiteral("Electric panel")},
                    appliance_frame("Frame3", QStringLiteral("Water heater"), 120),
                    appliance_frame("Frame4", QStringLiteral("Electric stove"), 1800),
                    appliance_frame("Frame5", QStringLiteral("Electric dryer"), 3480)},
         .choices = std::move(choices),
         .labels = {{"Label_wire_size", QStringLiteral("Wire size"), {2820, 150, 1440, 285}}},
         .refusal = &Display::refused,
         .focus = &Display::focus});
    // Hidden at start because the default panel is 125 amps; choose_panel shows them when Other is
    // picked.
    show_controls(other_panel_controls, false);
}

void electrical_calculator::form_load() {
    // The base load runs first, then 20 feet per box is set, so the box holds 20 after loading.
    // With 10 outlets that gives 200 feet of wire.
    CalculatorFrame::form_load();
    box(elect_names::feet_per_box_box)->setText(QStringLiteral("20"));
}

// Returns the gauge of the first checked button in the list, or 0 when none is. The None buttons
// are never listed, so choosing None yields 0, the entry's None.
int electrical_calculator::gauge_of(std::initializer_list<std::pair<const char*, int>> options) const {
    for (const auto& [name, gauge] : options)
        if (chosen(name)) return gauge;
    return 0;
}

// entry() brings the box texts only; every option-derived field is overwritten below, so the
// struct's defaults never reach the arithmetic.
elect_entry electrical_calculator::typed() const {
    elect_entry e = entry();
    e.outlet_gauge = gauge_of({{elect_names::outlet_wire_14, 14}, {elect_names::outlet_wire_12, 12}});
    e.switch_gauge = gauge_of({{elect_names::switch_wire_14, 14}, {elect_names::switch_wire_12, 12}});
    const std::pair<const char*, elect_panel> panels[] = {
        {elect_names::panel_100, elect_panel::amps_100}, {elect_names::panel_125, elect_panel::amps_125},
        {elect_names::panel_150, elect_panel::amps_150}, {elect_names::panel_200, elect_panel::amps_200},
        {elect_names::panel_400, elect_panel::amps_400}, {elect_names::panel_other, elect_panel::other}};
    // Starts at none, so choosing Option23, which the list lacks, leaves it there.
    e.panel = elect_panel::none;
    for (const auto& [name, panel] : panels)
        if (chosen(name)) e.panel = panel;
    e.heater_gauge = gauge_of(
        {{elect_names::heater_wire_12, 12}, {elect_names::heater_wire_10, 10}, {elect_names::heater_wire_8, 8}});
    // The stove's list runs 10, 8, 6 and the heater's and dryer's 12, 10, 8, matching their
    // frames' buttons. A 6 reaches elect_feet_6 through feet_of's fallthrough.
    e.stove_gauge =
        gauge_of({{elect_names::stove_wire_10, 10}, {elect_names::stove_wire_8, 8}, {elect_names::stove_wire_6, 6}});
    e.dryer_gauge =
        gauge_of({{elect_names::dryer_wire_12, 12}, {elect_names::dryer_wire_10, 10}, {elect_names::dryer_wire_8, 8}});
    return e;
}

void electrical_calculator::calculate() {
    // typed() reads the window before anything is blanked. elect_read then stores the outlet and
    // switch counts, which stay in the estimate even if elect_compute refuses.
    const elect_entry in = typed();
    const elect_reading read = elect_read(in, elect_program_records());
    // The blanking sits between the two steps. A refused compute returns no output text, so
    // nothing of the previous result is written back into these boxes.
    for (const char* name : elect_output_boxes)
        box(name)->setText(QStringLiteral(" "));
    show(elect_compute(in, read, elect_program_records()));
}

void electrical_calculator::on_cost() {
    // Opens the window keyed window_keys::electrical_costs; this window has no price boxes of its
    // own.
    common::show_window(window_keys::electrical_costs);
}

// "Other" shows the amps box and takes its amps; any other panel hides it.
void electrical_calculator::choose_panel() {
    const bool other = chosen(elect_names::panel_other);
    show_controls(other_panel_controls, other);
    if (!other) return;
    try {
        // Takes the amps box text as it stands when Other is chosen; amps typed later reach the
        // estimate through elect_read on Calculate.
        elect_choose_other_panel(box(elect_names::other_amps_box)->text(), elect_program_records());
    } catch (const common::RunTimeError&) {
        // Amps beyond a single's range are not taken; the next Calculate tells the user.
    }
    // Focus goes to the amps box whether or not the amps were stored.
    move_focus(elect_names::other_amps_box);
}

} // namespace estimator
