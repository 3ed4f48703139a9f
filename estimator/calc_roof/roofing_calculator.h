#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_roof/roofing_arithmetic.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace roofing_names {
inline constexpr char roofing_price_box[] = "Text5";
inline constexpr char roofs_box[] = "Text12";
} // namespace roofing_names

// "Roofing": the roof covering and its tar paper, summed over up to six roofs.
class roofing_calculator
    : public common::ui::Form<roofing_calculator, house_calculator<roofing_entry, roofing_display>> {
public:
    static constexpr const char* form_name = window_keys::roofing;
    roofing_calculator();

protected:
    void calculate() override { show(roofing_calculate(typed(), roofing_program_records())); }
    void add_to() override { show(roofing_add_to(typed(), roofing_program_records())); }
    void on_clear() override { show(roofing_clear(roofing_program_records())); }
    void exit_steps() override { roofing_exit(roofing_program_records()); }

private:
    roofing_entry typed() const;
};

} // namespace estimator
