#pragma once

#include "trellan/model/deck_estimate.h"

#include <limits>

namespace trellan {

// The count of cover windows opened decides whether the totals show the cover heading. It stays inside its 16
// bits: a thousandth opening must not wrap it negative and hide the heading, nor a deletion push it below 0.
inline void count_cover_window_opened(deck_estimate& e) {
    if (e.awning_roof_forms_opened < std::numeric_limits<std::int16_t>::max()) ++e.awning_roof_forms_opened;
}

inline void count_cover_item_deleted(deck_estimate& e) {
    if (e.awning_roof_forms_opened > 0) --e.awning_roof_forms_opened;
}

} // namespace trellan
