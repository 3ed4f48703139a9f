/*
 * Builds the footings window from the shared foundation window, using the footing trade, its
 * caption and its size.
 */
#include "estimator/calc_foundation/footing_calculator.h"

namespace estimator {

footing_calculator::footing_calculator() {
    build_for(footing_trade(), QStringLiteral("Footings"), 6675, 4485, true);
}

} // namespace estimator
