#pragma once

#include <QStringList>

class QWidget;

namespace common::ui {

// A window reaches each of its controls by the one objectName the window declares for it. Two controls under one
// name, or a lookup of a name the window does not have, is a fault of the program, not of the user: a lookup would
// quietly take the first control, or none, and a key or a box would go dead. Both stop the program at once with the
// window and the name, so that the first test that opens the window fails on it.

// The names that two or more of the window's own controls share (its widgets and menu items; Qt's own parts,
// named "qt_..." or unnamed, are not controls of ours), each once. The controls of a control array share their name
// and differ by their "index" property; two of one index are repeated all the same.
QStringList repeated_names(const QWidget* window);
// Stops the program where the window has two controls of one name.
void refuse_repeated_names(const QWidget* window);
// Stops the program: the window was asked for a control it does not have.
[[noreturn]] void refuse_unknown_name(const QWidget* window, const char* name);

} // namespace common::ui
