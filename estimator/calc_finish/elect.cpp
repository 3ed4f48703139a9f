/*
 * Builds and runs the Electrical calculator window: wire-size options for outlets and switches,
 * panel wire, an electric-panel frame with an "Other" amps box, and three appliance frames, each
 * with gauge options and a feet box. The table made by build() holds the typed boxes and the
 * result boxes. typed() adds the option choices and the feet per box, and calculate() reads,
 * computes and presents through the elect_* functions over the program's records. Choosing a
 * panel, or an appliance's "None", acts on the records at once; a run-time error raised there is
 * swallowed.
 */
#include "estimator/calc_finish/elect.h"

#include "common/run_time_error.h"
#include "common/ui/geometry.h"
#include "estimator/core/openers.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>

namespace estimator {

namespace {
using common::ui::twips_rect;

// The same names as build's outputs, in the same order; calculate() sets each to a single space
// before present() writes the new results.
const char* const output_boxes[] = {"Text8",  "text9",  "Text10", "Text11", "Text20", "Text21",
                                    "Text13", "text14", "Text15", "Text16", "Text12"};
// The amps box and its label; they are shown only while the "Other" panel is chosen, and hidden
// when the window is built.
const std::vector<const char*> other_panel_controls = {"Text4", "Label16"};

// A titled frame at `r`, in twips, named so that the table and tests can find it by objectName.
QGroupBox* make_group(QWidget* parent, const char* name, const QString& title, twips_rect r) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromLatin1(name));
    common::ui::place(g, r.left, r.top, r.width, r.height);
    return g;
}

// One option button: its objectName, its caption and its top-left in twips within its parent.
struct option_place {
    const char* name;
    const char* caption;
    int left, top;
};

// Option buttons of one choice; those standing on the window share a group of their own, so that they take no
// turns with the buttons of the frames.
void make_options(QWidget* parent, std::initializer_list<option_place> options, bool own_group = false,
                  int width = 840) {
    // Option buttons with the same parent are exclusive among themselves. The two pairs placed
    // straight on the window would otherwise form one set of four, so each pair gets its own
    // group. Buttons inside a frame rely on the frame as their parent.
    QButtonGroup* group = own_group ? new QButtonGroup(parent) : nullptr;
    bool first = true;
    for (const option_place& o : options) {
        QRadioButton* b =
            common::ui::make_option(parent, o.name, QString::fromLatin1(o.caption), o.left, o.top, width, 285);
        if (group) group->addButton(b);
        // The first option listed starts checked. For example, outlets start at "#12" (Option2),
        // the panel at "125 amps" (Option15), and each appliance at "None".
        if (first) b->setChecked(true);
        first = false;
    }
}

// An appliance's frame: "None" and its three gauges, and the feet of its circuit beside a label of its own.
void make_appliance(QWidget* window, const char* frame, const QString& title, int top,
                    std::initializer_list<option_place> options) {
    // Every appliance frame is 1920 by 1560 twips at left 4380. The tops 120, 1800 and 3480 are
    // 1680 apart, which leaves 120 twips between frames.
    make_options(make_group(window, frame, title, {4380, top, 1920, 1560}), options);
}
} // namespace

