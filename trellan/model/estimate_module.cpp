#include "trellan/model/estimate_module.h"

#include "common/materials_list.h"
#include "common/project_reset.h"
#include "trellan/model/deck_catalogue.h"
#include "trellan/model/general_items.h"
#include "trellan/model/model_hooks.h"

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
    common::reset_project_and_lists(e, catalogue().project, catalogue().user_lists);
    fill_materials_list();
    if (hooks().estimate_replaced) hooks().estimate_replaced();
}

QStringList materials_list_lines(const deck_estimate& e) {
    return common::materials_list_lines(e, general_items());
}

void fill_materials_list() {
    common::show_materials_list(estimate(), general_items());
}

common::records_changed watch_records() {
    // What the windows and the file commands keep beside the record changes no listing.
    return common::watch_records(
        estimate(), costs(), +[](deck_estimate& e) {
            e.menu1_material_item_code = 0;
            e.menu1_exit_after_save = 0;
            e.printbox_print_date.clear();
            e.printbox_line_count = 0;
            e.shared_string_scratch.clear();
            e.shared_save_path.clear();
            e.shared_grid_row = 0;
            e.materials_scratch = {};
            e.labor_mat_scratch = {};
        });
}

} // namespace trellan::estimate_module
