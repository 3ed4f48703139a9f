/*
 * Builds the ridge question's four rows inside the frame at the given place. The question label is
 * inset 105 twips on each side, so a frame 2520 twips wide gets a label 2310 twips wide. The Yes
 * and No choices sit below it, with Yes checked and running on_yes.
 */
#include "common/ui/ridge_question.h"

namespace common::ui {

ridge_question_rows ridge_question(const QString& question, twips_rect place, std::function<void()> on_yes) {
    return {.frame = {ridge_question_names::frame, place},
            .question = {ridge_question_names::question,
                         question,
                         {105, 60, place.width - 210, 255},
                         ridge_question_names::frame},
            .yes = {.name = ridge_question_names::yes,
                    .caption = QStringLiteral("Yes"),
                    .place = {240, 375, 900, 270},
                    .group = ridge_question_names::frame,
                    .checked = true,
                    .clicked = std::move(on_yes)},
            .no = {ridge_question_names::no, QStringLiteral("No"), {1320, 375, 900, 270}, ridge_question_names::frame}};
}

} // namespace common::ui
