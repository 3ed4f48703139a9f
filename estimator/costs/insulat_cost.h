#pragma once

#include "common/ui/form.h"
#include "estimator/costs/price_boxes.h"

class QLineEdit;
class QPushButton;

namespace estimator {

// The insulation unit-cost window: R11, R19 and one custom insulation, labour included in the price.
class Insulat_cost : public common::ui::Form<Insulat_cost> {
public:
    Insulat_cost();

    QLineEdit* text2; // R11
    QLineEdit* text3; // R19
    QLineEdit* text1; // the custom insulation's name
    QLineEdit* Text4; // the custom insulation's price
    QPushButton* Command2;

protected:
    void form_load() override;
    bool query_unload(common::ui::CloseReason reason) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Runs when the window is first shown and whenever the user comes back to it from another window.
    void form_activate();
    void store_name_if_edited();

    price_boxes prices_;
    filled_box name_{nullptr};
    bool shown_ = false;
    bool other_window_used_ = false;
};

} // namespace estimator
