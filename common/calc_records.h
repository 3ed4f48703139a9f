#pragma once

#include <functional>

namespace common {

// What a calculator's arithmetic reads and writes: the program's estimate, its unit-cost table and the running
// sums of the calculator's own group, which no other window touches. The sums live as long as the program: no
// file carries them and a new project leaves them alone.
template <class Estimate, class Costs, class Sums> struct records_with_sums {
    Estimate& estimate;
    Costs& costs;
    Sums& sums;
};

// Every group's sums back to zero, as at program start (a test's fresh program).
void zero_all_running_sums();
void remember_running_sums(std::function<void()> zero);

// The one set of sums of a group, zeroed with the others by zero_all_running_sums().
template <class Sums> Sums& running_sums_of() {
    static Sums sums{};
    [[maybe_unused]] static const bool remembered = (remember_running_sums([] { sums = Sums{}; }), true);
    return sums;
}

// The program's one estimate and table, as its estimate module gives them, with the group's one set of sums.
template <class Sums, class Estimate, class Costs>
records_with_sums<Estimate, Costs, Sums> program_records_with(Estimate& estimate, Costs& costs) {
    return {estimate, costs, running_sums_of<Sums>()};
}

} // namespace common
