#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace estimator {

// The red title of a window that prices two areas or sizes in turn: a borderless box that names the one chosen.
QLineEdit* make_part_title(QWidget* window, const char* name, const QString& text, int left, int top, int width);

} // namespace estimator
