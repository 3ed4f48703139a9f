#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_foundation/slab_arithmetic.h"

namespace estimator {

// "Concrete slab": concrete and wire mesh of a slab on grade, rectangle by rectangle.
class slab_calculator : public common::ui::Form<slab_calculator, house_calculator<slab_entry, slab_display>> {
public:
    static constexpr const char* form_name = window_keys::slab;
    slab_calculator();

protected:
    void calculate() override { show(slab_calculate(entry(), slab_program_records())); }
    void add_to() override { show(slab_add_to(entry(), slab_program_records())); }
    void on_clear() override { slab_clear(slab_program_records()); }
};

} // namespace estimator
