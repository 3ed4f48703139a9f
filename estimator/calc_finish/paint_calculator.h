#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_finish/paint_arithmetic.h"

namespace estimator {

// "Paint": the paint and its labour for exterior walls with their gable ends, or interior walls with a ceiling.
class paint_calculator : public common::ui::Form<paint_calculator, house_calculator<paint_entry, paint_display>> {
public:
    static constexpr const char* form_name = "Paint";
    paint_calculator();

protected:
    void calculate() override { show(paint_calculate(typed(), paint_program_records())); }

private:
    paint_entry typed() const;
    bool interior() const { return chosen("Option2"); }
    void choose_mode();
};

} // namespace estimator
