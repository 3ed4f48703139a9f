#pragma once

#include "common/refusal.h"
#include "estimator/calc_common/calc_records.h"
#include "estimator/model/unit_cost.h"

#include <QString>
#include <optional>

namespace estimator {

// The objectNames of the boxes the steps send the focus to, as the window's table declares them.
namespace woodwall_names {
inline constexpr char spacing_box[] = "text3";
} // namespace woodwall_names

// The wood wall window sums nothing.
struct woodwall_sums {};
using woodwall_records = records_with_sums<woodwall_sums>;
inline woodwall_records woodwall_program_records() {
    return program_records_with<woodwall_sums>();
}

// The boxes of the wood wall calculator as typed.
struct woodwall_entry {
    QString length;           // text1, feet
    QString height;           // text2, feet
    QString spacing;          // text3, inches
    QString plates;           // Text4
    QString windows;          // Text5
    QString doors;            // text6
    QString wood_price;       // text7, $ a foot
    QString labor_price;      // Text8, $ a foot
    QString insulation_price; // Text15, $ a square foot
};

// New texts of the output boxes; nothing where a box keeps its text.
struct woodwall_display {
    std::optional<QString> studs;           // text9
    std::optional<QString> stud_length;     // Text10
    std::optional<QString> plate_length;    // Text11
    std::optional<QString> wood_length;     // Text12
    std::optional<QString> wood_cost;       // Text13
    std::optional<QString> labor_cost;      // text14
    std::optional<QString> insulation_sqft; // Text17
    std::optional<QString> insulation_cost; // Text18
    std::optional<common::refusal> refused;
};

enum class wall_size { two_by_four, two_by_six };

// The unit costs the three price boxes stand for with a lumber size.
unit_cost woodwall_wood_price(wall_size size);
unit_cost woodwall_labor_price(wall_size size);
unit_cost woodwall_insulation_price(wall_size size);

// "&Calculate" for the chosen size: the height and the prices are stored before the spacing is checked.
woodwall_display woodwall_calculate(wall_size size, bool insulated, const woodwall_entry& in, woodwall_records r);

} // namespace estimator
