/*
 * Builds the footing window from the shared foundation design, with Enter on Calculate moving on
 * to Exit.
 */
#include "estimator/calc_structure/footing.h"

namespace estimator {

footing::footing() {
    build_for(footing_trade(), QStringLiteral("Footings"), 6675, 4485, true);
}

} // namespace estimator
