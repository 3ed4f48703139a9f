#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_cover/rafter_arithmetic.h"

namespace trellan {

// "Rafters": the rafters of the patio cover, in two sections priced apart by one lumber size.
class rafter_calculator : public common::ui::Form<rafter_calculator, deck_calculator<rafter_entry, rafter_display>> {
public:
    static constexpr const char* form_name = "rafter";
    rafter_calculator();

protected:
    void form_load() override;
    void calculate() override;
    void on_clear() override;
    bool exit_steps() override;

private:
    int section() const { return chosen("Option13") ? 2 : 1; }
    int size() const;
    void choose_section();
};

} // namespace trellan
