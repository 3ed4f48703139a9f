/*
 * Describes the house program's two user-defined list windows, materials and labour, as static
 * designs built once on first use. Both start from house_list's shared settings and then differ in
 * size, load pattern, wording, alignment and Tab order. Each design's record callback links the
 * window to its list in the current estimate through the catalogue's field pointers.
 */
#include "estimator/lists/user_lists.h"

#include "estimator/model/estimate_module.h"
#include "estimator/model/house_catalogue.h"
#include "estimator/model/window_keys.h"

#include <type_traits>

namespace estimator {

using common::dialogs::user_list_design;
using common::dialogs::user_list_record;
namespace names = common::dialogs::user_list_names;

// Stops the build if the estimate's item_grid ever stops being the dialog's user_item_table type.
static_assert(std::is_same_v<item_grid, common::dialogs::user_item_table>);

namespace {

constexpr char grid_name[] = "MSFlexGrid1";

// Settings both lists share: grid name, 5415-twip height, 200 grid rows, headers, add pattern,
// button captions and the grey panel. The callers fill in the rest.
user_list_design house_list(const char* name, const QString& caption) {
    user_list_design d;
    d.window_name = name;
    d.caption = caption;
    d.grid_name = grid_name;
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

const user_list_design& materials_design() {
    // Built on the first call and kept for the program's life, so callers may hold the returned
    // reference.
    static const user_list_design design = [] {
        user_list_design d = house_list(window_keys::materials_list, QStringLiteral("User defined materials"));
        d.client_width = 10275;
        d.grid_width = 9240;
        d.grid_height = 3255;
        d.description_width_at_load = 4500;
        d.load_pattern = QStringLiteral("$#,###,###");
        d.clear_question = QStringLiteral("Yes! I want to erase all User defined materials.");
        d.add_restores_pointer = true;
        d.right_aligned = {names::total_box};
        // Tab starts at the Edit button and reaches the entry boxes last, the reverse of the
        // labour list, which starts at the description box.
        d.tab_order = {names::button_edit,   names::button_insert,   names::button_delete,
                       names::row_box,       names::button_clearall, names::button_exit,
                       names::panel_picture, names::button_add,      grid_name,
                       names::total_box,     names::unit_cost_box,   names::unit_label_box,
                       names::quantity_box,  names::description_box};
        // Runs on each call, so it reaches whichever estimate estimate_module holds then, not one
        // fixed when the design was built; this list uses entry 0 of the catalogue's user lists.
        d.record = [] {
            house_estimate& e = estimate_module::estimate();
            const common::user_list_fields<house_estimate>& list = catalogue().user_lists[0];
            return user_list_record{e.*list.rows, e.*list.scratch, e.*list.total, e.shared_grid_row};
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
        // Every number box is right-aligned here, where the materials list aligns only the total.
        d.right_aligned = {names::quantity_box, names::unit_label_box, names::unit_cost_box, names::row_box,
                           names::total_box};
        d.tab_order = {names::description_box, names::quantity_box,
                       names::unit_label_box,  names::unit_cost_box,
                       names::total_box,       names::button_add,
                       names::button_edit,     names::button_insert,
                       names::button_delete,   names::row_box,
                       names::button_clearall, names::panel_picture,
                       names::button_exit,     grid_name};
        d.record = [] {
            house_estimate& e = estimate_module::estimate();
            // Same binding as the materials record, through entry 1 of the catalogue's user lists.
            const common::user_list_fields<house_estimate>& list = catalogue().user_lists[1];
            return user_list_record{e.*list.rows, e.*list.scratch, e.*list.total, e.shared_grid_row};
        };
        return d;
    }();
    return design;
}

} // namespace estimator
