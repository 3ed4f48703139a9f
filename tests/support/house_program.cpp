// The one place where the shared checks learn about the house program: its windows, trades, file commands and
// records. The house's own tests may name its records directly; the shared checks reach them only through here.
#include "tests/support/house_program.h"

#include "tests/support/program_records.h"

#include "common/openers.h"
#include "common/record_layout.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/estimate_file.h"
#include "estimator/model/estimate_layout.h"
#include "estimator/model/estimate_module.h"
#include "estimator/model/trades.h"
#include "estimator/model/unit_cost.h"
#include "estimator/model/window_keys.h"
#include "estimator/printing/print_dialog.h"
#include "estimator/windows.h"
#include "tests/estimator/totals/full_estimate.h"

#include <QPushButton>

namespace test_support {

namespace {

namespace estimate_module = estimator::estimate_module;
using estimator::house_estimate;
using estimator::house_unit_costs;

// Reads the house_estimate held by a records_copy.
constexpr auto estimate_of = &estimate_in<house_estimate>;

// The lambda keeps the member pointer by value, so the number stays usable after this returns. Any
// field type (float, double, int16_t, a trade flag) is widened to double.
template <class M> record_number estimate_number(const char* name, M house_estimate::*member) {
    return {QString::fromLatin1(name), [member](const records_copy& r) { return double(estimate_of(r).*member); }};
}

// The numbers of the estimate that its file does not carry, so the file walk cannot see them.
std::vector<record_number> uncarried_numbers() {
    // Each name is the field's own name, so a failing check can print which number it was.
    return {estimate_number("estimate1_materials_total", &house_estimate::estimate1_materials_total),
            estimate_number("estimate1_labor_total", &house_estimate::estimate1_labor_total),
            estimate_number("estimate1_grand_total", &house_estimate::estimate1_grand_total),
            estimate_number("estimate1_general_materials_total", &house_estimate::estimate1_general_materials_total),
            estimate_number("estimate1_general_labor_total", &house_estimate::estimate1_general_labor_total),
            estimate_number("materials_total", &house_estimate::materials_total),
            estimate_number("labor_mat_total", &house_estimate::labor_mat_total),
            estimate_number("stucco_stucco_cost", &house_estimate::stucco_stucco_cost),
            estimate_number("stucco_mesh_cost", &house_estimate::stucco_mesh_cost),
            estimate_number("stucco_labor_cost", &house_estimate::stucco_labor_cost),
            estimate_number("paint_exterior_paint_cost", &house_estimate::paint_exterior_paint_cost),
            estimate_number("paint_interior_paint_cost", &house_estimate::paint_interior_paint_cost),
            estimate_number("plumbing_abs_4_labor", &house_estimate::plumbing_abs_4_labor),
            estimate_number("elect_panel_wire_material", &house_estimate::elect_panel_wire_material),
            estimate_number("elect_labor", &house_estimate::elect_labor),
            estimate_number("elect_other_amps", &house_estimate::elect_other_amps),
            estimate_number("flosheet_other_wood_width", &house_estimate::flosheet_other_wood_width),
            estimate_number("roofsheet_wood_width", &house_estimate::roofsheet_wood_width),
            estimate_number("roofsheet_rafter_feet_sum", &house_estimate::roofsheet_rafter_feet_sum),
            estimate_number("form1_molding_qty", &house_estimate::form1_molding_qty),
            estimate_number("shared_grid_row", &house_estimate::shared_grid_row),
            estimate_number("paint_exterior_labor_cost", &house_estimate::paint_exterior_labor_cost),
            estimate_number("paint_interior_labor_cost", &house_estimate::paint_interior_labor_cost),
            estimate_number("menu1_material_item_code", &house_estimate::menu1_material_item_code)};
}

// One entry per estimator::trades() item, in that order. The include flag takes the window's name
// and is read from the trade's flag member.
std::vector<trade_entry> house_trades() {
    std::vector<trade_entry> out;
    for (const estimator::trade_info& t : estimator::trades())
        out.push_back({QString::fromLatin1(t.window), QString::fromLatin1(t.button), QString::fromLatin1(t.menu_item),
                       estimate_number(t.window, t.flag)});
    return out;
}

program_description describe_house() {
    program_description p;
    p.name = QStringLiteral("house");
    p.main_window = QString::fromLatin1(estimator::main_window::form_name);
    p.totals_window = QString::fromLatin1(estimator::window_keys::totals);
    p.cost_file_name = QStringLiteral("default.cst");
    p.sample_cost_file = QStringLiteral(SAMPLE_DATA_DIR "/default.cst");
    p.full_estimate_file = QStringLiteral(FUZZ_CORPUS_DIR "/estimate_file/full.est");
    p.start = estimator::house_start();
    // Both live records are replaced with value-initialized ones.
    p.zero_records = [] {
        estimate_module::estimate() = house_estimate{};
        estimate_module::costs() = house_unit_costs{};
    };
    p.hold_full_estimate = [] { fill_full_estimate(estimate_module::estimate(), estimate_module::costs()); };
    p.show_main_window = [] { estimator::main_window::show_it(); };
    // The names are the keys of the show registry in common::openers(), taken as that map
    // iterates.
    p.registered_windows = [] {
        QStringList names;
        for (const auto& [name, opener] : common::openers().show)
            names << name;
        return names;
    };
    p.show_window = [](const QString& window) { return common::show_window(window); };
    p.trades = house_trades();
    // Filled by position, in the field order of file_commands: the five menu items, the two
    // extensions, then the cost and estimate loaded messages. The leading space of the last text
    // is part of what is compared.
    p.files = {QStringLiteral("openestimate"),
               QStringLiteral("savestimate"),
               QStringLiteral("opencosts"),
               QStringLiteral("savecost"),
               QStringLiteral("quit_exit"),
               QStringLiteral(".est"),
               QStringLiteral(".cst"),
               QStringLiteral("The cost file has been loaded!"),
               QStringLiteral(" The estimate file has been loaded!")};
    // Opens the print window and clicks its print button, so the printer-ready question comes from
    // that window.
    p.print_estimate = [] { estimator::print_dialog::show_it().print_button->click(); };
    // The record hooks are built by describe_records from the house's live accessors, file reader
    // and writer, cost layout, recompute and the menu1_save_path member.
    describe_records<house_estimate, house_unit_costs>(
        p, {&estimate_module::estimate, &estimate_module::costs, &estimator::read_estimate_file,
            &estimator::estimate_file_bytes, &estimator::cost_file_layout, &estimate_module::recompute_estimate,
            &house_estimate::menu1_save_path});
    p.uncarried_numbers = uncarried_numbers();
    return p;
}

// The name is left empty. Both lambdas reach the live cost table at call time, not when the price
// is built, so a test sees and changes the current table.
template <class M> table_price price_of(M house_unit_costs::*field) {
    return {QString(), [field] { return estimator::unit_cost_value(estimate_module::costs(), field); },
            [field](double value) { estimator::store_unit_cost(estimate_module::costs(), field, value); }};
}

} // namespace

table_price house_price(float house_unit_costs::*field) {
    return price_of(field);
}
table_price house_price(double house_unit_costs::*field) {
    return price_of(field);
}
record_number house_number(float house_estimate::*field) {
    // Numbers taken this way carry no name.
    return estimate_number("", field);
}
record_number house_number(double house_estimate::*field) {
    return estimate_number("", field);
}
record_number house_number(int16_t house_estimate::*field) {
    return estimate_number("", field);
}

const program_description& house_program() {
    // Built on the first call only; later calls return the same object, so the trade list and
    // other entries are computed once.
    static const program_description house = describe_house();
    return house;
}

} // namespace test_support
