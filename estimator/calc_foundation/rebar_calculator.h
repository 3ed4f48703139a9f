#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_foundation/rebar_arithmetic.h"

namespace estimator {

// "Rebar": the steel of a wall on its own, with its own material and labour prices.
class rebar_calculator : public common::ui::Form<rebar_calculator, house_calculator<rebar_entry, rebar_display>> {
public:
    static constexpr const char* form_name = "rebar";
    rebar_calculator();

protected:
    void calculate() override { show(rebar_calculate(entry(), rebar_program_records())); }
    void on_clear() override { rebar_clear(rebar_program_records()); }
};

} // namespace estimator
