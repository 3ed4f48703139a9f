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
    return common::watch_records(estimate(), costs());
}

} // namespace trellan::estimate_module
