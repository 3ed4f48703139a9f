#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_structure/decking_arithmetic.h"

namespace trellan {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace decking_names {
inline constexpr char length_box[] = "text1";
inline constexpr char width_box[] = "text2";
} // namespace decking_names

// "Decking": the deck boards of one area, or of several added together.
class decking_calculator
    : public common::ui::Form<decking_calculator, deck_calculator<decking_entry, decking_display>> {
public:
    static constexpr const char* form_name = window_keys::decking;
    decking_calculator();

protected:
    void form_load() override;
    void calculate() override { show_again(decking_calculate(entry(), program_records_with<decking_sums>())); }
    void add_to() override { show_again(decking_add_to(entry(), program_records_with<decking_sums>())); }

private:
    // Shows the results and brings the window forward; a refusal leaves it where it is.
    void show_again(const decking_display& d);
};

} // namespace trellan
