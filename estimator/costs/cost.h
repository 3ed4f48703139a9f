#pragma once

#include "common/ui/form.h"
#include "estimator/costs/price_boxes.h"

class QLineEdit;
class QPushButton;

namespace estimator {

// The house unit-cost window: the main block of prices, material and labour side by side.
class cost : public common::ui::Form<cost> {
public:
    static constexpr const char* form_name = "cost";
    cost();

    QLineEdit *text1, *text2, *text3, *Text4, *Text5, *text6, *text7, *Text8, *text9, *Text10, *Text11, *Text12,
        *Text13, *text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text20, *Text21, *Text22, *Text23, *Text24,
        *Text25, *Text26, *Text27, *Text28, *Text29, *Text30, *Text31, *Text32, *Text33, *Text34, *Text35, *Text36,
        *Text37, *Text38, *Text39, *Text40, *Text41, *Text42, *Text43, *Text44, *Text45, *Text46, *Text47, *Text48,
        *Text49, *Text50, *Text51, *Text52, *Text53, *Text54, *Text55, *Text56;
    QPushButton* but_electrical;
    QPushButton* Command4;
    QPushButton* but_pluming;
    QPushButton* Command3;
    QPushButton* print;
    QPushButton* Command1;

    void print_click();

protected:
    void form_load() override;
    bool query_unload(common::ui::CloseReason reason) override;

private:
    price_boxes prices_;
};

} // namespace estimator
