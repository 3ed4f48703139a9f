#pragma once

#include "common/ui/calculator_table.h"

namespace common::ui {

// The question's objectNames, as the windows that ask it reach them.
namespace ridge_question_names {
inline constexpr char frame[] = "Frame1";
inline constexpr char question[] = "Label_ridge";
inline constexpr char yes[] = "Option1";
inline constexpr char no[] = "Option2";
} // namespace ridge_question_names

// `Frame1`: which way the ridge runs, asked by a label over the two answers `Option1` "Yes" (chosen) and
// `Option2` "No"; `on_yes` runs on every click of "Yes".
struct ridge_question_rows {
    frame_group frame;
    frame_label question;
    choice_row yes;
    choice_row no;
};
ridge_question_rows ridge_question(const QString& question, twips_rect place, std::function<void()> on_yes = {});

} // namespace common::ui
