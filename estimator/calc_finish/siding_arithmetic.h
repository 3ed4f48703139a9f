#pragma once

#include "common/refusal.h"
#include "estimator/calc_common/calc_records.h"
#include "estimator/model/unit_cost.h"
#include "estimator/model/window_keys.h"

#include <QString>
#include <optional>
#include <utility>

namespace estimator {

// The objectNames of the boxes the steps send the focus to, as the window's table declares them.
namespace siding_names {
inline constexpr char board_width_box[] = "text3";
} // namespace siding_names

// The siding window's running sums, one a kind; no other window touches them.
struct siding_sums {
    static constexpr const char* window_key = window_keys::siding;
    float siding_4x8_sheets_sum{};
    float siding_4x9_sheets_sum{};
    float siding_other_linear_feet_sum{};
    // Each kind is an item of the totals of its own, deleted alone.
    static std::vector<common::sums_part<siding_sums>> parts() {
        return {{sums_parts::sheets_4x8, {&siding_sums::siding_4x8_sheets_sum}},
                {sums_parts::sheets_4x9, {&siding_sums::siding_4x9_sheets_sum}},
                {sums_parts::boards, {&siding_sums::siding_other_linear_feet_sum}}};
    }
};
using siding_records = records_with_sums<siding_sums>;
inline siding_records siding_program_records() {
    return program_records_with<siding_sums>();
}

enum class siding_kind { sheets_4x8, sheets_4x9, boards };

// The boxes and the kind of the siding calculator as the user left them.
struct siding_entry {
    QString length;         // text1, feet
    QString height;         // text2, feet
    QString wood_width;     // text3, inches (boards)
    QString material_price; // Text4: $ per sheet, or per linear foot of board
    QString labor_price;    // Text5: $ per square foot of sheets, or per linear foot of board
    siding_kind kind = siding_kind::sheets_4x8;
};

// New texts of the output boxes, and where the focus goes afterwards (nowhere: it stays).
struct siding_display {
    std::optional<QString> quantity = {};      // text6: sheets or linear feet
    std::optional<QString> material_cost = {}; // text7
    std::optional<QString> labor_cost = {};    // Text8
    const char* focus = nullptr;
    std::optional<common::refusal> refused = {};
};

// What the price boxes stand for in a kind, and the captions of Label4, Label9 and Label14.
std::pair<unit_cost, unit_cost> siding_price_fields(siding_kind kind);
struct siding_captions {
    QString material, labor, quantity;
};
siding_captions siding_kind_captions(siding_kind kind);

// "&Calculate": this wall alone, in the chosen kind; every kind's sum starts again from its quantity.
siding_display siding_calculate(const siding_entry& in, siding_records r);
// "&Add to": one more wall added to the chosen kind's sum.
siding_display siding_add_to(const siding_entry& in, siding_records r);
void siding_clear(siding_records r);

} // namespace estimator
