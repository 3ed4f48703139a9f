#pragma once

#include "common/ui/form.h"
#include "estimator/costs/price_boxes.h"

class QLineEdit;
class QPushButton;

namespace estimator {

// The electrical unit-cost window: devices, wire by gauge, panels and appliance connections.
class electcost : public common::ui::Form<electcost> {
public:
    static constexpr const char* form_name = "electcost";
    electcost();

    QLineEdit *text1, *text2, *text3, *Text4, *Text5, *text6, *text7, *Text8, *text9, *Text10, *Text11, *Text12,
        *Text13, *text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text20, *Text21, *Text22, *Text23, *Text24;
    QLineEdit* Text25; // the user-defined panel's name
    QPushButton* Command1;

    void Command1_click();

protected:
    void form_load() override;
    bool query_unload(common::ui::CloseReason reason) override;

private:
    price_boxes prices_;
    filled_box name_{nullptr};
};

} // namespace estimator
