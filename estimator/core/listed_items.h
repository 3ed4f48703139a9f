/*
 * Tables that pair display text with pointers to house_estimate members, so code that lists the
 * fixed panels and the sheetrock sizes can loop over one array instead of naming each field. Both
 * arrays are inline constexpr, so every translation unit that includes this header shares one
 * definition.
 */
#pragma once

#include "estimator/core/house_estimate.h"

namespace estimator {

// The panels of fixed size the electrical calculator offers, as the totals, the clipboard text and the printed
// estimate list them.
struct fixed_panel {
    // The amperage text for the panel, for example "100".
    const char* amps;
    // Applied with .* to an estimate, this reads that panel's price.
    float house_estimate::*cost;
    // The flag member that marks the panel as chosen; zero_trades clears every one of these.
    float house_estimate::*chosen;
    const char* short_name;
};
// Holds the five fixed sizes from 100 to 400. The user-defined panel (elect_panel_other_cost and
// its flag) has no entry, so any loop over this array leaves it out.
inline constexpr fixed_panel fixed_panels[] = {
    {"100", &house_estimate::elect_panel_100_cost, &house_estimate::elect_panel_100_chosen, "Panel 100"},
    {"125", &house_estimate::elect_panel_125_cost, &house_estimate::elect_panel_125_chosen, "Panel 125"},
    {"150", &house_estimate::elect_panel_150_cost, &house_estimate::elect_panel_150_chosen, "Panel 150"},
    {"200", &house_estimate::elect_panel_200_cost, &house_estimate::elect_panel_200_chosen, "Panel 200"},
    {"400", &house_estimate::elect_panel_400_cost, &house_estimate::elect_panel_400_chosen, "Panel 400"},
};

// The sheetrock items as the totals, the clipboard text and the printed estimate list them; a label is its item's
// short name in the totals too.
struct sheetrock_item {
    // The row label, for example "Sheetrock wall (A)".
    const char* label;
    const char* size;              // after the number of sheets
    const char* clipboard_padding; // the blanks the clipboard text adds after the size
    // These point at the estimate's sheet count, labour and cost members. Sheets and labour are
    // float while cost is double, so each needs a pointer of the matching type.
    float house_estimate::*sheets;
    float house_estimate::*labour;
    double house_estimate::*cost;
};
// Twelve entries: six walls, then six ceilings. Each group is lettered A to F as half-inch 4x8,
// 4x10 and 4x12, then five-eighths 4x8, 4x10 and 4x12. The clipboard padding differs from entry to
// entry, so it is kept with each item.
inline constexpr sheetrock_item sheetrock_items[] = {
    {"Sheetrock wall (A)", "  4x8 sheets 1/2 thick", "  ", &house_estimate::shetrock_walls_half_4x8_sheets,
     &house_estimate::shetrock_walls_half_4x8_labor, &house_estimate::shetrock_walls_half_4x8_cost},
    {"Sheetrock wall (B)", "  4x10 sheets 1/2 thick", " ", &house_estimate::shetrock_walls_half_4x10_sheets,
     &house_estimate::shetrock_walls_half_4x10_labor, &house_estimate::shetrock_walls_half_4x10_cost},
    {"Sheetrock wall (C)", "  4x12 sheets 1/2 thick", " ", &house_estimate::shetrock_walls_half_4x12_sheets,
     &house_estimate::shetrock_walls_half_4x12_labor, &house_estimate::shetrock_walls_half_4x12_cost},
    {"Sheetrock wall (D)", "  4x8 sheets 5/8 thick", "  ", &house_estimate::shetrock_walls_five_eighths_4x8_sheets,
     &house_estimate::shetrock_walls_five_eighths_4x8_labor, &house_estimate::shetrock_walls_five_eighths_4x8_cost},
    {"Sheetrock wall (E)", "  4x10 sheets 5/8 thick", " ", &house_estimate::shetrock_walls_five_eighths_4x10_sheets,
     &house_estimate::shetrock_walls_five_eighths_4x10_labor, &house_estimate::shetrock_walls_five_eighths_4x10_cost},
    {"Sheetrock wall (F)", "  4x12 sheets 5/8 thick", "", &house_estimate::shetrock_walls_five_eighths_4x12_sheets,
     &house_estimate::shetrock_walls_five_eighths_4x12_labor, &house_estimate::shetrock_walls_five_eighths_4x12_cost},
    {"Sheetrock ceil (A)", "  4x8 sheets 1/2 thick", "", &house_estimate::shetrock_ceiling_half_4x8_sheets,
     &house_estimate::shetrock_ceiling_half_4x8_labor, &house_estimate::shetrock_ceiling_half_4x8_cost},
    {"Sheetrock ceil (B)", "  4x10 sheets 1/2 thick", "", &house_estimate::shetrock_ceiling_half_4x10_sheets,
     &house_estimate::shetrock_ceiling_half_4x10_labor, &house_estimate::shetrock_ceiling_half_4x10_cost},
    {"Sheetrock ceil (C)", "  4x12 sheets 1/2 thick", "", &house_estimate::shetrock_ceiling_half_4x12_sheets,
     &house_estimate::shetrock_ceiling_half_4x12_labor, &house_estimate::shetrock_ceiling_half_4x12_cost},
    {"Sheetrock ceil (D)", "  4x8 sheets 5/8 thick", "", &house_estimate::shetrock_ceiling_five_eighths_4x8_sheets,
     &house_estimate::shetrock_ceiling_five_eighths_4x8_labor, &house_estimate::shetrock_ceiling_five_eighths_4x8_cost},
    {"Sheetrock ceil (E)", "  4x10 sheets 5/8 thick", "", &house_estimate::shetrock_ceiling_five_eighths_4x10_sheets,
     &house_estimate::shetrock_ceiling_five_eighths_4x10_labor,
     &house_estimate::shetrock_ceiling_five_eighths_4x10_cost},
    {"Sheetrock ceil (F)", "  4x12 sheets 5/8 thick", "", &house_estimate::shetrock_ceiling_five_eighths_4x12_sheets,
     &house_estimate::shetrock_ceiling_five_eighths_4x12_labor,
     &house_estimate::shetrock_ceiling_five_eighths_4x12_cost},
};

} // namespace estimator
