#pragma once

#include "common/project_text_fields.h"

#include <QString>

namespace common {

// What a new project clears besides the items: the project's texts (one blank each, as the project dialog
// shows an empty box) and both user lists with their scratch copies.
template <class Estimate, size_t Lists>
void reset_project_and_lists(Estimate& e, const project_text_fields<Estimate>& project,
                             const std::array<user_list_fields<Estimate>, Lists>& lists) {
    const QString blank = QStringLiteral(" ");
    e.*project.name = blank;
    for (QString Estimate::*text : project.printed_address())
        e.*text = blank;
    for (const user_list_fields<Estimate>& list : lists)
        for (auto* grid : {&(e.*list.rows), &(e.*list.scratch)})
            for (auto& row : *grid)
                for (QString& cell : row)
                    cell.clear();
}

} // namespace common
