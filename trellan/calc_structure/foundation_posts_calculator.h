#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_structure/foundation_posts_arithmetic.h"

namespace trellan {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace posts_names {
inline constexpr char wood_price_box[] = "Text3";
inline constexpr char size_4x6[] = "Option2";
inline constexpr char size_6x6[] = "Option3";
} // namespace posts_names

// " Foundation posts": the wooden posts on the foundation, priced one size at a time, each size kept apart.
class foundation_posts_calculator
    : public common::ui::Form<foundation_posts_calculator, deck_calculator<posts_entry, posts_display>> {
public:
    static constexpr const char* form_name = "post_form";
    foundation_posts_calculator();

protected:
    void calculate() override;

private:
    post_size size() const;
};

} // namespace trellan
