#include "common/calc_records.h"

#include <utility>
#include <vector>

namespace common {

namespace {
std::vector<std::function<void()>>& zeroings() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void remember_running_sums(std::function<void()> zero) {
    zeroings().push_back(std::move(zero));
}

void zero_all_running_sums() {
    for (const auto& zero : zeroings())
        zero();
}

} // namespace common