// The controls outside the table (wire-size options, frames, panel and appliance options) are
// created before build(), so that build can put them into the Enter chain and the Tab order by
// name.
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
    // The Cost button sits 2550 twips in from the right edge: 9690 - 2550 = 7140.
    design.cost = {"Command2", {layout.width - 2550, 120, 1200, 375}};

    // Made first, so that the table can chain and order them.
    make_label(this, "Label_wire_size", QStringLiteral("Wire size"), 2820, 150, 1440, 285);
    make_options(this, {{"Option2", "#12", 2820, 480}, {"Option1", "#14", 3540, 480}}, true);
    make_options(this, {{"Option3", "#14", 2820, 840}, {"Option4", "#12", 3540, 840}}, true);
    const box_column inputs{90, 1740, 1920, 780, 480};
    // The feet per box keeps its text through Clear, so it stands outside the table's inputs.
    const box_place per_box = inputs.row(2);
    make_label(this, "Label3", QStringLiteral("Feet wire per box"), per_box.label.left, per_box.label.top,
               per_box.label.width, per_box.label.height);
    make_text_box(this, "text3", per_box.box.left, per_box.box.top, per_box.box.width, per_box.box.height);
    // Frame1 is only a border. Text18 and Text19 are children of the window, placed at window
    // coordinates that fall inside the frame (left 240, tops 2310 and 2670).
    make_group(this, "Frame1", QStringLiteral("Panel wire"), {90, 1980, 4200, 1020});
    QGroupBox* panels = make_group(this, "Frame2", QStringLiteral("Electric panel"), {90, 3120, 4200, 1500});
    make_options(panels,
                 {{"Option15", "125 amps", 150, 300},
                  {"Option23", "None", 1500, 300},
                  {"Option14", "100 amps", 2760, 300},
                  {"Option16", "150 amps", 150, 660},
                  {"Option17", "200 amps", 1500, 660},
                  {"Option18", "400 amps", 2760, 660},
                  {"Option19", "Other", 150, 1020}},
                 false, 1200);
    make_appliance(this, "Frame3", QStringLiteral("Water heater"), 120,
                   {{"Option20", "None", 120, 300},
                    {"Option5", "#12", 1020, 300},
                    {"Option6", "#10", 120, 630},
                    {"Option7", "#8", 1020, 630}});
    make_appliance(this, "Frame4", QStringLiteral("Electric stove"), 1800,
                   {{"Option21", "None", 120, 300},
                    {"Option8", "#10", 1020, 300},
                    {"Option9", "#8", 120, 630},
                    {"Option10", "#6", 1020, 630}});
    make_appliance(this, "Frame5", QStringLiteral("Electric dryer"), 3480,
                   {{"Option22", "None", 120, 300},
                    {"Option11", "#12", 1020, 300},
                    {"Option12", "#10", 120, 630},
                    {"Option13", "#8", 1020, 630}});

    // Each appliance's feet label and box are children of the window, laid below that frame's
    // options. The box sits 45 twips above its label, so the texts line up. For Frame3 at top 120,
    // the label is at 1155 and the box at 1110.
    auto appliance_feet = [](int frame_top) -> box_place {
        return {{4500, frame_top + 1035, 780, 255}, {5280, frame_top + 990, 780, 285}};
    };
    const box_column outputs{60, 1800, 1920, layout.panel_width() - 1980, 120};
    // In enter_links, Enter in text2 moves to text3 and Enter in text3 moves to Text18, which
    // bridges the hand-made box; Enter in Text17 goes straight to Command1.
    build(
        std::move(design),
        {.inputs =
             {{"text1", QStringLiteral("Outlets"), inputs.row(0), &Entry::outlets},
              {"text2", QStringLiteral("Switches"), inputs.row(1), &Entry::switches},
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
              {"Text4", QStringLiteral("amps"), {{2430, 4155, 600, 255}, {1590, 4110, 780, 285}}, &Entry::other_amps}},
         .outputs = {{"Text8", QStringLiteral("Total feet #14"), outputs.row(0), &Display::feet_14},
                     {"text9", QStringLiteral("Total feet #12"), outputs.row(1), &Display::feet_12},
                     {"Text10", QStringLiteral("Total feet #10"), outputs.row(2), &Display::feet_10},
                     {"Text11", QStringLiteral("Total feet #8"), outputs.row(3), &Display::feet_8},
                     {"Text20", QStringLiteral("Total feet #6"), outputs.row(4), &Display::feet_6},
                     {"Text21", QStringLiteral("Panel feet"), outputs.row(5), &Display::panel_feet},
                     {"Text13", QStringLiteral("Boxes"), outputs.row(6), &Display::boxes},
                     {"text14", QStringLiteral("Outlets"), outputs.row(7), &Display::outlets},
                     {"Text15", QStringLiteral("Switches"), outputs.row(8), &Display::switches},
                     {"Text16", QStringLiteral("Labor"), outputs.row(9), &Display::labor},
                     {"Text12", QStringLiteral("Electrical cost"), outputs.row(10), &Display::cost}},
         .enter_links = {{"text2", "text3"}, {"text3", "Text18"}, {"Text17", "Command1"}},
         .tab_order = {"text1",    "Option2",  "Option1",  "text2",    "Option3",  "Option4",  "text3",    "Text17",
                       "Text18",   "Text19",   "Option15", "Option23", "Option14", "Option16", "Option17", "Option18",
                       "Option19", "Text4",    "Option20", "Option5",  "Option6",  "Option7",  "Text5",    "Option21",
                       "Option8",  "Option9",  "Option10", "text6",    "Option22", "Option11", "Option12", "Option13",
                       "text7",    "Command1", "Command2", "Command4", "Command3"}});
    name_label("Text4", "Label16");
    // The connections below are made after the first panel option was checked, so choose_panel
    // never runs for that initial "125 amps". The amps box is therefore hidden here.
    show_controls(other_panel_controls, false);

    // toggled fires for the option turned off as well as the one turned on; only the one turned on
    // runs choose_panel.
    for (const char* name : {"Option15", "Option23", "Option14", "Option16", "Option17", "Option18", "Option19"})
        connect(option(name), &QRadioButton::toggled, this, [this](bool on) {
            if (on) choose_panel();
        });
    // Turning on an appliance's "None" takes that appliance's wiring out of the records at once,
    // without waiting for Calculate.
    const std::pair<const char*, elect_appliance> nones[] = {{"Option20", elect_appliance::water_heater},
                                                             {"Option21", elect_appliance::stove},
                                                             {"Option22", elect_appliance::dryer}};
    for (const auto& [name, appliance] : nones)
        connect(option(name), &QRadioButton::toggled, this, [appliance](bool on) {
            // A difference beyond a single's range (prices of opposite signs near its limit) changes nothing.
            if (!on) return;
            try {
                elect_unwire(appliance, elect_program_records());
            } catch (const common::RunTimeError&) {
            }
        });
}

