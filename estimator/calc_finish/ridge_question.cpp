/*
 * Draws the ridge question as Frame1 at the given place: a label across the frame with 105 on each
 * side, then "Yes", checked at start, and "No" below it.
 */
#include "estimator/calc_finish/ridge_question.h"

#include "common/ui/geometry.h"

#include <QFrame>
#include <QRadioButton>

namespace estimator {

void make_ridge_question(QWidget* parent, const QString& question, common::ui::twips_rect r) {
    using namespace common::ui;
    QFrame* frame = make_picture(parent, "Frame1", r.left, r.top, r.width, r.height);
    make_label(frame, "Label_ridge", question, 105, 60, r.width - 210, 255);
    make_option(frame, "Option1", QStringLiteral("Yes"), 240, 375, 900, 270)->setChecked(true);
    make_option(frame, "Option2", QStringLiteral("No"), 1320, 375, 900, 270);
}

} // namespace estimator
