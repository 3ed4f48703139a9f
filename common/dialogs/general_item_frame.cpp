/*
 * Builds a program's item dialog once from a general_item_program. It then shows one fixed-list
 * item through pointers into the estimate. Each box is wrapped in a filled_box that remembers what
 * the dialog filled in. This lets a refresh skip boxes the user typed into, and lets "&Done" store
 * only edited boxes. shown_code_ ties the boxes to one item, and store_item looks that item up
 * again before writing. After storing or failing to find the item, the dialog unloads and rebuilds
 * the materials list.
 */
#include "common/dialogs/general_item_frame.h"

#include "common/numbers.h"
#include "common/platform/messages.h"
#include "common/run_time_error.h"
#include "common/ui/geometry.h"
#include "common/ui/keyboard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace common::dialogs {

using namespace common::ui;

void general_item_frame::build(general_item_program program) {
    // The callbacks item, chosen_code and fill_materials_list are called later without checks, so
    // the program must set them.
    program_ = std::move(program);
    setWindowTitle(QStringLiteral("Materials"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(form_font(true));
    set_client_size_twips(program_.client_twips.width(), program_.client_twips.height());

    name_box = make_text_box(this, program_.name_box, 120, 120, 2730, 405);
    name_box->setFont(form_font(true, 9.75));
    if (!program_.name_box_tab_stop) no_tab_stop(name_box);
    cost_box = make_text_box(this, "partstext", 1560, 720, 1290, 315);
    labor_box = make_text_box(this, program_.labor_box, 1560, 1200, 1290, 315);
    quantity_box = make_text_box(this, program_.quantity_box, 1560, 1680, 1290, 315);
    done_button = make_button(this, "parts_button", QStringLiteral("&Done"), 900, 2280, 1170, 435);
    cost_label = make_label(this, "Label2", program_.cost_label, 120, 750, 1380, 255);
    labor_label = make_label(this, "Label1", program_.labor_label, 120, 1230, 1380, 255);
    unit_label = make_label(this, "Label3", QString(), 120, 1710, 1380, 255);
    for (QLabel* label : {cost_label, labor_label, unit_label})
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The wrappers are made before any fill, so the texts put in below count as the dialog's own
    // and not as edits.
    cost_ = filled_box(cost_box);
    labor_ = filled_box(labor_box);
    qty_ = filled_box(quantity_box);
    cost_.fill(QString());
    labor_.fill(QString());
    qty_.fill(program_.quantity_before_any_item);
    // The hidden box is never shown, but Enter from it still moves to the cost box.
    hidden_box = make_text_box(this, "Text4", 120, 2280, 600, 315);
    hidden_box->setText(program_.hidden_text);
    hidden_box->hide();

    tab_order({name_box, cost_box, labor_box, quantity_box, done_button});
    enter_chain({{name_box, cost_box}, {cost_box, labor_box}, {quantity_box, done_button}, {hidden_box, cost_box}});
    // From the labour box Enter goes to the quantity when it is shown, else to "&Done".
    enter_moves_focus(labor_box, [this]() -> QWidget* {
        // isVisibleTo(this) asks only about the box within this dialog, so the answer does not
        // depend on whether the dialog itself is on screen.
        return quantity_box->isVisibleTo(this) ? static_cast<QWidget*>(quantity_box) : done_button;
    });
    connect(done_button, &QPushButton::clicked, this, &general_item_frame::store_item);
}

void general_item_frame::form_load() {
    // On load, every box is refilled from the main list's last chosen code, including boxes the
    // user edited.
    fill_boxes(program_.chosen_code());
}

QString general_item_frame::amount_text(float value) const {
    // Only an exact 0 takes the program's text. Any other value is printed at single precision.
    if (value == 0 && program_.zero_amount) return *program_.zero_amount;
    return common::plain_number(value, Precision::single);
}

void general_item_frame::fill_boxes(double item_code, bool untouched_only) {
    // The code is recorded even when it names no item. store_item then finds nothing and only
    // closes the dialog.
    shown_code_ = item_code;
    const std::optional<general_item_fields> item = program_.item(item_code);
    if (!item) return;
    const float qty = *item->qty;
    const std::pair<filled_box*, QString> boxes[] = {
        {&cost_, amount_text(*item->cost)},
        {&labor_, amount_text(*item->labor)},
        {&qty_, qty == 0 ? program_.zero_quantity : common::plain_number(qty, Precision::single)},
    };
    for (const auto& [box, text] : boxes)
        if (!untouched_only || !box->edited()) box->fill(text);
}

void general_item_frame::show_record_now() {
    fill_boxes(shown_code_, true);
}

void general_item_frame::show_item(double item_code) {
    const std::optional<general_item_fields> item = program_.item(item_code);
    if (!item) return;
    // Showing the same code again leaves the boxes alone, so typing survives. The name, unit and
    // quantity row are refreshed either way.
    if (item_code != shown_code_) fill_boxes(item_code);
    name_box->setText(item->name);
    // A lump sum hides both the unit label and the quantity box, and its unit text is left as it
    // was.
    if (item->quantity_row) unit_label->setText(item->unit);
    unit_label->setVisible(item->quantity_row);
    quantity_box->setVisible(item->quantity_row);
    show_form();
}

void general_item_frame::store_item() {
    if (const std::optional<general_item_fields> item = program_.item(shown_code_)) {
        // A box the user left alone is not stored: the field keeps all its digits and any change made to it
        // while the dialog was open.
        struct change {
            const filled_box& box;
            float* field;
            float value = 0;
        };
        change changes[] = {{cost_, item->cost}, {labor_, item->labor}, {qty_, item->qty}};
        try {
            // Every edited box is converted before any field is written. So if the cost is valid
            // but the labour is too large, the error is shown and the cost is not stored either.
            for (change& c : changes)
                if (c.box.edited()) c.value = common::store_single(common::leading_number(c.box.box()->text()));
        } catch (const common::RunTimeError& error) {
            // A number too large for the item keeps the dialog open with nothing stored.
            common::platform::message(error.description(), common::platform::Buttons::ok,
                                      common::platform::Icon::critical);
            return;
        }
        for (const change& c : changes)
            if (c.box.edited()) *c.field = c.value;
    }
    // The dialog unloads before the list is rebuilt, and it also unloads when the shown code names
    // no item.
    unload();
    program_.fill_materials_list();
}

} // namespace common::dialogs
