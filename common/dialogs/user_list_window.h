#pragma once

#include "common/dialogs/user_list.h"
#include "common/ui/form.h"

#include <memory>

class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace common::dialogs {

// The window of a user-defined item list: the grid, the entry boxes under its columns, and the six buttons.
// A program's list window derives from it through Form<T, user_list_window> and builds it from its design.
class user_list_window : public ui::FormBase {
public:
    ~user_list_window() override;

    // The text the user sees in a cell of the grid; row 0 is the header row, column 0 the number column.
    QString grid_text(int row, int column) const;

    QTableWidget* grid = nullptr; // named by the design's grid_name
    QLineEdit* description_box = nullptr;
    QLineEdit* quantity_box = nullptr;
    QLineEdit* unit_label_box = nullptr;
    QLineEdit* unit_cost_box = nullptr;
    QLineEdit* row_box = nullptr;
    QLineEdit* total_box = nullptr;
    QPushButton* button_add = nullptr;
    QPushButton* button_edit = nullptr;
    QPushButton* button_insert = nullptr;
    QPushButton* button_delete = nullptr;
    QPushButton* button_clearall = nullptr;
    QPushButton* button_exit = nullptr;
    QFrame* panel_picture = nullptr; // the panel where the design has a picture box ...
    QFrame* panel_shape = nullptr;   // ... or where it has a shape

protected:
    user_list_window();
    void build(user_list_design design);
    void form_load() override;
    // The record's list changed since the window drew it (an estimate opened, a new project, the totals erased):
    // it is drawn afresh, so that the rows the operations number are the rows the user sees.
    void show_record_now() override;

private:
    class table_grid;
    using operation = focus_after (user_list_editor::*)();
    void run(operation op);
    user_list_boxes read_boxes() const;
    void remember_drawn();
    void show_boxes(const user_list_boxes& boxes);

    user_list_design design_;
    std::unique_ptr<table_grid> grid_view_;
    user_item_table drawn_; // the record's rows as the grid shows them
};

} // namespace common::dialogs
