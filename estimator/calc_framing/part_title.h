#pragma once

#include "common/ui/calculator_frame.h"

namespace estimator {

// The red title of a window that prices two areas or sizes in turn: a borderless box that names the one chosen.
common::ui::frame_text part_title(const char* name, const QString& text, int left, int top, int width);

} // namespace estimator
