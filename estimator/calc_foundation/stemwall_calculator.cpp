/*
 * Builds the "Stem wall" foundation window from its trade, caption and size.
 */
#include "estimator/calc_foundation/stemwall_calculator.h"

namespace estimator {

stemwall_calculator::stemwall_calculator() {
    build_for(stemwall_trade(), QStringLiteral("Stem wall"), 6165, 4395, false);
}

} // namespace estimator
