/*
 * Builds the stem-wall window from the shared foundation design; here Enter on Calculate does not
 * move on to Exit.
 */
#include "estimator/calc_structure/stemwall.h"

namespace estimator {

stemwall::stemwall() {
    build_for(stemwall_trade(), QStringLiteral("Stem wall"), 6165, 4395, false);
}

} // namespace estimator
