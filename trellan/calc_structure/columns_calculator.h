#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_structure/columns_arithmetic.h"

namespace trellan {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace columns_names {
inline constexpr char column_price_box[] = "Text13";
inline constexpr char beam_count_box[] = "Text3";
inline constexpr char beam_price_box[] = "Text7";
} // namespace columns_names

// "Columns": the posts of a patio cover and the main beams they carry, each priced in one size.
class columns_calculator
    : public common::ui::Form<columns_calculator, deck_calculator<columns_entry, columns_display>> {
public:
    static constexpr const char* form_name = "columns";
    columns_calculator();

protected:
    void form_load() override;
    void calculate() override;

private:
    // The lumber sizes whose framing prices the two wood boxes show: the load's, then the last size clicked.
    int column_shown_ = column_sizes[0];
    int beam_shown_ = beam_sizes[0];
    void show_size_price(const char* box, int& shown, int lumber);
};

} // namespace trellan
