#pragma once

#include "common/refusal.h"
#include "common/step_messages.h"
#include "estimator/calc_common/calc_records.h"
#include "estimator/model/unit_cost.h"

#include <QString>
#include <optional>

namespace estimator {

// The joist windows sum nothing.
struct joist_sums {};
using joist_records = records_with_sums<joist_sums>;
inline joist_records joist_program_records() {
    return program_records_with<joist_sums>();
}

// The boxes of a floor or ceiling joist calculator as typed.
struct joist_entry {
    QString length;           // text1, feet
    QString width;            // text2, feet
    QString spacing;          // text3, inches
    QString wood_price;       // Text4, $ a foot of joist
    QString labor_price;      // Text5, $ a foot of joist
    QString insulation_price; // the insulation rate box, $ a square foot
    // The custom insulation's name, where the user has edited it (the ceiling's name box).
    std::optional<QString> custom_name;
};

// New texts of the output boxes; nothing where a box keeps its text.
struct joist_display {
    std::optional<QString> joists;          // text6
    std::optional<QString> total_feet;      // text7
    std::optional<QString> wood_cost;       // Text8
    std::optional<QString> labor_cost;      // text9
    std::optional<QString> insulation_sqft; // Text12 (floor), Text13 (ceiling)
    std::optional<QString> insulation_cost; // Text13 (floor), text14 (ceiling)
    std::optional<common::refusal> refused;
};

// What the window's options say.
struct joist_choices {
    int part = 0;         // 0: area one, 1: area two
    bool parallel = true; // joists run along the length, spaced across the width
    // 0: the first insulation (R11 under floors, R19 in ceilings), 1: the second (R19, the custom one); none: none.
    std::optional<int> insulation = 0;
    // The unit cost the insulation rate box stands for now.
    unit_cost insulation_price;
};

// One area's figures.
struct joist_area {
    float house_estimate::*joists;
    float house_estimate::*total_feet;
    float house_estimate::*wood_cost;
    float house_estimate::*labor_cost;
    float house_estimate::*insulation_sqft;
    float house_estimate::*insulation_costs[2];
    void (*price_wood)(house_estimate&, const house_unit_costs&);
};

// Where the floor and the ceiling keep their figures, and where the two differ.
struct joist_trade {
    int16_t house_estimate::*included;
    joist_area areas[2];
    unit_cost wood_price;
    unit_cost labor_price;
    float house_unit_costs::*insulation_rates[2];
    // A floor has one joist more than its spacings; a ceiling has as many as its spacings.
    double joists_beyond_spacings;
    QString midspan_question;
    QString midspan_title;
    // The insulation cost patterns of area one and area two (only the second insulation's differ).
    const char* insulation_cost_patterns[2][2];
    const char* joist_patterns[2];
};

const joist_trade& flojoist_trade();
const joist_trade& ceiling_trade();

// "&Calculate" for the chosen area: the prices typed are stored first, then the spacing is checked and, where the
// area is longer or wider than one joist spans, the user asked whether to double the joists.
joist_display joist_calculate(const joist_trade& t, const joist_choices& k, const joist_entry& in, joist_records r,
                              common::step_messages& user);

} // namespace estimator
