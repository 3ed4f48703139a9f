#pragma once

#include "common/ui/form.h"

class QFrame;
class QPushButton;
class QRadioButton;

namespace estimator {

// Prints the house unit-cost table as a worksheet, blank or with the current costs.
class cost_print_dialog : public common::ui::Form<cost_print_dialog> {
public:
    static constexpr const char* form_name = "print_cost";
    cost_print_dialog();

    // "&Print": prints the chosen worksheet and closes the window.
    void Command1_Click();

    QFrame* Picture1;
    QRadioButton* Option3; // "Blank worksheet"
    QRadioButton* Option4; // "Worksheet with costs"
    QPushButton* Command1; // "&Print"
    QPushButton* Command2; // "&Exit"

protected:
    void form_load() override;
};

} // namespace estimator
