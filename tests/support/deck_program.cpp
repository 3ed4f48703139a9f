// The one place where the shared checks learn about the deck program: its windows, trades, file commands, print
// and records.
#include "tests/support/deck_program.h"

#include "tests/support/program_records.h"

#include "common/item_lines.h"
#include "common/openers.h"
#include "common/record_layout.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_layout.h"
#include "trellan/model/estimate_module.h"
#include "trellan/model/trades.h"
#include "trellan/model/unit_cost.h"
#include "trellan/model/window_keys.h"
#include "trellan/printing/print_dialog.h"
#include "trellan/windows.h"

#include <QFile>
#include <QPushButton>

namespace test_support {

namespace {

namespace estimate_module = trellan::estimate_module;
using trellan::deck_estimate;
using trellan::deck_unit_costs;

// Reads the deck estimate out of a records copy; every reader below goes through it.
constexpr auto estimate_of = &estimate_in<deck_estimate>;

// M may be any member type that converts to double, so the same reader serves float and int16_t
// fields.
template <class M> record_number estimate_number(const char* name, M deck_estimate::*member) {
    return {QString::fromLatin1(name), [member](const records_copy& r) { return double(estimate_of(r).*member); }};
}

// A number of one of the user rows.
record_number estimate_number(const char* name, std::array<trellan::user_row, 10> deck_estimate::*rows, size_t row,
                              float trellan::user_row::*member) {
    // row is 0-based while the names count from 1, so row 0 is user_row_1.
    return {QString::fromLatin1(name),
            [rows, row, member](const records_copy& r) { return double((estimate_of(r).*rows)[row].*member); }};
}

// The numbers no deck file carries: the totals the recomputation rebuilds, the amounts it prices from what the
// file keeps, and the few fields the file leaves out.
std::vector<record_number> uncarried_numbers() {
    // Each name is the member's own name; only the first two of the ten user rows are listed.
    return {estimate_number("estimate1_materials_total", &deck_estimate::estimate1_materials_total),
            estimate_number("estimate1_labor_total", &deck_estimate::estimate1_labor_total),
            estimate_number("estimate1_grand_total", &deck_estimate::estimate1_grand_total),
            estimate_number("estimate1_general_materials_total", &deck_estimate::estimate1_general_materials_total),
            estimate_number("estimate1_general_labor_total", &deck_estimate::estimate1_general_labor_total),
            estimate_number("materials_total", &deck_estimate::materials_total),
            estimate_number("labor_mat_total", &deck_estimate::labor_mat_total),
            estimate_number("shared_grid_row", &deck_estimate::shared_grid_row),
            estimate_number("menu1_material_item_code", &deck_estimate::menu1_material_item_code),
            estimate_number("slab_mesh_cost", &deck_estimate::slab_mesh_cost),
            estimate_number("roofing_roofing_cost", &deck_estimate::roofing_roofing_cost),
            estimate_number("roofing_labor_cost", &deck_estimate::roofing_labor_cost),
            estimate_number("roofing_tar_paper_sqft", &deck_estimate::roofing_tar_paper_sqft),
            estimate_number("roofsheet_wood_width", &deck_estimate::roofsheet_wood_width),
            estimate_number("pier_form_yards_listed_qty", &deck_estimate::pier_form_yards_listed_qty),
            estimate_number("columns_wood_total", &deck_estimate::columns_wood_total),
            estimate_number("columns_labor_total", &deck_estimate::columns_labor_total),
            estimate_number("user_row_1_cost", &deck_estimate::user_rows, 0, &trellan::user_row::cost),
            estimate_number("user_row_1_labor", &deck_estimate::user_rows, 0, &trellan::user_row::labor),
            estimate_number("user_row_1_qty", &deck_estimate::user_rows, 0, &trellan::user_row::qty),
            estimate_number("user_row_2_cost", &deck_estimate::user_rows, 1, &trellan::user_row::cost),
            estimate_number("user_row_2_labor", &deck_estimate::user_rows, 1, &trellan::user_row::labor),
            estimate_number("user_row_2_qty", &deck_estimate::user_rows, 1, &trellan::user_row::qty)};
}

std::vector<trade_entry> deck_trades() {
    // One entry per trellan::trades() entry, in that order, its flag number named after the
    // trade's window.
    std::vector<trade_entry> out;
    for (const trellan::trade_info& t : trellan::trades())
        out.push_back({QString::fromLatin1(t.window), QString::fromLatin1(t.button), QString::fromLatin1(t.menu_item),
                       estimate_number(t.window, t.flag)});
    return out;
}

program_description describe_deck() {
    program_description p;
    p.name = QStringLiteral("deck");
    p.main_window = QString::fromLatin1(trellan::main_window::form_name);
    p.totals_window = QString::fromLatin1(trellan::window_keys::totals);
    p.cost_file_name = QStringLiteral("default.dst");
    // The directory macro and the file name are adjacent string literals, joined at compile time.
    p.sample_cost_file = QStringLiteral(SAMPLE_DATA_DIR "/default.dst");
    p.full_estimate_file = QStringLiteral(DECK_GOLDEN_DIR "/deck.ast");
    p.start = trellan::deck_start();
    p.zero_records = [] {
        // Both records are replaced by value-initialized ones.
        estimate_module::estimate() = deck_estimate{};
        estimate_module::costs() = deck_unit_costs{};
    };
    p.show_main_window = [] { trellan::main_window::show_it(); };
    p.registered_windows = [] {
        QStringList names;
        // Names come in the iteration order of the openers' show map.
        for (const auto& [name, opener] : common::openers().show)
            names << name;
        return names;
    };
    p.show_window = [](const QString& window) { return common::show_window(window); };
    p.trades = deck_trades();
    // The file command names, the two file extensions, then the messages the cost load and
    // estimate load show.
    p.files = {QStringLiteral("load_estimate_file"),
               QStringLiteral("save_estimate"),
               QStringLiteral("load_costs"),
               QStringLiteral("save_costs"),
               QStringLiteral("quit"),
               QStringLiteral(".ast"),
               QStringLiteral(".dst"),
               QStringLiteral("The Cost file has been loaded!"),
               QStringLiteral("The Estimate file has been Loaded!")};
    // Must run before as_saved and hold_full_estimate are set below: both build on the record
    // functions it fills into p.
    describe_records<deck_estimate, deck_unit_costs>(
        p, {&estimate_module::estimate, &estimate_module::costs, &trellan::read_estimate_file,
            &trellan::estimate_file_bytes, &trellan::cost_file_layout, &estimate_module::recompute_estimate,
            &deck_estimate::shared_save_path});
    // Opens the print dialog and clicks its print button as the user would.
    p.print_estimate = [] { trellan::print_dialog::show_it().print_button->click(); };
    // The deck keeps its print's date and line count in its record: a print changes them, a save does not.
    const auto saved = p.as_saved;
    p.as_saved = [saved](const records_copy& before, const records_copy& after) {
        // The saved record is taken as the older rule gives it, then its print date and line count
        // are replaced by those in after, so only those two fields may differ from the save's
        // result; the costs pass through unchanged.
        const records_copy kept = saved(before, after);
        deck_estimate e = estimate_in<deck_estimate>(kept);
        e.printbox_print_date = estimate_in<deck_estimate>(after).printbox_print_date;
        e.printbox_line_count = estimate_in<deck_estimate>(after).printbox_line_count;
        return records_copy{std::make_shared<const deck_estimate>(e), kept.costs};
    };
    p.uncarried_numbers = uncarried_numbers();
    // The full estimate file recomputes as it stands.
    p.hold_full_estimate = [read = p.read_records, copy = p.copy_records, put_back = p.put_back_records,
                            file = p.full_estimate_file] {
        QFile full(file);
        // qFatal ends the whole test program, not only the running case.
        if (!full.open(QIODevice::ReadOnly)) qFatal("%s cannot be read", qPrintable(file));
        // The estimate comes from the file, read with empty cost bytes, while the costs stay as
        // they are now; both are then put back as the live records.
        put_back({read(full.readAll(), QByteArray()).estimate, copy().costs});
    };
    return p;
}

} // namespace

const program_description& deck_program() {
    // Built once on first call; every later call gets the same description.
    static const program_description deck = describe_deck();
    return deck;
}

// The name is empty; the reader and writer work on the live cost table through unit_cost_value and
// store_unit_cost.
table_price deck_price(float deck_unit_costs::*field) {
    return {QString(), [field] { return trellan::unit_cost_value(estimate_module::costs(), field); },
            [field](double value) { trellan::store_unit_cost(estimate_module::costs(), field, value); }};
}
// The double-field counterpart of the float overload above, with the same reader and writer.
table_price deck_price(double deck_unit_costs::*field) {
    return {QString(), [field] { return trellan::unit_cost_value(estimate_module::costs(), field); },
            [field](double value) { trellan::store_unit_cost(estimate_module::costs(), field, value); }};
}
record_number deck_number(float deck_estimate::*field) {
    // Empty name, as for the other deck numbers.
    return estimate_number("", field);
}
record_number deck_number(int16_t deck_estimate::*field) {
    return estimate_number("", field);
}
record_number deck_number(common::Variant deck_estimate::*field) {
    // A Variant field is read through common::amount_or_zero rather than a cast to double.
    return {QString(), [field](const records_copy& r) { return common::amount_or_zero(estimate_of(r).*field); }};
}

} // namespace test_support
