#pragma once

#include "common/ui/form.h"
#include "common/ui/main_window_frame.h"

#include <QStringList>
#include <map>

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

namespace estimator {

// The main window of the house program.
class main_window : public common::ui::Form<main_window> {
public:
    static constexpr const char* form_name = "menu1";
    main_window();
    ~main_window() override;

    // Read by the exit paths; nothing in the program sets it false.
    bool confirm_exit = false;
    // Sets each Functions item's check mark from its trade's include flag (0 clears, 1 sets, others leave it).
    void check_check();

    void set_materials_list(const QStringList& lines);

    common::ui::main_menu menu;
    QListWidget* materials_box = nullptr;
    QLabel* materials_heading = nullptr;
    QWidget* house_picture = nullptr;
    QWidget* tools_picture = nullptr;
    QWidget* logo = nullptr;
    std::map<QString, QPushButton*> trade_buttons; // by control name
    std::map<QString, QAction*> trade_items;       // by menu item name

    // File > New Project; File > Quit.
    void new_project_click();
    void quit_click();
    // A click on an entry of the "Materials" list.
    void choose_materials_entry(int entry);

protected:
    void form_load() override;
    bool query_unload(common::ui::CloseReason reason) override;

private:
    // The two exit questions; true when the program is to end now.
    bool exit_questions(const QString& first, const QString& first_title, const QString& save_title);
    common::ui::main_menu_commands menu_commands();
};

} // namespace estimator
