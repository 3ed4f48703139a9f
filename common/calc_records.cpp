#include "common/calc_records.h"

#include <QtGlobal>
#include <deque>
#include <utility>

namespace common {

namespace {
// A deque: a group keeps its place as others are added.
std::deque<sums_registry::group>& groups() {
    static std::deque<sums_registry::group> list;
    return list;
}

unsigned& zeroings_so_far() {
    static unsigned count = 0;
    return count;
}

// The window whose steps run now, noting the groups they reach; none outside a step.
sums_seen*& recording() {
    static sums_seen* seen = nullptr;
    return seen;
}

void zeroed(sums_registry::group& g) {
    ++g.zeroings;
}
} // namespace

namespace sums_registry {
group& add(group g) {
    return groups().emplace_back(std::move(g));
}

void reached(group& g) {
    if (recording() && g.holds_sums) recording()->note(g);
}
} // namespace sums_registry

void zero_all_running_sums() {
    for (sums_registry::group& g : groups()) {
        g.zero();
        zeroed(g);
    }
    ++zeroings_so_far();
}

void zero_running_sums(const sums_key& key) {
    for (sums_registry::group& g : groups()) {
        if (!g.window || qstrcmp(g.window, key.window) != 0) continue;
        if (!key.part) {
            g.zero();
        } else {
            const auto part = g.parts.find(key.part);
            // A part the catalogue names and the group lacks is the program's fault, never something to go on from.
            if (part == g.parts.end()) qFatal("The running sums of %s have no part %s", key.window, key.part);
            part->second();
        }
        zeroed(g);
        ++zeroings_so_far();
    }
}

unsigned running_sums_zeroings() {
    return zeroings_so_far();
}

void sums_seen::record(const std::function<void()>& step) {
    struct restore {
        sums_seen* outer;
        ~restore() { recording() = outer; }
    } after{recording()};
    recording() = this;
    step();
}

bool sums_seen::zeroed_since() {
    bool zeroed = false;
    for (auto& [group, zeroings] : seen_)
        if (group->zeroings != zeroings) {
            zeroings = group->zeroings;
            zeroed = true;
        }
    return zeroed;
}

} // namespace common
