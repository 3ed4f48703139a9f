/*
 * Declares the concrete slab window: public pointers to its eleven boxes and four buttons, which
 * the constructor sets, and overrides for Calculate, Add to, Clear and Exit's storing that pass
 * the typed boxes to the slab arithmetic.
 */
#pragma once

#include "estimator/calc_structure/house_calculator.h"
#include "estimator/calc_structure/slab_calc.h"

class QPushButton;

namespace estimator {

// "Concrete slab": concrete and wire mesh of a slab on grade, rectangle by rectangle.
class slab : public common::ui::Form<slab, house_calculator> {
public:
    static constexpr const char* form_name = "slab";
    slab();
    // All stay null until the constructor runs; they are declared in layout order, not in name
    // order.
    QLineEdit* text1 = nullptr;
    QLineEdit* text2 = nullptr;
    QLineEdit* text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* text9 = nullptr;
    QLineEdit* text6 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* text7 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text8 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

protected:
    void calculate() override;
    void add_to() override;
    void on_clear() override;
    void exit_stores() override;

private:
    slab_entry entry() const;
    void show_results(const slab_display& d);
};

} // namespace estimator
