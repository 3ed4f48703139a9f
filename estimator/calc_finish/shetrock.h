#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_finish/shetrock_calc.h"

namespace estimator {

// "Sheetrock": sheets of 1/2 or 5/8 inch board in three sizes for walls or ceilings, each of the twelve kept
// apart and summed piece by piece.
class sheetrock_calculator
    : public common::ui::Form<sheetrock_calculator, house_calculator<shetrock_entry, shetrock_display>> {
public:
    static constexpr const char* form_name = "shetrock";
    sheetrock_calculator();

protected:
    void form_load() override {
        shetrock_load(shetrock_program_records());
        CalculatorFrame::form_load();
    }
    // The walls "&Calculate"; the ceiling one is Command2.
    void calculate() override { show(shetrock_calculate(typed(), false, shetrock_program_records())); }
    void add_to() override;
    void on_clear() override { shetrock_clear(shetrock_program_records()); }
    void on_cost() override;

private:
    shetrock_entry typed() const;
    shetrock_thickness thickness() const;
    shetrock_size size() const;
    bool ceiling() const { return shetrock_program_records().sums.shetrock_surface == 2; }
    void ceiling_calculate();
    // What a ceiling Calculate shows before it computes.
    void show_ceiling_titles();
    void choose_thickness(shetrock_thickness t);
    void choose_size();
    void choose_surface(bool on_ceiling);
};

} // namespace estimator
