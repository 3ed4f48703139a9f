#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_roof/rafter_arithmetic.h"

namespace estimator {

// "Rafters": the rafters of a gable roof, in two sections priced apart.
class rafter_calculator : public common::ui::Form<rafter_calculator, house_calculator<rafter_entry, rafter_display>> {
public:
    static constexpr const char* form_name = "rafter";
    rafter_calculator();

protected:
    void calculate() override { show(rafter_calculate(typed(), rafter_program_records())); }
    void on_clear() override { show(rafter_clear_display()); }

private:
    rafter_entry typed() const;
    int section() const { return chosen("Option4") ? 2 : 1; }
    void choose_section();
};

} // namespace estimator
