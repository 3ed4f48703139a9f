#pragma once

#include "common/ui/calculator_table.h"

namespace estimator {

// `Frame1`: which way the ridge runs, asked by a label over the two answers `Option1` "Yes" (chosen) and
// `Option2` "No"; `on_yes` runs on every click of "Yes".
struct ridge_question_rows {
    common::ui::frame_group frame;
    common::ui::frame_label question;
    common::ui::choice_row yes;
    common::ui::choice_row no;
};
ridge_question_rows ridge_question(const QString& question, common::ui::twips_rect place,
                                   std::function<void()> on_yes = {});

} // namespace estimator
