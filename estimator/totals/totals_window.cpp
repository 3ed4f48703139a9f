#include "estimator/totals/totals_window.h"

#include "common/patterns.h"
#include "common/platform/messages.h"
#include "common/platform/system.h"
#include "common/run_time_error.h"
#include "common/ui/geometry.h"
#include "common/ui/item_list.h"
#include "estimator/core/estimate_module.h"
#include "estimator/core/storing.h"
#include "estimator/totals/clipboard_text.h"
#include "estimator/totals/deletion.h"
#include "estimator/totals/total_lines.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace estimator {

using common::platform::Answer;
using common::platform::Buttons;
using common::platform::Icon;
using common::platform::message;
using namespace common::ui;

namespace {

const QColor window_grey(0xC0, 0xC0, 0xC0);

QLineEdit* text_box(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                    bool border = true) {
    QLineEdit* box = make_text_box(parent, name, left, top, width, height);
    box->setText(text);
    box->setFrame(border);
    box->setCursorPosition(0);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, window_grey);
    box->setPalette(p);
    return box;
}

QIcon totals_icon() {
    // A sheet with two columns of figures.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(5, 2, 22, 28);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    for (int y = 8; y <= 20; y += 4) {
        p.drawLine(8, y, 14, y);
        p.drawLine(18, y, 24, y);
    }
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(18, 25, 24, 25);
    return QIcon(pixmap);
}

} // namespace

