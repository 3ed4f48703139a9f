#pragma once

#include "common/window_keys.h"

// The names the house windows that others open by name are registered, found and named (objectName) by: the core
// cannot name the classes of the folders that build on it.
namespace estimator::window_keys {
using namespace common::window_keys;
inline constexpr const char* unit_costs = "cost";
inline constexpr const char* insulation_costs = "Insulat_cost";
inline constexpr const char* totals = "total1";
inline constexpr const char* materials_list = "Materails";
inline constexpr const char* labor_list = "labor_mat";
inline constexpr const char* print_dialog = "Form3";
inline constexpr const char* cost_worksheet = "print_cost";
inline constexpr const char* electrical_costs = "electcost";
inline constexpr const char* plumbing_costs = "plumcost";
inline constexpr const char* sheetrock_costs = "rockcost";
inline constexpr const char* about = "about";
inline constexpr const char* general_item_dialog = "form1";

// The calculators whose running sums a deletion in the totals window zeroes (the catalogue names them).
inline constexpr const char* footing = "footing";
inline constexpr const char* stemwall = "stemwall";
inline constexpr const char* slab = "slab";
inline constexpr const char* block_wall = "block";
inline constexpr const char* grout = "grout";
inline constexpr const char* trench = "trench";
inline constexpr const char* basement = "basement";
inline constexpr const char* floor_sheathing = "flosheet";
inline constexpr const char* siding = "siding";
inline constexpr const char* stucco = "Stucco";
inline constexpr const char* sheetrock = "shetrock";
inline constexpr const char* roof_sheathing = "roofsheet";
inline constexpr const char* roofing = "roofing";
} // namespace estimator::window_keys

// The parts of a calculator's running sums that go with one item each, where the calculator adds up several items
// apart.
namespace estimator::sums_parts {
inline constexpr const char* sheets = "sheets";
inline constexpr const char* boards = "boards";
inline constexpr const char* sheets_4x8 = "4x8 sheets";
inline constexpr const char* sheets_4x9 = "4x9 sheets";
// The sheetrock's sizes in the order of its items: walls, then ceiling, each 1/2 then 5/8 thick, 4x8, 4x10, 4x12.
inline constexpr const char* sheetrock_sizes[12] = {"walls 1/2 4x8",   "walls 1/2 4x10",   "walls 1/2 4x12",
                                                    "walls 5/8 4x8",   "walls 5/8 4x10",   "walls 5/8 4x12",
                                                    "ceiling 1/2 4x8", "ceiling 1/2 4x10", "ceiling 1/2 4x12",
                                                    "ceiling 5/8 4x8", "ceiling 5/8 4x10", "ceiling 5/8 4x12"};
} // namespace estimator::sums_parts
