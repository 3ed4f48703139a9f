/*
 * Lays out the Plumbing window and runs its Calculate, Cost and exit steps. The constructor builds
 * the design and places each input row: a quantity box, a feet box and a frame of pipe-size
 * buttons. Below these rows come the line, vent and copper boxes and the output panel; all of it
 * goes to build with a tab order. On Calculate, the typed boxes and chosen sizes pass through
 * plumbing_read, the output boxes are blanked, and the result of plumbing_compute is shown.
 * Loading resets the vent length to 10 in the sums and in the box. Exiting first asks the plumbing
 * unit-cost window to close, then runs the menu refresh.
 */
#include "estimator/calc_services/plumbing_calculator.h"

#include "common/openers.h"
#include "common/ui/form.h"
#include "estimator/model/window_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <tuple>

namespace estimator {

namespace {
using common::ui::choice_row;
using common::ui::frame_group;

// Listed in the same order as the text fields of plumbing_display, and blanked between the read
// and compute steps.
const char* const plumbing_output_boxes[] = {
    plumbing_names::abs_1_5_box, plumbing_names::abs_2_box, plumbing_names::abs_3_box, plumbing_names::abs_4_box,
    plumbing_names::copper_box,  plumbing_names::cost_box,  plumbing_names::labor_box};

// The fixture rows and line rows: one row every 360 twips under the column titles.
constexpr int first_row = 480;
// In twips. Row 4 (the toilets) sits at 480 + 1440 = 1920.
constexpr int row_top(int n) {
    return first_row + 360 * n;
}
// Left edges, in twips, of the quantity boxes, the feet boxes and the size frames, plus the width
// shared by every input box.
constexpr int qty_left = 1680, feet_left = 2400, box_width = 600, sizes_left = 3090;

struct size_option {
    const char* name;
    const char* caption;
};

// A row's pipe sizes in a frame of their own, `chosen` the one chosen at design.
void add_sizes(std::vector<frame_group>& groups, std::vector<choice_row>& choices, const char* frame_name, int row,
               std::initializer_list<size_option> options, const char* chosen) {
    // Three sizes of whole inches share the room that two sizes with a 1.5 take.
    const int each = options.size() == 3 ? 580 : 720;
    // Two sizes give a frame 120 + 2 × 720 = 1560 wide; three sizes give 120 + 3 × 580 = 1860.
    const int width = 120 + each * int(options.size());
    // The frame starts 30 above its row and is 345 high, so the row's boxes fall inside its
    // height.
    groups.push_back({frame_name, {sizes_left, row_top(row) - 30, width, 345}});
    // Button places are relative to the frame: the first starts at 60 and each next one one `each`
    // further on.
    int left = 60;
    for (const size_option& o : options) {
        choices.push_back(
            {o.name, QString::fromLatin1(o.caption), {left, 30, each, 285}, frame_name, QByteArray(o.name) == chosen});
        left += each;
    }
}

// The label starts at 90, 45 below the row top and 255 high. The box is 285 high at box_left. Feet
// boxes pass a width of 0 and an empty caption.
common::ui::box_place label_and_box(int row, int box_left, int label_width) {
    return {{90, row_top(row) + 45, label_width, 255}, {box_left, row_top(row), box_width, 285}};
}

// The window closes itself when asked; it stores its boxes, or tells why it cannot and stays.
void ask_to_close(const char* window) {
    // Scans every top-level widget and closes each form whose objectName equals the key and that
    // is not unloaded. If none is open, nothing happens.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<common::ui::FormBase*>(w);
            form && !form->unloaded() && w->objectName() == QLatin1String(window))
            form->close();
}
} // namespace

