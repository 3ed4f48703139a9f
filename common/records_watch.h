#pragma once

#include <functional>
#include <utility>

namespace common {

// Taken as the windows show the records; true once they no longer hold what was taken.
using records_changed = std::function<bool()>;

// A watch over a program's estimate and unit costs, whole: every field counts, so that no field can drop out of
// what the windows follow, but those `take_unshown(seen, estimate)` copies over from the live estimate before each
// comparison: the scratch no window shows (a save's path, a printout's count), so that saving or printing is no
// change.
template <class Estimate, class Costs, class TakeUnshown>
records_changed watch_records(const Estimate& estimate, const Costs& costs, TakeUnshown take_unshown) {
    return [&estimate, &costs, seen = estimate, costs_seen = costs, take_unshown]() mutable {
        take_unshown(seen, estimate);
        return !(costs == costs_seen) || !(estimate == seen);
    };
}

} // namespace common
