/*
 * Builds the general-item dialog from the shared general-item frame and supplies this estimator's
 * captions, client size and item lookups. show_chosen_item opens the dialog on the item code that
 * the Materials list last stored in the estimate.
 */
#include "estimator/costs/general_item_dialog.h"

#include "estimator/model/estimate_module.h"
#include "estimator/model/general_items.h"

namespace estimator {

namespace {

common::dialogs::general_item_program house_items() {
    common::dialogs::general_item_program p;
    p.client_twips = QSize(2970, 2865);
    p.cost_label = QStringLiteral("Total cost $");
    p.labor_label = QStringLiteral("Labor total $");
    p.hidden_text = QStringLiteral("User input");
    p.quantity_before_any_item = QStringLiteral("   ");
    p.zero_quantity = QStringLiteral("  ");
    // The frame reaches items, the estimate, dialog names and the materials list only through
    // these four functions.
    common::dialogs::reach_fixed_items(p, &general_item_for_code, &estimate_module::estimate,
                                       &general_item::dialog_name, &estimate_module::fill_materials_list);
    return p;
}

} // namespace

general_item_dialog::general_item_dialog() {
    build(house_items());
}

void general_item_dialog::show_chosen_item() {
    get().show_item(estimate_module::estimate().menu1_material_item_code);
}

} // namespace estimator
