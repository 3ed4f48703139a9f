#pragma once

#include "common/ui/form.h"
#include "estimator/costs/price_boxes.h"

class QLineEdit;
class QPushButton;

namespace estimator {

// The plumbing unit-cost window: fixtures each and pipe per foot, material and labour.
class plumcost : public common::ui::Form<plumcost> {
public:
    static constexpr const char* form_name = "plumcost";
    plumcost();

    QLineEdit *text1, *text2, *text3, *Text4, *Text5, *text6, *text7, *Text8, *text9, *Text10;          // material
    QLineEdit *Text11, *Text12, *Text13, *text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text20; // labour
    QPushButton* Command1;

protected:
    void form_load() override;
    bool query_unload(common::ui::CloseReason reason) override;

private:
    price_boxes prices_;
};

} // namespace estimator
