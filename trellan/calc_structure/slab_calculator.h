#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_structure/slab_arithmetic.h"

namespace trellan {

// "Concrete slab": the concrete of a slab poured on the ground, rectangle by rectangle.
class slab_calculator : public common::ui::Form<slab_calculator, deck_calculator<slab_entry, slab_display>> {
public:
    static constexpr const char* form_name = window_keys::slab;
    slab_calculator();

protected:
    void calculate() override { show(slab_calculate(entry(), program_records_with<slab_sums>())); }
    void add_to() override { show(slab_add_to(entry(), program_records_with<slab_sums>())); }
    void on_clear() override { slab_clear(program_records_with<slab_sums>()); }
};

} // namespace trellan
