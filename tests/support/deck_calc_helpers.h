#pragma once

#include "tests/support/calculator_controls.h"
#include "tests/support/deck_program.h"
#include "trellan/core/estimate_module.h"

// What the deck calculator tests share: the record and the cost table the windows work on, and the framing
// prices their examples are worked out at.
namespace calc_test {

inline trellan::deck_estimate& record() {
    return trellan::estimate_module::estimate();
}
inline trellan::deck_unit_costs& table() {
    return trellan::estimate_module::costs();
}

// The framing lumber prices of the examples, $ a foot: each size its own, so that a wrong size shows in the cost.
inline void set_framing_prices() {
    table().costform_framing_2x4_wood_per_foot = 0.5f;
    table().costform_framing_2x6_wood_per_foot = 1.25f;
    table().costform_framing_2x8_wood_per_foot = 1.75f;
    table().costform_framing_2x10_wood_per_foot = 2.5f;
    table().costform_framing_2x12_wood_per_foot = 3.25f;
    table().costform_framing_4x4_wood_per_foot = 4.5f;
    table().costform_framing_4x6_wood_per_foot = 5.75f;
    table().costform_framing_labor_per_foot = 0.75f;
}

} // namespace calc_test
