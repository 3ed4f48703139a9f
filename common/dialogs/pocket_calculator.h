#pragma once

#include <QString>
#include <optional>

namespace common::dialogs {

// What the pocket calculator keeps between presses for the whole run, also while its window is closed.
// The display is not part of it: it is the window's own and starts empty with each opening.
struct calculator_memory {
    double first_operand = 0;
    double second_operand = 0;
    QString operation; // "+", "-", "*" or "/"; empty until an operator button is pressed
    bool new_number = false;
};

// One button press, the button named by its caption: "0" to "9", ".", "C", "+", "-", "X", "/", "=", "+/-", "1/X".
// Returns the message to show when the press failed; the display then reads "ERROR".
std::optional<QString> press_calculator_key(calculator_memory& memory, QString& display, const QString& key);

} // namespace common::dialogs
