#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_structure/floor_joist_arithmetic.h"

namespace trellan {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace flojoist_names {
inline constexpr char length_box[] = "text1";
inline constexpr char width_box[] = "text2";
inline constexpr char wood_price_box[] = "text4";
inline constexpr char joists_box[] = "Text6";
inline constexpr char total_feet_box[] = "text7";
inline constexpr char wood_cost_box[] = "text8";
inline constexpr char labor_cost_box[] = "Text9";
inline constexpr char part_title_box[] = "Text10";
inline constexpr char parallel_yes[] = "Option1";
inline constexpr char midspan_along_length[] = "Option3";
inline constexpr char set_two[] = "Option13";
} // namespace flojoist_names

// "Joists": the joists of a deck floor as two sets, one at a time, priced by one lumber size.
class floor_joist_calculator
    : public common::ui::Form<floor_joist_calculator, deck_calculator<flojoist_entry, flojoist_display>> {
public:
    static constexpr const char* form_name = "flojoist";
    floor_joist_calculator();

protected:
    void form_load() override;
    void calculate() override;

private:
    int set() const { return chosen(flojoist_names::set_two) ? 1 : 0; }
    int size() const;
    // The wood price box shows the chosen size's price.
    unit_cost shown_price() const;
    void set_chosen();
};

} // namespace trellan
