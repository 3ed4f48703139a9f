#include "tests/support/controls.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QKeySequence>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <vector>

namespace test_support {

namespace {
// Built on first use. QPointer entries turn null when their object is deleted elsewhere, so a
// later delete of them deletes null, which does nothing.
std::vector<QPointer<QObject>>& kept() {
    static std::vector<QPointer<QObject>> list;
    return list;
}
} // namespace

void fail_case(const QString& message, std::source_location where) {
    // The failure is reported at the caller's file and line, not at this one.
    QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
}

void keep_stand_in(QObject* stand_in) {
    kept().push_back(stand_in);
}

QString tab_order_difference(const QStringList& actual, const QStringList& expected) {
    if (actual == expected) return {};
    // at stops at the first differing place or at the shorter list's end: actual {a,b,c} against
    // expected {a,c} gives at 1, reported as place 2, "b" where "c" was expected; {a,b} against
    // {a,b,c} gives place 3, the order's end where "c" was expected.
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    const auto at_place = [at](const QStringList& order) {
        return at < order.size() ? QStringLiteral("\"%1\"").arg(order[at]) : QStringLiteral("the order's end");
    };
    return QStringLiteral("the Tab order differs at place %1: %2 where %3 was expected\n   Actual: %4\n Expected: %5")
        .arg(QString::number(at + 1), at_place(actual), at_place(expected), actual.join(QStringLiteral(", ")),
             expected.join(QStringLiteral(", ")));
}

bool same_tab_order(const QStringList& actual, const QStringList& expected, std::source_location where) {
    const QString difference = tab_order_difference(actual, expected);
    if (difference.isEmpty()) return true;
    fail_case(difference, where);
    return false;
}

void type_over_selected(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    // Delete clears the selected text even where the new text is empty, so an empty text blanks
    // the box.
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

QStringList list_entries(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void double_click_entry(QListWidget* list, const QString& entry) {
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    // Fails and returns unless exactly one entry matches the whole text.
    QVERIFY2(found.size() == 1, qPrintable(entry));
    const QPoint at = list->visualItemRect(found.first()).center();
    // The single click comes first, then the double-click at the same point.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

bool activate_window(QWidget* window) {
    window->activateWindow();
    return wait_until_active(window);
}

bool wait_until_active(QWidget* window) {
    // At most 5000 ms in 10 ms waits; the final zero wait lets steps started by the activation
    // run.
    for (int waited = 0; waited < 5000 && !window->isActiveWindow(); waited += 10)
        let_the_program_wait(10);
    let_the_program_wait();
    return window->isActiveWindow();
}

void let_the_program_wait(int ms) {
    QEventLoop loop;
    bool due = false;
    // The timer only marks the time as due. The loop quits at the first moment after that when the
    // dispatcher is about to block, that is, when no event is left to handle.
    QTimer::singleShot(ms, &loop, [&due] { due = true; });
    const QMetaObject::Connection waits = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&due, &loop] {
            if (due) loop.quit();
        });
    loop.exec();
    // Drops the connection before due and loop, which the lambda refers to, go out of scope.
    QObject::disconnect(waits);
}

QChar access_key_of(const QString& caption) {
    // Stops one short of the end, so a trailing '&' gives no key. For "Save && &Quit" the '&' at 5
    // skips the one at 6, and the '&' at 8 gives 'Q'.
    for (qsizetype k = 0; k + 1 < caption.size(); ++k) {
        if (caption[k] != QLatin1Char('&')) continue;
        if (caption[k + 1] == QLatin1Char('&')) {
            ++k;
            continue;
        }
        return caption[k + 1].isLetterOrNumber() ? caption[k + 1].toUpper() : QChar();
    }
    return {};
}

void press_access_key(QAbstractButton* button) {
    const QChar letter = access_key_of(button->text());
    if (letter.isNull()) {
        fail_case(QStringLiteral("%1 (\"%2\") has no access key").arg(button->objectName(), button->text()),
                  std::source_location::current());
        return;
    }
    // The keys go to the active window: the user is in the button's window as they press them.
    if (!button->window()->isActiveWindow() && !activate_window(button->window())) {
        fail_case(QStringLiteral("%1 could not be made the active window").arg(button->window()->objectName()),
                  std::source_location::current());
        return;
    }
    const QString name = button->objectName();
    const bool clicked = click_has_run(button, [button, letter] {
        // The Alt chord goes to the window, not the button; QKeySequence turns the letter into its
        // key code.
        QTest::keyClick(button->window(), Qt::Key(QKeySequence(letter)[0].key()), Qt::AltModifier);
    });
    if (!clicked)
        fail_case(QStringLiteral("Alt+%1 did not click %2").arg(letter, name), std::source_location::current());
}

bool click_has_run(QAbstractButton* button, const std::function<void()>& start) {
    bool clicked = false;
    // clicked is local and the connection is dropped before return, so a later click cannot write
    // to it.
    const QMetaObject::Connection click =
        QObject::connect(button, &QAbstractButton::clicked, button, [&clicked] { clicked = true; });
    start();
    // Waits at most 2000 ms in 10 ms steps.
    for (int waited = 0; !clicked && waited < 2000; waited += 10)
        let_the_program_wait(10);
    QObject::disconnect(click);
    // One more wait, so the steps the click started have run before the caller checks the windows.
    let_the_program_wait();
    return clicked;
}

void delete_stand_ins() {
    for (QPointer<QObject>& o : kept())
        delete o.data();
    kept().clear();
}

} // namespace test_support
