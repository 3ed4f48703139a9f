#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_framing/joist_arithmetic.h"

namespace estimator {

// "Ceiling joist": the joists and insulation of two ceiling areas, one at a time.
class ceiling_joist_calculator
    : public common::ui::Form<ceiling_joist_calculator, house_calculator<joist_entry, joist_display>> {
public:
    static constexpr const char* form_name = "ceiling";
    ceiling_joist_calculator();

protected:
    void calculate() override;

private:
    int part() const { return chosen("Option6") ? 1 : 0; }
    bool custom() const { return chosen("Option4"); }
    unit_cost shown_rate() const;
    void insulation_chosen();
    void part_chosen();
};

} // namespace estimator
