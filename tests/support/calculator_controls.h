#pragma once

#include "common/ui/calculator_frame.h"
#include "tests/support/controls.h"
#include "tests/support/program_description.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <initializer_list>
#include <source_location>
#include <utility>
#include <vector>

// Driving a calculator window of either program as a user does, its controls found by name.
namespace calc_test {

using common::ui::CalculatorFrame;
using here = std::source_location;

// The computing buttons every calculator window has, by their control names.
inline constexpr const char* calculate_button = "Command1";
inline constexpr const char* add_to_button = "Command2";
inline constexpr const char* exit_button = "Command3";
inline constexpr const char* clear_button = "Command4";

// The calculator of that name if it is loaded (windows carry their names).
inline CalculatorFrame* loaded(const QString& window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* frame = dynamic_cast<CalculatorFrame*>(w); frame && w->objectName() == window && !frame->unloaded())
            return frame;
    return nullptr;
}

// Stands in for a calculator that did not open, so that the case fails rather than the program.
class missing_calculator : public CalculatorFrame {
    void calculate() override {}
    void release() override { deleteLater(); }
};

// Opens it the way the program's main window does; a window that does not open fails the case.
inline CalculatorFrame& open_calculator(const test_support::program_description& program, const QString& window,
                                        here where = here::current()) {
    program.show_window(window);
    if (CalculatorFrame* w = loaded(window)) return *w;
    test_support::fail_case(QStringLiteral("no calculator \"%1\" opened").arg(window), where);
    auto* stand_in = new missing_calculator;
    stand_in->setObjectName(QStringLiteral("missing ") + window);
    return *stand_in;
}

// The controls of a calculator by name; a name it does not hold fails the case and names what it holds.
inline QLineEdit* box(const CalculatorFrame& w, const char* name, here where = here::current()) {
    return test_support::find_control<QLineEdit>(w, QString::fromLatin1(name), where);
}
inline QPushButton* button(const CalculatorFrame& w, const char* name, here where = here::current()) {
    return test_support::find_control<QPushButton>(w, QString::fromLatin1(name), where);
}
inline QWidget* control(const CalculatorFrame& w, const char* name, here where = here::current()) {
    return test_support::find_control<QWidget>(w, QString::fromLatin1(name), where);
}
// For the buttons only some windows have ("&Add to").
inline bool has_button(const CalculatorFrame& w, const char* name) {
    return w.findChild<QPushButton*>(QString::fromLatin1(name)) != nullptr;
}

// Replaces the box's text by typing, as a user who selects it first.
inline void type(CalculatorFrame& w, const char* name, const QString& text, here where = here::current()) {
    QLineEdit* b = box(w, name, where);
    b->selectAll();
    QTest::keyClicks(b, text);
    if (text.isEmpty()) b->clear();
}

// Types box by box: {"text1", "100"}, ...
inline void type_all(CalculatorFrame& w, const std::vector<std::pair<const char*, QString>>& boxes,
                     here where = here::current()) {
    for (const auto& [name, text] : boxes)
        type(w, name, text, where);
}

inline void click(CalculatorFrame& w, const char* name, here where = here::current()) {
    QTest::mouseClick(button(w, name, where), Qt::LeftButton);
}

inline QString text(CalculatorFrame& w, const char* name, here where = here::current()) {
    return box(w, name, where)->text();
}

// The texts of those boxes, in that order.
inline QStringList texts(CalculatorFrame& w, std::initializer_list<const char*> boxes, here where = here::current()) {
    QStringList out;
    for (const char* b : boxes)
        out << text(w, b, where);
    return out;
}

// Clicks an option button or a check box as a user does.
inline void choose(CalculatorFrame& w, const char* option, here where = here::current()) {
    QTest::mouseClick(control(w, option, where), Qt::LeftButton, {}, QPoint(4, 4));
}

// A label by its own name.
inline QLabel* label_named(const CalculatorFrame& w, const QString& name, here where = here::current()) {
    return test_support::find_control<QLabel>(w, name, where);
}

// The text of the label beside a box.
inline QString label(CalculatorFrame& w, const char* name, here where = here::current()) {
    return label_named(w, QStringLiteral("label_") + QLatin1String(name), where)->text();
}

// The text of a label by its own name.
inline QString label_text(CalculatorFrame& w, const char* name, here where = here::current()) {
    return label_named(w, QString::fromLatin1(name), where)->text();
}

// Whether the option button or check box of that name is chosen.
inline bool option_chosen(const CalculatorFrame& w, const char* name, here where = here::current()) {
    return test_support::find_control<QAbstractButton>(w, QString::fromLatin1(name), where)->isChecked();
}

inline void press_enter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
}

} // namespace calc_test
