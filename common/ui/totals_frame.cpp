#include "common/ui/totals_frame.h"

#include "common/patterns.h"
#include "common/platform/messages.h"
#include "common/platform/system.h"
#include "common/run_time_error.h"
#include "common/ui/item_list.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <utility>

namespace common::ui {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using platform::message;

namespace {

void paint_red(QWidget* widget) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Text, Qt::red);
    p.setColor(QPalette::WindowText, Qt::red);
    widget->setPalette(p);
}

} // namespace

QLineEdit* totals_frame::text_box(const char* name, const QString& text, twips_rect at, bool border) {
    QLineEdit* box = make_text_box(this, name, at.left, at.top, at.width, at.height);
    box->setText(text);
    box->setFrame(border);
    box->setCursorPosition(0);
    if (!border || program_.grey_framed_boxes) {
        QPalette p = box->palette();
        p.setColor(QPalette::Base, light_grey);
        box->setPalette(p);
    }
    return box;
}

QWidget* totals_frame::control(const char* name) const {
    QWidget* found = findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    // A name the program's description gets wrong shows at once.
    if (!found) qFatal("%s has no control %s", qPrintable(objectName()), name);
    return found;
}

void totals_frame::build(totals_program program) {
    program_ = std::move(program);
    const totals_program& p = program_;
    setWindowTitle(QStringLiteral("View totals"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(p.icon);
    setFont(form_font(true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, light_grey);
    setPalette(pal);
    setAutoFillBackground(true);
    set_client_size_twips(p.client_twips.width(), p.client_twips.height());

    totals_box = new QListWidget(this);
    totals_box->setObjectName(QStringLiteral("totals_box"));
    place(totals_box, p.totals_box.left, p.totals_box.top, p.totals_box.width, p.totals_box.height);
    {
        QPalette list = totals_box->palette();
        list.setColor(QPalette::Base, Qt::white);
        list.setColor(QPalette::Text, QColor(0x40, 0x40, 0x40));
        totals_box->setPalette(list);
    }
    show_as_item_list(totals_box, font());
    totals_box->setSelectionMode(QAbstractItemView::SingleSelection);

    List1 = new double_click_list(this, [this] { List1_DblClick(); });
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    place(List1, p.List1.left, p.List1.top, p.List1.width, p.List1.height);

    const auto label = [this](const char* name, const QString& caption, twips_rect at) {
        return make_label(this, name, caption, at.left, at.top, at.width, at.height);
    };
    Label2 = label("Label2", p.delete_hint, p.Label2);
    Label6 = label("Label6", QStringLiteral(" Labor "), p.Label6);
    Label3 = label("Label3", QStringLiteral(" Cost"), p.Label3);
    Label5 = label("Label5", p.total_caption, p.Label5);
    Label5->setFont(form_font(true, 12));
    if (p.red_total_caption) paint_red(Label5);

    Command2 = make_button(this, "Command2", QStringLiteral("&Copy"), p.Command2.left, p.Command2.top, p.Command2.width,
                           p.Command2.height);
    Command1 = make_button(this, "Command1", QStringLiteral("&Exit"), p.Command1.left, p.Command1.top, p.Command1.width,
                           p.Command1.height);

    Text1 = text_box("Text1", QStringLiteral("Text1"), p.Text1);
    Text2 = text_box("Text2", QStringLiteral("Text2"), p.Text2);
    Text3 = text_box("Text3", QStringLiteral("Text2"), p.Text3);
    Text4 = text_box("Text4", QStringLiteral("Text4"), p.Text4, false);
    Text5 = text_box("Text5", p.project_caption, p.Text5, false);
    Text5->setFont(form_font(true, 12));
    paint_red(Text5);
    Text6 = text_box("Text6", QString(), {195, 300, 1860, 300}, false);
    Text6->hide();

    for (const char* name : p.stacking)
        control(name)->raise();
    for (size_t i = 1; i < p.tab_order.size(); ++i)
        QWidget::setTabOrder(control(p.tab_order[i - 1]), control(p.tab_order[i]));

    connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
    connect(Command2, &QPushButton::clicked, this, &totals_frame::Command2_Click);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void totals_frame::form_load() {
    platform::default_pointer();
    if (!program_.recompute()) {
        show_not_recomputed();
        return;
    }
    fill_from_estimate();
}

void totals_frame::show_heading() {
    Text5->setText(program_.project_name());
    Text5->setCursorPosition(0);
    Text4->setText(format_date(platform::clock().today()));
    Text4->setCursorPosition(0);
}

void totals_frame::show_totals(float materials, float labour, float grand) {
    Text1->setText(whole_dollars(materials));
    Text2->setText(whole_dollars(labour));
    Text3->setText(whole_dollars(grand));
}

void totals_frame::show_cost_per_square_foot(std::optional<float> figure) {
    if (figure && *figure > 0) {
        Text6->setText(program_.cost_per_square_foot_text(*figure));
        Text6->show();
    } else {
        Text6->hide();
    }
}

void totals_frame::show_listing(const totals_listing& listing) {
    totals_box->addItems(listing.lines);
    List1->addItems(listing.short_names);
}

void totals_frame::show_not_recomputed() {
    // The stored figures are those of the last pricing that succeeded, so none is shown; erasing stays possible.
    show_heading();
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text6->hide();
    totals_box->addItem(not_recomputed_text);
    List1->addItem(erase_all_totals_entry);
}

void totals_frame::List1_DblClick() {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    const QString key = selected.isEmpty() ? QString() : selected.first()->text();
    program_.delete_item(key);
    if (key == erase_all_totals_entry && message(QStringLiteral("Yes! I want to erase all totals."), Buttons::ok_cancel,
                                                 Icon::none, QStringLiteral("Erase totals")) == Answer::ok)
        program_.reset_estimate();
    if (program_.after_deletion) program_.after_deletion();
    totals_box->clear();
    List1->clear();
    form_load();
}

void totals_frame::Command2_Click() {
    platform::hourglass();
    // Priced afresh first, so that the text agrees with the current unit costs; a failure copies nothing.
    if (!program_.recompute()) {
        copy_failed();
        return;
    }
    if (program_.before_copy) {
        try {
            program_.before_copy();
        } catch (const RunTimeError& error) {
            platform::default_pointer();
            message(error.description(), Buttons::ok, Icon::critical);
            return;
        }
    }
    totals_copy copy;
    try {
        copy = program_.clipboard_copy(Text5->text(), Text4->text());
    } catch (const RunTimeError&) {
        copy_failed();
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(copy.text);
    platform::default_pointer();
    message(QStringLiteral("The estimate has been copied to the clipboard."), Buttons::ok, Icon::none,
            QStringLiteral("Clipboard"));
    if (copy.per_square_foot && *copy.per_square_foot > 0) {
        Text6->show();
        Text6->setText(program_.cost_per_square_foot_text(*copy.per_square_foot));
    }
}

void totals_frame::copy_failed() {
    platform::default_pointer();
    message(program_.copy_failure, Buttons::ok, Icon::critical);
    if (program_.close_on_copy_failure) unload();
}

} // namespace common::ui
