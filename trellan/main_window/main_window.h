#pragma once

#include "common/ui/main_window_frame.h"

class QWidget;

namespace trellan {

// The main window of the deck program.
class main_window : public common::ui::Form<main_window, common::ui::main_window_frame> {
public:
    static constexpr const char* form_name = "menu_deck";
    main_window();
    ~main_window() override;

    void check_check() override;
    void new_project_click() override;
    void quit_click() override;

    QWidget* deck_picture = nullptr;
    QWidget* slab_picture = nullptr;

    // A click on the "Materials" list's entry (-1: none).
    void choose_materials_entry(int entry);

protected:
    void form_load() override;
    bool query_unload(common::ui::CloseReason reason) override;
};

} // namespace trellan
