#include "common/ui/ridge_question.h"

namespace common::ui {

ridge_question_rows ridge_question(const QString& question, twips_rect place, std::function<void()> on_yes) {
    return {.frame = {"Frame1", place},
            .question = {"Label_ridge", question, {105, 60, place.width - 210, 255}, "Frame1"},
            .yes = {.name = "Option1",
                    .caption = QStringLiteral("Yes"),
                    .place = {240, 375, 900, 270},
                    .group = "Frame1",
                    .checked = true,
                    .clicked = std::move(on_yes)},
            .no = {"Option2", QStringLiteral("No"), {1320, 375, 900, 270}, "Frame1"}};
}

} // namespace common::ui
