#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_railing/vertical_railing_arithmetic.h"

namespace trellan {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace ver_railing_names {
inline constexpr char length_box[] = "Text1";
inline constexpr char wood_price_box[] = "Text13";
inline constexpr char labor_price_box[] = "Text6";
inline constexpr char middle_box[] = "Text9";
inline constexpr char middle_feet_box[] = "Text10";
inline constexpr char wood_total_box[] = "Text11";
inline constexpr char labor_total_box[] = "Text12";
inline constexpr char post_size_label[] = "Label3";
inline constexpr char pieces_picture[] = "Picture1";
inline constexpr char sheets_picture[] = "Picture5";
inline constexpr char lattice[] = "Option9";
inline constexpr char sheet_4x8[] = "Option12";
} // namespace ver_railing_names

// "Vertical railing": main posts at a spacing along the railing, and between them wood mid-pieces or lattice.
class vertical_railing_calculator
    : public common::ui::Form<vertical_railing_calculator, deck_calculator<ver_railing_entry, ver_railing_display>> {
public:
    static constexpr const char* form_name = "ver_railing";
    vertical_railing_calculator();

protected:
    void form_load() override;
    void calculate() override;

private:
    ver_railing_choices choices() const;
    void show_price(float deck_unit_costs::*price);
    // What the wood box shows: the railing 4x4 price as the window loads, then the price of the last size clicked,
    // or of the sheet a lattice Calculate priced.
    unit_cost wood_shown_ = &deck_unit_costs::costform_railing_4x4_wood_per_foot;
    // The middle section's mode: which boxes, labels and sizes it shows.
    void choose_lattice(bool lattice);
};

} // namespace trellan
