#include "estimator/lists/user_lists.h"

#include "estimator/core/estimate_module.h"
#include "estimator/core/window_keys.h"

#include <type_traits>

namespace estimator {

using common::dialogs::user_list_design;
using common::dialogs::user_list_record;

static_assert(std::is_same_v<item_grid, common::dialogs::user_item_table>);

namespace {

user_list_design house_list(const char* name, const QString& caption) {
    user_list_design d;
    d.window_name = name;
    d.caption = caption;
    d.grid_name = "MSFlexGrid1";
    d.client_height = 5415;
    d.grid_rows = 200;
    d.quantity_header = QStringLiteral("Qty.");
    d.label_header = QStringLiteral("Label");
    d.add_pattern = QStringLiteral("$####0.00");
    d.edit_caption = QStringLiteral("E&dit");
    d.delete_caption = QStringLiteral("Dele&te");
    d.grey_panel = true;
    return d;
}

} // namespace

const user_list_design& materails_design() {
    static const user_list_design design = [] {
        user_list_design d = house_list(window_keys::materials_list, QStringLiteral("User defined materials"));
        d.client_width = 10275;
        d.grid_width = 9240;
        d.grid_height = 3255;
        d.description_width_at_load = 4500;
        d.load_pattern = QStringLiteral("$#,###,###");
        d.clear_question = QStringLiteral("Yes! I want to erase all User defined materials.");
        d.add_restores_pointer = true;
        d.right_aligned = {"Text6"};
        d.tab_order = {"button_edit", "button_insert", "button_delete", "Text5",       "button_clearall",
                       "button_exit", "Picture1",      "button_add",    "MSFlexGrid1", "Text6",
                       "Text4",       "Text3",         "Text2",         "Text1"};
        d.record = [] {
            house_estimate& e = estimate_module::estimate();
            return user_list_record{e.materails_items, e.materails_scratch, e.materails_total, e.shared_grid_row};
        };
        return d;
    }();
    return design;
}

const user_list_design& labor_mat_design() {
    static const user_list_design design = [] {
        user_list_design d = house_list(window_keys::labor_list, QStringLiteral("User defined labor"));
        d.client_width = 8460;
        d.grid_width = 7320;
        d.grid_height = 3330;
        d.description_width_at_load = 2800;
        d.load_pattern = QStringLiteral("$####0.00");
        d.clear_question = QStringLiteral("Yes! I want to erase all materials.");
        d.right_aligned = {"Text2", "Text3", "Text4", "Text5", "Text6"};
        d.tab_order = {"Text1",           "Text2",       "Text3",         "Text4",         "Text6",
                       "button_add",      "button_edit", "button_insert", "button_delete", "Text5",
                       "button_clearall", "Picture1",    "button_exit",   "MSFlexGrid1"};
        d.record = [] {
            house_estimate& e = estimate_module::estimate();
            return user_list_record{e.labor_mat_items, e.labor_mat_scratch, e.labor_mat_total, e.shared_grid_row};
        };
        return d;
    }();
    return design;
}

} // namespace estimator
