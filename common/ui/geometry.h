#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>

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

// Enter in a box moves the focus to the next control of its chain; the key itself goes on unchanged.
void enter_chain(std::initializer_list<std::pair<QWidget*, QWidget*>> links);
void enter_moves_focus(QWidget* from, QWidget* to);
// The target is chosen when the key comes (it may depend on the window's mode); nothing keeps the focus.
void enter_moves_focus(QWidget* from, std::function<QWidget*()> choose);

// Tab order as given; controls not listed keep their own.
void tab_order(std::initializer_list<QWidget*> widgets);
// Left out of the Tab order (still reachable by a click).
void no_tab_stop(QWidget* widget);
// Tab and Shift+Tab meet each option group of the window at its chosen option, where it has one that is shown and
// enabled, and otherwise at its options that are Tab stops by design; a group none of whose options is one by
// design is passed by.
void tab_to_chosen_options(QWidget* window);

} // namespace common::ui
