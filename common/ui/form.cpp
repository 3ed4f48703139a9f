#include "common/ui/form.h"

#include "common/calc_records.h"
#include "common/platform/system.h"
#include "common/ui/geometry.h"
#include "common/ui/keyboard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace common::ui {

namespace {

struct records_shown {
    std::function<records_changed()> watch;
    records_changed changed; // since the windows last showed the records
    unsigned zeroings = 0;   // of the running sums, as last shown
    bool replaced = false;
    bool showing = false;
    bool check_posted = false;
};

records_shown& shown_records() {
    static records_shown r;
    return r;
}

// What the user does to a window: before it arrives the windows show the records as they are, and once the step
// it starts has run they show them again.
bool is_user_input(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::WindowActivate:
        return true;
    default:
        return false;
    }
}

void post_check(int delay_ms = 0) {
    records_shown& r = shown_records();
    if (r.check_posted) return;
    r.check_posted = true;
    QTimer::singleShot(delay_ms, qApp, [] {
        shown_records().check_posted = false;
        FormBase::show_records_now_everywhere();
    });
}

class step_watch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->isWidgetType() && is_user_input(event->type())) {
            FormBase::show_records_now_everywhere();
            post_check();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

FormBase::FormBase() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    follows_keyboard_rules(this);
    watch_steps();
}

void FormBase::watch_steps() {
    static QPointer<step_watch> watch;
    if (!watch) {
        watch = new step_watch(qApp);
        qApp->installEventFilter(watch);
    }
}

void FormBase::watch_program_records(std::function<records_changed()> watch) {
    records_shown& r = shown_records();
    r.watch = std::move(watch);
    r.changed = r.watch ? r.watch() : records_changed{};
    r.replaced = false;
}

void FormBase::estimate_replaced() {
    shown_records().replaced = true;
    // The replacing step ends here: the windows show the new estimate at once.
    show_records_now_everywhere();
}

void FormBase::show_records_now_everywhere() {
    records_shown& r = shown_records();
    if (r.showing || (!r.watch && !r.replaced && r.zeroings == running_sums_zeroings())) return;
    // A step that waits on a message box is not over yet: its windows show the records once it is.
    if (QApplication::activeModalWidget()) {
        post_check(50);
        return;
    }
    // A window's own showing may change the records in its turn (the totals price the estimate afresh), so the
    // others are shown that too; a second round finds them settled.
    for (int round = 0; round < 3; ++round) {
        const bool replaced = std::exchange(r.replaced, false);
        const unsigned zeroings = running_sums_zeroings();
        const bool sums_zeroed = std::exchange(r.zeroings, zeroings) != zeroings;
        if (!replaced && !sums_zeroed && !(r.changed && r.changed())) return;
        r.changed = r.watch ? r.watch() : records_changed{};
        r.showing = true;
        showing_replaced_ = replaced;
        QList<QPointer<FormBase>> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = dynamic_cast<FormBase*>(w); form && !form->unloaded()) open.append(form);
        for (const QPointer<FormBase>& form : open)
            if (form && !form->unloaded()) form->show_record_now();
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
