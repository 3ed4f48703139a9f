#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QFrame;
class QListWidget;

namespace common::ui {

// A place on a window, in twips.
struct twips_rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// 15 twips make a pixel at 96 dpi.
inline int twips(int t) {
    return (t + 7) / 15;
}
void place(QWidget* widget, int left, int top, int width, int height);

// Every control carries its own name as objectName, so tests and code find it by name.
QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                         int height);
// A flat button on a face of its own colour (set_button_face). The style draws no bevel for a flat button, and with
// the bevel it leaves out the focus frame; this one draws a frame of its own where the style would draw a raised
// button's: while it has the focus in a window the keyboard leads.
QPushButton* make_flat_button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                              int height, const QColor& face);
QLineEdit* make_text_box(QWidget* parent, const char* name, int left, int top, int width, int height);
QLabel* make_label(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height);
QRadioButton* make_option(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                          int height);
QCheckBox* make_check(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                      int height);
QFrame* make_picture(QWidget* parent, const char* name, int left, int top, int width, int height, bool border = true);

// The form font of the windows ("MS Sans Serif" at 8.25 points; a narrow free face where the machine has none).
QFont form_font(bool bold, double points = 8.25);
// The light grey that many windows and lists are filled with.
inline const QColor light_grey(0xC0, 0xC0, 0xC0);

void set_colored_title(QLabel* label, const QColor& color, double points, bool bold = true);
// A button face of its own colour; the caption turns white where black would not read on it.
void set_button_face(QPushButton* button, const QColor& face);

} // namespace common::ui
