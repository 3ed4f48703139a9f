// The deck program's start and windows as the benchmarks take them.
#include "bench/bench_program.h"
#include "common/openers.h"
#include "common/record_layout.h"
#include "common/run_time_error.h"
#include "trellan/costs/general_item_dialog.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_layout.h"
#include "trellan/model/estimate_module.h"
#include "trellan/start.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

common::RecordReader reader_of(const char* path) {
    try {
        return common::RecordReader::from_file(QString::fromUtf8(path));
    } catch (const common::RunTimeError&) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(1);
    }
}

// A deck estimate with every trade priced in every size (each field of the seed file holds a number of its own
// above 0), a cover window opened and both user lists full (100 rows each), with the sample prices.
void hold_full_deck_estimate() {
    static const trellan::deck_estimate full = [] {
        trellan::deck_estimate e;
        common::RecordReader reader = reader_of(SOURCE_DIR "/fuzz/corpus/deck_estimate_file/full.ast");
        trellan::read_estimate_file(reader, e);
        e.awning_roof_forms_opened = 1;
        for (size_t row = 1; row <= 100; ++row) {
            const QString n = QString::number(row);
            e.materials_items[row] = {QString(), QStringLiteral("Material ") + n, n, QStringLiteral("each"),
                                      QStringLiteral("2.5")};
            e.labor_mat_items[row] = {QString(), QStringLiteral("Labour ") + n, n, QStringLiteral("hr"),
                                      QStringLiteral("35")};
        }
        return e;
    }();
    static const trellan::deck_unit_costs prices = [] {
        trellan::deck_unit_costs table;
        common::RecordReader reader = reader_of(SOURCE_DIR "/data/default.dst");
        common::read_records(reader, trellan::cost_file_layout(), table);
        return table;
    }();
    trellan::estimate_module::costs() = prices;
    trellan::estimate_module::estimate() = full;
}

program_windows describe() {
    program_windows w;
    w.main_window = QString::fromLatin1(trellan::main_window::form_name);
    w.sample_cost_file = QStringLiteral(SOURCE_DIR "/data/default.dst");
    w.cost_file_name = QStringLiteral("default.dst");
    w.start = [] { trellan::start_program(); };
    w.window_names = [] {
        std::vector<QString> names;
        for (const auto& [name, opener] : common::openers().show)
            names.push_back(name);
        return names;
    };
    w.open = [](const QString& name) {
        // The general-item dialog shows the item the "Materials" list chose: the first one.
        if (name == QLatin1String(trellan::general_item_dialog::form_name))
            trellan::estimate_module::estimate().menu1_material_item_code = 3;
        common::show_window(name);
    };
    w.totals_window = QStringLiteral("total1_deck");
    w.hold_full_estimate = hold_full_deck_estimate;
    return w;
}

} // namespace

const program_windows& deck_windows() {
    static const program_windows windows = describe();
    return windows;
}

} // namespace bench
