/*
 * Drives the keyboard as a user would, letting the program's loop turn after each key. Tabbing
 * presses Tab on whatever holds the focus until the target has it. Choosing a menu item first
 * builds the chain of menu actions from the menu bar down, then opens the top menu with Alt and
 * its access key and walks down one level per key.
 */
#include "tests/support/user_keys.h"

#include "tests/support/controls.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <vector>

namespace test_support {

bool tab_to(QWidget* control, int most) {
    for (int k = 0; k < most && QApplication::focusWidget() != control; ++k) {
        // With no control focused yet, the key goes to the control's window, as the keyboard sends it there.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : control->window(), Qt::Key_Tab);
        let_the_program_wait();
    }
    return QApplication::focusWidget() == control;
}

bool choose_menu_item_by_keys(QWidget* window, QAction* item) {
    // The item and the menus above it, from the menu bar's down.
    std::vector<QAction*> chain{item};
    for (QAction* a = item;;) {
        QMenu* in = nullptr;
        // The last QMenu among the objects the action is added to is taken as the menu holding it.
        for (QObject* o : a->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o)) in = m;
        if (!in) break;
        a = in->menuAction();
        chain.insert(chain.begin(), a);
    }
    const QChar top = access_key_of(chain.front()->text());
    // An item in no menu leaves a chain of one, and a top menu without an access key cannot be
    // opened from the keyboard.
    if (top.isNull() || chain.size() < 2 || !activate_window(window)) return false;
    QTest::keyClick(window, Qt::Key(top.unicode()), Qt::AltModifier);
    let_the_program_wait();
    for (size_t k = 1; k < chain.size(); ++k) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return false;
        const QChar key = access_key_of(chain[k]->text());
        if (!key.isNull()) {
            QTest::keyClick(menu, Qt::Key(key.unicode()));
        } else {
            // At most as many Down presses as the menu has actions, so an item the arrows skip
            // ends in false rather than a loop.
            for (qsizetype n = 0; n < menu->actions().size() && menu->activeAction() != chain[k]; ++n)
                QTest::keyClick(menu, Qt::Key_Down);
            if (menu->activeAction() != chain[k]) return false;
            QTest::keyClick(menu, Qt::Key_Return);
        }
        let_the_program_wait();
    }
    return true;
}

} // namespace test_support
