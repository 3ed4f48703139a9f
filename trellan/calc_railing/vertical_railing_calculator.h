#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_railing/vertical_railing_arithmetic.h"

namespace trellan {

// "Vertical railing": main posts at a spacing along the railing, and between them wood mid-pieces or lattice.
class vertical_railing_calculator
    : public common::ui::Form<vertical_railing_calculator, deck_calculator<ver_railing_entry, ver_railing_display>> {
public:
    static constexpr const char* form_name = "ver_railing";
    vertical_railing_calculator();

protected:
    void form_load() override;
    void calculate() override;

private:
    ver_railing_choices choices() const;
    void show_price(float price);
    // The middle section's mode: which boxes, labels and sizes it shows.
    void choose_lattice(bool lattice);
};

} // namespace trellan
