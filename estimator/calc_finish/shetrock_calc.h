#pragma once

#include "estimator/calc_common/calc_records.h"

#include <QString>
#include <optional>

namespace estimator {

// The sheetrock window's own state, kept from one opening to the next: the surface and mode it works in, whether
// a Calculate runs for "&Add to", and the running sum of every group. No other window touches it.
struct shetrock_sums {
    float shetrock_surface{};     // 1 walls, 2 ceiling
    float shetrock_mode{};        // 1 walls 1/2, 2 walls 5/8, 3 ceiling 1/2, 4 ceiling 5/8
    float shetrock_add_to_flag{}; // 1 while "&Add to" runs its Calculate
    float shetrock_walls_half_4x8_sheets_sum{};
    float shetrock_walls_half_4x10_sheets_sum{};
    float shetrock_walls_half_4x12_sheets_sum{};
    float shetrock_walls_five_eighths_4x8_sheets_sum{};
    float shetrock_walls_five_eighths_4x10_sheets_sum{};
    float shetrock_walls_five_eighths_4x12_sheets_sum{};
    float shetrock_ceiling_half_4x8_sheets_sum{};
    float shetrock_ceiling_half_4x10_sheets_sum{};
    float shetrock_ceiling_half_4x12_sheets_sum{};
    float shetrock_ceiling_five_eighths_4x8_sheets_sum{};
    float shetrock_ceiling_five_eighths_4x10_sheets_sum{};
    float shetrock_ceiling_five_eighths_4x12_sheets_sum{};
};
using shetrock_records = records_with_sums<shetrock_sums>;
inline shetrock_records shetrock_program_records() {
    return program_records_with<shetrock_sums>();
}

enum class shetrock_thickness { half, five_eighths };
enum class shetrock_size { s4x8, s4x10, s4x12 };

// The boxes and choices of the sheetrock calculator as the user left them.
struct shetrock_entry {
    QString length;      // text1, feet
    QString height;      // text2, feet: the wall's height, or the ceiling's width
    QString sheet_price; // text3, $ a sheet of the chosen thickness and size
    QString labor_rate;  // Text4, $ a square foot of the chosen thickness
    shetrock_thickness thickness = shetrock_thickness::half;
    shetrock_size size = shetrock_size::s4x8;
};

// New texts of the output boxes.
struct shetrock_display {
    std::optional<QString> sheets = {}; // Text5
    std::optional<QString> cost = {};   // text6
    std::optional<QString> labor = {};  // text7
    const char* focus = nullptr;
};

// The running sum of a surface, thickness and size.
float& shetrock_sheets_sum(shetrock_sums& sums, bool ceiling, shetrock_thickness t, shetrock_size s);
// The unit costs the price boxes show for a thickness and size.
double shetrock_sheet_price(const house_unit_costs& c, shetrock_thickness t, shetrock_size s);
double shetrock_labor_rate(const house_unit_costs& c, shetrock_thickness t);

// A fresh window works on walls in 1/2 inch board.
void shetrock_load(shetrock_records r);
// The walls "&Calculate" prices with the unit-cost table; the ceiling one stores the two price boxes into the
// chosen thickness and size first. The height is the window's own.
shetrock_display shetrock_calculate(const shetrock_entry& in, bool ceiling, shetrock_records r);
// "&Add to": the surface's Calculate, with the piece added to its group's running sum.
shetrock_display shetrock_add_to(const shetrock_entry& in, shetrock_records r);
void shetrock_clear(shetrock_records r);
// A thickness click chooses the mode of the surface in hand.
void shetrock_choose_thickness(shetrock_thickness t, shetrock_records r);
void shetrock_choose_surface(bool ceiling, shetrock_records r);

} // namespace estimator
