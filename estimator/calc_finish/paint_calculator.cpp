/*
 * Builds the Paint window from tables of input, price and output boxes, Enter links, tab order and
 * two mode buttons, and switches its captions and boxes when the mode changes. Both price boxes
 * are tied to unit costs through paint_price_fields(interior()), so the cost each box reads and
 * shows follows the mode button that is checked. Calculate takes the typed entry together with the
 * mode from typed() and passes it to paint_calculate. Either mode button runs choose_mode, which
 * refills the prices and resets the boxes.
 */
#include "estimator/calc_finish/paint_calculator.h"

#include "common/patterns.h"
#include "estimator/model/estimate_module.h"

#include <QLabel>
#include <QLineEdit>

namespace estimator {

namespace {
// The gables box and its label, hidden in the interior mode, which has a ceiling instead of gable
// ends.
const std::vector<const char*> gable_controls = {paint_names::gables_box, paint_names::gables_label};
} // namespace

paint_calculator::paint_calculator() {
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
    // The window's cost title is drawn in pure red.
    design.cost_title.color = QColor(255, 0, 0);
    // The button's state is ignored: choose_mode reads the mode for itself.
    const auto mode_chosen = [this](bool) { choose_mode(); };
    const auto heading = [](const char* name, const QString& caption, int top) {
        // A section heading drawn in red inside Picture2, 2400 wide and 300 high at the given top.
        return frame_label{name, caption, {60, top, 2400, 300}, "Picture2", QColor(255, 0, 0), 9.75};
    };
    build(
        std::move(design),
        {.inputs = {{paint_names::length_box, QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                    {paint_names::height_box, QStringLiteral("Height in feet"), inputs.row(1), &Entry::height},
                    {paint_names::coverage_box, QStringLiteral("Sq.ft. per gallon"), inputs.row(2), &Entry::coverage},
                    {paint_names::windows_percent_box, QStringLiteral("Percent windows"), inputs.row(3),
                     &Entry::windows_percent},
                    {paint_names::gable_height_box, QStringLiteral("Gable end height in feet"), inputs.row(4),
                     &Entry::gable_height, paint_names::gable_height_label},
                    {paint_names::gable_width_box, QStringLiteral("Width of gable end"), inputs.row(5),
                     &Entry::gable_width, paint_names::gable_width_label},
                    // Clear leaves the number of gables as it was.
                    {paint_names::gables_box, QStringLiteral("Number of gables"), inputs.row(6), &Entry::gables,
                     paint_names::gables_label, true}},
         .prices = {{paint_names::paint_price_box, QStringLiteral("Paint per gallon"), prices.row(0),
                     &Entry::paint_price, house_price([this] { return paint_price_fields(interior()).first; }), false},
                    {paint_names::labor_price_box, QStringLiteral("Labor per sq.ft."), prices.row(1),
                     &Entry::labor_price, house_price([this] { return paint_price_fields(interior()).second; }),
                     false}},
         .outputs = {{"text9", QStringLiteral("Gallons"), exterior_block.row(0), &Display::exterior_gallons},
                     {"Text10", QStringLiteral("Paint cost"), exterior_block.row(1), &Display::exterior_paint_cost},
                     {"Text11", QStringLiteral("Labor cost"), exterior_block.row(2), &Display::exterior_labor_cost},
                     {"Text17", QStringLiteral("Gallons"), interior_block.row(0), &Display::interior_gallons},
                     {"Text13", QStringLiteral("Paint cost"), interior_block.row(1), &Display::interior_paint_cost},
                     {"text14", QStringLiteral("Labor cost"), interior_block.row(2), &Display::interior_labor_cost}},
         // The paint price box moves nowhere on Enter; the labour price leads to Calculate as in the other
         // windows.
         .enter_links = {{paint_names::gable_width_box, nullptr,
                          [this] {
                              // From the gable width box Enter goes to Calculate inside, where the
                              // gables box is hidden, or to the gables box outside.
                              return interior() ? common::ui::calculator_names::calculate : paint_names::gables_box;
                          }},
                         {paint_names::gables_box, common::ui::calculator_names::calculate},
                         {"Option1", paint_names::gables_box},
                         {paint_names::paint_price_box, paint_names::paint_price_box}},
         .tab_order = {"Option1", paint_names::interior, paint_names::length_box, paint_names::height_box,
                       paint_names::coverage_box, paint_names::windows_percent_box, paint_names::gable_height_box,
                       paint_names::gable_width_box, paint_names::gables_box, common::ui::calculator_names::calculate,
                       common::ui::calculator_names::clear, common::ui::calculator_names::exit},
         .choices =
             {{"Option1", QStringLiteral("Exterior walls"), {240, 180, 1800, 285}, nullptr, true, true, mode_chosen},
              {paint_names::interior,
               QStringLiteral("Interior walls"),
               {2160, 180, 1800, 285},
               nullptr,
               false,
               true,
               mode_chosen}},
         .labels = {heading("Label_exterior", QStringLiteral("Exterior paint"), 120),
                    heading("Label_interior", QStringLiteral("Interior paint"), 1680)},
         .focus = &Display::focus});
}

// The mode is not among the entry's boxes, so it is added from the checked button.
paint_entry paint_calculator::typed() const {
    paint_entry e = entry();
    e.interior = interior();
    return e;
}

// The mode's prices, captions and boxes; the output blocks and the estimate stay.
void paint_calculator::choose_mode() {
    const bool inside = interior();
    // Refills both price boxes from the unit costs of the mode just chosen.
    refill_price(paint_names::paint_price_box);
    refill_price(paint_names::labor_price_box);
    label(paint_names::gable_height_label)
        ->setText(inside ? QStringLiteral("Ceiling length") : QStringLiteral("Gabel end height in feet"));
    label(paint_names::gable_width_label)
        ->setText(inside ? QStringLiteral("Ceiling width") : QStringLiteral("Width of gabel end"));
    // Hides the gables box and label inside and shows them outside.
    show_controls(gable_controls, !inside);
    // Each dimension box is reset to a single space for the new mode.
    for (const char* name :
         {paint_names::length_box, paint_names::height_box, paint_names::coverage_box, paint_names::windows_percent_box,
          paint_names::gable_height_box, paint_names::gable_width_box})
        box(name)->setText(QStringLiteral(" "));
    // The gables box is reset only outside, since it is hidden inside.
    if (!inside) box(paint_names::gables_box)->setText(QStringLiteral(" "));
    // Leaves the user in the length box, the first box of the tab order after the mode buttons.
    move_focus(paint_names::length_box);
}

} // namespace estimator
