/*
 * Holds the one estimate record and the one unit-cost table the program works on, and the
 * whole-record operations built from the catalogue's item lists. reset_estimate clears the trade
 * items, then the user rows, then the project text and user lists, then zeroes the square feet.
 * After that it refills the materials list and calls the replacement hook. watch_records watches
 * the record and the table, but first makes the save, print and list scratch fields match.
 */
#include "estimator/model/estimate_module.h"

#include "common/materials_list.h"
#include "common/project_reset.h"
#include "estimator/model/general_items.h"
#include "estimator/model/house_catalogue.h"
#include "estimator/model/model_hooks.h"

namespace estimator::estimate_module {

// Built on the first call and kept for the program's life, so every caller shares this one record.
house_estimate& estimate() {
    static house_estimate record;
    return record;
}

house_unit_costs& costs() {
    static house_unit_costs table;
    return table;
}

// Clears every field of the closing group's items, which are the report totals, whatever walk
// their entries name.
void zero_totals(house_estimate& e) {
    for (const common::catalogue::item<house_estimate>& it : catalogue().closing_group)
        for (const common::catalogue::item_field<house_estimate>& f : it.fields)
            common::catalogue::clear(e, f.field);
}

void erase_general_items(house_estimate& e) {
    common::catalogue::clear_fields(e, catalogue().general_groups(), common::catalogue::reset);
}

void reset_estimate() {
    house_estimate& e = estimate();
    // Every trade figure and include flag, the general items and the totals.
    common::catalogue::reset_items(e, catalogue().groups());
    for (user_row& row : e.user_rows) {
        row.cost = 0.0;
        row.labor = 0.0;
        row.qty = 0;
        row.name = QStringLiteral("User input");
        row.unit = QStringLiteral(" ");
    }
    common::reset_project_and_lists(e, catalogue().project, catalogue().user_lists);
    // Runs after the project reset, so the square feet end at 0 whatever that reset left in them.
    e.*catalogue().project.square_feet = 0;
    // Refilled from the record just cleared. The replacement hook, when one is set, is called only
    // after this.
    fill_materials_list();
    if (hooks().estimate_replaced) hooks().estimate_replaced();
}

QStringList materials_list_lines(const house_estimate& e) {
    return common::materials_list_lines(e, general_items());
}

void fill_materials_list() {
    common::show_materials_list(estimate(), general_items());
}

common::records_changed watch_records() {
    // The user lists' work copies, the save's and the printout's scratch and the lists' row cursor: no window
    // shows them.
    return common::watch_records(estimate(), costs(), [](house_estimate& seen, const house_estimate& e) {
        // Each copy makes the seen record match the live one in these fields.
        seen.materials_scratch = e.materials_scratch;
        seen.labor_mat_scratch = e.labor_mat_scratch;
        seen.menu1_exit_after_save = e.menu1_exit_after_save;
        seen.menu1_save_path = e.menu1_save_path;
        seen.shared_string_scratch = e.shared_string_scratch;
        seen.shared_grid_row = e.shared_grid_row;
    });
}

} // namespace estimator::estimate_module
