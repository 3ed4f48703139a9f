#include "common/ui/totals_frame.h"

#include "common/patterns.h"
#include "common/platform/messages.h"
#include "common/platform/system.h"
#include "common/run_time_error.h"
#include "common/ui/item_list.h"
#include "common/ui/kept_choice.h"
#include "common/ui/keyboard.h"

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
    totals_box->setObjectName(QString::fromLatin1(totals_names::totals_box));
    place(totals_box, p.totals_box.left, p.totals_box.top, p.totals_box.width, p.totals_box.height);
    {
        QPalette list = totals_box->palette();
        list.setColor(QPalette::Base, Qt::white);
        list.setColor(QPalette::Text, QColor(0x40, 0x40, 0x40));
        totals_box->setPalette(list);
    }
    totals_box->setSelectionMode(QAbstractItemView::SingleSelection);

    short_name_list = new double_click_list(this, [this] { delete_chosen_item(); });
    short_name_list->setObjectName(QString::fromLatin1(totals_names::short_name_list));
    short_name_list->setSelectionMode(QAbstractItemView::SingleSelection);
    place(short_name_list, p.short_name_list.left, p.short_name_list.top, p.short_name_list.width,
          p.short_name_list.height);

    const auto label = [this](const char* name, const QString& caption, twips_rect at) {
        return make_label(this, name, caption, at.left, at.top, at.width, at.height);
    };
    delete_hint_label = label(totals_names::delete_hint_label, p.delete_hint, p.delete_hint_label);
    labor_heading = label(totals_names::labor_heading, QStringLiteral(" Labor "), p.labor_heading);
    cost_heading = label(totals_names::cost_heading, QStringLiteral(" Cost"), p.cost_heading);
    total_caption_label = label(totals_names::total_caption_label, p.total_caption, p.total_caption_label);
    total_caption_label->setFont(form_font(true, 12));
    if (p.red_total_caption) paint_red(total_caption_label);
    show_as_item_list(totals_box, font(), {labor_heading, cost_heading});

    copy_button = make_button(this, totals_names::copy_button, QStringLiteral("&Copy"), p.copy_button.left,
                              p.copy_button.top, p.copy_button.width, p.copy_button.height);
    exit_button = make_button(this, totals_names::exit_button, QStringLiteral("&Exit"), p.exit_button.left,
                              p.exit_button.top, p.exit_button.width, p.exit_button.height);

    materials_total_box = text_box(totals_names::materials_total_box, QStringLiteral("Text1"), p.materials_total_box);
    labor_total_box = text_box(totals_names::labor_total_box, QStringLiteral("Text2"), p.labor_total_box);
    grand_total_box = text_box(totals_names::grand_total_box, QStringLiteral("Text2"), p.grand_total_box);
    date_box = text_box(totals_names::date_box, QStringLiteral("Text4"), p.date_box, false);
    project_name_box = text_box(totals_names::project_name_box, p.project_caption, p.project_name_box, false);
    project_name_box->setFont(form_font(true, 12));
    paint_red(project_name_box);
    per_square_foot_box = text_box(totals_names::per_square_foot_box, QString(), {195, 300, 1860, 300}, false);
    per_square_foot_box->hide();
    project_name_ = filled_box(project_name_box);
    date_ = filled_box(date_box);
    materials_total_ = filled_box(materials_total_box);
    labor_total_ = filled_box(labor_total_box);
    grand_total_ = filled_box(grand_total_box);
    per_square_foot_ = filled_box(per_square_foot_box);

    for (const char* name : p.stacking)
        control(name)->raise();
    tab_order(p.tab_order, [this](const char* name) { return control(name); });

    connect(exit_button, &QPushButton::clicked, this, [this] { unload(); });
    connect(copy_button, &QPushButton::clicked, this, &totals_frame::copy_to_clipboard);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void totals_frame::form_load() {
    list(list_kind::first);
}

void totals_frame::show_record_now() {
    list(list_kind::refresh);
}

void totals_frame::list(list_kind how) {
    platform::default_pointer();
    listing_ = how;
    told_now_ = false;
    // An estimate that cannot be priced is told as the window opens, after the user's own step in it and as it
    // replaces another (also one that could not be priced), but a refresh of the same estimate tells it only where
    // it could be priced before.
    if (!program_.recompute(!(refreshing_same_estimate() && not_recomputed_))) {
        not_recomputed_ = true;
        show_not_recomputed();
    } else {
        not_recomputed_ = false;
        fill_from_estimate();
    }
    if (!told_now_) told_.clear();
    if (how == list_kind::refresh) erased_here_ = false;
    listing_ = list_kind::first;
}

