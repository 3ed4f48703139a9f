#pragma once

#include "trellan/model/deck_estimate.h"

#include <QString>

namespace trellan {

// The cover's roof as its three calculators read it: length and width in feet as the deck record holds them,
// the overhang in inches, the pitch in inches of rise per foot of run, and which way the ridge runs.
struct cover_roof {
    float length_feet = 0;
    float width_feet = 0;
    double overhang = 0;
    double pitch = 0;
    bool parallel = true; // the ridge runs along the length
};

// What the slope step gives: one rafter from the ridge to the eave, the roof's length along the ridge, and the
// text of rise² + run² that the square root was taken of.
struct cover_slope {
    double rafter_feet = 0; // sloped length plus the overhang
    double span_inches = 0;
    QString squares_text;
};

// The rafter from half the width (or, across the length, half the length). It works on copies of the
// dimensions held as the record would hold them, so each conversion to inches rounds to single precision;
// a value that does not fit raises "Overflow".
cover_slope cover_slope_step(const cover_roof& roof);

// Where the record keeps the last slope's squares text: the scratch text the save commands also type their path
// into.
inline QString& kept_squares_text(deck_estimate& e) {
    return e.shared_string_scratch;
}

} // namespace trellan
