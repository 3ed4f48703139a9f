#pragma once

#include "trellan/calc_common/calc_records.h"
#include "trellan/model/window_keys.h"

namespace trellan {

// The roofing window's running result: how many roofs it holds and their squares. The rafter window's Clear and
// Exit let it start again too.
struct roofing_sums {
    static constexpr const char* window_key = window_keys::cover_roofing;
    float roof_count{};
    float squares{};
};
using roofing_records = records_with_sums<roofing_sums>;

// Two more roofs may be summed.
inline void forget_roof_count() {
    program_records_with<roofing_sums>().sums.roof_count = 0;
}

// Exit leaves no roofs to sum.
inline void forget_roofing_sums() {
    program_records_with<roofing_sums>().sums = {};
}

} // namespace trellan
