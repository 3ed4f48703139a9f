#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_railing/top_railing_arithmetic.h"

namespace trellan {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace top_railing_names {
inline constexpr char length_box[] = "Text1";
inline constexpr char middle_rails_box[] = "Text11";
inline constexpr char wood_price_box[] = "Text12";
inline constexpr char feet_2x4_box[] = "Text3";
inline constexpr char feet_2x6_box[] = "Text4";
inline constexpr char feet_2x8_box[] = "Text5";
inline constexpr char cost_2x4_box[] = "Text6";
inline constexpr char cost_2x6_box[] = "Text7";
inline constexpr char cost_2x8_box[] = "Text8";
inline constexpr char wood_total_box[] = "Text9";
inline constexpr char labor_total_box[] = "Text10";
inline constexpr char drawing_picture[] = "Picture4";
inline constexpr char top_2x4[] = "Option1";
inline constexpr char top_2x8[] = "Option3";
inline constexpr char no_middle_rail[] = "Option4";
inline constexpr char middle_2x6[] = "Option6";
inline constexpr char no_bottom_rail[] = "Option7";
inline constexpr char bottom_2x6[] = "Option9";
} // namespace top_railing_names

// "Top railing": the horizontal rails of a deck railing, a top rail, middle rails and a bottom rail, each row of
// its own size, priced by the railing prices.
class top_railing_calculator
    : public common::ui::Form<top_railing_calculator, deck_calculator<top_railing_entry, top_railing_display>> {
public:
    static constexpr const char* form_name = "railing_form";
    top_railing_calculator();

protected:
    void form_load() override;
    void calculate() override;
    void on_clear() override { top_railing_clear(program_records_with<top_railing_sums>()); }

private:
    top_railing_choices choices() const;
    // A size clicked shows its framing price in the wood box, which nothing reads.
    void show_framing_price(float deck_unit_costs::*price);
    // What the wood box shows: the railing 4x4 price as the window loads, then the framing price of the last size
    // clicked.
    unit_cost wood_shown_ = &deck_unit_costs::costform_railing_4x4_wood_per_foot;
};

} // namespace trellan
