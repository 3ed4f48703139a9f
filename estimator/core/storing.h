#pragma once

#include "common/numbers.h"
#include "common/patterns.h"

#include <QString>

namespace estimator {

// Shorthands for the house arithmetic: a result stored in a single-precision field, a value shown through a
// display pattern.
inline float as_single(double v) {
    return common::store_single(v);
}
inline QString format(double value, const char* pattern) {
    return common::format_pattern(value, QString::fromLatin1(pattern));
}

} // namespace estimator
