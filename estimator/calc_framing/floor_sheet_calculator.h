#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_framing/floor_sheet_arithmetic.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace flosheet_names {
inline constexpr char board_width_box[] = "text3";
inline constexpr char material_price_box[] = "Text4";
inline constexpr char labor_price_box[] = "Text5";
inline constexpr char quantity_box[] = "text6";
inline constexpr char wood_cost_box[] = "text7";
inline constexpr char labor_cost_box[] = "Text8";
inline constexpr char other_material[] = "Option2";
} // namespace flosheet_names

// "Floor sheet": the sheathing of a floor in 4X8 sheets or in boards, floor by floor.
class floor_sheet_calculator
    : public common::ui::Form<floor_sheet_calculator, house_calculator<flosheet_entry, flosheet_display>> {
public:
    static constexpr const char* form_name = window_keys::floor_sheathing;
    floor_sheet_calculator();

protected:
    void calculate() override { show(flosheet_calculate(mode(), entry(), flosheet_program_records())); }
    void add_to() override { show(flosheet_add_to(mode(), entry(), flosheet_program_records())); }
    void on_clear() override { flosheet_clear(flosheet_program_records()); }

private:
    flosheet_mode mode() const {
        return chosen(flosheet_names::other_material) ? flosheet_mode::boards : flosheet_mode::sheets;
    }
    // The mode's captions and prices; the last results meant the other mode, so they go.
    void switch_mode();
};

} // namespace estimator
