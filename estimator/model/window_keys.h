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
} // namespace estimator::window_keys
