#pragma once

#include "common/ui/calculator_frame.h"
#include "estimator/core/estimate_module.h"
#include "estimator/core/openers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <initializer_list>
#include <utility>
#include <vector>

namespace calc_test {

using common::ui::CalculatorFrame;

// The calculator of that name if it is loaded (windows carry their names).
inline CalculatorFrame* loaded(const QString& window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* frame = dynamic_cast<CalculatorFrame*>(w); frame && w->objectName() == window && !frame->unloaded())
            return frame;
    return nullptr;
}

// Opens it the way the main window does.
inline CalculatorFrame& open(const QString& window) {
    estimator::show_window(window);
    return *loaded(window);
}

// Replaces the box's text by typing, as a user who selects it first.
inline void type(CalculatorFrame& w, const char* box, const QString& text) {
    QLineEdit* b = w.box(box);
    b->selectAll();
    QTest::keyClicks(b, text);
    if (text.isEmpty()) b->clear();
}

// Types box by box: {"text1", "100"}, ...
inline void type_all(CalculatorFrame& w, const std::vector<std::pair<const char*, QString>>& boxes) {
    for (const auto& [box, text] : boxes)
        type(w, box, text);
}

inline void click(CalculatorFrame& w, const char* button) {
    QTest::mouseClick(w.button(button), Qt::LeftButton);
}

inline QString text(CalculatorFrame& w, const char* box) {
    return w.box(box)->text();
}

// The texts of those boxes, in that order.
inline QStringList texts(CalculatorFrame& w, std::initializer_list<const char*> boxes) {
    QStringList out;
    for (const char* b : boxes)
        out << text(w, b);
    return out;
}

// Clicks an option button or a check box as a user does.
inline void choose(CalculatorFrame& w, const char* option) {
    QTest::mouseClick(w.control(option), Qt::LeftButton, {}, QPoint(4, 4));
}

// The text of the label beside a box.
inline QString label(CalculatorFrame& w, const char* box) {
    return w.findChild<QLabel*>(QStringLiteral("label_") + QLatin1String(box))->text();
}

// The text of a label by its own name.
inline QString label_text(CalculatorFrame& w, const char* name) {
    return w.findChild<QLabel*>(name)->text();
}

inline void press_enter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
}

inline estimator::house_estimate& record() {
    return estimator::estimate_module::estimate();
}
inline estimator::house_unit_costs& table() {
    return estimator::estimate_module::costs();
}
inline float single(double v) {
    return static_cast<float>(v);
}

} // namespace calc_test
