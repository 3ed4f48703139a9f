#include "estimator/calc_finish/paint_calculator.h"

#include "common/patterns.h"
#include "estimator/model/estimate_module.h"

#include <QLabel>
#include <QLineEdit>

namespace estimator {

namespace {
const std::vector<const char*> gable_controls = {"text7", "Label2"};
} // namespace

paint_calculator::paint_calculator() {
    using Costs = house_unit_costs;
    using Entry = paint_entry;
    using Display = paint_display;
    using namespace common::ui;
    const box_column inputs{90, 2400, 2550, 900, 720};
    const house_layout layout{.caption = QStringLiteral("Paint"),
                              .width = 6900,
                              .height = 5400,
                              .panel_left = 3600,
                              .panel_height = 4380,
                              .panel_buttons_top = 3900,
                              .cost_title_top = 3480,
                              .exit_refreshes_menu = true,
                              .blue_exit = true};
    const box_column prices{90, 2400, 2550, 900, 3900};
    const box_column exterior_block{60, 1500, 1620, layout.panel_width() - 1680, 480};
    const box_column interior_block{60, 1500, 1620, layout.panel_width() - 1680, 2040};
    calculator_design design = house_design(layout);
    // Picture1 is not this window's: its output box is Picture2, and its "Cost" is pure red.
    design.panel.name = "Picture2";
    design.cost_title.color = QColor(255, 0, 0);
    const auto mode_chosen = [this](bool) { choose_mode(); };
    const auto heading = [](const char* name, const QString& caption, int top) {
        return frame_label{name, caption, {60, top, 2400, 300}, "Picture2", QColor(255, 0, 0), 9.75};
    };
    build(
        std::move(design),
        {.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                    {"text2", QStringLiteral("Height in feet"), inputs.row(1), &Entry::height},
                    {"text3", QStringLiteral("Sq.ft. per gallon"), inputs.row(2), &Entry::coverage},
                    {"Text4", QStringLiteral("Percent windows"), inputs.row(3), &Entry::windows_percent},
                    {"Text5", QStringLiteral("Gable end height in feet"), inputs.row(4), &Entry::gable_height,
                     "Label9"},
                    {"text6", QStringLiteral("Width of gable end"), inputs.row(5), &Entry::gable_width, "Label18"},
                    // Clear leaves the number of gables as it was.
                    {"text7", QStringLiteral("Number of gables"), inputs.row(6), &Entry::gables, "Label2", true}},
         .prices = {{"Text12", QStringLiteral("Paint per gallon"), prices.row(0), &Entry::paint_price,
                     house_price(&Costs::cost_paint_outside_per_gallon), false},
                    {"Text8", QStringLiteral("Labor per sq.ft."), prices.row(1), &Entry::labor_price,
                     house_price(&Costs::cost_paint_outside_labor_per_sqft), false}},
         .outputs = {{"text9", QStringLiteral("Gallons"), exterior_block.row(0), &Display::exterior_gallons},
                     {"Text10", QStringLiteral("Paint cost"), exterior_block.row(1), &Display::exterior_paint_cost},
                     {"Text11", QStringLiteral("Labor cost"), exterior_block.row(2), &Display::exterior_labor_cost},
                     {"Text17", QStringLiteral("Gallons"), interior_block.row(0), &Display::interior_gallons},
                     {"Text13", QStringLiteral("Paint cost"), interior_block.row(1), &Display::interior_paint_cost},
                     {"text14", QStringLiteral("Labor cost"), interior_block.row(2), &Display::interior_labor_cost}},
         // The paint price box moves nowhere on Enter; the labour price leads to Calculate as in the other
         // windows.
         .enter_links = {{"text6", nullptr, [this] { return interior() ? "Command1" : "text7"; }},
                         {"text7", "Command1"},
                         {"Option1", "text7"},
                         {"Text12", "Text12"}},
         .tab_order = {"Option1", "Option2", "text1", "text2", "text3", "Text4", "Text5", "text6", "text7", "Command1",
                       "Command4", "Command3"},
         .choices =
             {{"Option1", QStringLiteral("Exterior walls"), {240, 180, 1800, 285}, nullptr, true, true, mode_chosen},
              {"Option2", QStringLiteral("Interior walls"), {2160, 180, 1800, 285}, nullptr, false, true, mode_chosen}},
         .labels = {heading("Label_exterior", QStringLiteral("Exterior paint"), 120),
                    heading("Label_interior", QStringLiteral("Interior paint"), 1680)},
         .focus = &Display::focus});
}

paint_entry paint_calculator::typed() const {
    paint_entry e = entry();
    e.interior = interior();
    return e;
}

// The mode's prices, captions and boxes; the output blocks and the estimate stay.
void paint_calculator::choose_mode() {
    const bool inside = interior();
    const auto [paint_price, labor_price] = paint_price_fields(inside);
    const QString pattern = QStringLiteral("#,###,###.00");
    box("Text12")->setText(common::format_pattern(unit_cost_value(estimate_module::costs(), paint_price), pattern));
    box("Text8")->setText(common::format_pattern(unit_cost_value(estimate_module::costs(), labor_price), pattern));
    label("Label9")->setText(inside ? QStringLiteral("Ceiling length") : QStringLiteral("Gabel end height in feet"));
    label("Label18")->setText(inside ? QStringLiteral("Ceiling width") : QStringLiteral("Width of gabel end"));
    show_controls(gable_controls, !inside);
    for (const char* name : {"text1", "text2", "text3", "Text4", "Text5", "text6"})
        box(name)->setText(QStringLiteral(" "));
    if (!inside) box("text7")->setText(QStringLiteral(" "));
    box("text1")->setFocus(Qt::OtherFocusReason);
}

} // namespace estimator
