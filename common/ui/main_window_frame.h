#pragma once

#include "common/trade_info.h"
#include "common/ui/item_list.h"

#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QAction;

// What the main windows of both programs are made of besides their own controls: the "Materials" list, the menus
// with their names and window-wide shortcuts, the Functions menu of the trades, the busy opener and the exit
// questions.
namespace common::ui {

// The objectName of the "Materials" list, as tests and widget dumps know it.
inline constexpr char materials_list_name[] = "box1";

// The "Materials" list: single selection, its lines lined up at tab stops. An entry is chosen by a click on
// it (the selected one counts again), or by Enter or Space on the highlighted entry; moving the highlight with the
// arrows chooses nothing.
class materials_list : public QListWidget {
public:
    materials_list(QWidget* parent, std::function<void(int entry)> choose);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void(int entry)> choose_;
};

// A menu item with its name; a shortcut works anywhere in `window`.
QAction* add_menu_action(QWidget* window, QMenu* menu, const char* name, const QString& caption,
                         const QKeySequence& keys = {});
// A submenu whose menu and item both carry the name.
QMenu* add_submenu(QMenu* parent, const char* name, const QString& caption);

// Shows the window with the hourglass, which its load handler takes back; a window not built yet is not shown
// and leaves the pointer alone.
void show_with_hourglass(const QString& window);

// A trade's check mark from its include flag: 0 clears it, 1 sets it, any other value leaves it.
void set_check_mark(QAction* item, std::int16_t flag);

// A checkable Functions item that only shows its calculator: the mark follows the include flag, not the click.
QAction* add_trade_item(QWidget* window, QMenu* functions, const char* name, const QString& caption,
                        const QString& calculator);

// The Functions items of a trade table, in their menu order, by item name.
template <class Estimate, class Trades>
std::map<QString, QAction*> add_trade_items(QWidget* window, QMenu* functions, const Trades& trades) {
    std::vector<const trade_info<Estimate>*> by_position(trades.size());
    for (const trade_info<Estimate>& t : trades)
        by_position[size_t(t.menu_position - 1)] = &t;
    std::map<QString, QAction*> items;
    for (const trade_info<Estimate>* t : by_position)
        items[QString::fromUtf8(t->menu_item)] = add_trade_item(
            window, functions, t->menu_item, QString::fromUtf8(t->menu_caption), QString::fromUtf8(t->window));
    return items;
}

template <class Estimate, class Trades>
void show_check_marks(const std::map<QString, QAction*>& items, const Trades& trades, const Estimate& e) {
    for (const trade_info<Estimate>& t : trades)
        set_check_mark(items.at(QString::fromUtf8(t.menu_item)), e.*t.flag);
}

// Places a window in the middle of the screen it will show on.
void centre_on_screen(QWidget* window);

// The two questions of an exit path.
struct exit_question_texts {
    QString exit, exit_title; // Yes and No
    QString save, save_title; // Yes, No and Cancel
};

// Asks the exit questions; true when the program is to end now. No to saving ends the program at once; Yes sets
// `exit_after_save` and runs the estimate save, and only a save that succeeded lets the program end: a failed or
// cancelled one clears the flag again, so that a later save does not end it.
bool ask_exit_questions(const exit_question_texts& texts, std::int16_t& exit_after_save,
                        const std::function<bool()>& save_estimate);

} // namespace common::ui
