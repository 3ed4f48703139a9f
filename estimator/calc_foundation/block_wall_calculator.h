#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_foundation/block_wall_arithmetic.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace block_names {
inline constexpr char rebar_price_box[] = "text7";
inline constexpr char grout_yards_box[] = "Text12";
inline constexpr char grout_cost_box[] = "Text16";
inline constexpr char grout[] = "Option1";
} // namespace block_names

// "Block wall": blocks, grout and rebar of a wall of hollow concrete blocks, piece by piece.
class block_wall_calculator
    : public common::ui::Form<block_wall_calculator, house_calculator<block_entry, block_display>> {
public:
    static constexpr const char* form_name = window_keys::block_wall;
    block_wall_calculator();

protected:
    void calculate() override { show(block_calculate(grouted(), entry(), block_program_records())); }
    void add_to() override;
    void on_clear() override { block_clear(block_program_records()); }
    void exit_steps() override;

private:
    bool grouted() const { return chosen(block_names::grout); }
    void grout_chosen(bool grout);
};

} // namespace estimator
