#pragma once

#include "common/ui/filled_box.h"
#include "common/ui/form.h"

#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace common::dialogs {

// One fixed-list item of a program's estimate as the item dialog shows and stores it: its three numbers live in
// the program's record.
struct general_item_fields {
    QString name;
    QString unit;             // the word beside the quantity
    bool quantity_row = true; // false for a lump sum: the quantity row is hidden
    float* cost = nullptr;
    float* labor = nullptr;
    float* qty = nullptr;
};

// How one program shows its item dialog.
struct general_item_program {
    QSize client_twips;
    // The names of the name, labour and quantity boxes (the cost box is `partstext` in both programs).
    const char* name_box = "text1";
    const char* labor_box = "text2";
    const char* quantity_box = "text3";
    QString cost_label, labor_label;
    QString hidden_text;                // the text of the never shown hidden box
    QString quantity_before_any_item;   // the quantity box before an item was shown
    std::optional<QString> zero_amount; // a cost or labour of 0; unset: the digit 0
    QString zero_quantity;
    bool name_box_tab_stop = true;
    // The item of an item code, or nothing for a code that names none.
    std::function<std::optional<general_item_fields>(double code)> item;
    // The item code the main window's list chose last.
    std::function<double()> chosen_code;
    std::function<void()> fill_materials_list;
};

// Reaches a program's fixed-list items: `item_for_code` gives the item of a code (null for none), `estimate` the
// estimate holding their figures and the chosen code, `shown_name` the name the dialog shows. An item without a
// unit word is a lump sum.
template <class Item, class Estimate>
void reach_fixed_items(general_item_program& p, const Item* (*item_for_code)(double), Estimate& (*estimate)(),
                       const char* Item::*shown_name, void (*fill_materials_list)()) {
    p.item = [=](double code) -> std::optional<general_item_fields> {
        const Item* item = item_for_code(code);
        if (!item) return std::nullopt;
        Estimate& e = estimate();
        return general_item_fields{QString::fromUtf8(item->*shown_name),
                                   item->unit_label ? QString::fromUtf8(item->unit_label) : QString(),
                                   item->unit_label != nullptr,
                                   &(e.*item->cost),
                                   &(e.*item->labor),
                                   &(e.*item->qty)};
    };
    p.chosen_code = [=] { return estimate().menu1_material_item_code; };
    p.fill_materials_list = fill_materials_list;
}

// The item dialog of a fixed-list item: its total cost, labour total and quantity. "&Done" stores the boxes the
// user changed into the item shown and rebuilds the "Materials" list.
class general_item_frame : public ui::FormBase {
public:
    // Shows the item of an item code with its stored values and unit word; "&Done" then stores into that item.
    // The item already shown keeps what the user typed.
    void show_item(double item_code);
    void store_item();

    QLineEdit* name_box = nullptr;
    QLineEdit* cost_box = nullptr;
    QLineEdit* labor_box = nullptr;
    QLineEdit* quantity_box = nullptr;
    QPushButton* done_button = nullptr;
    QLabel* cost_label = nullptr;
    QLabel* labor_label = nullptr;
    QLabel* unit_label = nullptr;
    QLineEdit* hidden_box = nullptr;

protected:
    void build(general_item_program program);
    void form_load() override;
    // The boxes the user has not edited show the item as it now is.
    void show_record_now() override;

private:
    void fill_boxes(double item_code, bool untouched_only = false);
    QString amount_text(float value) const;
    general_item_program program_;
    double shown_code_ = 0;
    // Each box remembers what the dialog put into it; "&Done" stores only the boxes the user changed.
    ui::filled_box cost_{nullptr};
    ui::filled_box labor_{nullptr};
    ui::filled_box qty_{nullptr};
};

} // namespace common::dialogs
