/*
 * Builds the insulation cost window widget by widget: two fixed prices, a custom name box
 * prefilled with "R" and a custom price, each price box tied to a house unit-cost field through
 * price_boxes. Loading fills only the name from the table. Each activation refocuses R11,
 * refreshes untouched prices and stores an edited name. Closing stores edited prices with leading
 * reading and keeps the window open when one cannot be read.
 */
#include "estimator/costs/insulat_cost.h"

#include "common/ui/geometry.h"
#include "estimator/core/estimate1.h"
#include "estimator/costs/window_look.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

namespace estimator {

using namespace common::ui;
using C = house_unit_costs;

Insulat_cost::Insulat_cost() {
    setWindowTitle(QStringLiteral("Insulation cost"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(form_font(true));
    set_grey_background(this);
    set_client_size_twips(4215, 2625);

    QLabel* note = make_label(this, "Label1",
                              QStringLiteral("Note: Insulation does not have a separate labor cost. Add the labor "
                                             "cost together with the insulation cost per square foot."),
                              120, 120, 1920, 1800);
    note->setFont(form_font(false));
    QLabel* title = make_label(this, "Label2", QStringLiteral("Cost per sq. ft."), 2400, 120, 1695, 255);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    make_label(this, "Label3", QStringLiteral("R11"), 2400, 525, 480, 255);
    text2 = make_text_box(this, "text2", 2940, 480, 1155, 315);
    make_label(this, "Label4", QStringLiteral("R19"), 2400, 915, 480, 255);
    text3 = make_text_box(this, "text3", 2940, 870, 1155, 315);
    make_label(this, "Label5", QStringLiteral("Input custom size"), 2400, 1290, 1695, 255);
    text1 = make_text_box(this, "text1", 2400, 1560, 600, 315);
    text1->setText(QStringLiteral("R"));
    // The name box takes the window's background colour as its base instead of the usual input
    // colour.
    QPalette grey = text1->palette();
    grey.setColor(QPalette::Base, palette().color(QPalette::Window));
    text1->setPalette(grey);
    Text4 = make_text_box(this, "Text4", 3060, 1560, 1035, 315);
    Command2 = make_button(this, "Command2", QStringLiteral("&Exit"), 1500, 2070, 1215, 435);

    prices_.add(text2, &C::insulat_cost_r11_per_sqft);
    prices_.add(text3, &C::insulat_cost_r19_per_sqft);
    prices_.add(Text4, &C::insulat_cost_custom_per_sqft);
    // The name is tracked apart from the prices, so it is stored as text and never read as a
    // number.
    name_ = filled_box(text1);

    tab_order({text2, text3, Text4, Command2, text1});
    // Enter goes R11, R19, the name, the custom price, then Exit, while Tab leaves the name box
    // last.
    enter_chain({{text2, text3}, {text3, text1}, {text1, Text4}, {Text4, Command2}});

    connect(Command2, &QPushButton::clicked, this, [this] { unload(); });
}

void Insulat_cost::form_load() {
    name_.fill(ESTIMATE1::costs().insulat_cost_custom_name.text());
}

void Insulat_cost::form_activate() {
    text2->setFocus();
    // A price the user has typed but not stored yet stays; the others follow the table.
    prices_.refill_untouched();
    // An edited name reaches the table each time the window is activated, not only on close.
    store_name_if_edited();
}

void Insulat_cost::store_name_if_edited() {
    if (name_.edited()) ESTIMATE1::costs().insulat_cost_custom_name = text1->text();
}

bool Insulat_cost::query_unload(common::ui::CloseReason) {
    // Leading reading turns a blank box into 0 and "12abc" into 12. On failure the focus goes to
    // the name box, and the name is not stored by this call.
    if (!prices_.store_edited_or_refuse(price_reading::leading, text1)) return false;
    store_name_if_edited();
    return true;
}

} // namespace estimator
