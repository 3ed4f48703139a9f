#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_cover/roof_sheet_arithmetic.h"

namespace trellan {

// "Roof sheet": the sheathing of the patio cover's roof in 4X8 sheets or in boards, in two sections priced apart.
class roof_sheet_calculator
    : public common::ui::Form<roof_sheet_calculator, deck_calculator<roofsheet_entry, roofsheet_display>> {
public:
    static constexpr const char* form_name = "roofsheet";
    roof_sheet_calculator();

protected:
    void form_load() override;
    void calculate() override;
    void on_clear() override { show(roofsheet_clear(program_records_with<roofsheet_sums>())); }

private:
    int section() const { return chosen("Option6") ? 2 : 1; }
    bool boards() const { return chosen("Option4"); }
    // What text6 (or, with `labor`, text7) stands for with the kind now chosen.
    common::ui::price_binding price_of_kind(bool labor) const;
    void choose_section();
    void choose_kind();
};

} // namespace trellan
