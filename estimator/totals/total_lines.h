#pragma once

#include "estimator/core/house_estimate.h"
#include "estimator/core/house_unit_costs.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace estimator {

// What the totals window lists: every line of its item list, and the short name of each named item.
// The panels of fixed size the electrical calculator offers, as the totals and the clipboard text list them.
struct fixed_panel {
    const char* amps;
    float house_estimate::*cost;
    float house_estimate::*chosen;
    const char* short_name;
};
inline constexpr fixed_panel fixed_panels[] = {
    {"100", &house_estimate::elect_panel_100_cost, &house_estimate::elect_panel_100_chosen, "Panel 100"},
    {"125", &house_estimate::elect_panel_125_cost, &house_estimate::elect_panel_125_chosen, "Panel 125"},
    {"150", &house_estimate::elect_panel_150_cost, &house_estimate::elect_panel_150_chosen, "Panel 150"},
    {"200", &house_estimate::elect_panel_200_cost, &house_estimate::elect_panel_200_chosen, "Panel 200"},
    {"400", &house_estimate::elect_panel_400_cost, &house_estimate::elect_panel_400_chosen, "Panel 400"},
};

// The sheetrock items, as the totals and the clipboard text list them; a label is its item's short name too.
struct sheetrock_item {
    const char* label;
    const char* size;              // after the number of sheets
    const char* clipboard_padding; // the blanks the clipboard text adds after the size
    float house_estimate::*sheets;
    float house_estimate::*labour;
    double house_estimate::*cost;
};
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

struct totals_listing {
    QStringList lines;
    QStringList short_names;
};

// The last entry of the short-name list; double-clicking it erases the whole estimate.
inline const QString erase_all_totals_entry = QStringLiteral("Erase all totals");

// Appends the item lines of every priced item, in list order. A service-panel sum beyond single precision raises
// the overflow error; the lines of the items before it are then already in `out`.
void add_item_lines(const house_estimate& e, const house_unit_costs& c, totals_listing& out);

// The blank line and the three subtotal lines under the items.
QStringList closing_lines(const house_estimate& e);

// The grand total over the floor area, stored as single; nothing when the floor area is 0. Raises the overflow
// error for a floor area close to 0.
std::optional<float> cost_per_square_foot(const house_estimate& e);

// The text of the cost-per-square-foot box.
QString cost_per_square_foot_text(float figure);

} // namespace estimator
