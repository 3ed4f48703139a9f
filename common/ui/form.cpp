#include "common/ui/form.h"

#include "common/platform/system.h"
#include "common/ui/geometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace common::ui {

namespace {

bool is_enter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Enter on a focused command button of any of our windows presses it, as Space does. The key first goes its usual
// way, so that a button's own Enter step (Calculate to Exit) still moves the focus before the press; the button is
// pressed once the key has come back up to its window unhandled. Only a key that started at the button presses
// it: Enter in a box that moves the focus onto a button leaves that button for a second Enter.
class enter_presses_focused_button : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) forget();
        if (!is_enter(event)) return false;
        if (auto* button = qobject_cast<QPushButton*>(receiver)) {
            forget();
            if (dynamic_cast<FormBase*>(button->window())) {
                pressed_ = button;
                key_ = event;
            }
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!pressed_ || event != key_ || !widget || !widget->isAncestorOf(pressed_)) {
            forget();
            return false;
        }
        if (!widget->isWindow()) return false; // still on its way up through the button's parents
        QPushButton* button = pressed_;
        forget();
        event->accept();
        button->click();
        return true;
    }

private:
    void forget() {
        pressed_ = nullptr;
        key_ = nullptr;
    }
    QPointer<QPushButton> pressed_;
    const QEvent* key_ = nullptr;
};

// The window the program is bringing forward (opening it, or showing it again), until its activation gives a box the
// focus or it loses the activation.
QPointer<FormBase> window_being_shown;

// The focus reaching a control of one of our windows by the keyboard or by the program (an Enter step, a window
// the program opens or shows again, a step after an option click, an access key) marks the window as led by the
// keyboard, so that a focused button shows its focus frame and the user sees what the next Enter presses; and it
// selects a box's whole text, as Tab does, so that typing replaces it. A mouse click into a box still places the
// caret; the focus coming back from a menu or a popup, or with the window the user comes back to by themselves,
// leaves the box as the user left it.
class keyboard_focus_selects : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
            return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || !dynamic_cast<FormBase*>(widget->window())) return false;
        widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        if (reason == Qt::ActiveWindowFocusReason) {
            if (widget->window() != window_being_shown) return false;
            window_being_shown = nullptr;
        }
        if (auto* box = qobject_cast<QLineEdit*>(widget); box && box->inputMask().isEmpty() && !box->hasSelectedText())
            box->selectAll();
        return false;
    }
};

void install_keyboard_filters() {
    static QPointer<QObject> enter_filter;
    static QPointer<QObject> focus_filter;
    if (!qApp) return;
    if (!enter_filter) {
        enter_filter = new enter_presses_focused_button(qApp);
        qApp->installEventFilter(enter_filter);
    }
    if (!focus_filter) {
        focus_filter = new keyboard_focus_selects(qApp);
        qApp->installEventFilter(focus_filter);
    }
}

bool focus_moves_wait = false;
QPointer<QWidget> waiting_focus_move;

} // namespace

void move_focus_to(QWidget* control) {
    if (!control) return;
    if (focus_moves_wait) {
        waiting_focus_move = control;
        return;
    }
    control->setFocus(Qt::OtherFocusReason);
    if (QWidget* window = control->window(); dynamic_cast<FormBase*>(window))
        window->setAttribute(Qt::WA_KeyboardFocusChange);
    if (auto* box = qobject_cast<QLineEdit*>(control); box && box->inputMask().isEmpty()) box->selectAll();
}

focus_moves_after::focus_moves_after() : outer_(!focus_moves_wait) {
    focus_moves_wait = true;
}

focus_moves_after::~focus_moves_after() {
    if (!outer_) return;
    focus_moves_wait = false;
    QWidget* to = waiting_focus_move;
    waiting_focus_move = nullptr;
    move_focus_to(to);
}

FormBase::FormBase() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    install_keyboard_filters();
}

void FormBase::move_focus_on_activation(QWidget* control) {
    if (!control || focusWidget() != control) move_focus_to(control);
}

void FormBase::show_form() {
    if (!isActiveWindow()) window_being_shown = this;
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
    if (event->type() == QEvent::WindowDeactivate && window_being_shown == this) window_being_shown = nullptr;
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
