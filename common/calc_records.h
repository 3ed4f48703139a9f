#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace common {

// What a calculator's arithmetic reads and writes: the program's estimate, its unit-cost table and the running
// sums of the calculator's own group, which no other window touches. The sums live as long as the program: no
// file carries them. They start afresh where the estimate does (a new or opened estimate, "Erase all totals")
// and where the item they add up is deleted.
template <class Estimate, class Costs, class Sums> struct records_with_sums {
    Estimate& estimate;
    Costs& costs;
    Sums& sums;
};

// Where a deletion finds running sums: the key of the window whose group they are (its form name) and, where the
// window adds up several items apart, the part that goes with the item (none: the whole group).
struct sums_key {
    const char* window = nullptr;
    const char* part = nullptr;
};

// A part of a group: the sums of one item, named as the catalogue names them.
template <class Sums> struct sums_part {
    const char* name;
    std::vector<float Sums::*> sums;
};

// Every group's sums back to zero, as at program start.
void zero_all_running_sums();
// The group registered under the key's window, or its part, back to zero. A group no step has reached yet is zero
// still and needs nothing.
void zero_running_sums(const sums_key& key);
// Counts every zeroing of sums through the two above: a window that shows sums shows them again once it moved.
unsigned running_sums_zeroings();

namespace sums_registry {
// A group as the registry knows it: how it is zeroed, whole and by part, and whether it holds any sum.
struct group {
    const char* window = nullptr;
    std::function<void()> zero;
    std::map<std::string, std::function<void()>, std::less<>> parts;
    bool holds_sums = true;
    unsigned zeroings = 0;
};
group& add(group g);
void reached(group& g);
} // namespace sums_registry

// The groups of running sums a window's steps reached, each with the zeroings it had when reached: one zeroed
// since is no longer what the window shows. Groups that hold no sum are left out.
class sums_seen {
public:
    // Runs the step, noting each group it reaches (also where it ends by an exception).
    void record(const std::function<void()>& step);
    // Whether a group noted was zeroed since; from then on it counts as seen at its zeroing.
    bool zeroed_since();
    // Nothing shown any more (Clear).
    void forget() { seen_.clear(); }
    // A group reached now, at its zeroings now.
    void note(const sums_registry::group& g) { seen_[&g] = g.zeroings; }

private:
    std::map<const sums_registry::group*, unsigned> seen_;
};

// The one set of sums of a group. A Sums type registers under its window's key (`window_key`) and, where it adds
// up several items apart, names each item's part (`parts()`), so that a deletion can zero them without naming the
// type; one without a key is zeroed only with all the others. A group that keeps a window's choices beside its sums
// zeroes only the sums (`zero()`).
template <class Sums> Sums& running_sums_of() {
    static Sums sums{};
    static sums_registry::group& group = []() -> sums_registry::group& {
        sums_registry::group g;
        g.zero = [] {
            if constexpr (requires { Sums::zero(sums); })
                Sums::zero(sums);
            else
                sums = Sums{};
        };
        g.holds_sums = !std::is_empty_v<Sums>;
        if constexpr (requires { Sums::window_key; }) g.window = Sums::window_key;
        if constexpr (requires { Sums::parts(); })
            for (const sums_part<Sums>& part : Sums::parts())
                g.parts[part.name] = [members = part.sums] {
                    for (float Sums::*member : members)
                        sums.*member = 0;
                };
        return sums_registry::add(std::move(g));
    }();
    sums_registry::reached(group);
    return sums;
}

// The program's one estimate and table, as its estimate module gives them, with the group's one set of sums.
template <class Sums, class Estimate, class Costs>
records_with_sums<Estimate, Costs, Sums> program_records_with(Estimate& estimate, Costs& costs) {
    return {estimate, costs, running_sums_of<Sums>()};
}

} // namespace common
