#pragma once

#include "estimator/calc_common/calc_records.h"
#include "estimator/model/unit_cost.h"

#include <QString>
#include <optional>
#include <utility>

namespace estimator {

// The paint window keeps no running sums: each Calculate replaces its mode's figures.
struct paint_sums {};
using paint_records = records_with_sums<paint_sums>;
inline paint_records paint_program_records() {
    return program_records_with<paint_sums>();
}

// The boxes and the mode of the paint calculator as the user left them.
struct paint_entry {
    QString length;          // text1, feet
    QString height;          // text2, feet
    QString coverage;        // text3, square feet a gallon
    QString windows_percent; // Text4
    QString gable_height;    // Text5, feet (interior: the ceiling's length)
    QString gable_width;     // text6, feet (interior: the ceiling's width)
    QString gables;          // text7, number of gable ends (exterior)
    QString paint_price;     // Text12, $ per gallon
    QString labor_price;     // Text8, $ per square foot
    bool interior = false;   // Option2 "Interior walls"; Option1 "Exterior walls" otherwise
};

// New texts of the output boxes: the exterior block, then the interior block.
struct paint_display {
    std::optional<QString> exterior_gallons = {};    // text9
    std::optional<QString> exterior_paint_cost = {}; // Text10
    std::optional<QString> exterior_labor_cost = {}; // Text11
    std::optional<QString> interior_gallons = {};    // Text17
    std::optional<QString> interior_paint_cost = {}; // Text13
    std::optional<QString> interior_labor_cost = {}; // text14
    const char* focus = nullptr;
};

// What the price boxes stand for in a mode: the paint a gallon, the labour a square foot.
std::pair<unit_cost, unit_cost> paint_price_fields(bool interior);

// "&Calculate": the mode's area, gallons (at least one) and costs, with the prices of the boxes, which it stores.
// The height stays the window's own.
paint_display paint_calculate(const paint_entry& in, paint_records r);

} // namespace estimator
