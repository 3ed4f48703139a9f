#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_foundation/grout_arithmetic.h"

namespace estimator {

// "Grout": solid grout poured into a block wall, piece by piece.
class grout_calculator : public common::ui::Form<grout_calculator, house_calculator<grout_entry, grout_display>> {
public:
    static constexpr const char* form_name = window_keys::grout;
    grout_calculator();

protected:
    void calculate() override { show(grout_calculate(entry(), grout_program_records())); }
    void add_to() override { show(grout_add_to(entry(), grout_program_records())); }
    void on_clear() override { grout_clear(grout_program_records()); }
};

} // namespace estimator
