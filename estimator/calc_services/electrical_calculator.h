/*
 * Declares the Electrical calculator window and the objectNames of the controls its code looks up.
 * The form is built on house_calculator, with elect_entry as its input and elect_display as its
 * output. The elect_names constants cover two groups of controls. The text boxes hold feet per
 * box, other amps, wire feet by gauge, panel feet, counts, labor and cost. The option buttons pick
 * the outlet, switch, heater, stove and dryer wire and the panel size. The form overrides load,
 * Calculate, Clear and Cost, and keeps typed, gauge_of and choose_panel as private helpers.
 */
#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_services/electrical_arithmetic.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace elect_names {
inline constexpr char feet_per_box_box[] = "text3";
inline constexpr char other_amps_box[] = "Text4";
inline constexpr char other_amps_label[] = "Label16";
inline constexpr char feet_14_box[] = "Text8";
inline constexpr char feet_12_box[] = "text9";
inline constexpr char feet_10_box[] = "Text10";
inline constexpr char feet_8_box[] = "Text11";
inline constexpr char feet_6_box[] = "Text20";
inline constexpr char panel_feet_box[] = "Text21";
inline constexpr char boxes_box[] = "Text13";
inline constexpr char outlets_box[] = "text14";
inline constexpr char switches_box[] = "Text15";
inline constexpr char labor_box[] = "Text16";
inline constexpr char cost_box[] = "Text12";
inline constexpr char outlet_wire_14[] = "Option1";
inline constexpr char outlet_wire_12[] = "Option2";
inline constexpr char switch_wire_14[] = "Option3";
inline constexpr char switch_wire_12[] = "Option4";
inline constexpr char panel_100[] = "Option14";
inline constexpr char panel_125[] = "Option15";
inline constexpr char panel_150[] = "Option16";
inline constexpr char panel_200[] = "Option17";
inline constexpr char panel_400[] = "Option18";
inline constexpr char panel_other[] = "Option19";
inline constexpr char heater_wire_12[] = "Option5";
inline constexpr char heater_wire_10[] = "Option6";
inline constexpr char heater_wire_8[] = "Option7";
inline constexpr char stove_wire_10[] = "Option8";
inline constexpr char stove_wire_8[] = "Option9";
inline constexpr char stove_wire_6[] = "Option10";
inline constexpr char dryer_wire_12[] = "Option11";
inline constexpr char dryer_wire_10[] = "Option12";
inline constexpr char dryer_wire_8[] = "Option13";
} // namespace elect_names

// "Electrical": outlets, switches and their wire, the appliance circuits, the panel wire and the service panel,
// priced from the electrical unit costs that "Co&st" opens.
class electrical_calculator
    : public common::ui::Form<electrical_calculator, house_calculator<elect_entry, elect_display>> {
public:
    static constexpr const char* form_name = "elect";
    electrical_calculator();

protected:
    void form_load() override;
    void calculate() override;
    // Clear passes the program's electrical records straight to elect_clear and does nothing else
    // in the window itself.
    void on_clear() override { elect_clear(elect_program_records()); }
    void on_cost() override;

private:
    elect_entry typed() const;
    // Each option is given as an objectName paired with an int.
    int gauge_of(std::initializer_list<std::pair<const char*, int>> options) const;
    void choose_panel();
};

} // namespace estimator
