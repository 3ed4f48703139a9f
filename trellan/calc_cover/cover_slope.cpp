#include "trellan/calc_cover/cover_slope.h"

#include "common/numbers.h"

#include <cmath>

namespace trellan {

cover_slope cover_slope_step(const cover_roof& roof) {
    using common::store_single;
    // The rise comes from the feet, before the conversion: inches of rise for each foot of the half run.
    const double across_feet = roof.parallel ? roof.width_feet : roof.length_feet;
    const double rise = roof.pitch * (across_feet / 2);
    const float length = store_single(double(roof.length_feet) * 12);
    const float width = store_single(double(roof.width_feet) * 12);
    const float run = store_single(double(roof.parallel ? width : length) / 2);
    cover_slope s;
    s.span_inches = roof.parallel ? length : width;
    // The sum passes through its text, so it keeps 15 significant digits.
    s.squares_text = common::plain_number(common::check_double(rise * rise + double(run) * run));
    const double slope = std::sqrt(common::leading_number(s.squares_text));
    s.rafter_feet = common::check_double((slope + roof.overhang) / 12);
    return s;
}

} // namespace trellan
