#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_framing/wood_wall_arithmetic.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace woodwall_names {
inline constexpr char length_box[] = "text1";
inline constexpr char height_box[] = "text2";
inline constexpr char plates_box[] = "Text4";
inline constexpr char windows_box[] = "Text5";
inline constexpr char doors_box[] = "text6";
inline constexpr char wood_price_box[] = "text7";
inline constexpr char labor_price_box[] = "Text8";
inline constexpr char insulation_price_box[] = "Text15";
inline constexpr char studs_box[] = "text9";
inline constexpr char stud_length_box[] = "Text10";
inline constexpr char plate_length_box[] = "Text11";
inline constexpr char wood_length_box[] = "Text12";
inline constexpr char wood_cost_box[] = "Text13";
inline constexpr char labor_cost_box[] = "text14";
inline constexpr char insulation_sqft_box[] = "Text17";
inline constexpr char insulation_cost_box[] = "Text18";
inline constexpr char wall_size_label[] = "Label21";
inline constexpr char insulation_yes[] = "Option1";
inline constexpr char two_by_six[] = "Option4";
} // namespace woodwall_names

// "Wood wall": studs, plates and insulation of 2x4 and 2x6 walls, one size at a time.
class wood_wall_calculator
    : public common::ui::Form<wood_wall_calculator, house_calculator<woodwall_entry, woodwall_display>> {
public:
    static constexpr const char* form_name = "woodwall";
    wood_wall_calculator();

protected:
    void calculate() override {
        show(woodwall_calculate(size(), chosen(woodwall_names::insulation_yes), entry(), woodwall_program_records()));
    }

private:
    wall_size size() const {
        return chosen(woodwall_names::two_by_six) ? wall_size::two_by_six : wall_size::two_by_four;
    }
    void size_chosen();
};

} // namespace estimator
