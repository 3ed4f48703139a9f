#pragma once

#include "common/ui/filled_box.h"
#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_framing/joist_arithmetic.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace ceiling_names {
inline constexpr char length_box[] = "text1";
inline constexpr char width_box[] = "text2";
inline constexpr char spacing_box[] = "text3";
inline constexpr char wood_price_box[] = "Text4";
inline constexpr char joists_box[] = "text6";
inline constexpr char total_feet_box[] = "text7";
inline constexpr char wood_cost_box[] = "Text8";
inline constexpr char labor_cost_box[] = "text9";
inline constexpr char part_title_box[] = "Text10";
inline constexpr char custom_name_box[] = "Text11";
inline constexpr char insulation_price_box[] = "Text12";
inline constexpr char insulation_sqft_box[] = "Text13";
inline constexpr char insulation_cost_box[] = "text14";
inline constexpr char parallel_yes[] = "Option1";
inline constexpr char custom_insulation[] = "Option4";
inline constexpr char part_two[] = "Option6";
} // namespace ceiling_names

// "Ceiling joist": the joists and insulation of two ceiling areas, one at a time.
class ceiling_joist_calculator
    : public common::ui::Form<ceiling_joist_calculator, house_calculator<joist_entry, joist_display>> {
public:
    static constexpr const char* form_name = "ceiling";
    ceiling_joist_calculator();

protected:
    void calculate() override;
    // The custom insulation's name, untouched, shows the table's as it is now.
    void show_record_now() override;

private:
    int part() const { return chosen(ceiling_names::part_two) ? 1 : 0; }
    bool custom() const { return chosen(ceiling_names::custom_insulation); }
    unit_cost shown_rate() const;
    void insulation_chosen();
    void part_chosen();

    // The custom insulation's name as the window filled it, so that one the user typed waits for Calculate.
    common::ui::filled_box custom_name_{nullptr};
};

} // namespace estimator
