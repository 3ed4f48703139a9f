#include "common/ui/form.h"

#include "common/platform/system.h"
#include "common/ui/geometry.h"
#include "common/ui/keyboard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

namespace common::ui {

FormBase::FormBase() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    follows_keyboard_rules(this);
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
        show_record_now();
        form_activate();
    }
    return QWidget::event(event);
}

void FormBase::estimate_replaced_in_open_windows() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<FormBase*>(w); form && !form->unloaded()) form->estimate_replaced();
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
