#pragma once

#include "common/ui/form.h"
#include "estimator/costs/price_boxes.h"

class QLineEdit;
class QPushButton;

namespace estimator {

// The sheetrock unit-cost window: sheet prices and labour of 1/2 and 5/8 inch sheetrock.
class rockcost : public common::ui::Form<rockcost> {
public:
    static constexpr const char* form_name = "rockcost";
    rockcost();

    QLineEdit *text1, *text2, *text3, *Text4; // 1/2 inch
    QLineEdit *Text5, *text6, *text7, *Text8; // 5/8 inch
    QPushButton* Command1;

protected:
    void form_load() override;
    bool query_unload(common::ui::CloseReason reason) override;

private:
    price_boxes prices_;
};

} // namespace estimator
