/*
 * Keeps one process-wide set of model hooks, created on first use.
 */
#include "estimator/core/model_hooks.h"

namespace estimator {

model_hooks& hooks() {
    static model_hooks h;
    return h;
}

} // namespace estimator
