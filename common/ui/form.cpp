#include "common/ui/form.h"

#include "common/calc_records.h"
#include "common/platform/system.h"
#include "common/ui/geometry.h"
#include "common/ui/keyboard.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QWindow>
#include <utility>

namespace common::ui {

namespace {

struct records_shown {
    std::function<records_changed()> watch;
    records_changed changed; // since the windows last showed the records
    unsigned zeroings = 0;   // of the running sums, as last shown
    bool replaced = false;
    bool broken_off = false; // a window's showing failed, so the windows after it were not shown the records
    bool showing = false;
};

records_shown& shown_records() {
    static records_shown r;
    return r;
}

} // namespace

FormBase::FormBase() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    follows_keyboard_rules(this);
    watch_steps();
}

void FormBase::watch_steps() {
    // The moment the loop has handled what arrived and is about to wait for more is after every step, whatever
    // started it: a click, a key, an access key's click run a moment after its key, a timer, an assistive tool.
    // So the screen the user next sees, and acts on, holds every step's results.
    static QPointer<QAbstractEventDispatcher> watched;
    QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance(qApp->thread());
    if (!loop || watched == loop) return;
    watched = loop;
    QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, qApp, &FormBase::show_records_now_everywhere);
}

void FormBase::watch_program_records(std::function<records_changed()> watch) {
    records_shown& r = shown_records();
    r.watch = std::move(watch);
    r.changed = r.watch ? r.watch() : records_changed{};
    r.replaced = false;
}

void FormBase::estimate_replaced() {
    // Shown once the replacing command is over, so that what a window then tells follows the command's own messages.
    shown_records().replaced = true;
}

void FormBase::show_records_now_everywhere() {
    records_shown& r = shown_records();
    if (r.showing || (!r.watch && !r.replaced && !r.broken_off && r.zeroings == running_sums_zeroings())) return;
    // A step that waits on a message box or a file dialog is not over yet: the loop's wait after it shows it.
    if (QApplication::activeModalWidget()) return;
    // A window's own showing may change the records in its turn (the totals price the estimate afresh), so the
    // others are shown that too; a second round finds them settled.
    for (int round = 0; round < 3; ++round) {
        const bool replaced = std::exchange(r.replaced, false);
        const bool broken_off = std::exchange(r.broken_off, false);
        const unsigned zeroings = running_sums_zeroings();
        const bool sums_zeroed = std::exchange(r.zeroings, zeroings) != zeroings;
        if (!replaced && !broken_off && !sums_zeroed && !(r.changed && r.changed())) return;
        r.changed = r.watch ? r.watch() : records_changed{};
        r.showing = true;
        showing_replaced_ = replaced;
        QList<QPointer<FormBase>> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = dynamic_cast<FormBase*>(w); form && !form->unloaded()) open.append(form);
        try {
            for (const QPointer<FormBase>& form : open)
                if (form && !form->unloaded()) form->show_record_now();
        } catch (...) {
            // One window failing leaves no other unfollowed: the showing is over, and the next wait shows the
            // records again, as replaced where they were.
            r.broken_off = true;
            r.replaced = r.replaced || replaced;
            showing_replaced_ = false;
            r.showing = false;
            throw;
        }
        showing_replaced_ = false;
        r.showing = false;
    }
}

void FormBase::move_focus_on_activation(QWidget* control) {
    if (!control || focusWidget() != control) move_focus_to(control);
}

void FormBase::show_form() {
    brought_forward_by_program(this);
    show();
    raise();
    activateWindow();
}

bool FormBase::unload(CloseReason reason) {
    if (unloading_) return true;
    if (!platform::program_ending()) {
        if (!query_unload(reason)) return false;
        form_unload(reason);
    }
    unloading_ = true;
    release();
    hide();
    deleteLater();
    return true;
}

void FormBase::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        event->accept();
        return;
    }
    // The window goes away only through unload, so that every close path runs the same handlers.
    event->ignore();
    unload(CloseReason::user);
}

bool FormBase::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && other_window_used_) {
        other_window_used_ = false;
        form_activate();
    }
    return QWidget::event(event);
}

bool FormBase::focusNextPrevChild(bool next) {
    tab_to_chosen_options(this);
    return QWidget::focusNextPrevChild(next);
}

void FormBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    watch_other_windows();
    form_activate();
}

void FormBase::watch_other_windows() {
    if (watching_) return;
    watching_ = true;
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (!focused || focused == windowHandle()) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == focused && dynamic_cast<FormBase*>(w)) other_window_used_ = true;
    });
}

void FormBase::set_client_size_twips(int width, int height) {
    setFixedSize(twips(width), twips(height));
}

void FormBase::set_sizable_client_twips(int width, int height) {
    resize(twips(width), twips(height));
}

} // namespace common::ui
