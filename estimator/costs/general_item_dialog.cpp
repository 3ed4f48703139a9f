#include "estimator/costs/general_item_dialog.h"

#include "common/numbers.h"
#include "common/platform/messages.h"
#include "common/run_time_error.h"
#include "common/ui/geometry.h"
#include "estimator/core/estimate_module.h"
#include "estimator/core/general_items.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace estimator {

using common::ui::filled_box;

using namespace common::ui;

general_item_dialog::general_item_dialog() {
    setWindowTitle(QStringLiteral("Materials"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(form_font(true));
    set_client_size_twips(2970, 2865);

    text1 = make_text_box(this, "text1", 120, 120, 2730, 405);
    text1->setFont(form_font(true, 9.75));
    partstext = make_text_box(this, "partstext", 1560, 720, 1290, 315);
    text2 = make_text_box(this, "text2", 1560, 1200, 1290, 315);
    text3 = make_text_box(this, "text3", 1560, 1680, 1290, 315);
    parts_button = make_button(this, "parts_button", QStringLiteral("&Done"), 900, 2280, 1170, 435);
    Label2 = make_label(this, "Label2", QStringLiteral("Total cost $"), 120, 750, 1380, 255);
    Label1 = make_label(this, "Label1", QStringLiteral("Labor total $"), 120, 1230, 1380, 255);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label3 = make_label(this, "Label3", QString(), 120, 1710, 1380, 255);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);
    cost_ = filled_box(partstext);
    labor_ = filled_box(text2);
    qty_ = filled_box(text3);
    cost_.fill(QString());
    labor_.fill(QString());
    qty_.fill(QStringLiteral("   "));
    Text4 = make_text_box(this, "Text4", 120, 2280, 600, 315);
    Text4->setText(QStringLiteral("User input"));
    Text4->hide();

    tab_order({text1, partstext, text2, text3, parts_button});
    enter_chain({{text1, partstext}, {partstext, text2}, {text3, parts_button}});
    // From the labour box Enter goes to the quantity when it is shown, else to "&Done".
    class skip_hidden : public QObject {
    public:
        explicit skip_hidden(general_item_dialog* f) : QObject(f), f_(f) { f->text2->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(e)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter)
                    (f_->text3->isVisibleTo(f_) ? static_cast<QWidget*>(f_->text3) : f_->parts_button)->setFocus();
            }
            return false;
        }

    private:
        general_item_dialog* f_;
    };
    new skip_hidden(this);
    connect(parts_button, &QPushButton::clicked, this, &general_item_dialog::parts_button_click);
}

void general_item_dialog::form_load() {
    fill_boxes(estimate_module::estimate().menu1_material_item_code);
}

void general_item_dialog::fill_boxes(double item_code, bool untouched_only) {
    shown_code_ = item_code;
    const general_item* item = general_item_for_code(item_code);
    if (!item) return;
    const house_estimate& e = estimate_module::estimate();
    using common::Precision;
    const float qty = e.*item->qty;
    const std::pair<filled_box*, QString> boxes[] = {
        {&cost_, common::plain_number(e.*item->cost, Precision::single)},
        {&labor_, common::plain_number(e.*item->labor, Precision::single)},
        {&qty_, qty == 0 ? QStringLiteral("  ") : common::plain_number(qty, Precision::single)},
    };
    for (const auto& [box, text] : boxes)
        if (!untouched_only || !box->edited()) box->fill(text);
}

void general_item_dialog::refresh() {
    fill_boxes(shown_code_, true);
}

void general_item_dialog::show_item(double item_code) {
    const general_item* item = general_item_for_code(item_code);
    if (!item) return;
    // The item already shown keeps what the user has typed; another item shows its own values.
    if (item_code != shown_code_) fill_boxes(item_code);
    text1->setText(QString::fromUtf8(item->dialog_name));
    const bool has_quantity = item->unit_label != nullptr;
    if (has_quantity) Label3->setText(QString::fromUtf8(item->unit_label));
    Label3->setVisible(has_quantity);
    text3->setVisible(has_quantity);
    show_form();
}

void general_item_dialog::parts_button_click() {
    if (const general_item* item = general_item_for_code(shown_code_)) {
        // A box the user left alone is not stored: the field keeps all its digits and any change made to it
        // while the dialog was open.
        struct change {
            const filled_box& box;
            float house_estimate::*field;
            float value = 0;
        };
        change changes[] = {{cost_, item->cost}, {labor_, item->labor}, {qty_, item->qty}};
        try {
            for (change& c : changes)
                if (c.box.edited()) c.value = common::store_single(common::leading_number(c.box.box()->text()));
        } catch (const common::RunTimeError& error) {
            // A number too large for the item keeps the dialog open with nothing stored.
            common::platform::message(error.description(), common::platform::Buttons::ok,
                                      common::platform::Icon::critical);
            return;
        }
        house_estimate& e = estimate_module::estimate();
        for (const change& c : changes)
            if (c.box.edited()) e.*c.field = c.value;
    }
    unload();
    estimate_module::fill_materials_list();
}

} // namespace estimator
