#pragma once

#include "trellan/model/deck_estimate.h"

namespace trellan {

// The lengths in feet that one window stores as it reads them and others offer as they load: the deck's length
// and width (the joists, the decking and the cover's windows), and the railing's length (the slab's length, and
// the railing windows).
template <class Feet> struct deck_dimensions {
    Feet& length_feet;
    Feet& width_feet;
    Feet& railing_feet;
};

inline deck_dimensions<float> shared_dimensions(deck_estimate& e) {
    return {e.shared_length_feet, e.shared_width_feet, e.shared_slab_railing_length_feet};
}
inline deck_dimensions<const float> shared_dimensions(const deck_estimate& e) {
    return {e.shared_length_feet, e.shared_width_feet, e.shared_slab_railing_length_feet};
}

} // namespace trellan
