/*
 * Builds a part title's frame_text from its name, text and place, with a fixed height and a red
 * title.
 */
#include "estimator/calc_framing/part_title.h"

namespace estimator {

common::ui::frame_text part_title(const char* name, const QString& text, int left, int top, int width) {
    return {.name = name, .place = {left, top, width, 375}, .text = text, .title_color = QColor(255, 0, 0)};
}

} // namespace estimator