totals_window::totals_window() {
    setWindowTitle(QStringLiteral("View totals"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(totals_icon());
    setFont(form_font(true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, window_grey);
    setPalette(pal);
    setAutoFillBackground(true);
    set_client_size_twips(8415, 6000);

    totals_box = new QListWidget(this);
    totals_box->setObjectName(QStringLiteral("totals_box"));
    place(totals_box, 330, 930, 7905, 3375);
    {
        QPalette p = totals_box->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, QColor(0x40, 0x40, 0x40));
        totals_box->setPalette(p);
    }
    show_as_item_list(totals_box, font());
    totals_box->setSelectionMode(QAbstractItemView::SingleSelection);

    Command2 = make_button(this, "Command2", QStringLiteral("&Copy"), 4455, 5550, 1200, 375);
    List1 = new double_click_list(this, [this] { List1_DblClick(); });
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    place(List1, 420, 4785, 2655, 1035);
    Label2 = make_label(this, "Label2", QStringLiteral("Double-click to delete total"), 390, 4500, 2700, 255);
    Command1 = make_button(this, "Command1", QStringLiteral("&Exit"), 5895, 5565, 1200, 375);
    Text1 = text_box(this, "Text1", QStringLiteral("Text1"), 6885, 4485, 1005, 330);
    Text2 = text_box(this, "Text2", QStringLiteral("Text2"), 5430, 4485, 975, 330);
    Label5 = make_label(this, "Label5", QStringLiteral(" Total"), 5745, 4905, 1080, 330);
    Label5->setFont(form_font(true, 12));
    Text3 = text_box(this, "Text3", QStringLiteral("Text2"), 6885, 4905, 1020, 315);
    Label6 = make_label(this, "Label6", QStringLiteral(" Labor "), 5355, 645, 900, 255);
    Label3 = make_label(this, "Label3", QStringLiteral(" Cost"), 6975, 675, 900, 255);
    Text4 = text_box(this, "Text4", QStringLiteral("Text4"), 5400, 360, 2805, 285, false);
    Text5 = text_box(this, "Text5", QStringLiteral(" Name of project"), 2445, 60, 4815, 270, false);
    Text5->setFont(form_font(true, 12));
    {
        QPalette p = Text5->palette();
        p.setColor(QPalette::Text, Qt::red);
        Text5->setPalette(p);
    }
    Text6 = text_box(this, "Text6", QString(), 195, 300, 1860, 300, false);
    Text6->hide();

    tab_order({totals_box, Command2, List1, Command1, Text1, Text2, Text3, Text4, Text5, Text6});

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
    fill_from_estimate();
}

void totals_window::fill_from_estimate() {
    const house_estimate& e = estimate_module::estimate();
    totals_listing listing;
    try {
        Text5->setText(e.project_name_project_name);
        Text5->setCursorPosition(0);
        Text4->setText(common::format_date(common::platform::clock().today()));
        Text4->setCursorPosition(0);
        Text1->setText(whole_dollars(e.estimate1_materials_total));
        Text2->setText(whole_dollars(e.estimate1_labor_total));
        Text3->setText(whole_dollars(e.estimate1_grand_total));
        const std::optional<float> per_foot = cost_per_square_foot(e);
        if (per_foot && *per_foot > 0) {
            Text6->show();
            Text6->setText(cost_per_square_foot_text(*per_foot));
        } else {
            Text6->hide();
        }
        add_item_lines(e, estimate_module::costs(), listing);
        listing.lines << closing_lines(e);
        listing.short_names << erase_all_totals_entry;
    } catch (const common::RunTimeError& error) {
        // What was listed before the failure stays in the window.
        totals_box->addItems(listing.lines);
        List1->addItems(listing.short_names);
        message(error.description(), Buttons::ok, Icon::critical);
        return;
    }
    totals_box->addItems(listing.lines);
    List1->addItems(listing.short_names);
}

void totals_window::show_not_recomputed() {
    // The stored figures are those of the last pricing that succeeded, so none is shown; erasing stays possible.
    const house_estimate& e = estimate_module::estimate();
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
    house_estimate& e = estimate_module::estimate();
    delete_item(e, key);
    if (key == erase_all_totals_entry && message(QStringLiteral("Yes! I want to erase all totals."), Buttons::ok_cancel,
                                                 Icon::none, QStringLiteral("Erase totals")) == Answer::ok)
        estimate_module::reset_estimate();
    e.estimate1_materials_total = 0;
    e.estimate1_grand_total = 0;
    e.estimate1_labor_total = 0;
    totals_box->clear();
    List1->clear();
    form_load();
}

namespace {
const QString copy_failed = QStringLiteral("There was a problem when the estimate was copied to the clipboard.");
} // namespace

void totals_window::Command2_Click() {
    common::platform::hourglass();
    // Priced afresh first, so that the text agrees with the current unit costs; a failure copies nothing.
    if (!estimate_module::recompute_estimate()) {
        common::platform::default_pointer();
        message(copy_failed, Buttons::ok, Icon::critical);
        return;
    }
    house_estimate& e = estimate_module::estimate();
    try {
        e.estimate1_grand_total = as_single(double(e.estimate1_labor_total) + e.estimate1_materials_total);
    } catch (const common::RunTimeError& error) {
        common::platform::default_pointer();
        message(error.description(), Buttons::ok, Icon::critical);
        return;
    }
    clipboard_2();
}

void totals_window::clipboard_2() {
    house_estimate& e = estimate_module::estimate();
    try {
        e.estimate1_grand_total = as_single(double(e.estimate1_labor_total) + e.estimate1_materials_total);
        const clipboard_copy copy = clipboard_text(e, estimate_module::costs(), Text5->text(), Text4->text());
        e.shared_grid_row = copy.list_stop_row;
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        common::platform::default_pointer();
        clipboard->setText(copy.text);
        message(QStringLiteral("The estimate has been copied to the clipboard."), Buttons::ok, Icon::none,
                QStringLiteral("Clipboard"));
        if (copy.per_square_foot && *copy.per_square_foot > 0) {
            Text6->show();
            Text6->setText(cost_per_square_foot_text(*copy.per_square_foot));
        }
    } catch (const common::RunTimeError&) {
        common::platform::default_pointer();
        message(copy_failed, Buttons::ok, Icon::critical);
    }
}

} // namespace estimator
