#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_structure/columns_arithmetic.h"

namespace trellan {

// "Columns": the posts of a patio cover and the main beams they carry, each priced in one size.
class columns_calculator
    : public common::ui::Form<columns_calculator, deck_calculator<columns_entry, columns_display>> {
public:
    static constexpr const char* form_name = "columns";
    columns_calculator();

protected:
    void form_load() override;
    void calculate() override;
};

} // namespace trellan
