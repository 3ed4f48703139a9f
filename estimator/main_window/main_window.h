#pragma once

#include "common/ui/main_window_frame.h"

class QWidget;

namespace estimator {

// The main window of the house program.
class main_window : public common::ui::Form<main_window, common::ui::main_window_frame> {
public:
    static constexpr const char* form_name = "menu1";
    main_window();
    ~main_window() override;

    void check_check() override;
    void new_project_click() override;
    void quit_click() override;

    QWidget* house_picture = nullptr;
    QWidget* tools_picture = nullptr;
    QWidget* logo = nullptr;

    // A click on an entry of the "Materials" list.
    void choose_materials_entry(int entry);

protected:
    void form_load() override;
    bool query_unload(common::ui::CloseReason reason) override;

private:
    // The two exit questions; true when the program is to end now.
    bool exit_questions(const QString& first, const QString& first_title, const QString& save_title);
};

} // namespace estimator
