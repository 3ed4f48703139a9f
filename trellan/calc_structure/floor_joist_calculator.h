#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_structure/floor_joist_arithmetic.h"

namespace trellan {

// "Joists": the joists of a deck floor as two sets, one at a time, priced by one lumber size.
class floor_joist_calculator
    : public common::ui::Form<floor_joist_calculator, deck_calculator<flojoist_entry, flojoist_display>> {
public:
    static constexpr const char* form_name = "flojoist";
    floor_joist_calculator();

protected:
    void form_load() override;
    void calculate() override;

private:
    int set() const { return chosen("Option13") ? 1 : 0; }
    int size() const;
    // The wood price box shows the chosen size's price.
    unit_cost shown_price() const;
    void set_chosen();
};

} // namespace trellan
