#include "common/ui/keyboard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>

namespace common::ui {

namespace {

// Marks a window of the programs: the application-wide filters below leave every other window (a message box, a
// file dialog, a menu) to the toolkit.
const char* const keyboard_rules = "follows_keyboard_rules";

bool ours(const QWidget* window) {
    return window && window->property(keyboard_rules).toBool();
}

bool is_enter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The Enter of our windows, which steps an Enter chain and presses a focused button alike: Enter, main or keypad, with
// no other key held. With Alt it is a command of the desktop the programs are written for; with Shift or Ctrl it is
// no Enter either (a toolkit dialog's default button takes Enter alone too), so a key held by chance does neither.
bool is_plain_enter(const QEvent* event) {
    return is_enter(event) &&
           (static_cast<const QKeyEvent*>(event)->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool is_arrow(const QKeyEvent* event) {
    const int key = event->key();
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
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
        if (!is_plain_enter(event)) return false;
        if (auto* button = qobject_cast<QPushButton*>(receiver)) {
            forget();
            if (ours(button->window())) {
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
QPointer<QWidget> window_being_shown;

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
        if (event->type() == QEvent::WindowDeactivate && receiver == window_being_shown.data())
            window_being_shown = nullptr;
        if (event->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
            return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || !ours(widget->window())) return false;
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

// A key pressed with Alt, and not Ctrl (with which some systems send a layout's AltGr), is a command on the desktop
// the programs are written for, never text: an access key or a menu's shortcut takes it before any control sees it,
// and what comes through here is a chord no command of the window takes. Where it carries a character, no control
// of ours gets it, so that it neither types over a box nor jumps a list to an entry. The Alt key alone, and Alt with
// a key that types nothing (an arrow, F4, Tab), go their usual way.
bool alt_chord_text(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & Qt::ControlModifier)) return false;
    const QString text = key->text();
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// The toolkit's table moves between its cells on Tab; in our windows every item view, grid or list, is one Tab
// stop, which Tab and Shift+Tab leave for the window's next and previous control. Set as each view is first made
// ready to show, so that no view of ours keeps the toolkit's default.
void one_tab_stop(QObject* widget) {
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && ours(view->window()))
        view->setTabKeyNavigation(false);
}

class keys_of_our_windows : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            one_tab_stop(receiver);
            return false;
        }
        if (event->type() != QEvent::KeyPress || !alt_chord_text(static_cast<const QKeyEvent*>(event))) return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        return widget && alt_chords_are_commands(window_typed_into(widget));
    }

private:
    // A completer's list of names (as a file dialog's name box shows) takes the keys while it shows and hands them
    // straight to its box, past every application-wide filter: a key it gets is judged by the box's window. The
    // list hands its focus on to that box.
    static const QWidget* window_typed_into(const QWidget* receiver) {
        const QWidget* window = receiver->window();
        if (window->windowType() == Qt::Popup && window->focusProxy()) return window->focusProxy()->window();
        return window;
    }

    // Our windows, and the file dialogs the programs open (every file dialog of the process is theirs), so that no
    // chord types into the name an estimate is saved under; the dialogs' own access keys still take theirs.
    static bool alt_chords_are_commands(const QWidget* window) {
        return ours(window) || qobject_cast<const QFileDialog*>(window);
    }
};

void install_keyboard_filters() {
    static QPointer<QObject> enter_filter;
    static QPointer<QObject> focus_filter;
    static QPointer<QObject> keys_filter;
    if (!qApp) return;
    if (!keys_filter) {
        keys_filter = new keys_of_our_windows(qApp);
        qApp->installEventFilter(keys_filter);
    }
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
    if (QWidget* window = control->window(); ours(window)) window->setAttribute(Qt::WA_KeyboardFocusChange);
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

void follows_keyboard_rules(QWidget* window) {
    window->setProperty(keyboard_rules, true);
    install_keyboard_filters();
}

void brought_forward_by_program(QWidget* window) {
    if (!window->isActiveWindow()) window_being_shown = window;
}

namespace {
class EnterLink : public QObject {
public:
    EnterLink(QWidget* from, std::function<QWidget*()> choose) : QObject(from), choose_(std::move(choose)) {
        from->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (is_plain_enter(event))
            if (QWidget* to = choose_()) move_focus_to(to);
        return false;
    }

private:
    std::function<QWidget*()> choose_;
};
} // namespace

void enter_moves_focus(QWidget* from, QWidget* to) {
    new EnterLink(from, [target = QPointer<QWidget>(to)]() -> QWidget* { return target; });
}

void enter_moves_focus(QWidget* from, std::function<QWidget*()> choose) {
    new EnterLink(from, std::move(choose));
}

void enter_chain(std::initializer_list<std::pair<QWidget*, QWidget*>> links) {
    for (const auto& [from, to] : links)
        enter_moves_focus(from, to);
}

namespace {
// The order each window declared, on the window itself, so that it goes with it.
const char* const declared_order = "declared_tab_order";
using declared_controls = QList<QPointer<QWidget>>;

void remember_order(const std::vector<QWidget*>& controls) {
    if (controls.empty()) return;
    QWidget* window = controls.front()->window();
    auto order = window->property(declared_order).value<declared_controls>();
    // A control declared again takes its new place, as the toolkit's chain does.
    order.removeIf([&controls](const QPointer<QWidget>& w) {
        return !w || std::find(controls.begin(), controls.end(), w.data()) != controls.end();
    });
    for (QWidget* w : controls)
        order.append(w);
    window->setProperty(declared_order, QVariant::fromValue(order));
}
} // namespace

void tab_order(const std::vector<QWidget*>& controls) {
    remember_order(controls);
    QWidget* previous = nullptr;
    for (QWidget* w : controls) {
        // The toolkit links nothing to a control without focus, which would cut the order in two there.
        if (w->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void tab_order(const std::vector<const char*>& names, const std::function<QWidget*(const char*)>& control) {
    std::vector<QWidget*> controls;
    for (const char* name : names)
        controls.push_back(control(name));
    tab_order(controls);
}

void tab_order(std::initializer_list<QWidget*> controls) {
    tab_order(std::vector<QWidget*>(controls));
}

namespace {
// What no_tab_stop left out of the Tab order: the toolkit gives Tab focus to an option the focus comes to and takes
// it from the others of its group, so that their focus policy no longer tells.
const char* const left_out_of_tab_order = "left_out_of_tab_order";

void set_tab_stop(QWidget* widget, bool stop) {
    const Qt::FocusPolicy policy = widget->focusPolicy();
    widget->setFocusPolicy(stop ? Qt::FocusPolicy(policy | Qt::TabFocus) : Qt::FocusPolicy(policy & ~Qt::TabFocus));
}

// What an option excludes the others of: its button group, or the container whose options exclude each other;
// nothing where it excludes none.
const QObject* exclusive_group_of(const QAbstractButton* option) {
    if (const QButtonGroup* group = option->group()) return group->exclusive() ? group : nullptr;
    return option->autoExclusive() ? option->parentWidget() : nullptr;
}
} // namespace

std::vector<QWidget*> declared_tab_order(const QWidget* window) {
    std::vector<QWidget*> order;
    for (const QPointer<QWidget>& w : window->property(declared_order).value<declared_controls>())
        if (w) order.push_back(w);
    return order;
}

void no_tab_stop(QWidget* control) {
    control->setFocusPolicy(Qt::ClickFocus);
    control->setProperty(left_out_of_tab_order, true);
}

void no_focus(QWidget* control) {
    control->setFocusPolicy(Qt::NoFocus);
}

bool tab_stop_by_design(const QWidget* control) {
    return control->focusPolicy() != Qt::NoFocus && !control->property(left_out_of_tab_order).toBool();
}

void tab_to_chosen_options(QWidget* window) {
    std::map<const QObject*, std::vector<QRadioButton*>> groups;
    // An option that takes no focus at all stays so: it is neither a Tab stop nor the one Tab meets its group at.
    for (QRadioButton* option : window->findChildren<QRadioButton*>())
        if (const QObject* group = exclusive_group_of(option);
            group && option->window() == window && option->focusPolicy() != Qt::NoFocus)
            groups[group].push_back(option);
    for (const auto& [group, options] : groups) {
        const bool reached = std::any_of(options.begin(), options.end(), tab_stop_by_design);
        // Computed as the key comes, so that a chosen option hidden or disabled since does not keep Tab from the
        // group.
        const auto chosen = std::find_if(options.begin(), options.end(), [window](const QRadioButton* option) {
            return option->isChecked() && option->isVisibleTo(window) && option->isEnabled();
        });
        for (QRadioButton* option : options)
            set_tab_stop(option, reached && (chosen == options.end() ? tab_stop_by_design(option) : option == *chosen));
    }
}

// The toolkit clicks only where the option the key left was chosen; from an option of a group with none chosen, the
// option the key moved to is clicked here.
void option_key_press(QAbstractButton* option, QKeyEvent* event, const std::function<void()>& toolkit) {
    const focus_moves_after click_first;
    toolkit();
    if (!qobject_cast<QRadioButton*>(option)) return;
    auto* moved_to = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    if (is_arrow(event) && moved_to && moved_to != option && !moved_to->isChecked() && exclusive_group_of(option) &&
        exclusive_group_of(option) == exclusive_group_of(moved_to))
        moved_to->click();
}

} // namespace common::ui
