#pragma once

#include "estimator/core/estimate_module.h"

#include <functional>

namespace estimator {

// What a calculator's arithmetic reads and writes: the estimate, the unit-cost table and the running sums of
// its own group, which no other window touches. The sums live as long as the program: no file carries them and
// New Project leaves them alone.
template <class Sums> struct records_with_sums {
    house_estimate& estimate;
    house_unit_costs& costs;
    Sums& sums;
};

// Every group's sums back to zero, as at program start (a test's fresh program).
void zero_all_running_sums();
void remember_running_sums(std::function<void()> zero);

// The program's one estimate and table, with the group's one set of sums.
template <class Sums> records_with_sums<Sums> program_records_with() {
    static Sums sums{};
    [[maybe_unused]] static const bool remembered = (remember_running_sums([] { sums = Sums{}; }), true);
    return {estimate_module::estimate(), estimate_module::costs(), sums};
}

} // namespace estimator
