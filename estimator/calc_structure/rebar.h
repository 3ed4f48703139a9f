/*
 * Declares the stand-alone rebar window: pointers to its boxes and buttons, which the constructor
 * sets, and overrides for Calculate, Clear and Exit's storing, with no Add to.
 */
#pragma once

#include "estimator/calc_structure/house_calculator.h"
#include "estimator/calc_structure/rebar_calc.h"

class QPushButton;

namespace estimator {

// "Rebar": the steel of a wall on its own, with its own material and labour prices.
class rebar : public common::ui::Form<rebar, house_calculator> {
public:
    static constexpr const char* form_name = "rebar";
    rebar();
    // All stay null until the constructor builds them; this window has no Text10 and no Command2.
    QLineEdit* text1 = nullptr;
    QLineEdit* text2 = nullptr;
    QLineEdit* text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* text6 = nullptr;
    QLineEdit* text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* text9 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text12 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

protected:
    void calculate() override;
    void on_clear() override;
    void exit_stores() override;

private:
    rebar_entry entry() const;
};

} // namespace estimator
