/*
 * Describes the deck program's two user-defined list windows, materials and labour, as
 * user_list_design values that user_list_form reaches through the function pointers in
 * user_lists.h. deck_list fills the parts both lists share. Each design function then adds its own
 * sizes, headers, clear question and tab order inside a function-local static, so the design is
 * built once and every caller gets the same object. The record callback reaches the estimate anew
 * on each call and picks its list from the catalogue's user_lists by index.
 */
#include "trellan/lists/user_lists.h"

#include "trellan/model/deck_catalogue.h"
#include "trellan/model/estimate_module.h"
#include "trellan/model/window_keys.h"

#include <type_traits>

namespace trellan {

using common::dialogs::user_list_design;
using common::dialogs::user_list_record;
namespace names = common::dialogs::user_list_names;

// Stops the build if item_grid and the dialogs' user_item_table ever become different types.
static_assert(std::is_same_v<item_grid, common::dialogs::user_item_table>);

namespace {

// The grid's objectName serves as the design's grid name and also as a stop in each tab order.
constexpr char grid_name[] = "Grid1";

// What the two deck lists have in common: one pattern for load and Add, nothing right-aligned, the description box
// first.
user_list_design deck_list(const char* name, const QString& caption) {
    // Only the shared parts are set here, with one dollar pattern for both load and Add; sizes,
    // headers and questions are left to the caller.
    user_list_design d;
    d.window_name = name;
    d.caption = caption;
    d.grid_name = grid_name;
    d.grid_rows = 199;
    d.description_width_at_load = 2800;
    d.quantity_header = QStringLiteral("Quant.");
    d.load_pattern = QStringLiteral("$####.00");
    d.add_pattern = QStringLiteral("$####.00");
    d.edit_caption = QStringLiteral("Edi&t");
    d.delete_caption = QStringLiteral("&Delete");
    return d;
}

} // namespace

const user_list_design& materials_deck_design() {
    // A function-local static is initialised once, on the first call, even when threads are used,
    // so the returned reference stays valid for the whole run.
    static const user_list_design design = [] {
        user_list_design d = deck_list(window_keys::materials_list, QStringLiteral("User Defined Materials"));
        d.client_width = 8850;
        d.client_height = 5415;
        d.grid_width = 7770;
        d.grid_height = 3495;
        d.label_header = QStringLiteral("Label");
        d.clear_question = QStringLiteral("Yes! I want to erase all User Defined Materials. ");
        // The materials list tabs through the panel picture and the Exit button before it reaches
        // the grid.
        d.tab_order = {names::description_box, names::quantity_box,
                       names::unit_label_box,  names::unit_cost_box,
                       names::total_box,       names::button_edit,
                       names::button_insert,   names::button_delete,
                       names::row_box,         names::button_add,
                       names::button_clearall, names::panel_picture,
                       names::button_exit,     grid_name};
        // The record is built on each call, so it follows the estimate as it stands then. Index 0
        // of the catalogue's user_lists is the materials list, and shared_grid_row is one member
        // used by both lists.
        d.record = [] {
            deck_estimate& e = estimate_module::estimate();
            const common::user_list_fields<deck_estimate>& list = catalogue().user_lists[0];
            return user_list_record{e.*list.rows, e.*list.scratch, e.*list.total, e.shared_grid_row};
        };
        return d;
    }();
    return design;
}

const user_list_design& labor_mat_design() {
    static const user_list_design design = [] {
        user_list_design d = deck_list(window_keys::labor_list, QStringLiteral("User Defined Labor"));
        d.client_width = 8505;
        d.client_height = 5550;
        d.grid_width = 7800;
        d.grid_height = 3510;
        d.label_header = QStringLiteral("label");
        d.clear_question = QStringLiteral("Yes! I want to erase all materials.");
        // Only the labour list asks for the grey, shaped panel. Its tab order has no panel picture
        // and puts the grid before Exit.
        d.grey_panel = true;
        d.shape_panel = true;
        d.tab_order = {names::description_box, names::quantity_box, names::unit_label_box,  names::unit_cost_box,
                       names::total_box,       names::button_edit,  names::button_insert,   names::button_delete,
                       names::row_box,         names::button_add,   names::button_clearall, grid_name,
                       names::button_exit};
        d.record = [] {
            deck_estimate& e = estimate_module::estimate();
            // Index 1 holds the labour list's rows, scratch and total.
            const common::user_list_fields<deck_estimate>& list = catalogue().user_lists[1];
            return user_list_record{e.*list.rows, e.*list.scratch, e.*list.total, e.shared_grid_row};
        };
        return d;
    }();
    return design;
}

} // namespace trellan