plumbing_calculator::plumbing_calculator() {
    using Entry = plumbing_entry;
    using Display = plumbing_display;
    using namespace common::ui;
    const house_layout layout{.caption = QStringLiteral("Plumbing"),
                              .width = 7905,
                              .height = 5070,
                              .panel_left = 4980,
                              .panel_height = 3390,
                              .panel_buttons_top = 2880,
                              .exit_refreshes_menu = true};
    // The shared house design is built first, and the lines below override parts of it for this
    // window.
    calculator_design design = house_design(layout);
    design.sizable = true;
    // No price boxes: the prices are the plumbing unit-cost window's. The buttons stand under the pipe sizes and
    // the output box under the copper boxes.
    design.cost_title.name = nullptr;
    // The red "Output" title sits over the panel placed just below it at the same left edge.
    design.output_title = {"Label24", QStringLiteral("Output"), {4980, 1200, 1500, 330}, QColor(255, 0, 0)};
    design.panel.place = {4980, 1560, layout.panel_width(), 3390};
    design.calculate.place = {3300, 3360, 1200, 375};
    design.cost = {"Command2", {3300, 3840, 1200, 375}};
    // The earlier refresh is captured by value and checked before it is called. The cost window is
    // closed first, then the menu refresh runs.
    design.after_exit = [refresh = design.after_exit] {
        ask_to_close(window_keys::plumbing_costs);
        if (refresh) refresh();
    };

    // add_sizes fills these for each row, and both are then moved into build.
    std::vector<frame_group> groups;
    std::vector<choice_row> choices;
    add_sizes(groups, choices, "Frame3", 0,
              {{plumbing_names::kitchen_sink_1_5, "1.5\""}, {plumbing_names::kitchen_sink_2, "2\""}},
              plumbing_names::kitchen_sink_2);
    add_sizes(groups, choices, "Frame4", 1,
              {{plumbing_names::bathroom_sink_1_5, "1.5\""}, {plumbing_names::bathroom_sink_2, "2\""}},
              plumbing_names::bathroom_sink_1_5);
    add_sizes(groups, choices, "Frame6", 2, {{plumbing_names::shower_1_5, "1.5\""}, {plumbing_names::shower_2, "2\""}},
              plumbing_names::shower_2);
    add_sizes(groups, choices, "Frame5", 3,
              {{plumbing_names::bathtub_1_5, "1.5\""}, {plumbing_names::bathtub_2, "2\""}}, plumbing_names::bathtub_2);
    // The toilets' buttons stand over an empty frame but belong to the window, in a set of their own; none is
    // chosen until the window is first shown.
    groups.push_back({"Frame7", {sizes_left, row_top(4) - 30, 120 + 720 * 2, 345}});
    // These places are in window coordinates (sizes_left + 60 and + 780), matching where add_sizes
    // would put frame-relative buttons. No frame is named and the "toilet" set groups the two.
    for (const auto& [name, caption, left] : {std::tuple{plumbing_names::toilet_3, "3\"", sizes_left + 60},
                                              std::tuple{plumbing_names::toilet_4, "4\"", sizes_left + 780}})
        choices.push_back({.name = name,
                           .caption = QString::fromLatin1(caption),
                           .place = {left, row_top(4), 720, 285},
                           .set = "toilet"});
    add_sizes(groups, choices, "Frame1", 5,
              {{plumbing_names::main_line_2, "2\""},
               {plumbing_names::main_line_3, "3\""},
               {plumbing_names::main_line_4, "4\""}},
              plumbing_names::main_line_3);
    add_sizes(groups, choices, "Frame2", 6,
              {{plumbing_names::second_line_2, "2\""},
               {plumbing_names::second_line_3, "3\""},
               {plumbing_names::second_line_4, "4\""}},
              plumbing_names::second_line_3);
    // Red, 12-point titles at the top of the quantity, feet and size columns.
    const auto column_title = [](const char* name, const char* caption, int left) {
        return common::ui::frame_label{
            name, QString::fromLatin1(caption), {left, 90, 1500, 330}, nullptr, QColor(255, 0, 0), 12, false};
    };

    const box_column copper{4740, 2460, 7260, 555, 480};
    const box_column outputs{60, 1860, 1980, layout.panel_width() - 2040, 120};
    // Each label ends 150 twips short of the box it names.
    const int fixture_label = qty_left - 150, line_label = feet_left - 150;
    // Each input row names its box, its caption, its place, the plumbing_entry field it fills and
    // its label. Each output row ties a box to a plumbing_display field. Tab order runs across
    // each fixture row (quantity, feet, sizes), then down the lines, vents, vent length, copper
    // and buttons.
    build(std::move(design),
          {.inputs = {{plumbing_names::kitchen_sinks_box, QStringLiteral("Kitchen sinks"),
                       label_and_box(0, qty_left, fixture_label), &Entry::kitchen_sinks, "Label5"},
                      {"Text21", QString(), label_and_box(0, feet_left, 0), &Entry::kitchen_sink_feet},
                      {"text2", QStringLiteral("Bathroom sinks"), label_and_box(1, qty_left, fixture_label),
                       &Entry::bathroom_sinks, "Label1"},
                      {"Text22", QString(), label_and_box(1, feet_left, 0), &Entry::bathroom_sink_feet},
                      {"text3", QStringLiteral("Showers"), label_and_box(2, qty_left, fixture_label), &Entry::showers,
                       "Label3"},
                      {"Text23", QString(), label_and_box(2, feet_left, 0), &Entry::shower_feet},
                      {"Text4", QStringLiteral("Bathtubs"), label_and_box(3, qty_left, fixture_label), &Entry::bathtubs,
                       "Label4"},
                      {"Text24", QString(), label_and_box(3, feet_left, 0), &Entry::bathtub_feet},
                      {"Text5", QStringLiteral("Toilets"), label_and_box(4, qty_left, fixture_label), &Entry::toilets,
                       "Label2"},
                      {"Text25", QString(), label_and_box(4, feet_left, 0), &Entry::toilet_feet},
                      {"Text11", QStringLiteral("Main line length in feet"), label_and_box(5, feet_left, line_label),
                       &Entry::main_line, "Label13"},
                      {"Text12", QStringLiteral("Second line in feet"), label_and_box(6, feet_left, line_label),
                       &Entry::second_line, "Label14"},
                      {"text6", QStringLiteral("Number 1.5\" vents"), label_and_box(7, feet_left, line_label),
                       &Entry::vents_1_5, "Label8"},
                      {"text7", QStringLiteral("Number 2\" vents"), label_and_box(8, feet_left, line_label),
                       &Entry::vents_2, "Label9"},
                      {"Text8", QStringLiteral("Number 3\" vents"), label_and_box(9, feet_left, line_label),
                       &Entry::vents_3, "Label10"},
                      {"text9", QStringLiteral("Number 4\" vents"), label_and_box(10, feet_left, line_label),
                       &Entry::vents_4, "Label11"},
                      {plumbing_names::vent_length_box, QStringLiteral("Avg. vent length in feet"),
                       label_and_box(11, feet_left, line_label), &Entry::vent_length, "Label12"},
                      {"Text13", QStringLiteral("Copper feet per fixture"), copper.row(0), &Entry::copper_per_fixture,
                       "Label29"},
                      {"Text26", QStringLiteral("Main copper line length"), copper.row(1), &Entry::copper_main,
                       "Label7"}},
           .outputs = {{plumbing_names::abs_1_5_box, QStringLiteral("Total  1.5\" abs feet"), outputs.row(0),
                        &Display::abs_1_5, false, "Label16"},
                       {plumbing_names::abs_2_box, QStringLiteral("Total 2\"  abs feet"), outputs.row(1),
                        &Display::abs_2, false, "Label17"},
                       {plumbing_names::abs_3_box, QStringLiteral("Total 3\"  abs feet"), outputs.row(2),
                        &Display::abs_3, false, "Label18"},
                       {plumbing_names::abs_4_box, QStringLiteral("Total 4\"  abs feet"), outputs.row(3),
                        &Display::abs_4, false, "Label19"},
                       {plumbing_names::copper_box, QStringLiteral("Total copper"), outputs.row(4), &Display::copper,
                        false, "Label20"},
                       {plumbing_names::cost_box, QStringLiteral("Cost"), outputs.row(5), &Display::cost, false,
                        "Label21"},
                       {plumbing_names::labor_box, QStringLiteral("Labor"), outputs.row(6), &Display::labor, false,
                        "Label22"}},
           .tab_order = {plumbing_names::kitchen_sinks_box,
                         "Text21",
                         plumbing_names::kitchen_sink_1_5,
                         plumbing_names::kitchen_sink_2,
                         "text2",
                         "Text22",
                         plumbing_names::bathroom_sink_1_5,
                         plumbing_names::bathroom_sink_2,
                         "text3",
                         "Text23",
                         plumbing_names::shower_1_5,
                         plumbing_names::shower_2,
                         "Text4",
                         "Text24",
                         plumbing_names::bathtub_1_5,
                         plumbing_names::bathtub_2,
                         "Text5",
                         "Text25",
                         plumbing_names::toilet_3,
                         plumbing_names::toilet_4,
                         "Text11",
                         plumbing_names::main_line_2,
                         plumbing_names::main_line_3,
                         plumbing_names::main_line_4,
                         "Text12",
                         plumbing_names::second_line_2,
                         plumbing_names::second_line_3,
                         plumbing_names::second_line_4,
                         "text6",
                         "text7",
                         "Text8",
                         "text9",
                         plumbing_names::vent_length_box,
                         "Text13",
                         "Text26",
                         "Command1",
                         "Command2",
                         "Command4",
                         "Command3"},
           .groups = std::move(groups),
           .choices = std::move(choices),
           .labels = {column_title("Label27", "Qty.", qty_left), column_title("Label28", " Ft.", feet_left),
                      column_title("Label6", "Pipe size", sizes_left)},
           .refusal = &Display::refused,
           .focus = &Display::focus});
}

