/*
 * Applies one calculator button press to the run-wide memory and to the display text the caller
 * passes in. Digits and the point extend the display, operators move the display into the first
 * operand, and "=" reads the second operand, shows result_of and marks the next digit to begin a
 * new number. A RunTimeError from reading or checking a number turns the display into "ERROR" and
 * comes back as the message for the caller to show.
 */
#include "common/dialogs/pocket_calculator.h"

#include "common/numbers.h"
#include "common/run_time_error.h"

namespace common::dialogs {

namespace {

QString shown(double value) {
    return plain_number(value, Precision::dbl);
}

// After "=" or an error, the first digit or point replaces the shown text instead of extending it:
// with 5 shown after "=", pressing 3 shows "3", not "53".
void start_number_if_new(calculator_memory& m, QString& display) {
    if (!m.new_number) return;
    display.clear();
    m.new_number = false;
}

// With no operator pressed yet, or with a divisor of zero, the result is 0: 7 / 0 = shows 0.
double result_of(const calculator_memory& m) {
    const double a = m.first_operand, b = m.second_operand;
    if (m.operation == QLatin1String("+")) return check_double(a + b);
    if (m.operation == QLatin1String("-")) return check_double(a - b);
    if (m.operation == QLatin1String("*")) return check_double(a * b);
    if (m.operation == QLatin1String("/") && b != 0) return check_double(a / b);
    return 0;
}

} // namespace

std::optional<QString> press_calculator_key(calculator_memory& m, QString& display, const QString& key) {
    try {
        if (key.size() == 1 && key[0].isDigit()) {
            start_number_if_new(m, display);
            display += key;
        } else if (key == QLatin1String(".")) {
            start_number_if_new(m, display);
            if (!display.contains(QLatin1Char('.'))) display += key;
        } else if (key == QLatin1String("C")) {
            // Clears the display only; the stored operand and operator stay, so "=" still applies
            // the last operator.
            display.clear();
        } else if (key == QLatin1String("+") || key == QLatin1String("-") || key == QLatin1String("X") ||
                   key == QLatin1String("/")) {
            m.first_operand = leading_number(display);
            m.operation = key == QLatin1String("X") ? QStringLiteral("*") : key;
            display.clear();
        } else if (key == QLatin1String("=")) {
            m.second_operand = leading_number(display);
            display = shown(result_of(m));
            m.new_number = true;
        } else if (key == QLatin1String("+/-")) {
            // Leaves new_number as it is, so digits typed next extend the negated text: 5, +/-, 3
            // shows "-53".
            display = shown(-leading_number(display));
        } else if (key == QLatin1String("1/X")) {
            const double value = leading_number(display);
            // A display that reads zero is left as it is.
            if (value != 0) display = shown(check_double(1 / value));
        }
    } catch (const RunTimeError& error) {
        // Every button that reads the display fails the same way, so none of them can end the program.
        display = QStringLiteral("ERROR");
        m.new_number = true;
        return QStringLiteral("The operation resulted in the following error\r\n") + error.description();
    }
    return std::nullopt;
}

} // namespace common::dialogs
