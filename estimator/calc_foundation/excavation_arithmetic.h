#pragma once

#include "common/refusal.h"
#include "estimator/calc_common/calc_records.h"
#include "estimator/model/unit_cost.h"
#include "estimator/model/window_keys.h"

#include <QString>
#include <optional>

namespace estimator {

// The objectNames of the boxes the steps send the focus to, as the window's table declares them.
namespace excavation_names {
inline constexpr char bucket_box[] = "Text5";
} // namespace excavation_names

// The running sum of an excavation window's "&Add to"; the trench and the basement each keep their own, which no
// other window touches, and share the steps over them.
struct excavation_sums {
    float added_yards{};
};
struct trench_sums : excavation_sums {
    static constexpr const char* window_key = window_keys::trench;
};
struct basement_sums : excavation_sums {
    static constexpr const char* window_key = window_keys::basement;
};
using excavation_records = records_with_sums<excavation_sums>;

// The boxes of a trench or basement pit as typed; the trench has no slope.
struct excavation_entry {
    QString length;        // text1, feet
    QString width;         // text2: inches (trench), feet (basement)
    QString depth;         // text3: inches (trench), feet (basement)
    QString slope;         // Text4, percent taken off for the lie of the land (basement)
    QString bucket;        // Text5, cubic feet a bucket
    QString cycle;         // text6, seconds a bucket load
    QString machine_price; // text7, $ an hour
    QString labor_price;   // Text8, $ an hour
};

// New texts of the output boxes; nothing where a box keeps its text.
struct excavation_display {
    std::optional<QString> yards;        // text9
    std::optional<QString> hours;        // Text10
    std::optional<QString> machine_cost; // Text11
    std::optional<QString> labor_cost;   // Text12
    std::optional<common::refusal> refused;
};

struct excavation_dimensions {
    double length, width, depth, slope;
};

// Where the trench and the basement keep their figures, and how each measures its soil.
struct excavation_trade {
    int16_t house_estimate::*included;
    float house_estimate::*soil_yards;
    float house_estimate::*hours;
    float house_estimate::*machine_cost;
    float house_estimate::*labor_cost;
    excavation_records (*records)(); // the window's own sums
    unit_cost machine_price;
    unit_cost labor_price;
    void (*price)(house_estimate&, const house_unit_costs&);
    // Stores the soil of one run or pit into the yards field (a pit may leave it as it was).
    void (*dig)(float& yards, const excavation_dimensions& d);
    // The bucket refusals of "&Calculate" and "&Add to" (the basement words them differently).
    QString calculate_bucket_message;
    QString add_to_bucket_message;
};

const excavation_trade& trench_trade();
const excavation_trade& basement_trade();

// "&Calculate": this run alone, and the running sum starts again from it.
excavation_display excavation_calculate(const excavation_trade& t, const excavation_entry& in, excavation_records r);
// "&Add to": one more run added to the running sum; the stored figures come from the sum.
excavation_display excavation_add_to(const excavation_trade& t, const excavation_entry& in, excavation_records r);
// Clear starts the window's running sum again.
void excavation_clear(excavation_records r);

} // namespace estimator
