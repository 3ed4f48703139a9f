#pragma once

// The names the dialogs both programs share are registered, found and named (objectName) by.
namespace common::window_keys {
inline constexpr const char* project_dialog = "project_name";
inline constexpr const char* pocket_calculator = "MathCalc";
inline constexpr const char* calendar = "Form2";
} // namespace common::window_keys
