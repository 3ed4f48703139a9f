#pragma once

#include "estimator/calc_common/calc_records.h"

#include <QString>
#include <optional>

namespace estimator {

// The rebar window sums nothing.
struct rebar_sums {};
using rebar_records = records_with_sums<rebar_sums>;
inline rebar_records rebar_program_records() {
    return program_records_with<rebar_sums>();
}

// The boxes of the rebar calculator as typed.
struct rebar_entry {
    QString length;      // text1, feet
    QString height;      // text2, inches
    QString bars;        // text3, number of horizontal bars
    QString spacing;     // Text4, inches between vertical bars
    QString overlap;     // Text5, inches
    QString rebar_price; // text6, $ per foot
    QString labor_price; // text7, $ per foot
};

// New texts of the output boxes; nothing where a box keeps its text.
struct rebar_display {
    std::optional<QString> horizontal; // Text8
    std::optional<QString> vertical;   // text9
    std::optional<QString> rebar_cost; // Text11
    std::optional<QString> labor_cost; // Text12
};

rebar_display rebar_calculate(const rebar_entry& in, rebar_records r);
void rebar_clear(rebar_records r);

} // namespace estimator
