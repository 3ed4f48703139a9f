#pragma once

#include "common/undo_on_failure.h"

namespace estimator {

// The two sides of a rectangular building under a gable roof: along the ridge and across it.
struct roof_sides {
    double along;
    double across;
};
roof_sides ridge_sides(double length, double width, bool ridge_along_length);

// One rafter from the ridge down to the wall, plus the overhang, in inches; the pitch is the rise in inches for
// each foot of run.
double rafter_inches(double across, double pitch, double overhang_inches);

using common::undo_on_failure;

} // namespace estimator
