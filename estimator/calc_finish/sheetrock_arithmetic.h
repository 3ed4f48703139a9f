#pragma once

#include "estimator/calc_common/calc_records.h"
#include "estimator/model/window_keys.h"

#include <QString>
#include <optional>

namespace estimator {

// The sheetrock window's own state, kept from one opening to the next: the surface and mode it works in, whether
// a Calculate runs for "&Add to", and the running sum of every group. No other window touches it.
struct sheetrock_sums {
    static constexpr const char* window_key = window_keys::sheetrock;
    float sheetrock_surface{};     // 1 walls, 2 ceiling
    float sheetrock_mode{};        // 1 walls 1/2, 2 walls 5/8, 3 ceiling 1/2, 4 ceiling 5/8
    float sheetrock_add_to_flag{}; // 1 while "&Add to" runs its Calculate
    float sheetrock_walls_half_4x8_sheets_sum{};
    float sheetrock_walls_half_4x10_sheets_sum{};
    float sheetrock_walls_half_4x12_sheets_sum{};
    float sheetrock_walls_five_eighths_4x8_sheets_sum{};
    float sheetrock_walls_five_eighths_4x10_sheets_sum{};
    float sheetrock_walls_five_eighths_4x12_sheets_sum{};
    float sheetrock_ceiling_half_4x8_sheets_sum{};
    float sheetrock_ceiling_half_4x10_sheets_sum{};
    float sheetrock_ceiling_half_4x12_sheets_sum{};
    float sheetrock_ceiling_five_eighths_4x8_sheets_sum{};
    float sheetrock_ceiling_five_eighths_4x10_sheets_sum{};
    float sheetrock_ceiling_five_eighths_4x12_sheets_sum{};
    // Each size and thickness of walls and ceiling is an item of the totals of its own, deleted alone; the surface
    // and mode stay as the window shows them.
    static std::vector<common::sums_part<sheetrock_sums>> parts();
    // A new or opened estimate zeroes the sums; the surface and mode the open window shows stay.
    static void zero(sheetrock_sums& sums) {
        const sheetrock_sums kept{.sheetrock_surface = sums.sheetrock_surface, .sheetrock_mode = sums.sheetrock_mode};
        sums = kept;
    }
};
using sheetrock_records = records_with_sums<sheetrock_sums>;
inline sheetrock_records sheetrock_program_records() {
    return program_records_with<sheetrock_sums>();
}

enum class sheetrock_thickness { half, five_eighths };
enum class sheetrock_size { s4x8, s4x10, s4x12 };

// The boxes and choices of the sheetrock calculator as the user left them.
struct sheetrock_entry {
    QString length;      // text1, feet
    QString height;      // text2, feet: the wall's height, or the ceiling's width
    QString sheet_price; // text3, $ a sheet of the chosen thickness and size
    QString labor_rate;  // Text4, $ a square foot of the chosen thickness
    sheetrock_thickness thickness = sheetrock_thickness::half;
    sheetrock_size size = sheetrock_size::s4x8;
};

// New texts of the output boxes.
struct sheetrock_display {
    std::optional<QString> sheets = {}; // Text5
    std::optional<QString> cost = {};   // text6
    std::optional<QString> labor = {};  // text7
    const char* focus = nullptr;
};

// The running sum of a surface, thickness and size.
float& sheetrock_sheets_sum(sheetrock_sums& sums, bool ceiling, sheetrock_thickness t, sheetrock_size s);
// The unit costs the price boxes stand for at a thickness and size.
double house_unit_costs::*sheetrock_sheet_price(sheetrock_thickness t, sheetrock_size s);
double house_unit_costs::*sheetrock_labor_rate(sheetrock_thickness t);

// A fresh window works on walls in 1/2 inch board.
void sheetrock_load(sheetrock_records r);
// The walls "&Calculate" prices with the unit-cost table; the ceiling one stores the two price boxes into the
// chosen thickness and size first. The height is the window's own.
sheetrock_display sheetrock_calculate(const sheetrock_entry& in, bool ceiling, sheetrock_records r);
// "&Add to": the surface's Calculate, with the piece added to its group's running sum.
sheetrock_display sheetrock_add_to(const sheetrock_entry& in, sheetrock_records r);
void sheetrock_clear(sheetrock_records r);
// A thickness click chooses the mode of the surface in hand.
void sheetrock_choose_thickness(sheetrock_thickness t, sheetrock_records r);
void sheetrock_choose_surface(bool ceiling, sheetrock_records r);
// Showing the ceiling's titles puts the trade in the estimate, before any figure is read.
void sheetrock_include(sheetrock_records r);

} // namespace estimator
