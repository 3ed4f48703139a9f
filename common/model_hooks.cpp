/*
 * One function-local static holds the single set of hooks for the whole program.
 */
#include "common/model_hooks.h"

namespace common {

model_hooks& hooks() {
    static model_hooks h;
    return h;
}

} // namespace common
