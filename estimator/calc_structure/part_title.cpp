/*
 * Makes a borderless text box, 375 twips high, that shows a 12-point red title on the window's own
 * background colour.
 */
#include "estimator/calc_structure/part_title.h"

#include "common/ui/geometry.h"

#include <QLineEdit>

namespace estimator {

QLineEdit* make_part_title(QWidget* window, const char* name, const QString& text, int left, int top, int width) {
    QLineEdit* title = common::ui::make_text_box(window, name, left, top, width, 375);
    title->setFrame(false);
    title->setText(text);
    QFont f = title->font();
    f.setPointSizeF(12);
    title->setFont(f);
    QPalette p = title->palette();
    p.setColor(QPalette::Text, QColor(255, 0, 0));
    // Setting Base to the window's colour lets the box's field blend into the window, so only the
    // text stands out.
    p.setColor(QPalette::Base, window->palette().color(QPalette::Window));
    title->setPalette(p);
    return title;
}

} // namespace estimator
