#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_services/electrical_arithmetic.h"

namespace estimator {

// "Electrical": outlets, switches and their wire, the appliance circuits, the panel wire and the service panel,
// priced from the electrical unit costs that "Co&st" opens.
class electrical_calculator
    : public common::ui::Form<electrical_calculator, house_calculator<elect_entry, elect_display>> {
public:
    static constexpr const char* form_name = "elect";
    electrical_calculator();

protected:
    void form_load() override;
    void calculate() override;
    void on_clear() override { elect_clear(elect_program_records()); }
    void on_cost() override;

private:
    elect_entry typed() const;
    int gauge_of(std::initializer_list<std::pair<const char*, int>> options) const;
    void choose_panel();
};

} // namespace estimator
