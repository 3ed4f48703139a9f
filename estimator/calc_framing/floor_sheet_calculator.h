#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_framing/floor_sheet_arithmetic.h"

namespace estimator {

// "Floor sheet": the sheathing of a floor in 4X8 sheets or in boards, floor by floor.
class floor_sheet_calculator
    : public common::ui::Form<floor_sheet_calculator, house_calculator<flosheet_entry, flosheet_display>> {
public:
    static constexpr const char* form_name = "flosheet";
    floor_sheet_calculator();

protected:
    void calculate() override { show(flosheet_calculate(mode(), entry(), flosheet_program_records())); }
    void add_to() override { show(flosheet_add_to(mode(), entry(), flosheet_program_records())); }
    void on_clear() override { flosheet_clear(flosheet_program_records()); }

private:
    flosheet_mode mode() const { return chosen("Option2") ? flosheet_mode::boards : flosheet_mode::sheets; }
    // The mode's captions and prices; the last results meant the other mode, so they go.
    void switch_mode();
};

} // namespace estimator
