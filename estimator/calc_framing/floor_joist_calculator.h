#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_framing/joist_arithmetic.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace flojoist_names {
inline constexpr char length_box[] = "text1";
inline constexpr char width_box[] = "text2";
inline constexpr char spacing_box[] = "text3";
inline constexpr char joists_box[] = "text6";
inline constexpr char total_feet_box[] = "text7";
inline constexpr char wood_cost_box[] = "Text8";
inline constexpr char labor_cost_box[] = "text9";
inline constexpr char part_title_box[] = "Text10";
inline constexpr char insulation_price_box[] = "Text11";
inline constexpr char insulation_sqft_box[] = "Text12";
inline constexpr char insulation_cost_box[] = "Text13";
inline constexpr char parallel_yes[] = "Option1";
inline constexpr char insulation_r19[] = "Option4";
inline constexpr char no_insulation[] = "Option5";
inline constexpr char part_two[] = "Option7";
} // namespace flojoist_names

// "Floor joist": the joists and insulation of two floor areas, one at a time.
class floor_joist_calculator
    : public common::ui::Form<floor_joist_calculator, house_calculator<joist_entry, joist_display>> {
public:
    static constexpr const char* form_name = "flojoist";
    floor_joist_calculator();

protected:
    void calculate() override;

private:
    int part() const { return chosen(flojoist_names::part_two) ? 1 : 0; }
    // The insulation rate box shows the R11 or the R19 rate, whichever was chosen last ("None" leaves it).
    unit_cost shown_rate() const;
    void rate_chosen(bool r19);
    void part_chosen();
    bool shows_r19_ = false;
};

} // namespace estimator
