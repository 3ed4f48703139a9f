#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_finish/siding_arithmetic.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace siding_names {
inline constexpr char board_width_label[] = "Label3";
inline constexpr char material_price_box[] = "Text4";
inline constexpr char labor_price_box[] = "Text5";
inline constexpr char quantity_box[] = "text6";
inline constexpr char wood_cost_box[] = "text7";
inline constexpr char labor_cost_box[] = "Text8";
inline constexpr char material_price_label[] = "Label4";
inline constexpr char labor_price_label[] = "Label9";
inline constexpr char quantity_label[] = "Label14";
inline constexpr char sheets_4x9[] = "Option3";
inline constexpr char boards[] = "Option2";
} // namespace siding_names

// "Wall siding": the siding of a wall in 4X8 or 4X9 sheets or in boards, summed over walls kind by kind.
class siding_calculator : public common::ui::Form<siding_calculator, house_calculator<siding_entry, siding_display>> {
public:
    static constexpr const char* form_name = window_keys::siding;
    siding_calculator();

protected:
    void calculate() override { show(siding_calculate(typed(), siding_program_records())); }
    void add_to() override { show(siding_add_to(typed(), siding_program_records())); }
    void on_clear() override { siding_clear(siding_program_records()); }

private:
    siding_entry typed() const;
    siding_kind kind() const;
    void choose_kind();
};

} // namespace estimator
