#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_finish/siding_arithmetic.h"

namespace estimator {

// "Wall siding": the siding of a wall in 4X8 or 4X9 sheets or in boards, summed over walls kind by kind.
class siding_calculator : public common::ui::Form<siding_calculator, house_calculator<siding_entry, siding_display>> {
public:
    static constexpr const char* form_name = "siding";
    siding_calculator();

protected:
    void calculate() override { show(siding_calculate(typed(), siding_program_records())); }
    void add_to() override { show(siding_add_to(typed(), siding_program_records())); }
    void on_clear() override { siding_clear(siding_program_records()); }

private:
    siding_entry typed() const;
    siding_kind kind() const;
    void choose_kind();
};

} // namespace estimator
