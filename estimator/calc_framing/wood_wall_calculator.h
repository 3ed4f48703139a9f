#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_framing/wood_wall_arithmetic.h"

namespace estimator {

// "Wood wall": studs, plates and insulation of 2x4 and 2x6 walls, one size at a time.
class wood_wall_calculator
    : public common::ui::Form<wood_wall_calculator, house_calculator<woodwall_entry, woodwall_display>> {
public:
    static constexpr const char* form_name = "woodwall";
    wood_wall_calculator();

protected:
    void calculate() override {
        show(woodwall_calculate(size(), chosen("Option1"), entry(), woodwall_program_records()));
    }

private:
    wall_size size() const { return chosen("Option4") ? wall_size::two_by_six : wall_size::two_by_four; }
    void size_chosen();
};

} // namespace estimator
