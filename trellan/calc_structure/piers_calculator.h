#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_structure/piers_arithmetic.h"

namespace trellan {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace piers_names {
inline constexpr char diameter_box[] = "Text1";
inline constexpr char concrete_price_box[] = "Text8";
inline constexpr char labor_price_box[] = "Text9";
inline constexpr char sacks_box[] = "Text10";
inline constexpr char yards_box[] = "Text11";
inline constexpr char cost_box[] = "Text12";
inline constexpr char labor_cost_box[] = "Text13";
inline constexpr char two_thirds_sacks[] = "Option2";
inline constexpr char yards[] = "Option3";
} // namespace piers_names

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
