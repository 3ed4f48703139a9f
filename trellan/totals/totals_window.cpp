#include "trellan/totals/totals_window.h"

#include "common/patterns.h"
#include "common/platform/messages.h"
#include "common/platform/system.h"
#include "common/run_time_error.h"
#include "common/ui/geometry.h"
#include "common/ui/item_list.h"
#include "trellan/core/estimate_module.h"
#include "trellan/totals/clipboard_text.h"
#include "trellan/totals/deletion.h"
#include "trellan/totals/total_lines.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace trellan {

using common::platform::Answer;
using common::platform::Buttons;
using common::platform::Icon;
using common::platform::message;
using namespace common::ui;

namespace {

const QColor button_face(0xC0, 0xC0, 0xC0);

QLineEdit* text_box(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                    bool border = true) {
    QLineEdit* box = make_text_box(parent, name, left, top, width, height);
    box->setText(text);
    box->setFrame(border);
    box->setCursorPosition(0);
    if (!border) {
        QPalette p = box->palette();
        p.setColor(QPalette::Base, button_face);
        box->setPalette(p);
    }
    return box;
}

void paint_red(QWidget* widget) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Text, Qt::red);
    p.setColor(QPalette::WindowText, Qt::red);
    widget->setPalette(p);
}

QIcon deck_totals_icon() {
    // A sheet of figures over three deck boards.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(6, 1, 20, 22);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    for (int y = 6; y <= 18; y += 4)
        p.drawLine(9, y, 23, y);
    p.setPen(QPen(QColor(0x80, 0x50, 0x20), 2));
    for (int y = 25; y <= 31; y += 3)
        p.drawLine(1, y, 31, y);
    return QIcon(pixmap);
}

const QString copy_failure_text = QStringLiteral("A possible problem when saving to the clipboard. Sorry!");

} // namespace

