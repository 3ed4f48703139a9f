#pragma once

#include <functional>
#include <utility>

namespace common {

// Taken as the windows show the records; true once they no longer hold what was taken.
using records_changed = std::function<bool()>;

// A watch over a program's estimate and unit costs, whole: every field counts, so that no field can drop out of
// what the windows follow.
template <class Estimate, class Costs> records_changed watch_records(const Estimate& estimate, const Costs& costs) {
    return [&estimate, &costs, seen = estimate, costs_seen = costs] {
        return !(costs == costs_seen) || !(estimate == seen);
    };
}

} // namespace common
