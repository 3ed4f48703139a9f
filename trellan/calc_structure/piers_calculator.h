#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_structure/piers_arithmetic.h"

namespace trellan {

// "Piers": round poured-concrete piers, their concrete counted in half or two-thirds cubic foot sacks or in yards.
class piers_calculator : public common::ui::Form<piers_calculator, deck_calculator<piers_entry, piers_display>> {
public:
    static constexpr const char* form_name = "PIER_form";
    piers_calculator();

protected:
    void calculate() override;
    void on_clear() override;

private:
    pier_option option() const;
    // Every click, chosen already or not: the results go blank and the prices follow the option.
    void option_clicked(pier_option picked);
};

} // namespace trellan
