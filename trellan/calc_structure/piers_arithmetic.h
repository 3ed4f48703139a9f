#pragma once

#include "common/refusal.h"
#include "trellan/calc_common/calc_records.h"
#include "trellan/model/pricing.h"
#include "trellan/model/unit_cost.h"

#include <QString>
#include <optional>

namespace trellan {

// The piers window keeps no running sum.
struct pier_sums {};
using pier_records = records_with_sums<pier_sums>;

// The boxes of the piers window as typed.
struct piers_entry {
    QString diameter;       // Text1, inches
    QString depth;          // Text2, inches
    QString count;          // Text3, piers
    QString concrete_price; // Text8, shown only
    QString labor_price;    // Text9, shown only
};

// New texts of the output boxes; nothing where a box keeps its text.
struct piers_display {
    std::optional<QString> sacks;      // Text10
    std::optional<QString> yards;      // Text11
    std::optional<QString> cost;       // Text12
    std::optional<QString> labor_cost; // Text13
};

// "&Calculate " for the chosen option: the pier count and the include flag are stored first; the option's
// concrete, cost and labour, and no cost or labour for the other two, are stored all together or not at all.
piers_display piers_calculate(pier_option option, const piers_entry& in, pier_records r);

// Choosing an option takes the other two options' cost and labour out of the estimate; quantities stay.
void piers_option_chosen(pier_option option, deck_estimate& e);

// Clear: every pier figure but the count and the include flag back to 0.
void piers_clear(deck_estimate& e);

// What the price boxes show for an option: its concrete price, and the labour beside it.
unit_cost pier_concrete_price(pier_option option);
unit_cost pier_labor_price(pier_option option);

} // namespace trellan