totals_window::totals_window() {
    setWindowTitle(QStringLiteral("View totals"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(deck_totals_icon());
    setFont(form_font(true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, button_face);
    setPalette(pal);
    setAutoFillBackground(true);
    set_client_size_twips(8625, 6105);

    Text5 = text_box(this, "Text5", QStringLiteral("Name of project"), 2160, 45, 5550, 345, false);
    Text5->setFont(form_font(true, 12));
    paint_red(Text5);
    Text6 = text_box(this, "Text6", QString(), 195, 300, 1860, 300, false);
    Text6->hide();
    Text4 = text_box(this, "Text4", QStringLiteral("Text4"), 5280, 360, 3135, 375, false);
    Label6 = make_label(this, "Label6", QStringLiteral(" Labor "), 5295, 705, 900, 255);
    Label3 = make_label(this, "Label3", QStringLiteral(" Cost"), 6975, 705, 900, 255);

    totals_box = new QListWidget(this);
    totals_box->setObjectName(QStringLiteral("totals_box"));
    place(totals_box, 330, 960, 7905, 3180);
    {
        QPalette p = totals_box->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, QColor(0x40, 0x40, 0x40));
        totals_box->setPalette(p);
    }
    show_as_item_list(totals_box, font());
    totals_box->setSelectionMode(QAbstractItemView::SingleSelection);

    Text2 = text_box(this, "Text2", QStringLiteral("Text2"), 5280, 4200, 1020, 330);
    Text1 = text_box(this, "Text1", QStringLiteral("Text1"), 6870, 4185, 1020, 330);
    Label2 = make_label(this, "Label2", QStringLiteral(" Double click to delete total"), 465, 4455, 2700, 255);
    Label5 = make_label(this, "Label5", QStringLiteral("Total"), 5865, 4770, 900, 330);
    Label5->setFont(form_font(true, 12));
    paint_red(Label5);
    Text3 = text_box(this, "Text3", QStringLiteral("Text2"), 6900, 4770, 1020, 330);
    List1 = new double_click_list(this, [this] { List1_DblClick(); });
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    place(List1, 405, 4785, 2655, 1035);
    Command2 = make_button(this, "Command2", QStringLiteral("&Copy"), 4665, 5505, 1200, 375);
    Command1 = make_button(this, "Command1", QStringLiteral("&Exit"), 6225, 5505, 1200, 375);

    tab_order({Text5, totals_box, List1, Command2, Command1, Text1, Text2, Text3, Text4, Text6});

    connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
    connect(Command2, &QPushButton::clicked, this, &totals_window::Command2_Click);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void totals_window::form_load() {
    common::platform::default_pointer();
    if (!estimate_module::recompute_estimate()) {
        show_not_recomputed();
        return;
    }
    const deck_estimate& e = estimate_module::estimate();
    totals_listing listing;
    std::optional<float> per_foot;
    try {
        listing = totals_lines(e);
        per_foot = cost_per_square_foot(e);
    } catch (const common::RunTimeError& error) {
        message(error.description(), Buttons::ok, Icon::critical);
        show_not_recomputed();
        return;
    }
    Text5->setText(e.project_name_project_name);
    Text5->setCursorPosition(0);
    Text4->setText(common::format_date(common::platform::clock().today()));
    Text4->setCursorPosition(0);
    Text1->setText(common::whole_dollars(e.estimate1_materials_total));
    Text2->setText(common::whole_dollars(e.estimate1_labor_total));
    Text3->setText(common::whole_dollars(e.estimate1_grand_total));
    // A rebuild hides a figure that no longer stands, rather than leave the last one or the bare square feet.
    if (per_foot && *per_foot > 0) {
        Text6->setText(cost_per_square_foot_text(*per_foot));
        Text6->show();
    } else {
        Text6->hide();
    }
    totals_box->addItems(listing.lines);
    List1->addItems(listing.short_names);
}

void totals_window::show_not_recomputed() {
    // The stored figures are those of the last pricing that succeeded, so none is shown; erasing stays possible.
    const deck_estimate& e = estimate_module::estimate();
    Text5->setText(e.project_name_project_name);
    Text5->setCursorPosition(0);
    Text4->setText(common::format_date(common::platform::clock().today()));
    Text4->setCursorPosition(0);
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text6->hide();
    totals_box->addItem(not_recomputed_text);
    List1->addItem(erase_all_totals_entry);
}

void totals_window::List1_DblClick() {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    const QString key = selected.isEmpty() ? QString() : selected.first()->text();
    delete_item(estimate_module::estimate(), key);
    if (key == erase_all_totals_entry && message(QStringLiteral("Yes! I want to erase all totals."), Buttons::ok_cancel,
                                                 Icon::none, QStringLiteral("Erase totals")) == Answer::ok)
        estimate_module::reset_estimate();
    totals_box->clear();
    List1->clear();
    form_load();
}

void totals_window::Command2_Click() {
    common::platform::hourglass();
    // Priced afresh first, so that the text agrees with the current unit costs; a failure copies nothing.
    if (!estimate_module::recompute_estimate()) {
        copy_failed();
        return;
    }
    clipboard_two();
}

void totals_window::clipboard_two() {
    deck_estimate& e = estimate_module::estimate();
    clipboard_copy copy;
    try {
        copy = clipboard_text(e, Text5->text(), Text4->text());
    } catch (const common::RunTimeError&) {
        copy_failed();
        return;
    }
    e.shared_grid_row = copy.list_stop_row;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(copy.text);
    common::platform::default_pointer();
    message(QStringLiteral("The estimate has been copied to the clipboard."), Buttons::ok, Icon::none,
            QStringLiteral("Clipboard"));
}

void totals_window::copy_failed() {
    // The window closes, so that it shows no totals the copy could not stand behind.
    common::platform::default_pointer();
    message(copy_failure_text, Buttons::ok, Icon::critical);
    unload();
}

} // namespace trellan
