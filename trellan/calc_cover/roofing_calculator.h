#pragma once

#include "common/ui/ridge_question.h"
#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_cover/roofing_arithmetic.h"

namespace trellan {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace roofing_names {
inline constexpr char length_box[] = "text1";
inline constexpr char width_box[] = "text2";
inline constexpr char roofing_price_box[] = "Text5";
} // namespace roofing_names

// "Roofing": the roofing of the patio cover and its tar paper, one roof or two summed.
class roofing_calculator
    : public common::ui::Form<roofing_calculator, deck_calculator<roofing_entry, roofing_display>> {
public:
    static constexpr const char* form_name = window_keys::cover_roofing;
    roofing_calculator();

protected:
    void form_load() override;
    void calculate() override {
        show(roofing_calculate(entry(), chosen(common::ui::ridge_question_names::yes),
                               program_records_with<roofing_sums>()));
    }
    void add_to() override {
        show(roofing_add_to(entry(), chosen(common::ui::ridge_question_names::yes),
                            program_records_with<roofing_sums>()));
    }
    void on_clear() override { show(roofing_clear(program_records_with<roofing_sums>())); }
    void exit_steps() override { forget_roofing_sums(); }
};

} // namespace trellan
