/*
 * Declares the window that the footing and stem-wall calculators share: public pointers to its
 * boxes and buttons, which build fills, and button overrides that pass the typed boxes to the
 * foundation arithmetic for the stored trade.
 */
#pragma once

#include "estimator/calc_structure/foundation_calc.h"
#include "estimator/calc_structure/house_calculator.h"

class QPushButton;

namespace estimator {

// The one design of the footing and stem-wall windows.
class foundation_window : public house_calculator {
public:
    // Every pointer stays null until build runs.
    QLineEdit* text1 = nullptr;
    QLineEdit* text2 = nullptr;
    QLineEdit* text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* text6 = nullptr;
    QLineEdit* text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text12 = nullptr;
    QLineEdit* Text13 = nullptr;
    QLineEdit* text14 = nullptr;
    QLineEdit* Text15 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

protected:
    void build(const foundation_trade& trade, const QString& caption, int width, int height,
               bool enter_on_calculate_moves_to_exit);
    void calculate() override;
    void add_to() override;
    void on_clear() override;
    void exit_stores() override;

private:
    foundation_entry entry() const;
    void show_results(const foundation_display& d);
    // Set by build and not owned; it is null before build, so no handler may run first.
    const foundation_trade* trade_ = nullptr;
};

} // namespace estimator
