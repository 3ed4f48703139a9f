#pragma once

#include <functional>
#include <utility>

namespace common {

// Taken as a window shows the records; true once they no longer hold what it showed.
using records_changed = std::function<bool()>;

// A watch over a program's estimate and unit costs. `beside` blanks the values the estimate keeps beside the record
// (paths, scratch tables, the row cursor), which change without changing anything a window shows.
template <class Estimate, class Costs>
records_changed watch_records(const Estimate& estimate, const Costs& costs, void (*beside)(Estimate&)) {
    Estimate seen = estimate;
    beside(seen);
    return [&estimate, &costs, beside, seen = std::move(seen), costs_seen = costs] {
        if (!(costs == costs_seen)) return true;
        Estimate now = estimate;
        beside(now);
        return !(now == seen);
    };
}

} // namespace common
