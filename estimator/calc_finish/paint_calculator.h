#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_finish/paint_arithmetic.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace paint_names {
inline constexpr char length_box[] = "text1";
inline constexpr char height_box[] = "text2";
inline constexpr char coverage_box[] = "text3";
inline constexpr char windows_percent_box[] = "Text4";
inline constexpr char gable_height_box[] = "Text5";
inline constexpr char gable_width_box[] = "text6";
inline constexpr char gables_box[] = "text7";
inline constexpr char gables_label[] = "Label2";
inline constexpr char paint_price_box[] = "Text12";
inline constexpr char labor_price_box[] = "Text8";
inline constexpr char gable_height_label[] = "Label9";
inline constexpr char gable_width_label[] = "Label18";
inline constexpr char interior[] = "Option2";
} // namespace paint_names

// "Paint": the paint and its labour for exterior walls with their gable ends, or interior walls with a ceiling.
class paint_calculator : public common::ui::Form<paint_calculator, house_calculator<paint_entry, paint_display>> {
public:
    static constexpr const char* form_name = "Paint";
    paint_calculator();

protected:
    void calculate() override { show(paint_calculate(typed(), paint_program_records())); }

private:
    paint_entry typed() const;
    bool interior() const { return chosen(paint_names::interior); }
    void choose_mode();
};

} // namespace estimator
