/*
 * Plain geometry shared by the rafter and roof-sheet arithmetic: which side runs along the ridge,
 * and one rafter's length in inches.
 */
#include "estimator/calc_roof/roof_geometry.h"

#include <cmath>

namespace estimator {

roof_sides ridge_sides(double length, double width, bool ridge_along_length) {
    if (ridge_along_length) return {length, width};
    return {width, length};
}

double rafter_inches(double across, double pitch, double overhang_inches) {
    const double rise = pitch * (across / 2);
    const double run = (12 * across) / 2;
    return std::sqrt(run * run + rise * rise) + overhang_inches;
}

} // namespace estimator
