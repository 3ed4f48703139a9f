#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_framing/joist_arithmetic.h"

namespace estimator {

// "Floor joist": the joists and insulation of two floor areas, one at a time.
class floor_joist_calculator
    : public common::ui::Form<floor_joist_calculator, house_calculator<joist_entry, joist_display>> {
public:
    static constexpr const char* form_name = "flojoist";
    floor_joist_calculator();

protected:
    void calculate() override;

private:
    int part() const { return chosen("Option7") ? 1 : 0; }
    // The insulation rate box shows the R11 or the R19 rate, whichever was chosen last ("None" leaves it).
    unit_cost shown_rate() const;
    void rate_chosen(bool r19);
    void part_chosen();
    bool shows_r19_ = false;
};

} // namespace estimator
