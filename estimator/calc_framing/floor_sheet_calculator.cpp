/*
 * Builds the "Floor sheet" window for the floor sheathing arithmetic. Length and width are typed;
 * a board width box appears only in boards mode. The two price boxes and the quantity box change
 * meaning with the mode. The "4X8" and "Other" options both call switch_mode, which shows or hides
 * the width box, refills the prices for the new mode, blanks the outputs and relabels the boxes.
 * mode() is read whenever a price box is filled, so the prices always follow the checked option.
 */
#include "estimator/calc_framing/floor_sheet_calculator.h"

namespace estimator {

floor_sheet_calculator::floor_sheet_calculator() {
    using Entry = flosheet_entry;
    using Display = flosheet_display;
    const house_layout layout{.caption = QStringLiteral("Floor sheet"),
                              .width = 6015,
                              .height = 2970,
                              .panel_left = 3240,
                              .panel_height = 1680,
                              .panel_buttons_top = 1260,
                              .cost_title_top = 1590,
                              .add_to = true,
                              .exit_refreshes_menu = true};
    // The board width goes in row 3; row 2 holds the two mode options, placed 30 below its top.
    const box_column inputs{90, 2010, 2415, 705, 120};
    const box_column prices{90, 2010, 2100, 1020, 1980};
    // The output width is the panel width less 1890, so the outputs widen with the panel.
    const box_column outputs{45, 1770, 1830, layout.panel_width() - 1890, 120};
    // Wraps a mode-to-unit-cost function, so each price box asks for the mode's unit cost at fill
    // time instead of once here.
    const auto price_of = [this](unit_cost (*field)(flosheet_mode)) {
        // Only Calculate and "&Add to" store these prices.
        return house_price([this, field] { return field(mode()); });
    };
    build(house_design(layout),
          {.inputs = {{"text1", QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                      {"text2", QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
                      {flosheet_names::board_width_box, QStringLiteral("Wood width in inches"), inputs.row(3),
                       &Entry::board_width}},
           .prices = {{flosheet_names::material_price_box, QStringLiteral("4X8 sheet cost "), prices.row(0),
                       &Entry::material_price, price_of(flosheet_material_price), false},
                      {flosheet_names::labor_price_box, QStringLiteral("Labor per sq. ft. "), prices.row(1),
                       &Entry::labor_price, price_of(flosheet_labor_price), false}},
           .outputs =
               {{flosheet_names::quantity_box, QStringLiteral("Number of sheets"), outputs.row(0), &Display::quantity},
                {flosheet_names::wood_cost_box, QStringLiteral("Wood cost"), outputs.row(1), &Display::wood_cost},
                {flosheet_names::labor_cost_box, QStringLiteral("Labor cost"), outputs.row(2), &Display::labor_cost}},
           .enter_links = {{"text2", common::ui::calculator_names::calculate},
                           {common::ui::calculator_names::calculate, common::ui::calculator_names::exit},
                           {flosheet_names::material_price_box},
                           {flosheet_names::labor_price_box},
                           {flosheet_names::quantity_box, flosheet_names::wood_cost_box},
                           {flosheet_names::labor_cost_box, "text1"}},
           .tab_order = {"text1", "text2", "Option1", flosheet_names::other_material, flosheet_names::board_width_box,
                         common::ui::calculator_names::calculate, common::ui::calculator_names::add_to,
                         flosheet_names::material_price_box, flosheet_names::labor_price_box,
                         common::ui::calculator_names::clear, common::ui::calculator_names::exit},
           .choices = {{"Option1",
                        QStringLiteral("4X8"),
                        {90, inputs.row_top(2) + 30, 900, 255},
                        nullptr,
                        true,
                        true,
                        [this](bool) { switch_mode(); }},
                       {flosheet_names::other_material,
                        QStringLiteral("Other"),
                        {1110, inputs.row_top(2) + 30, 1000, 255},
                        nullptr,
                        false,
                        false,
                        [this](bool) { switch_mode(); }}},
           .refusal = &Display::refused});
    // Starts hidden, with sheets as the first mode; switch_mode shows it only for boards.
    show_box(flosheet_names::board_width_box, false);
}

// Both options call this on each toggle, so it reads mode() rather than which option sent the
// signal.
void floor_sheet_calculator::switch_mode() {
    const bool boards = mode() == flosheet_mode::boards;
    show_box(flosheet_names::board_width_box, boards);
    // Refilled so both boxes show the stored rates of the new mode, not those of the old one.
    refill_price(flosheet_names::material_price_box);
    refill_price(flosheet_names::labor_price_box);
    // The outputs are blanked because they belong to the mode just left.
    set_texts({flosheet_names::quantity_box, flosheet_names::wood_cost_box, flosheet_names::labor_cost_box},
              QStringLiteral(" "));
    // The labels follow the mode: sheets are priced per sheet with labour per square foot, boards
    // per foot for both.
    set_label(flosheet_names::material_price_box,
              boards ? QStringLiteral("Wood per foot") : QStringLiteral("4X8 sheet cost "));
    set_label(flosheet_names::labor_price_box,
              boards ? QStringLiteral("Labor per foot ") : QStringLiteral("Labor per sq. ft. "));
    set_label(flosheet_names::quantity_box,
              boards ? QStringLiteral("linear feet") : QStringLiteral("Number of sheets"));
    // In boards mode the width is still missing, so focus goes there; otherwise it goes straight
    // to Calculate.
    move_focus(boards ? flosheet_names::board_width_box : common::ui::calculator_names::calculate);
}

} // namespace estimator
