#pragma once

#include "common/trade_info.h"
#include "common/ui/form.h"
#include "common/ui/item_list.h"

#include <QColor>
#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;

// What the main windows of both programs are made of besides their own controls: the "Materials" list, the menus
// with their names and window-wide shortcuts, the Functions menu of the trades, the busy opener and the exit
// questions.
namespace common::ui {

// The objectName of the "Materials" list, as tests and widget dumps know it.
inline constexpr char materials_list_name[] = "box1";

// The "Materials" list: single selection, its lines lined up at tab stops. An entry is chosen by a click on
// it (the selected one counts again), or by Enter or Space on the entry with the focus outline; moving the outline
// with the arrows chooses nothing.
class materials_list : public outlined_entry_list {
public:
    materials_list(QWidget* parent, std::function<void(int entry)> choose);

protected:
    void act_on_outlined(int outlined) override;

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

// Title, frame, bold form font and background grey of a main window.
void dress_main_window(QWidget* window, const QString& title, const QColor& background);

// The area under the menu bar, `width` x `height` twips; the window is fixed to it and first shown in the middle
// of the screen.
QWidget* add_client_area(QWidget* window, const QMenuBar* bar, int width, int height);

// One menu item as the user and the widget tree see it: objectName, caption and window-wide shortcut.
struct menu_item_text {
    const char* name;
    const char* caption;
    const char* keys = "";
};

// What the two main windows' File, View and Tools menus differ in: their names, captions and the order of the
// Open and Save submenus.
struct main_menu_texts {
    const char* file_menu;
    const char* view_menu;
    menu_item_text new_project, open, open_costs, open_estimate, print, save, save_costs, save_estimate, quit;
    bool estimate_files_first; // in the Open and Save submenus
    menu_item_text unit_costs, project, totals, calculator, calendar, about;
};

// What the File and View items run: the program's file commands and the keys of the windows they show.
struct main_menu_commands {
    void (*open_cost_file)();
    void (*open_estimate_file)();
    void (*save_cost_file)();
    bool (*save_estimate_file)();
    const char* print_dialog;
    const char* unit_costs;
    const char* totals;
    const char* about;
};

// A main window's menu bar and its items, named by what they do.
struct main_menu {
    QMenuBar* bar = nullptr;
    QMenu* functions = nullptr;
    QAction* new_project = nullptr;
    QAction* open_cost_file = nullptr;
    QAction* open_estimate_file = nullptr;
    QAction* print = nullptr;
    QAction* save_cost_file = nullptr;
    QAction* save_estimate_file = nullptr;
    QAction* quit = nullptr;
    QAction* unit_costs = nullptr;
    QAction* project = nullptr;
    QAction* totals = nullptr;
    QAction* calculator = nullptr;
    QAction* calendar = nullptr;
    QAction* about = nullptr;
};

// File, View, Functions and Tools of a main window. The cost and totals windows open with the hourglass; one
// already open runs no load handler, so the pointer is restored here as well.
// `fill_functions` puts the trades' items into the Functions menu, which stands between View and Tools.
main_menu build_main_menu(QWidget* window, const main_menu_texts& texts, const main_menu_commands& commands,
                          const std::function<void(QMenu* functions)>& fill_functions);

// What both main windows hold besides their pictures: the menus, the "Materials" list and its heading, the trade
// buttons and Functions items, and the exit switch.
class main_window_frame : public FormBase {
public:
    // Read by the exit paths; nothing in the program sets it false.
    bool confirm_exit = false;
    // Sets each Functions item's check mark from its trade's include flag (0 clears, 1 sets, others leave it).
    virtual void check_check() = 0;
    // File > New project; File > Quit.
    virtual void new_project_click() = 0;
    virtual void quit_click() = 0;

    void set_materials_list(const QStringList& lines);

    main_menu menu;
    QLabel* materials_heading = nullptr;
    QListWidget* materials_box = nullptr;
    std::map<QString, QPushButton*> trade_buttons; // by control name
    std::map<QString, QAction*> trade_items;       // by menu item name

protected:
    // The menus, with the trades' items in Functions; their check marks are set each time Functions opens.
    void build_menus(const main_menu_texts& texts, const main_menu_commands& commands,
                     const std::function<std::map<QString, QAction*>(QMenu* functions)>& add_trade_items);
};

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
