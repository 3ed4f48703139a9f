#pragma once

#include "common/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace estimator {

// The general-item dialog: cost, labour and quantity of one fixed-list item.
class form1 : public common::ui::Form<form1> {
public:
    static constexpr const char* form_name = "form1";
    form1();

    // Shows the item of an item code 3..52 with its stored values, its unit word and, for a lump-sum item,
    // without the quantity row; "&Done" then stores into that item.
    void show_item(double item_code);
    void parts_button_click();

    QLineEdit* text1;
    QLineEdit* partstext;
    QLineEdit* text2;
    QLineEdit* text3;
    QPushButton* parts_button;
    QLabel* Label2;
    QLabel* Label1;
    QLabel* Label3;
    QLineEdit* Text4;

protected:
    void form_load() override;

private:
    void fill_boxes(double item_code);
    double shown_code_ = 0;
};

} // namespace estimator
