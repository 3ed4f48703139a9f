#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_finish/stucco_arithmetic.h"

namespace estimator {

// "Stucco": the stucco and wire mesh of a wall, summed over walls.
class stucco_calculator : public common::ui::Form<stucco_calculator, house_calculator<stucco_entry, stucco_display>> {
public:
    static constexpr const char* form_name = window_keys::stucco;
    stucco_calculator();

protected:
    void calculate() override { show(stucco_calculate(entry(), stucco_program_records())); }
    void add_to() override { show(stucco_add_to(entry(), stucco_program_records())); }
    void on_clear() override { stucco_clear(stucco_program_records()); }
};

} // namespace estimator
