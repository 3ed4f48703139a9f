#pragma once

#include "common/ui/form.h"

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

    QMenuBar* menu_bar = nullptr;
    QListWidget* materials_box = nullptr;
    QLabel* materials_heading = nullptr;
    QWidget* house_picture = nullptr;
    QWidget* tools_picture = nullptr;
    QWidget* logo = nullptr;
    std::map<QString, QPushButton*> trade_buttons; // by control name
    std::map<QString, QAction*> trade_items;       // by menu item name
    QMenu* functions = nullptr;
    QAction* new_project = nullptr;
    QAction* opencosts = nullptr;
    QAction* openestimate = nullptr;
    QAction* printme = nullptr;
    QAction* savecost = nullptr;
    QAction* savestimate = nullptr;
    QAction* quit_exit = nullptr;
    QAction* cost_view = nullptr;
    QAction* project1 = nullptr;
    QAction* view_totals = nullptr;
    QAction* calculator = nullptr;
    QAction* calendar_item = nullptr;
    QAction* About1 = nullptr;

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
    void build_menus();
    void show_busy(const QString& window);
};

} // namespace estimator
