#include "trellan/costs/general_item_dialog.h"

#include "common/ui/main_window_frame.h"

#include "trellan/model/estimate_module.h"
#include "trellan/model/general_items.h"

namespace trellan {

namespace {

common::dialogs::general_item_program deck_items() {
    common::dialogs::general_item_program p;
    p.client_twips = QSize(2970, 2760);
    p.name_box = "Text1";
    p.labor_box = "Text2";
    p.quantity_box = "Text3";
    p.cost_label = QStringLiteral(" Total cost $");
    p.labor_label = QStringLiteral(" Labor total $");
    p.hidden_text = QStringLiteral(" User input");
    // Each box shows its own number, a 0 as an empty box: a cost of 0 does not hide the labour and quantity,
    // which "&Done" would otherwise store as 0.
    p.zero_amount = QString();
    p.name_box_tab_stop = false;
    common::dialogs::reach_fixed_items(p, &general_item_for_code, &estimate_module::estimate, &general_item::list_name,
                                       &estimate_module::fill_materials_list);
    return p;
}

} // namespace

general_item_dialog::general_item_dialog() {
    build(deck_items());
    common::ui::centre_on_screen(this);
}

void general_item_dialog::show_chosen_item() {
    const double code = estimate_module::estimate().menu1_material_item_code;
    // A first choice loads the dialog, whose load shows the chosen item.
    if (general_item_for_code(code)) get().show_item(code);
}

} // namespace trellan
