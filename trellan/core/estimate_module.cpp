#include "trellan/core/estimate_module.h"

#include "common/materials_list.h"
#include "trellan/core/deck_catalogue.h"
#include "trellan/core/general_items.h"
#include "trellan/core/model_hooks.h"

namespace trellan::estimate_module {

deck_estimate& estimate() {
    static deck_estimate record;
    return record;
}

deck_unit_costs& costs() {
    static deck_unit_costs table;
    return table;
}

void reset_estimate() {
    deck_estimate& e = estimate();
    // Every item's figures, its include flag and the totals; then the project's texts and the user lists.
    common::catalogue::reset_items(e, catalogue().groups());
    const QString blank = QStringLiteral(" ");
    e.project_name_project_name = blank;
    e.project_name_customer_name = blank;
    e.project_name_address = blank;
    e.project_name_city = blank;
    e.project_name_state = blank;
    e.project_name_zip_code = blank;
    e.project_name_phone = blank;
    e.project_name_fax = blank;
    for (item_grid* grid : {&e.materails_items, &e.materails_scratch, &e.labor_mat_scratch, &e.labor_mat_items})
        for (auto& row : *grid)
            for (QString& cell : row)
                cell.clear();
    fill_materials_list();
    if (hooks().estimate_replaced) hooks().estimate_replaced();
}

QStringList materials_list_lines(const deck_estimate& e) {
    return common::materials_list_lines(e, general_items());
}

void fill_materials_list() {
    // The main window fills its own list when it loads.
    if (hooks().show_materials_list) hooks().show_materials_list(materials_list_lines(estimate()));
}

} // namespace trellan::estimate_module
