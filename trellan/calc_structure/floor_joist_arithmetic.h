#pragma once

#include "common/refusal.h"
#include "common/step_messages.h"
#include "trellan/calc_common/calc_records.h"

#include <QString>
#include <optional>

namespace trellan {

// The objectNames of the boxes the steps send the focus to, as the window's table declares them.
namespace flojoist_names {
inline constexpr char spacing_box[] = "text3";
} // namespace flojoist_names

// The joists window keeps no running sum.
struct joist_sums {};
using joist_records = records_with_sums<joist_sums>;

// The boxes of the joists window as typed.
struct flojoist_entry {
    QString length;      // text1, feet
    QString width;       // text2, feet
    QString spacing;     // text3, inches
    QString midspan;     // Text11, midspan joists of the first set
    QString wood_price;  // text4: the chosen size's price; the second set keeps the number typed there
    QString labor_price; // text5, shown only
};

// New texts of the output boxes; nothing where a box keeps its text.
struct flojoist_display {
    std::optional<QString> joists;     // Text6
    std::optional<QString> total_feet; // text7
    std::optional<QString> wood_cost;  // text8
    std::optional<QString> labor_cost; // Text9
    std::optional<common::refusal> refused;
};

// What the window's options say.
struct flojoist_choices {
    int set = 0;          // 0: "Floor joist one", 1: "Floor joist two"
    bool parallel = true; // the joists run along the length, spaced across the width
    bool midspan_along_length = true;
    int size = 1; // an entry of the lumber price list, 2x4 to 4x6
};

// "&Calculate" for the chosen set: the include flag and the deck's dimensions are stored first, then the spacing is
// checked and, where the deck is longer or wider than one joist spans, the user asked whether to double the joists.
// A run-time error part-way leaves the set's figures as they were.
flojoist_display flojoist_calculate(const flojoist_choices& k, const flojoist_entry& in, joist_records r,
                                    common::step_messages& user);

} // namespace trellan
