#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_services/plumbing_arithmetic.h"

namespace estimator {

// "Plumbing": fixtures and the ABS and copper pipe that serve them, priced from the plumbing unit costs that
// "Co&st" opens.
class plumbing_calculator
    : public common::ui::Form<plumbing_calculator, house_calculator<plumbing_entry, plumbing_display>> {
public:
    static constexpr const char* form_name = "pluming";
    plumbing_calculator();

protected:
    void form_load() override;
    void form_activate() override;
    void calculate() override;
    void on_cost() override;

private:
    plumbing_entry typed() const;
    int size_of(std::initializer_list<std::pair<const char*, int>> options) const;
};

} // namespace estimator
