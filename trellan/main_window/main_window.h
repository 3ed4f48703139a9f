#pragma once

#include "common/ui/form.h"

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

    QMenuBar* menu_bar = nullptr;
    QLabel* Materials = nullptr;
    QListWidget* materials_box = nullptr;
    QWidget* deck_picture = nullptr;
    QWidget* slab_picture = nullptr;
    std::map<QString, QPushButton*> trade_buttons; // by control name
    std::map<QString, QAction*> trade_items;       // by menu item name
    QMenu* functions = nullptr;
    QAction* new_project = nullptr;
    QAction* load_estimate_file = nullptr;
    QAction* load_costs = nullptr;
    QAction* printout = nullptr;
    QAction* save_estimate = nullptr;
    QAction* save_costs = nullptr;
    QAction* quit = nullptr;
    QAction* cost = nullptr;
    QAction* project = nullptr;
    QAction* totals = nullptr;
    QAction* calculator = nullptr;
    QAction* calendar = nullptr;
    QAction* about = nullptr;

    // File > New project; File > Quit.
    void new_project_click();
    // A click on the "Materials" list's entry (-1: none).
    void choose_materials_entry(int entry);
    void quit_click();

protected:
    void form_load() override;
    bool query_unload(common::ui::CloseReason reason) override;

private:
    void build_menus();
};

} // namespace trellan
