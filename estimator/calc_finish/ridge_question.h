#pragma once

#include "common/ui/calculator_frame.h"

class QWidget;

namespace estimator {

// `Frame1`: which way the ridge runs, asked by a label over the two answers `Option1` "Yes" (chosen) and
// `Option2` "No".
void make_ridge_question(QWidget* parent, const QString& question, common::ui::twips_rect place);

} // namespace estimator
