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
    p.item = [](double code) -> std::optional<common::dialogs::general_item_fields> {
        const general_item* item = general_item_for_code(code);
        if (!item) return std::nullopt;
        house_estimate& e = estimate_module::estimate();
        return common::dialogs::general_item_fields{QString::fromUtf8(item->dialog_name),
                                                    item->unit_label ? QString::fromUtf8(item->unit_label) : QString(),
                                                    item->unit_label != nullptr,
                                                    &(e.*item->cost),
                                                    &(e.*item->labor),
                                                    &(e.*item->qty)};
    };
    p.chosen_code = [] { return estimate_module::estimate().menu1_material_item_code; };
    p.fill_materials_list = [] { estimate_module::fill_materials_list(); };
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
