#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_roof/roof_sheet_arithmetic.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace roofsheet_names {
inline constexpr char roofs_box[] = "Text11";
inline constexpr char sheets[] = "Option3";
inline constexpr char other_material[] = "Option4";
inline constexpr char material_price_box[] = "text6";
inline constexpr char labor_price_box[] = "text7";
inline constexpr char wood_width_label[] = "Label4";
inline constexpr char linear_feet_label[] = "Label10";
inline constexpr char wood_cost_label[] = "Label11";
inline constexpr char wood_price_label[] = "Label17";
inline constexpr char wood_labor_label[] = "Label18";
inline constexpr char sheet_price_label[] = "Label12";
inline constexpr char sheets_label[] = "Label14";
inline constexpr char sheet_labor_label[] = "Label15";
} // namespace roofsheet_names

// "Roof sheet": the sheathing of a gable roof in 4X8 sheets or in boards, summed over up to six roofs.
class roof_sheet_calculator
    : public common::ui::Form<roof_sheet_calculator, house_calculator<roofsheet_entry, roofsheet_display>> {
public:
    static constexpr const char* form_name = window_keys::roof_sheathing;
    roof_sheet_calculator();

protected:
    void form_load() override {
        roofsheet_load(roofsheet_program_records());
        CalculatorFrame::form_load();
    }
    void calculate() override { show(roofsheet_calculate(typed(), roofsheet_program_records(), user())); }
    void add_to() override { show(roofsheet_add_to(typed(), roofsheet_program_records())); }
    void on_clear() override { show(roofsheet_clear(roofsheet_program_records())); }
    void exit_steps() override { roofsheet_exit(roofsheet_program_records()); }

private:
    roofsheet_entry typed() const;
    bool boards() const { return chosen(roofsheet_names::other_material); }
    // What text6 (or, with `labor`, text7) stands for in the mode now chosen.
    common::ui::price_binding price_of_mode(bool labor) const;
    void choose_material();
};

} // namespace estimator
