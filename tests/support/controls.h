#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <source_location>
#include <type_traits>

namespace test_support {

// The names of the objects of that type inside `in` (all named objects where none is of that type), sorted.
template <class T> QStringList names_of(const QObject* in) {
    QStringList names;
    if (!in) return names;
    for (const QObject* o : in->findChildren<T*>())
        if (!o->objectName().isEmpty()) names << o->objectName();
    names.removeDuplicates();
    names.sort();
    return names;
}

// Fails the running case, naming where the failure was asked for.
void fail_case(const QString& message, std::source_location where);

// Where a lookup misses: what stands in for the missing object. It belongs to the window looked in (or, with no
// window, to the test program until its end), so the case runs on to its end without touching null.
void keep_stand_in(QObject* stand_in);

template <class T> struct stand_in_of { using type = T; };
template <> struct stand_in_of<QAbstractButton> { using type = QPushButton; };

template <class T> T* make_stand_in(const QObject* in, const QString& name) {
    using S = typename stand_in_of<T>::type;
    auto* owner = const_cast<QObject*>(in);
    T* made = nullptr;
    if constexpr (std::is_base_of_v<QWidget, S>)
        made = new S(qobject_cast<QWidget*>(owner));
    else
        made = new S(owner);
    made->setObjectName(QStringLiteral("missing ") + name);
    if (!made->parent()) keep_stand_in(made);
    return made;
}

// The object of that name and type inside `in`. Where there is none the case fails with what was looked for and
// what is there, and a hidden stand-in is given back, so that a misspelt name fails its case and the run goes on.
template <class T>
T* find_control(const QObject* in, const QString& name, std::source_location where = std::source_location::current()) {
    if (T* found = in ? in->findChild<T*>(name) : nullptr) return found;
    const char* type = T::staticMetaObject.className();
    if (!in) {
        fail_case(QStringLiteral("no %1 named \"%2\": no window to look in").arg(QLatin1String(type), name), where);
    } else {
        QStringList there = names_of<T>(in);
        const bool of_type = !there.isEmpty();
        if (!of_type) there = names_of<QObject>(in);
        fail_case(
            QStringLiteral("no %1 named \"%2\" in %3; %4: %5")
                .arg(QLatin1String(type), name, in->objectName(),
                     of_type ? QStringLiteral("its %1s are").arg(QLatin1String(type)) : QStringLiteral("it holds"),
                     there.isEmpty() ? QStringLiteral("nothing named") : there.join(QStringLiteral(", "))),
            where);
    }
    return make_stand_in<T>(in, name);
}

template <class T>
T* find_control(const QObject& in, const QString& name, std::source_location where = std::source_location::current()) {
    return find_control<T>(&in, name, where);
}

// Where a Tab order differs from the one expected: the first place the two differ, with the control each has there
// (or that one of them ends there), then both orders; empty where they agree.
QString tab_order_difference(const QStringList& actual, const QStringList& expected);
// Fails the running case with that difference; true where the orders agree.
bool same_tab_order(const QStringList& actual, const QStringList& expected,
                    std::source_location where = std::source_location::current());

// Types over a box's whole text with real keys, as a user who has selected it does; an empty text blanks it.
void type_over_selected(QLineEdit* box, const QString& text);

// The texts of the list's entries, top to bottom.
QStringList list_entries(const QListWidget* list);

// Double-clicks the list's one entry of that text where it is drawn, after a click on it, as a user does.
void double_click_entry(QListWidget* list, const QString& entry);

// The user clicks the window, bringing it to the front: true once it is the active window. Coming so from another
// of the program's windows is a return to it. The program's loop runs meanwhile, as it does for the user.
bool activate_window(QWidget* window);
// The program's loop runs until the window (shown by a step) is the active window and the loop has waited once more.
bool wait_until_active(QWidget* window);

// The program's event loop runs and waits for the next event, as it does between a user's inputs, until `ms` have
// passed and it is about to wait once more: every step started meanwhile (an access key's click runs 100 ms after
// its key, a timer's step when it is due) has run, and the windows show what it did. A hand pump of events
// (processEvents, qWait) never lets the loop wait, so it never reaches that moment.
void let_the_program_wait(int ms = 0);

// The access key a caption gives its control (the letter or digit after a lone '&', upper case; "&&" shows an
// ampersand), or a null QChar where it gives none.
QChar access_key_of(const QString& caption);

// The user presses the button's access key (Alt and the underlined letter) in its window, brought to the front first
// where it is not the active one, and the loop waits until the click it starts has run, with no further input.
void press_access_key(QAbstractButton* button);

// Runs `start`, then the program's loop until the button's click has run (a timer's or an animated click comes a
// moment later) and the loop has waited once more; false where no click came within two seconds.
bool click_has_run(QAbstractButton* button, const std::function<void()>& start);

// Deletes the stand-ins no window took with it; the test program calls it before it ends.
void delete_stand_ins();

} // namespace test_support