// The feet per box is set after the base load, so it opens at 20 whatever that load left in the
// box.
void electrical_calculator::form_load() {
    finish_calculator::form_load();
    box("text3")->setText(QStringLiteral("20"));
}

// Gives the gauge of the first listed option that is chosen, or 0 when none of them is. The "None"
// options are never listed, so with Option20 chosen the heater gauge is 0; with Option6 chosen it
// is 10.
int electrical_calculator::gauge_of(std::initializer_list<std::pair<const char*, int>> options) const {
    for (const auto& [name, gauge] : options)
        if (chosen(name)) return gauge;
    return 0;
}

elect_entry electrical_calculator::typed() const {
    elect_entry e = entry();
    e.feet_per_box = box("text3")->text();
    // The captions match the numbers: Option1 "#14" gives 14, Option2 "#12" gives 12.
    e.outlet_gauge = gauge_of({{"Option1", 14}, {"Option2", 12}});
    e.switch_gauge = gauge_of({{"Option3", 14}, {"Option4", 12}});
    const std::pair<const char*, elect_panel> panels[] = {
        {"Option14", elect_panel::amps_100}, {"Option15", elect_panel::amps_125}, {"Option16", elect_panel::amps_150},
        {"Option17", elect_panel::amps_200}, {"Option18", elect_panel::amps_400}, {"Option19", elect_panel::other}};
    // "None" (Option23) is not in the list, so choosing it leaves the panel at none. Within the
    // frame at most one option is chosen, so the loop sets the panel at most once.
    e.panel = elect_panel::none;
    for (const auto& [name, panel] : panels)
        if (chosen(name)) e.panel = panel;
    e.heater_gauge = gauge_of({{"Option5", 12}, {"Option6", 10}, {"Option7", 8}});
    e.stove_gauge = gauge_of({{"Option8", 10}, {"Option9", 8}, {"Option10", 6}});
    e.dryer_gauge = gauge_of({{"Option11", 12}, {"Option12", 10}, {"Option13", 8}});
    return e;
}

void electrical_calculator::calculate() {
    // The entry is read before the result boxes are blanked. If elect_read raises, the blanking is
    // never reached and the boxes keep what they showed.
    const elect_entry in = typed();
    const elect_reading read = elect_read(in, elect_program_records());
    for (const char* name : output_boxes)
        box(name)->setText(QStringLiteral(" "));
    present(elect_compute(in, read, elect_program_records()));
}

void electrical_calculator::on_cost() {
    // Opens the electrical unit-cost window by its key; the prices live there, not in this window.
    show_window(QStringLiteral("electcost"));
}

// "Other" shows the amps box and takes its amps; any other panel hides it.
void electrical_calculator::choose_panel() {
    // The amps are taken from Text4's text as it stands at the moment "Other" is chosen.
    const bool other = chosen("Option19");
    show_controls(other_panel_controls, other);
    if (!other) return;
    try {
        elect_choose_other_panel(box("Text4")->text(), elect_program_records());
    } catch (const common::RunTimeError&) {
        // Amps beyond a single's range are not taken; the next Calculate tells the user.
    }
    // Focus moves to the amps box, so the user can type the amps straight after choosing "Other".
    box("Text4")->setFocus(Qt::OtherFocusReason);
}

} // namespace estimator
