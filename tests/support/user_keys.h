#pragma once

#include <QAction>
#include <QWidget>

// Keys a user presses to reach a control or a menu item, in the active window, the program's loop turning as for
// the user.
namespace test_support {

// Tab on the control that has the focus, the program's loop waiting after each, again and again, until `control`
// has it; false where `most` Tabs do not bring it there.
bool tab_to(QWidget* control, int most = 200);

// Chooses a menu item from the keyboard: Alt and the access key of its menu in the menu bar, then each submenu's and
// the item's access key or, where a caption has none, the arrows to it and Enter. The window is brought to the front
// first; the loop waits once the item has run. False where a menu did not open or the item was not reached.
bool choose_menu_item_by_keys(QWidget* window, QAction* item);

} // namespace test_support
