#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_roof/rafter_arithmetic.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace rafter_names {
inline constexpr char length_box[] = "text1";
inline constexpr char width_box[] = "text2";
inline constexpr char overhang_box[] = "text3";
inline constexpr char pitch_box[] = "Text4";
inline constexpr char wood_price_box[] = "text6";
inline constexpr char count_box[] = "Text8";
inline constexpr char rafter_length_box[] = "text9";
inline constexpr char wood_feet_box[] = "Text10";
inline constexpr char wood_cost_box[] = "Text11";
inline constexpr char labor_cost_box[] = "Text12";
inline constexpr char section_title_box[] = "Text13";
inline constexpr char section_one[] = "Option3";
inline constexpr char section_two[] = "Option4";
} // namespace rafter_names

// "Rafters": the rafters of a gable roof, in two sections priced apart.
class rafter_calculator : public common::ui::Form<rafter_calculator, house_calculator<rafter_entry, rafter_display>> {
public:
    static constexpr const char* form_name = "rafter";
    rafter_calculator();

protected:
    void calculate() override { show(rafter_calculate(typed(), rafter_program_records())); }
    void on_clear() override { show(rafter_clear_display()); }

private:
    rafter_entry typed() const;
    int section() const { return chosen(rafter_names::section_two) ? 2 : 1; }
    void choose_section();
};

} // namespace estimator
