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
    // The user lists' work copies, the save's and the printout's scratch and the lists' row cursor: no window
    // shows them.
    return common::watch_records(estimate(), costs(), [](deck_estimate& seen, const deck_estimate& e) {
        seen.materials_scratch = e.materials_scratch;
        seen.labor_mat_scratch = e.labor_mat_scratch;
        seen.menu1_exit_after_save = e.menu1_exit_after_save;
        seen.printbox_print_date = e.printbox_print_date;
        seen.printbox_line_count = e.printbox_line_count;
        seen.shared_string_scratch = e.shared_string_scratch;
        seen.shared_save_path = e.shared_save_path;
        seen.shared_grid_row = e.shared_grid_row;
    });
}

} // namespace trellan::estimate_module
