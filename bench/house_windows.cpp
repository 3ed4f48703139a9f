// The house program's start and windows as the benchmarks take them.
#include "bench/bench_program.h"
#include "common/openers.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/estimate_module.h"
#include "estimator/model/window_keys.h"
#include "estimator/start.h"

namespace bench {

namespace {

program_windows describe() {
    program_windows w;
    w.main_window = QString::fromLatin1(estimator::main_window::form_name);
    w.sample_cost_file = QStringLiteral(SOURCE_DIR "/data/default.cst");
    w.cost_file_name = QStringLiteral("default.cst");
    w.start = [] { estimator::start_program(); };
    w.window_names = [] {
        std::vector<QString> names;
        for (const auto& [name, opener] : common::openers().show)
            names.push_back(name);
        return names;
    };
    w.open = [](const QString& name) {
        // The general-item dialog shows the item the "Materials" list chose: the first one.
        if (name == QLatin1String(estimator::window_keys::general_item_dialog))
            estimator::estimate_module::estimate().menu1_material_item_code = 3;
        common::show_window(name);
    };
    w.totals_window = QStringLiteral("total1");
    w.hold_full_estimate = [] { house_records().hold_full_estimate(); };
    return w;
}

} // namespace

const program_windows& house_windows() {
    static const program_windows windows = describe();
    return windows;
}

} // namespace bench
