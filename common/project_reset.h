#pragma once

#include <QString>

namespace common {

// What a new project clears besides the items: the project's texts (one blank each, as the project dialog
// shows an empty box) and both user lists with their scratch copies.
template <class Estimate> void reset_project_and_lists(Estimate& e) {
    const QString blank = QStringLiteral(" ");
    e.project_name_project_name = blank;
    e.project_name_customer_name = blank;
    e.project_name_address = blank;
    e.project_name_city = blank;
    e.project_name_state = blank;
    e.project_name_zip_code = blank;
    e.project_name_phone = blank;
    e.project_name_fax = blank;
    for (auto* grid : {&e.materials_items, &e.materials_scratch, &e.labor_mat_scratch, &e.labor_mat_items})
        for (auto& row : *grid)
            for (QString& cell : row)
                cell.clear();
}

} // namespace common
