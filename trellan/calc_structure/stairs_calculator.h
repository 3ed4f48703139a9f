#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_structure/stairs_arithmetic.h"

namespace trellan {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace stairs_names {
inline constexpr char risers_box[] = "Text4";
inline constexpr char riser_height_box[] = "Text5";
inline constexpr char tread_width_box[] = "Text6";
inline constexpr char stringer_length_box[] = "Text7";
inline constexpr char run_box[] = "Text8";
inline constexpr char wood_price_box[] = "Text9";
inline constexpr char riser_height_label[] = "Label2";
inline constexpr char tread_width_label[] = "Label3";
inline constexpr char risers_label[] = "Label8";
inline constexpr char stringer_length_label[] = "Label9";
inline constexpr char risers_hint_label[] = "Label10";
inline constexpr char tread_hint_label[] = "Label11";
inline constexpr char run_label[] = "Label12";
inline constexpr char adjust_button[] = "Command2";
inline constexpr char help_ok_button[] = "Command6";
inline constexpr char drawing_picture[] = "Picture4";
inline constexpr char help_text_label[] = "Label19";
inline constexpr char output_title_label[] = "Label20";
inline constexpr char clear_button[] = "Command5";
inline constexpr char stringer_2x12[] = "Option2";
} // namespace stairs_names

// "Stairs": a flight of deck stairs from its height, width and stringers; the riser count it works out can be
// changed and the stairs worked out again with "A&djust".
class stairs_calculator : public common::ui::Form<stairs_calculator, deck_calculator<stairs_entry, stairs_display>> {
public:
    static constexpr const char* form_name = "stair_form";
    stairs_calculator();

protected:
    void calculate() override;
    void on_clear() override { show_steps(false); }
    void on_help() override { show_help(true); }

private:
    stringer_size size() const {
        return chosen(stairs_names::stringer_2x12) ? stringer_size::s2x12 : stringer_size::s2x10;
    }
    void adjust();
    // The riser count, the steps' sizes and "A&djust", shown from the first Calculate until Clear.
    void show_steps(bool shown);
    // The help picture and text over the output panel, with "&OK" in place of Clear and Exit.
    void show_help(bool shown);
};

} // namespace trellan
