#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_cover/rafter_arithmetic.h"

namespace trellan {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace rafter_names {
inline constexpr char length_box[] = "text1";
inline constexpr char width_box[] = "text2";
inline constexpr char overhang_box[] = "text3";
inline constexpr char pitch_box[] = "text4";
inline constexpr char wood_price_box[] = "text6";
inline constexpr char count_box[] = "text8";
inline constexpr char rafter_length_box[] = "text9";
inline constexpr char wood_feet_box[] = "text10";
inline constexpr char wood_cost_box[] = "Text11";
inline constexpr char labor_cost_box[] = "Text12";
inline constexpr char section_title_box[] = "Text13";
inline constexpr char section_two[] = "Option13";
inline constexpr char hip_roof[] = "Option11";
} // namespace rafter_names

// "Rafters": the rafters of the patio cover, in two sections priced apart by one lumber size.
class rafter_calculator : public common::ui::Form<rafter_calculator, deck_calculator<rafter_entry, rafter_display>> {
public:
    static constexpr const char* form_name = "rafter";
    rafter_calculator();

protected:
    void form_load() override;
    void calculate() override;
    void on_clear() override;
    void exit_steps() override;

private:
    int section() const { return chosen(rafter_names::section_two) ? 2 : 1; }
    int size() const;
    void choose_section();
};

} // namespace trellan
