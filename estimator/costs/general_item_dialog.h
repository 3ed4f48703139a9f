#pragma once

#include "common/ui/filled_box.h"
#include "common/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace estimator {

// The general-item dialog: cost, labour and quantity of one fixed-list item.
class general_item_dialog : public common::ui::Form<general_item_dialog> {
public:
    static constexpr const char* form_name = "form1";
    general_item_dialog();

    // Shows the item of an item code 3..52 with its stored values, its unit word and, for a lump-sum item,
    // without the quantity row; "&Done" then stores into that item.
    void show_item(double item_code);
    void parts_button_click();
    // The general items changed under the dialog: the boxes the user has not edited show the item as it now is.
    void refresh();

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
    void fill_boxes(double item_code, bool untouched_only = false);
    double shown_code_ = 0;
    // Each box remembers what the dialog put into it; "&Done" stores only the boxes the user changed.
    common::ui::filled_box cost_{nullptr};
    common::ui::filled_box labor_{nullptr};
    common::ui::filled_box qty_{nullptr};
};

} // namespace estimator
