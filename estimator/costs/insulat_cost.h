#pragma once

#include "common/ui/form.h"
#include "estimator/costs/price_boxes.h"

class QLineEdit;
class QPushButton;

namespace estimator {

// The insulation unit-cost window: R11, R19 and one custom insulation, labour included in the price.
class Insulat_cost : public common::ui::Form<Insulat_cost> {
public:
    static constexpr const char* form_name = "Insulat_cost";
    Insulat_cost();

    QLineEdit* text2; // R11
    QLineEdit* text3; // R19
    QLineEdit* text1; // the custom insulation's name
    QLineEdit* Text4; // the custom insulation's price
    QPushButton* Command2;

protected:
    void form_load() override;
    bool query_unload(common::ui::CloseReason reason) override;
    void form_activate() override;

private:
    void store_name_if_edited();

    price_boxes prices_;
    filled_box name_{nullptr};
};

} // namespace estimator
