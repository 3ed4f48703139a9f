#pragma once

#include "common/window_keys.h"

// The names the deck windows that others open by name are registered, found and named (objectName) by: the core
// cannot name the classes of the folders that build on it.
namespace trellan::window_keys {
using namespace common::window_keys;
inline constexpr const char* unit_costs = "costform";
inline constexpr const char* unit_costs_page_two = "cost2";
inline constexpr const char* totals = "total1_deck";
inline constexpr const char* materials_list = "Materails_deck";
inline constexpr const char* labor_list = "labor_mat";
inline constexpr const char* print_dialog = "printbox";
inline constexpr const char* cost_worksheet = "print_cost";
inline constexpr const char* about = "about_show";
inline constexpr const char* general_item_dialog = "form1";

// The calculators whose running sums a deletion in the totals window zeroes (the catalogue names them).
inline constexpr const char* decking = "form_decking";
inline constexpr const char* slab = "form_slab";
inline constexpr const char* cover_roofing = "roofing";
} // namespace trellan::window_keys