void plumbing_calculator::form_load() {
    // The base load runs first; only then are the sums and the box both reset to 10, so they agree
    // until the next Calculate.
    CalculatorFrame::form_load();
    plumbing_load(plumbing_program_records());
    box(plumbing_names::vent_length_box)->setText(plumbing_default_vent_length());
}

// The first activation after a load chooses 3 inches for the toilets; a choice the user made stays when the
// user comes back from another window.
void plumbing_calculator::form_activate() {
    // Until this runs, neither toilet size is chosen, so size_of gives 0 and add_feet drops the
    // toilet run.
    if (!chosen(plumbing_names::toilet_3) && !chosen(plumbing_names::toilet_4))
        choice(plumbing_names::toilet_3)->setChecked(true);
    move_focus_on_activation(box(plumbing_names::kitchen_sinks_box));
}

// The first checked option wins. If none is checked the result is 0. For example, with main_line_4
// checked, the main line gets 4.
int plumbing_calculator::size_of(std::initializer_list<std::pair<const char*, int>> options) const {
    for (const auto& [name, inches] : options)
        if (chosen(name)) return inches;
    return 0;
}

plumbing_entry plumbing_calculator::typed() const {
    plumbing_entry e = entry();
    // 1.5" is coded as 15, the value abs_feet expects.
    e.kitchen_sink_size = size_of({{plumbing_names::kitchen_sink_1_5, 15}, {plumbing_names::kitchen_sink_2, 2}});
    e.bathroom_sink_size = size_of({{plumbing_names::bathroom_sink_1_5, 15}, {plumbing_names::bathroom_sink_2, 2}});
    e.shower_size = size_of({{plumbing_names::shower_1_5, 15}, {plumbing_names::shower_2, 2}});
    e.bathtub_size = size_of({{plumbing_names::bathtub_1_5, 15}, {plumbing_names::bathtub_2, 2}});
    e.toilet_size = size_of({{plumbing_names::toilet_3, 3}, {plumbing_names::toilet_4, 4}});
    e.main_line_size =
        size_of({{plumbing_names::main_line_2, 2}, {plumbing_names::main_line_3, 3}, {plumbing_names::main_line_4, 4}});
    e.second_line_size = size_of(
        {{plumbing_names::second_line_2, 2}, {plumbing_names::second_line_3, 3}, {plumbing_names::second_line_4, 4}});
    return e;
}

void plumbing_calculator::calculate() {
    const plumbing_entry in = typed();
    // A vent length that is not a number raises here, before any output box is blanked.
    const plumbing_reading read = plumbing_read(in, plumbing_program_records());
    // The boxes are set to a single space, not emptied, between the two steps.
    for (const char* name : plumbing_output_boxes)
        box(name)->setText(QStringLiteral(" "));
    // Fresh program records are fetched for this call, and compute reads the vent length that read
    // just stored in the sums.
    show(plumbing_compute(in, read, plumbing_program_records()));
}

void plumbing_calculator::on_cost() {
    // Cost does no calculating; it only opens the plumbing unit-cost window, whose prices
    // plumbing_compute uses.
    common::show_window(window_keys::plumbing_costs);
}

} // namespace estimator
