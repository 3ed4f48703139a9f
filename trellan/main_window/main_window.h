#pragma once

#include "common/ui/form.h"
#include "common/ui/main_window_frame.h"

#include <QStringList>
#include <map>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

namespace trellan {

// The main window of the deck program.
class main_window : public common::ui::Form<main_window> {
public:
    static constexpr const char* form_name = "menu_deck";
    main_window();
    ~main_window() override;

    // Read by the exit paths; nothing in the program sets it false.
    bool confirm_exit = false;
    // Sets each Functions item's check mark from its trade's include flag (0 clears, 1 sets, others leave it).
    void check_check();

    void set_materials_list(const QStringList& lines);

    common::ui::main_menu menu;
    QLabel* materials_heading = nullptr;
    QListWidget* materials_box = nullptr;
    QWidget* deck_picture = nullptr;
    QWidget* slab_picture = nullptr;
    std::map<QString, QPushButton*> trade_buttons; // by control name
    std::map<QString, QAction*> trade_items;       // by menu item name

    // File > New project; File > Quit.
    void new_project_click();
    // A click on the "Materials" list's entry (-1: none).
    void choose_materials_entry(int entry);
    void quit_click();

protected:
    void form_load() override;
    bool query_unload(common::ui::CloseReason reason) override;

private:
    common::ui::main_menu_commands menu_commands();
};

} // namespace trellan
