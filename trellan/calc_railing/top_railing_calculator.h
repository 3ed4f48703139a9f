#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_railing/top_railing_arithmetic.h"

namespace trellan {

// "Top railing": the horizontal rails of a deck railing, a top rail, middle rails and a bottom rail, each row of
// its own size, priced by the railing prices.
class top_railing_calculator
    : public common::ui::Form<top_railing_calculator, deck_calculator<top_railing_entry, top_railing_display>> {
public:
    static constexpr const char* form_name = "railing_form";
    top_railing_calculator();

protected:
    void form_load() override;
    void calculate() override;
    void on_clear() override { top_railing_clear(program_records_with<top_railing_sums>()); }

private:
    top_railing_choices choices() const;
    // A size clicked shows its framing price in the wood box, which nothing reads.
    void show_framing_price(float deck_unit_costs::*price);
};

} // namespace trellan
