#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_cover/roof_sheet_arithmetic.h"

namespace trellan {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace roofsheet_names {
inline constexpr char length_box[] = "text1";
inline constexpr char width_box[] = "text2";
inline constexpr char overhang_box[] = "text3";
inline constexpr char material_price_box[] = "text6";
inline constexpr char labor_price_box[] = "text7";
inline constexpr char sheets_box[] = "Text11";
inline constexpr char sheet_cost_box[] = "Text12";
inline constexpr char labor_cost_box[] = "Text13";
inline constexpr char section_title_label[] = "Label19";
inline constexpr char wood_width_label[] = "Label4";
inline constexpr char wood_price_label[] = "Label17";
inline constexpr char wood_labor_label[] = "Label18";
inline constexpr char linear_feet_label[] = "Label20";
inline constexpr char wood_cost_label[] = "Label6";
inline constexpr char sheet_price_label[] = "Label12";
inline constexpr char sheet_labor_label[] = "Label15";
inline constexpr char sheets_label[] = "Label14";
inline constexpr char sheet_cost_label[] = "Label7";
inline constexpr char section_two[] = "Option6";
inline constexpr char other_material[] = "Option4";
} // namespace roofsheet_names

// "Roof sheet": the sheathing of the patio cover's roof in 4X8 sheets or in boards, in two sections priced apart.
class roof_sheet_calculator
    : public common::ui::Form<roof_sheet_calculator, deck_calculator<roofsheet_entry, roofsheet_display>> {
public:
    static constexpr const char* form_name = "roofsheet";
    roof_sheet_calculator();

protected:
    void form_load() override;
    void calculate() override;
    void on_clear() override { show(roofsheet_clear(program_records_with<roofsheet_sums>())); }

private:
    int section() const { return chosen(roofsheet_names::section_two) ? 2 : 1; }
    bool boards() const { return chosen(roofsheet_names::other_material); }
    // What text6 (or, with `labor`, text7) stands for with the kind now chosen.
    common::ui::price_binding price_of_kind(bool labor) const;
    void choose_section();
    void choose_kind();
};

} // namespace trellan