bool totals_frame::refreshing_same_estimate() const {
    return listing_ == list_kind::refresh && !replaced_estimate_shown();
}

void totals_frame::show_heading() {
    // The name and date the user typed stand against a change of prices or items, not against another estimate.
    const bool typed_stays = listing_ != list_kind::first && !replaced_estimate_shown();
    const auto show = [typed_stays](filled_box& box, const QString& text) {
        if (typed_stays)
            box.refill(text);
        else
            box.fill(text);
    };
    show(project_name_, program_.project_name());
    show(date_, format_date(platform::clock().today()));
}

void totals_frame::show_totals(float materials, float labour, float grand) {
    // The figures are the estimate's, never the user's: every listing writes them, over a typed one too, so that
    // they add up.
    materials_total_.fill(whole_dollars(materials));
    labor_total_.fill(whole_dollars(labour));
    grand_total_.fill(whole_dollars(grand));
}

void totals_frame::show_cost_per_square_foot(std::optional<float> figure) {
    if (figure && *figure > 0) {
        per_square_foot_.fill(program_.cost_per_square_foot_text(*figure));
        per_square_foot_box->show();
    } else {
        per_square_foot_box->hide();
    }
}

void totals_frame::show_listing(const totals_listing& listing) {
    // A choice made in one estimate would delete in the next: another estimate is listed as in a window just opened,
    // even where its lines read the same. Everything erased from here is the user's own deletion, not another
    // estimate.
    if (listing_ == list_kind::refresh && replaced_estimate_shown() && !erased_here_) {
        fill_afresh(totals_box, listing.lines, listing.pieces);
        fill_afresh(short_name_list, listing.short_names);
    } else {
        // The same lines stay as they stand, with the user's selection and scrolling.
        if (listing_ != list_kind::first && listing == shown_) return;
        // The deleted short name was the user's choice, used up: none is kept over the refill (after a key, the
        // list puts its outline back where it stood).
        if (listing_ == list_kind::after_step) short_name_list->setCurrentItem(nullptr);
        fill_keeping_choice(totals_box, listing.lines, listing.pieces);
        fill_keeping_choice(short_name_list, listing.short_names);
    }
    shown_ = listing;
}

void totals_frame::show_not_recomputed() {
    // The stored figures are those of the last pricing that succeeded, so none is shown; erasing stays possible.
    show_heading();
    for (filled_box* total : {&materials_total_, &labor_total_, &grand_total_})
        total->fill(QString());
    per_square_foot_box->hide();
    show_listing({{not_recomputed_text}, {erase_all_totals_entry}, {}});
}

void totals_frame::tell_listing_error(const QString& error) {
    told_now_ = true;
    if (refreshing_same_estimate() && error == told_) return;
    told_ = error;
    message(error, Buttons::ok, Icon::critical);
}

void totals_frame::delete_chosen_item() {
    const QList<QListWidgetItem*> selected = short_name_list->selectedItems();
    const QString key = selected.isEmpty() ? QString() : selected.first()->text();
    program_.delete_item(key);
    if (key == erase_all_totals_entry && message(QStringLiteral("Yes! I want to erase all totals."), Buttons::ok_cancel,
                                                 Icon::none, QStringLiteral("Erase totals")) == Answer::ok) {
        program_.reset_estimate();
        erased_here_ = true;
    }
    if (program_.after_deletion) program_.after_deletion();
    list(list_kind::after_step);
}

void totals_frame::copy_to_clipboard() {
    copy_and_tell();
}

void totals_frame::copy_and_tell() {
    platform::hourglass();
    // Priced afresh first, so that the text agrees with the current unit costs; a failure copies nothing.
    if (!program_.recompute(true)) {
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
        copy = program_.clipboard_copy(project_name_box->text(), date_box->text());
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
        per_square_foot_box->show();
        per_square_foot_.fill(program_.cost_per_square_foot_text(*copy.per_square_foot));
    }
}

void totals_frame::copy_failed() {
    platform::default_pointer();
    message(program_.copy_failure, Buttons::ok, Icon::critical);
    if (program_.close_on_copy_failure) unload();
}

} // namespace common::ui
