#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_roof/roof_sheet_arithmetic.h"

namespace estimator {

// "Roof sheet": the sheathing of a gable roof in 4X8 sheets or in boards, summed over up to six roofs.
class roof_sheet_calculator
    : public common::ui::Form<roof_sheet_calculator, house_calculator<roofsheet_entry, roofsheet_display>> {
public:
    static constexpr const char* form_name = "roofsheet";
    roof_sheet_calculator();

protected:
    void form_load() override {
        roofsheet_load(roofsheet_program_records());
        CalculatorFrame::form_load();
    }
    void calculate() override { show(roofsheet_calculate(typed(), roofsheet_program_records(), user())); }
    void add_to() override { show(roofsheet_add_to(typed(), roofsheet_program_records())); }
    void on_clear() override { show(roofsheet_clear(roofsheet_program_records())); }
    bool exit_steps() override {
        roofsheet_exit(roofsheet_program_records());
        return true;
    }

private:
    roofsheet_entry typed() const;
    bool boards() const { return chosen("Option4"); }
    // What text6 (or, with `labor`, text7) stands for in the mode now chosen.
    common::ui::price_binding price_of_mode(bool labor) const;
    void choose_material();
};

} // namespace estimator
