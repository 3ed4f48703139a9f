#pragma once

#include "common/dialogs/pocket_calculator.h"
#include "common/ui/form.h"
#include "common/window_keys.h"

#include <QColor>
#include <array>

class QLabel;
class QPushButton;

namespace common::dialogs {

// The small four-function calculator of the Tools menu. Only its buttons act; it touches no estimate.
class pocket_calculator_dialog : public ui::Form<pocket_calculator_dialog> {
public:
    static constexpr const char* form_name = window_keys::pocket_calculator;
    // What differs between the programs.
    struct look {
        QString caption;
        QColor display_colour;
    };
    static void set_look(const look& program_look);
    // The operands, operator and new-number flag, kept for the whole run.
    static calculator_memory& memory();

    pocket_calculator_dialog();

    QLabel* Display;
    std::array<QPushButton*, 10> Digits; // each carries its digit as the property "index"
    QPushButton* DotBttn;
    QPushButton* ClearBttn;
    QPushButton* Plus;
    QPushButton* Minus;
    QPushButton* Times;
    QPushButton* Div;
    QPushButton* Equals;
    QPushButton* PlusMinus;
    QPushButton* Over;

private:
    void press(const QString& key);
};

} // namespace common::dialogs
